#pragma once
#include <deque>
#include <functional>

class CKdDialog;
class CPropertySheet;

// Runs dialogs and wizard sheets modally. The window layer installs its own; without one,
// a dialog runs its OnInitDialog and a sheet its first activation, and both answer IDCANCEL,
// as if the user had closed them at once.
class IWindowHost {
 public:
  virtual ~IWindowHost() = default;
  virtual int RunDialog(CKdDialog& dialog) = 0;
  virtual int RunSheet(CPropertySheet& sheet) = 0;
};

IWindowHost& WindowHost();
void SetWindowHost(IWindowHost* host);  // not owned; nullptr restores the windowless host

// For tests of presenters: each run takes the next script, which plays the user on the
// dialog or sheet (after its set-up) and whose answer is the run's result. With no script
// left the run answers IDCANCEL. Installed for the life of the object.
class ScriptedWindowHost : public IWindowHost {
 public:
  ScriptedWindowHost();
  ~ScriptedWindowHost() override;
  ScriptedWindowHost(const ScriptedWindowHost&) = delete;
  ScriptedWindowHost& operator=(const ScriptedWindowHost&) = delete;

  int RunDialog(CKdDialog& dialog) override;
  int RunSheet(CPropertySheet& sheet) override;

  std::deque<std::function<int(CKdDialog&)>> dialogScripts;
  std::deque<std::function<int(CPropertySheet&)>> sheetScripts;
  int dialogsRun = 0;
  int sheetsRun = 0;

 private:
  IWindowHost* previous_;
};
