#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/ui/ControlModel.h"
#include "platform/ui/DialogTemplate.h"

class CKdControl;

// What the window tells a dialog about one of its controls.
enum class ControlEvent {
  kClicked,    // a button, check box or radio button was clicked
  kSelChange,  // the user chose another entry, tab or row
  kDblClk,     // a row of a list was double-clicked
  kSetFocus,
  kKillFocus,
  kMaxText,  // a limited edit refused what the user typed or pasted: its byte limit is reached
};

// A dialog or page: its template, the state of its controls and the handlers the window
// calls. It knows no window: the window layer draws it from the template and the model.
class CDialog {
 public:
  explicit CDialog(DialogTemplate dialogTemplate);
  virtual ~CDialog() = default;
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;

  const DialogTemplate& Template() const { return template_; }
  // Adds a control the program makes itself; it shows when the window is made after it.
  void CreateControl(const ControlTemplate& control);
  ControlModel& Model() { return model_; }
  const ControlModel& Model() const { return model_; }

  // Runs once, when the window is made; TRUE (1) lets the framework set the focus.
  virtual int OnInitDialog() { return 1; }
  // A button of the template was clicked (the command of its id).
  virtual void OnCommand(int /*id*/) {}
  // Any event of a control, after its control object had it; a click goes on to OnCommand.
  virtual void OnControlEvent(int id, ControlEvent event) {
    if (event == ControlEvent::kClicked) OnCommand(id);
  }

  // From the window: the event goes to the control object bound to the id, if any, then to
  // the dialog (OnControlEvent).
  void RaiseControlEvent(int id, ControlEvent event);
  // Binds a control object to the control of the id, as data exchange does; not owned.
  void AttachControl(int id, CKdControl* control);
  CKdControl* AttachedControl(int id) const;

  std::string GetDlgItemText(int id) const { return model_.Text(id); }
  void SetDlgItemText(int id, const std::string& text) { model_.SetText(id, text); }
  int IsDlgButtonChecked(int id) const { return model_.IsChecked(id) ? 1 : 0; }
  void CheckDlgButton(int id, int check) { model_.SetCheck(id, check != 0); }
  void GotoDlgCtrl(int id) { model_.SetFocus(id); }

  // Whether the dialog's window shows (a child page of a tab control shows one at a time).
  void ShowWindow(bool visible);
  bool IsWindowVisible() const { return windowVisible_; }
  // Told when the dialog's window is to show or hide.
  std::function<void()> windowChanged;

  // Pixels the window's height differs from its template's (negative: lower). Set during
  // OnInitDialog; the window takes it when it is made.
  void SetWindowHeightChange(int pixels) { heightChange_ = pixels; }
  int WindowHeightChange() const { return heightChange_; }

 private:
  DialogTemplate template_;
  ControlModel model_;
  std::map<int, CKdControl*> controls_;
  bool windowVisible_ = true;
  int heightChange_ = 0;
};
