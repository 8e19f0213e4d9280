/*
 * Drives KdDialogView, the Qt view of a CKdDialog template, with real key and mouse events through
 * QTest. EventDialog records every notification it gets and puts F3, F9, Enter and Esc on its
 * function bar in OnInitDialog, and ViewFixture shows the view with edit 1001 focused. The cases
 * cover closing with Enter and Esc, keys made unusable, Enter moving on like Tab, up and down
 * moves, byte limits on typing but not on the program's text, tab and max-text notices, right
 * clicks on a page, and the base units of the two dialog fonts.
 */
#include "platform/ui/qt/KdDialogView.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/MessageBox.h"
#include "platform/ui/qt/FuncBarWidget.h"
#include "platform/ui/qt/QtFonts.h"

namespace {

DialogTemplate KeysTemplate() {
  DialogTemplate dialog;
  dialog.id = 39001;
  dialog.caption = "見本";
  dialog.cx = 200;
  dialog.cy = 60;
  dialog.face = "ＭＳ ゴシック";
  dialog.controls = {{1001, ControlKind::kEdit, 10, 10, 80, 12},
                     {1002, ControlKind::kEdit, 10, 26, 80, 12},
                     {1003, ControlKind::kEdit, 10, 42, 80, 12}};
  return dialog;
}

// Records the events it gets; NotifyOkEvent answers what the test says.
class EventDialog : public CKdDialog {
 public:
  EventDialog() : CKdDialog(KeysTemplate()) {}
  int OnInitDialog() override {
    SetFuncBtn(VK_F3, "参照", 0);
    SetFuncBtn(VK_F9, "初期値", 0);
    SetFuncBtn(VK_RETURN, "確定", 0);
    SetFuncBtn(VK_ESCAPE, "ｷｬﾝｾﾙ", 0);
    SetFuncAutoArrange(1);
    return 1;
  }
  int NotifyOkEvent() override {
    events.push_back("ok");
    return okAnswer;
  }
  int NotifyCancelEvent() override {
    events.push_back("cancel");
    return 1;
  }
  int NotifyFunctionEvent(int key) override {
    // The key code is turned into the F number, so VK_F3 gives "F3".
    events.push_back("F" + std::to_string(key - VK_F1 + 1));
    return 1;
  }
  int NotifyTabEvent() override {
    events.push_back("tab");
    return 1;
  }
  int NotifyMaxTextEvent(int id) override {
    events.push_back("maxtext " + std::to_string(id));
    return 1;
  }
  void OnRButtonDown() override { events.push_back("rbutton"); }
  int okAnswer = 1;
  std::vector<std::string> events;
};

struct ViewFixture {
  // The dialog is declared before the view, so the view is built on a constructed dialog.
  // processEvents lets the show and the focus change take effect before any key is sent.
  ViewFixture() : view(dialog) {
    view.show();
    view.activateWindow();
    edit(1001)->setFocus();
    QApplication::processEvents();
  }
  // qobject_cast yields null if the control is not a QLineEdit.
  QLineEdit* edit(int id) const { return qobject_cast<QLineEdit*>(view.Control(id)); }
  EventDialog dialog;
  KdDialogView view;
};

TEST(KdDialogView, EnterClosesOnlyWhenTheOkEventAnswersOne) {
  ViewFixture f;
  // With okAnswer 0, Enter raises the ok event but the view stays open. With 1 it closes with
  // IDOK, and both presses are logged.
  f.dialog.okAnswer = 0;
  QTest::keyClick(f.edit(1002), Qt::Key_Return);
  EXPECT_TRUE(f.view.isVisible());
  f.dialog.okAnswer = 1;
  QTest::keyClick(f.edit(1002), Qt::Key_Return);
  EXPECT_FALSE(f.view.isVisible());
  EXPECT_EQ(f.view.result(), IDOK);
  EXPECT_EQ(f.dialog.events, (std::vector<std::string>{"ok", "ok"}));
}

TEST(KdDialogView, EscAndClosingTheWindowCancel) {
  // A key press and a window close each give exactly one cancel event and the result IDCANCEL.
  for (bool byKey : {true, false}) {
    ViewFixture f;
    if (byKey) {
      QTest::keyClick(f.edit(1001), Qt::Key_Escape);
    } else {
      f.view.close();
    }
    EXPECT_FALSE(f.view.isVisible()) << byKey;
    EXPECT_EQ(f.view.result(), IDCANCEL) << byKey;
    EXPECT_EQ(f.dialog.events, std::vector<std::string>{"cancel"}) << byKey;
  }
}

TEST(KdDialogView, AKeyMadeUnusableRaisesNothing) {
  ViewFixture f;
  // F3 works while enabled. Once F3 and Esc are set to 0 they raise nothing and Esc no longer
  // closes the view, F5 is not on the bar, and F9 still works. The disabled button keeps its
  // two-line label.
  QTest::keyClick(f.edit(1003), Qt::Key_F3);
  f.dialog.ChangeAttribute(VK_F3, 0);
  f.dialog.ChangeAttribute(VK_ESCAPE, 0);
  QTest::keyClick(f.edit(1003), Qt::Key_F3);
  QTest::keyClick(f.edit(1003), Qt::Key_Escape);
  QTest::keyClick(f.edit(1003), Qt::Key_F5);  // not on the bar
  QTest::keyClick(f.edit(1003), Qt::Key_F9);
  EXPECT_EQ(f.dialog.events, (std::vector<std::string>{"F3", "F9"}));
  EXPECT_TRUE(f.view.isVisible());
  auto* f3 = f.view.findChild<QPushButton*>("key-F3");
  ASSERT_NE(f3, nullptr);
  EXPECT_FALSE(f3->isEnabled());
  EXPECT_EQ(f3->text(), "F3\n参照");
}

TEST(KdDialogView, EnterMovesOnExceptOnAnExceptedControl) {
  ViewFixture f;
  // Enter then moves focus on as Tab does, and the model's focus follows without a tab event being
  // logged. On 1003, which is excepted, Enter raises ok and closes with IDOK.
  f.dialog.SetEnterTabEmulate(1);
  f.dialog.DisableEnterTabEmulate(1003, 1);
  QTest::keyClick(f.edit(1001), Qt::Key_Return);
  EXPECT_TRUE(f.edit(1002)->hasFocus());
  EXPECT_EQ(f.dialog.Model().Focus(), 1002);
  QTest::keyClick(f.edit(1002), Qt::Key_Return);
  EXPECT_TRUE(f.edit(1003)->hasFocus());
  EXPECT_TRUE(f.dialog.events.empty());
  QTest::keyClick(f.edit(1003), Qt::Key_Return);
  EXPECT_EQ(f.dialog.events, std::vector<std::string>{"ok"});
  EXPECT_EQ(f.view.result(), IDOK);
}

TEST(KdDialogView, FullMoveModeMovesWithUpAndDown) {
  ViewFixture f;
  // An argument of 0 lets Down and Up move between edits, and 1 leaves the focus where it is.
  f.dialog.DisableFullMoveMode(0);
  QTest::keyClick(f.edit(1001), Qt::Key_Down);
  EXPECT_TRUE(f.edit(1002)->hasFocus());
  QTest::keyClick(f.edit(1002), Qt::Key_Up);
  EXPECT_TRUE(f.edit(1001)->hasFocus());
  f.dialog.DisableFullMoveMode(1);
  QTest::keyClick(f.edit(1001), Qt::Key_Down);
  EXPECT_TRUE(f.edit(1001)->hasFocus());
}

TEST(KdDialogView, TheProgramsTextIsNeverCutButTypingIs) {
  ViewFixture f;
  // The 4-byte limit leaves the 12-byte text set by the program whole. After "平" (2 bytes), typing
  // takes "a" and "b" and refuses "c", and the model's text follows the edit.
  f.dialog.Model().Update(1001, ControlAspect::kStyle, [](ControlState& s) { s.limitBytes = 4; });
  f.dialog.Model().SetText(1001, "平成二十五年");
  EXPECT_EQ(f.edit(1001)->text(), "平成二十五年");
  f.dialog.Model().SetText(1001, "平");
  f.edit(1001)->end(false);
  QTest::keyClicks(f.edit(1001), "abc");
  EXPECT_EQ(f.edit(1001)->text(), "平ab");
  EXPECT_EQ(f.dialog.Model().Text(1001), "平ab");
}

TEST(KdDialogView, TabIsToldAndMovesOn) {
  ViewFixture f;
  // Tab and Shift+Tab each move focus and each raise one tab event.
  QTest::keyClick(f.edit(1001), Qt::Key_Tab);
  EXPECT_TRUE(f.edit(1002)->hasFocus());
  QTest::keyClick(f.edit(1002), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(f.edit(1001)->hasFocus());
  EXPECT_EQ(f.dialog.events, (std::vector<std::string>{"tab", "tab"}));
}

TEST(KdDialogView, TypingIntoAFullEditIsTold) {
  ViewFixture f;
  // Reaching the 2-byte limit raises nothing. Only the refused "c" raises maxtext, once, and the
  // text stays "ab".
  f.dialog.Model().Update(1001, ControlAspect::kStyle, [](ControlState& s) { s.limitBytes = 2; });
  QTest::keyClicks(f.edit(1001), "ab");
  QApplication::processEvents();
  EXPECT_TRUE(f.dialog.events.empty());
  QTest::keyClicks(f.edit(1001), "c");
  QApplication::processEvents();
  EXPECT_EQ(f.edit(1001)->text(), "ab");
  EXPECT_EQ(f.dialog.events, std::vector<std::string>{"maxtext 1001"});
}

TEST(KdDialogView, ARightClickOnAPageReachesTheDialog) {
  // Page and dialog share KeysTemplate, so the page widget is found among the view's direct
  // children by its id, "39001". A right click there reaches the parent's OnRButtonDown, a left
  // click raises nothing, and the page itself records nothing.
  EventDialog page;
  EventDialog dialog;
  dialog.AddChildDialog(&page, 0);
  KdDialogView view(dialog);
  view.show();
  QWidget* pageWidget = view.findChild<QWidget*>("39001", Qt::FindDirectChildrenOnly);
  ASSERT_NE(pageWidget, nullptr);
  QTest::mouseClick(pageWidget, Qt::RightButton, {}, QPoint(2, 2));
  QTest::mouseClick(pageWidget, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(dialog.events, std::vector<std::string>{"rbutton"});
  EXPECT_TRUE(page.events.empty());
}

TEST(DialogFonts, BaseUnitsOfTheTwoDialogFontsOnTheIpaFaces) {
  // The dialog fonts are measured as the platform resolves them, and must give 7×13 for the
  // proportional face and 6×13 for the fixed one.
  const DialogBaseUnits pgothic = BaseUnitsOf(DialogFont("ＭＳ Ｐゴシック", 9));
  const DialogBaseUnits gothic = BaseUnitsOf(DialogFont("ＭＳ ゴシック", 9));
  EXPECT_EQ(pgothic.x, 7);
  EXPECT_EQ(pgothic.y, 13);
  EXPECT_EQ(gothic.x, 6);
  EXPECT_EQ(gothic.y, 13);
}

}  // namespace
