/*
 * Drives a two-page wizard sheet through WizardSheetView with clicks and keys, and checks the
 * active page, visible widgets, button states and result. Each LogPage appends "<page id> <event>"
 * to the vector g_log points at, so tests can compare the order of handler calls. SheetFixture
 * points g_log at its own log when it is built and resets it when destroyed, so pages log only
 * while a fixture lives.
 */
#include "platform/ui/qt/WizardSheetView.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "platform/ui/MessageBox.h"

namespace {

DialogTemplate PageTemplate(int id) {
  DialogTemplate page;
  page.id = id;
  page.cx = 271;
  page.cy = 153;
  page.face = "ＭＳ Ｐゴシック";
  page.controls = {{IDC_STATIC, ControlKind::kPicture, 0, 0, 62, 153},
                   {1014, ControlKind::kStatic, 70, 18, 190, 20, "ページ"}};
  return page;
}

std::vector<std::string>* g_log = nullptr;

class LogPage : public CPropertyPage {
 public:
  // buttons_ is what this page passes to SetWizardButtons each time it becomes active.
  LogPage(int id, unsigned buttons) : CPropertyPage(PageTemplate(id)), buttons_(buttons) {}
  int OnSetActive() override {
    Log("active");
    GetSheet()->SetWizardButtons(buttons_);
    // Set in the handler, not yet shown.
    buttonsInHandler = GetSheet()->GetWizardButtons();
    return 1;
  }
  // Tests set nextAnswer to -1 to keep the sheet on this page, and to 0 to move on.
  long OnWizardNext() override {
    Log("next");
    return nextAnswer;
  }
  long OnWizardBack() override {
    Log("back");
    return 0;
  }
  int OnWizardFinish() override {
    Log("finish");
    return 1;
  }
  long nextAnswer = 0;
  unsigned buttonsInHandler = 0;

 private:
  void Log(const char* what) { g_log->push_back(std::to_string(Template().id) + " " + what); }
  unsigned buttons_;
};

struct SheetFixture {
  SheetFixture()
      : sheet("見本"), first(9101, PSWIZB_NEXT), last(9102, PSWIZB_BACK | PSWIZB_FINISH) {
    g_log = &log;
    sheet.AddPage(&first);
    sheet.AddPage(&last);
    view = std::make_unique<WizardSheetView>(sheet);
    view->show();
  }
  ~SheetFixture() { g_log = nullptr; }
  void Click(const char* name) { QTest::mouseClick(view->Button(name), Qt::LeftButton); }

  std::vector<std::string> log;
  CPropertySheet sheet;
  LogPage first;
  LogPage last;
  std::unique_ptr<WizardSheetView> view;
};

// The sheet stays at index 0 while Next answers -1, then moves to index 1 once the answer is 0.
TEST(WizardSheetView, APageAnsweringMinusOneKeepsTheSheetWhereItIs) {
  SheetFixture f;
  f.first.nextAnswer = -1;
  f.Click("next");
  EXPECT_EQ(f.sheet.GetActiveIndex(), 0);
  EXPECT_EQ(f.view->PageWidget(0)->isVisible(), true);
  f.first.nextAnswer = 0;
  f.Click("next");
  EXPECT_EQ(f.sheet.GetActiveIndex(), 1);
  EXPECT_TRUE(f.view->PageWidget(1)->isVisible());
}

// Next, Back, Next gives three activations: the return to 9101 by Back runs OnSetActive again, and
// "9102 back" comes before "9101 active".
TEST(WizardSheetView, OnSetActiveRunsOnEveryActivationBothWays) {
  SheetFixture f;
  f.Click("next");
  f.Click("back");
  f.Click("next");
  EXPECT_EQ(f.log, (std::vector<std::string>{"9101 active", "9101 next", "9102 active", "9102 back",
                                             "9101 active", "9101 next", "9102 active"}));
}

TEST(WizardSheetView, ButtonFlagsSetInAHandlerApplyAfterItReturns) {
  SheetFixture f;
  // The sheet starts with Back and Next; the first page's Next-only shows after its handler.
  EXPECT_EQ(f.first.buttonsInHandler, PSWIZB_BACK | PSWIZB_NEXT);
  EXPECT_FALSE(f.view->Button("back")->isEnabled());
  EXPECT_TRUE(f.view->Button("next")->isEnabled());
  EXPECT_FALSE(f.view->Button("finish")->isVisible());
  f.Click("next");
  EXPECT_EQ(f.last.buttonsInHandler, PSWIZB_NEXT);
  EXPECT_TRUE(f.view->Button("back")->isEnabled());
  EXPECT_FALSE(f.view->Button("next")->isVisible());
  EXPECT_TRUE(f.view->Button("finish")->isVisible());
  EXPECT_EQ(f.view->Button("finish")->geometry(), f.view->Button("next")->geometry());
  f.Click("finish");
  EXPECT_EQ(f.view->result(), ID_WIZFINISH);
  EXPECT_FALSE(f.view->isVisible());
}

// A fresh fixture is made for each way. The cancel button, Escape and close each end the sheet
// with IDCANCEL and call no page handler beyond the first activation.
TEST(WizardSheetView, CancelEscAndClosingEndTheSheetAtOnce) {
  for (int way = 0; way < 3; ++way) {
    SheetFixture f;
    if (way == 0) f.Click("cancel");
    if (way == 1) QTest::keyClick(f.view.get(), Qt::Key_Escape);
    if (way == 2) f.view->close();
    EXPECT_FALSE(f.view->isVisible()) << way;
    EXPECT_EQ(f.view->result(), IDCANCEL) << way;
    EXPECT_TRUE(f.sheet.IsEnded()) << way;
    EXPECT_EQ(f.log, std::vector<std::string>{"9101 active"}) << way;
  }
}

}  // namespace
