/*
 * Drives the conditions page through the ClientWizard fixture, whose Build lands on this page with
 * a recording export driver and recorded message boxes. The tests cover the first display and
 * which form boxes each edition shows. They also cover the refusals on Next with their messages
 * and focus moves, what an accepted Next stores in the driver, the sheet and the client data, and
 * the padding of the date edits. The rest check how the interim date and the individual kind
 * change which controls are enabled.
 */
#include "app/wizard/PageJouken.h"

#include <algorithm>

#include "ClientWizard.h"
#include "schedules/settings/JVHoujinzei.h"

namespace {

using P = CPageJouken;

// The refusal texts are matched whole, so any change in wording fails these tests.
const char* const kNoForm = "出力する帳票をチェックしてください。";
const char* const kBadDate = "計算年月日に正しい日付を指定してください。";
const char* const kOldEdition = "平成19年4月1日以後終了事業年度分の帳票データを選択してください。";

struct ConditionsPage : ClientWizard {
  // How often the driver was handed a selection: once by the sheet, then once per stored Next.
  long StoredSelections() {
    // Counts the recorded SetExportFlags calls in the driver's log, wherever they fall in it.
    return std::count(driver->calls.begin(), driver->calls.end(), "SetExportFlags");
  }
};

TEST_F(ConditionsPage, FirstVisitShowsTheH19BoxesAllCheckedWithTheirLists) {
  Build();
  // Build already ends on this page, so no Next is pressed before the checks.
  ASSERT_EQ(sheet->GetActivePage(), &Jouken());
  EXPECT_EQ(sheet->GetWizardButtons(), PSWIZB_BACK | PSWIZB_NEXT);
  EXPECT_EQ(Controls().Items(P::IDC_ERA), std::vector<std::string>{"平成"});
  EXPECT_EQ(Controls().Selection(P::IDC_ERA), 0);
  EXPECT_EQ(Controls().Items(P::IDC_INTERIM_METHOD),
            (std::vector<std::string>{"償却率を変更する", "年償却額を月数按分"}));
  EXPECT_EQ(Controls().Items(P::IDC_CASE_1604).size(), 5u);
  EXPECT_EQ(Controls().Items(P::IDC_CASE_1606),
            (std::vector<std::string>{"資産種類ごとの合計表", "全資産の明細", "期中取得資産の明細",
                                      "期中除却資産の明細"}));
  EXPECT_TRUE(Controls().IsChecked(P::IDC_KAKUTEI));
  EXPECT_FALSE(Controls().IsChecked(P::IDC_CYUKAN));
  // The three edits joined read year 20, month 03 and day 31 by default, each with two digits.
  EXPECT_EQ(
      Controls().Text(P::IDC_YEAR) + Controls().Text(P::IDC_MONTH) + Controls().Text(P::IDC_DAY),
      "200331");
  for (int id : {P::IDC_YEAR, P::IDC_MONTH, P::IDC_DAY}) {
    EXPECT_TRUE(Controls().State(id).zeroMargins) << id;
  }
  // The six boxes of the later edition are shown and checked; the earlier edition's boxes and the
  // remarks stay hidden.
  for (int id : {P::IDC_1601, P::IDC_1602, P::IDC_1604, P::IDC_1606, P::IDC_1607H19, P::IDC_1608}) {
    EXPECT_TRUE(Controls().IsVisible(id) && Controls().IsChecked(id)) << id;
  }
  for (int id : {P::IDC_1605, P::IDC_CASE_1605, P::IDC_1607H18, P::IDC_REMARKS}) {
    EXPECT_FALSE(Controls().IsVisible(id)) << id;
  }
  // Both case lists start at position 1, their second entry.
  EXPECT_EQ(Controls().Selection(P::IDC_CASE_1601), 1);
  EXPECT_EQ(Controls().Selection(P::IDC_CASE_1606), 1);
}

TEST_F(ConditionsPage, EditionYear18ShowsItsBoxesAndIsRefusedWithFocusBackByOne) {
  // A business year ending in March 2007 gives the year-18 layout, so its boxes show and the later
  // edition's boxes hide.
  Build(1, "2006-04-01", "2007-03-31");
  for (int id : {P::IDC_1605, P::IDC_CASE_1605, P::IDC_1607H18}) {
    EXPECT_TRUE(Controls().IsVisible(id)) << id;
  }
  for (int id : {P::IDC_1604, P::IDC_CASE_1604, P::IDC_CASE_1606, P::IDC_1607H19, P::IDC_1608}) {
    EXPECT_FALSE(Controls().IsVisible(id)) << id;
  }
  EXPECT_TRUE(Controls().IsEnabled(P::IDC_1607H18));
  // Focus starts on IDC_1606 so that the refusal's move away from it can be checked.
  Jouken().GotoDlgCtrl(P::IDC_1606);
  sheet->PressNext();
  EXPECT_EQ(sheet->GetActivePage(), &Jouken());
  // The refusal shows exactly one exclamation box with kOldEdition and leaves the page and its
  // buttons as they were.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, kOldEdition);
  EXPECT_EQ(boxes.boxes[0].type, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(sheet->GetWizardButtons(), PSWIZB_BACK | PSWIZB_NEXT);
  // Shift+Tab from 十六(六) reaches the list of 十六(五) before it.
  EXPECT_EQ(Controls().Focus(), P::IDC_CASE_1605);
  EXPECT_EQ(StoredSelections(), 1) << "nothing is stored on a refusal";
  EXPECT_EQ(sheet->CalcDateText, "");
}

TEST_F(ConditionsPage, RefusalsMoveTheFocusAndStoreNothing) {
  // Each case types a date and sets the boxes, then expects one message and the control that gets
  // the focus.
  struct Case {
    const char* name;
    const char* year;
    const char* month;
    const char* day;
    bool anyBox;
    const char* message;
    int focus;
  } cases[] = {
      {"no form", "20", "03", "31", false, kNoForm, P::IDC_1601},
      {"a day that does not exist", "20", "02", "30", true, kBadDate, P::IDC_YEAR},
      {"letters", "ab", "03", "31", true, kBadDate, P::IDC_YEAR},
      {"the day before the year", "19", "03", "31", true, kBadDate, P::IDC_YEAR},
  };
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.boxes.clear();
    // Focus is parked on IDC_SUBTOTALS first, so each expected focus shows a move made by the
    // refusal.
    Jouken().GotoDlgCtrl(P::IDC_SUBTOTALS);
    Jouken().SetDlgItemText(P::IDC_YEAR, c.year);
    Jouken().SetDlgItemText(P::IDC_MONTH, c.month);
    Jouken().SetDlgItemText(P::IDC_DAY, c.day);
    // With anyBox false every later-edition box is cleared; with it true only IDC_1608 is checked,
    // which passes the form check and reaches the date check.
    for (int id :
         {P::IDC_1601, P::IDC_1602, P::IDC_1604, P::IDC_1606, P::IDC_1607H19, P::IDC_1608}) {
      Jouken().CheckDlgButton(id, c.anyBox && id == P::IDC_1608);
    }
    // A box of another edition does not count.
    Jouken().CheckDlgButton(P::IDC_1605, 1);
    sheet->PressNext();
    EXPECT_EQ(sheet->GetActivePage(), &Jouken());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, c.message);
    EXPECT_EQ(Controls().Focus(), c.focus);
  }
  // The only stored selection is the one from building the sheet; no refused Next adds another.
  EXPECT_EQ(StoredSelections(), 1);
}

