/*
 * Checks which dialog hears the events raised on a child page. PagedDialog makes dialog 222 the
 * parent of page 136 under id 1009, and both RecordingDialogs write into one shared log, each
 * entry prefixed with the template id of the dialog that heard it. Tab and right clicks raised on
 * the page are logged by the parent, while a full limited edit is logged by the dialog that owns
 * the edit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/KdDialog.h"

namespace {

DialogTemplate OneEdit(int id) {
  DialogTemplate dialog;
  dialog.id = id;
  dialog.controls = {{1001, ControlKind::kEdit, 10, 10, 80, 12}};
  return dialog;
}

// Records the events it is told, with its template id.
class RecordingDialog : public CKdDialog {
 public:
  RecordingDialog(int id, std::vector<std::string>& log) : CKdDialog(OneEdit(id)), log_(log) {}
  int NotifyTabEvent() override { return Log("tab"); }
  int NotifyMaxTextEvent(int id) override { return Log("maxtext " + std::to_string(id)); }
  void OnRButtonDown() override { Log("rbutton"); }
  void OnRButtonDblClk() override { Log("rdblclk"); }

 private:
  int Log(const std::string& event) {
    log_.push_back(std::to_string(Template().id) + " " + event);
    // Every int-returning event answers 1.
    return 1;
  }
  std::vector<std::string>& log_;
};

struct PagedDialog {
  PagedDialog() { dialog.AddChildDialog(&page, 1009); }
  // Members are built in declaration order, so log exists before the two dialogs bind their
  // references to it.
  std::vector<std::string> log;
  RecordingDialog dialog{222, log};
  RecordingDialog page{136, log};
};

TEST(KdDialogEvents, TabIsToldToTheDialogAndMovesOnAsUsual) {
  PagedDialog f;
  EXPECT_EQ(f.dialog.PressKey(VK_TAB, 1001, true), KeyOutcome::kPass);
  EXPECT_EQ(f.page.PressKey(VK_TAB, 1001, true), KeyOutcome::kPass);
  EXPECT_EQ(f.log, (std::vector<std::string>{"222 tab", "222 tab"}));
}

TEST(KdDialogEvents, AFullLimitedEditIsToldToItsOwnDialog) {
  PagedDialog f;
  f.dialog.RaiseControlEvent(1001, ControlEvent::kMaxText);
  f.page.RaiseControlEvent(1001, ControlEvent::kMaxText);
  EXPECT_EQ(f.log, (std::vector<std::string>{"222 maxtext 1001", "136 maxtext 1001"}));
}

TEST(KdDialogEvents, RightClicksOnAPageGoToTheDialogOnly) {
  PagedDialog f;
  f.page.RightClick(false);
  f.page.RightClick(true);
  f.dialog.RightClick(false);
  EXPECT_EQ(f.log, (std::vector<std::string>{"222 rbutton", "222 rdblclk", "222 rbutton"}));
}

}  // namespace
