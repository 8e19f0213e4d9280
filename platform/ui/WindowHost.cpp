/*
 * Holds the process-wide host that runs dialogs and sheets modally, with a windowless fallback and
 * a scripted host for tests. Both hosts run the dialog's set-up or the sheet's start before
 * choosing a result, so that set-up runs even when nobody answers. The scripted host installs
 * itself when built and restores the previous host when destroyed.
 */
#include "platform/ui/WindowHost.h"

#include "platform/ui/KdDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"

namespace {

class WindowlessHost : public IWindowHost {
 public:
  int RunDialog(CKdDialog& dialog) override {
    dialog.OnInitDialog();
    return IDCANCEL;
  }
  int RunSheet(CPropertySheet& sheet) override {
    sheet.Start();
    return IDCANCEL;
  }
};

WindowlessHost g_windowless;
IWindowHost* g_host = nullptr;

}  // namespace

IWindowHost& WindowHost() { return g_host != nullptr ? *g_host : g_windowless; }

void SetWindowHost(IWindowHost* host) { g_host = host; }

ScriptedWindowHost::ScriptedWindowHost() : previous_(&WindowHost()) { SetWindowHost(this); }

ScriptedWindowHost::~ScriptedWindowHost() { SetWindowHost(previous_); }

int ScriptedWindowHost::RunDialog(CKdDialog& dialog) {
  ++dialogsRun;
  dialog.OnInitDialog();
  if (dialogScripts.empty()) return IDCANCEL;
  // The script is moved out and popped before it runs, so a script that opens another dialog hands
  // that one the next script, not itself.
  auto script = std::move(dialogScripts.front());
  dialogScripts.pop_front();
  return script(dialog);
}

int ScriptedWindowHost::RunSheet(CPropertySheet& sheet) {
  ++sheetsRun;
  sheet.Start();
  if (sheetScripts.empty()) return IDCANCEL;
  auto script = std::move(sheetScripts.front());
  sheetScripts.pop_front();
  return script(sheet);
}