TEST_F(ConditionsPage, NextStoresTheSettingsTheSelectionAndTheSummary) {
  Build(1, "2007-04-01", "2008-03-31", 3);
  // A stored case 3 on 16(6) shows as "全資産の明細".
  EXPECT_EQ(Controls().Selection(P::IDC_CASE_1606), 1);
  Jouken().CheckDlgButton(P::IDC_1602, 0);
  Jouken().CheckDlgButton(P::IDC_1607H19, 0);
  // Next reads these list positions from the model: position 0 on IDC_CASE_1601 and position 1 on
  // IDC_INTERIM_METHOD.
  Jouken().Model().SetSelection(P::IDC_CASE_1601, 0);
  Jouken().Model().SetSelection(P::IDC_INTERIM_METHOD, 1);
  Jouken().SetDlgItemText(P::IDC_DAY, "1");
  // Losing the focus pads the day "1" to "01" before Next, and the stored date carries the padded
  // day.
  Jouken().RaiseControlEvent(P::IDC_DAY, ControlEvent::kKillFocus);
  EXPECT_EQ(Controls().Text(P::IDC_DAY), "01");
  Jouken().CheckDlgButton(P::IDC_SUBTOTALS, 0);
  sheet->PressNext();
  ASSERT_EQ(sheet->GetActivePage(), &sheet->PageFile);
  EXPECT_TRUE(boxes.boxes.empty());

  ExportSelection expected;
  // The driver's selection and ChosenForms are compared whole, so any change in how the checked
  // boxes map to export words or form slots shows here.
  for (int word : {0, 9, 20, 22, 23, 25}) expected[word] = 1;
  EXPECT_EQ(driver->selection, expected);
  EXPECT_EQ(sheet->ChosenForms, (std::array<int, 15>{1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1, 0, 1}));
  EXPECT_EQ(sheet->OutputCaseCaptions,
            (std::array<std::string, 5>{"資産種類ごとの合計表", "特別償却の明細", "",
                                        "特別償却の明細", "全資産の明細"}));
  // The date text keeps the shown year 20 and month 03 with the padded day 01; the client data
  // holds the same date as 20080301.
  EXPECT_EQ(sheet->CalcDateText, "平成20年03月01日");
  EXPECT_EQ(sheet->PrintSubtotals, 0);
  CJVHoujinzei& houjinzei = *sheet->GetClientData()->GetHoujinzei();
  EXPECT_EQ(houjinzei.GetBlock(BK_1601H19)->OutputCase, 1);
  EXPECT_EQ(houjinzei.GetBlock(BK_1606H19)->OutputCase, 2);
  EXPECT_EQ(houjinzei.GetJyouken()->KeisanSiteibi.YMD, 20080301);
  // List position 1 of the interim method is stored as kind 2; the individual test reads kind 2
  // back as position 1.
  EXPECT_EQ(Client().CyukanCalcKubun, 2);

  // Coming back shows what Next stored.
  sheet->PressBack();
  // After Back the page shows what Next stored: IDC_1602 stays cleared and the day keeps its
  // padding.
  EXPECT_FALSE(Controls().IsChecked(P::IDC_1602));
  EXPECT_EQ(Controls().Text(P::IDC_DAY), "01");
}

TEST_F(ConditionsPage, PadsASingleDigitWhenAnEditLosesTheFocus) {
  Build();
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"7", "07"}, {"0", "0"}, {"31", "31"}, {"", ""}, {"a", "a"}};
  for (int id : {P::IDC_YEAR, P::IDC_MONTH, P::IDC_DAY}) {
    for (const auto& c : cases) {
      Jouken().SetDlgItemText(id, c.typed);
      Jouken().RaiseControlEvent(id, ControlEvent::kKillFocus);
      EXPECT_EQ(Controls().Text(id), c.shown) << id << " " << c.typed;
    }
  }
}

TEST_F(ConditionsPage, InterimDateBeforeH19IsRefusedWithInterimAndAcceptedWithFinal) {
  Build();
  // IDC_CYUKAN is enabled only once the client has an interim date and the page is visited again.
  EXPECT_FALSE(Controls().IsEnabled(P::IDC_CYUKAN)) << "no interim date";
  Client().CyuukannYMD = Heisei(19, 3, 31);
  Revisit();
  EXPECT_TRUE(Controls().IsEnabled(P::IDC_CYUKAN));
  Jouken().CheckDlgButton(P::IDC_CYUKAN, 1);
  // The click event runs the page's handler, which clears IDC_KAKUTEI, moves the date edits to
  // 190331 and shows the earlier edition's boxes.
  Jouken().RaiseControlEvent(P::IDC_CYUKAN, ControlEvent::kClicked);
  EXPECT_FALSE(Controls().IsChecked(P::IDC_KAKUTEI));
  EXPECT_EQ(
      Controls().Text(P::IDC_YEAR) + Controls().Text(P::IDC_MONTH) + Controls().Text(P::IDC_DAY),
      "190331");
  EXPECT_TRUE(Controls().IsVisible(P::IDC_1605)) << "the interim date's edition";
  Jouken().SetDlgItemText(P::IDC_YEAR, "19");
  Jouken().SetDlgItemText(P::IDC_MONTH, "04");
  Jouken().SetDlgItemText(P::IDC_DAY, "30");
  Jouken().CheckDlgButton(P::IDC_1601, 1);
  // While IDC_CYUKAN is chosen, even the typed date 19/04/30 is refused with kOldEdition.
  sheet->PressNext();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, kOldEdition);

  // Only the event is raised, so the handler itself checks IDC_KAKUTEI, clears IDC_CYUKAN and
  // brings back the later edition's boxes.
  Jouken().RaiseControlEvent(P::IDC_KAKUTEI, ControlEvent::kClicked);
  EXPECT_TRUE(Controls().IsChecked(P::IDC_KAKUTEI));
  EXPECT_FALSE(Controls().IsChecked(P::IDC_CYUKAN));
  EXPECT_TRUE(Controls().IsVisible(P::IDC_1604));
  sheet->PressNext();
  EXPECT_EQ(sheet->GetActivePage(), &sheet->PageFile);
  // Still one box: the accepted Next added none.
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(ConditionsPage, InterimMethodIsDisabledForAnIndividual) {
  Build();
  EXPECT_TRUE(Controls().IsEnabled(P::IDC_INTERIM_METHOD));
  // HojinKojinKubun 2 disables the interim method list on the next visit, while the list still
  // shows the stored kind 2 as position 1; kind 1 enables it again.
  Client().HojinKojinKubun = 2;
  Client().CyukanCalcKubun = 2;
  Revisit();
  EXPECT_FALSE(Controls().IsEnabled(P::IDC_INTERIM_METHOD));
  EXPECT_EQ(Controls().Selection(P::IDC_INTERIM_METHOD), 1);
  Client().HojinKojinKubun = 1;
  Revisit();
  EXPECT_TRUE(Controls().IsEnabled(P::IDC_INTERIM_METHOD));
}

}  // namespace
