/*
 * Tests the export conditions page against loaded clients. A client is built and the page is
 * restored from its data with every form chosen, then edited as a user would and checked or
 * stored. CheckConditions returns a refusal message and the control to focus, testing the forms
 * before the date and the date before the edition. StoreConditions writes the page back into the
 * client's settings, the export selection and a summary. The click handlers and ShowFormsForYear
 * change dates, kinds and which edition's form boxes can be chosen.
 */
#include "export/ExportConditions.h"

#include <gtest/gtest.h>

#include "data/client/JVKanyosaki.h"
#include "schedules/ScheduleDataSet.h"
#include "support/SampleHome.h"

namespace {

// Refusal when no form box of the page's edition is checked; the tests expect focus on control
// 1013 with it.
const char* const kNoForm = "出力する帳票をチェックしてください。";
// Refusal for a calculation date that is not a real day or lies outside the allowed span; focus
// goes to control 1065.
const char* const kBadDate = "計算年月日に正しい日付を指定してください。";
// Refusal for an edition before 19; it comes with focus 0, so no control is focused.
const char* const kOldEdition = "平成19年4月1日以後終了事業年度分の帳票データを選択してください。";

// A corporation with one asset and the given business year, loaded.
std::unique_ptr<CJVData> Client(const std::string& from = "2007-04-01",
                                const std::string& to = "2008-03-31", int outputCase = 2) {
  // Each call builds a fresh data set, so a case's changes never reach the next case.
  ScheduleDataSet set;
  set.Year(from, to);
  set.Kind("01", "建物");
  set.Asset("0001", "01", 2, 10, "2005-05-01", 1000000);
  set.Settings(outputCase);
  return set.Load();
}

// The record is returned by reference, so editing it changes what RestoreConditions, the click
// handlers and CheckConditions then read from the same data.
KanyosakiData& ClientRecord(CJVData& data) { return *data.GetKanyosaki()->GetData(); }

// Builds a date of era 4, the era these tests treat as Heisei, and fills its Western date from it:
// Heisei(19, 6, 1) gives YMD 20070601.
WarekiYMD Heisei(int yy, int mm, int dd) {
  WarekiYMD date{0, 4, yy, mm, dd};
  date.YMD = CJVYMDCalc::GetSeirekiYMD(&date);
  return date;
}

// A page restored for the client with every form of every edition chosen.
ExportConditions Restored(CJVData& data) {
  ExportConditions page;
  // RestoreConditions fills the page's dates, kind, boxes, lists and enabled flags from the data,
  // and also writes corrections back into it, as ControlsFollowTheClient shows.
  RestoreConditions(page, data, ExportSelection::AllChosen());
  return page;
}

TEST(ExportConditions, TheSampleCorporationStartsWithEveryH19Form) {
  const auto home = MakeSampleHome();
  auto data = LoadSampleDataSet(home, "SAMPLE_HOUJIN");
  const ExportConditions page = Restored(*data);
  EXPECT_EQ(page.Kind, 1);
  // The date shows as a two-digit Heisei year, month and day: a business year ending 2008-03-31
  // gives "20/03/31".
  EXPECT_EQ(page.Year + "/" + page.Month + "/" + page.Day, "20/03/31");
  EXPECT_TRUE(page.Box1013 && page.Box1014 && page.Box1019 && page.Box1016 && page.Box1020 &&
              page.Box1022);
  for (const std::string* list : {&page.List1143, &page.List1144, &page.List1151, &page.List1152}) {
    EXPECT_EQ(*list, "全資産の明細");
  }
  EXPECT_TRUE(page.Box1416);
  EXPECT_FALSE(page.Box1417);
  EXPECT_FALSE(page.Box1417Enabled);
  // A year end of H20/03/31 is edition 19, since an end before April 1 counts in the year before.
  EXPECT_EQ(page.ShownYear, 19);
  EXPECT_EQ(CheckConditions(page, *data).Message, "");
}

TEST(ExportConditions, RefusalsComeInOrder) {
  struct Case {
    const char* name;
    std::string from, to;
    std::function<void(ExportConditions&, CJVData&)> change;
    std::string message;
    int focus;
  };
  const std::vector<Case> cases = {
      {"accepted", "2007-04-01", "2008-03-31", [](auto&, auto&) {}, "", 0},
      {"no box of the edition, though one of another edition", "2007-04-01", "2008-03-31",
       [](ExportConditions& p, CJVData&) {
         // Box1015 and Box1017 belong to another edition, so checking them does not count as a
         // chosen form.
         p.Box1013 = p.Box1014 = p.Box1019 = p.Box1016 = p.Box1020 = p.Box1022 = false;
         p.Box1015 = p.Box1017 = true;
       },
       kNoForm, 1013},
      {"no box and a bad date: the boxes first", "2007-04-01", "2008-03-31",
       [](ExportConditions& p, CJVData&) {
         p.Box1013 = p.Box1014 = p.Box1019 = p.Box1016 = p.Box1020 = p.Box1022 = false;
         // Day 32 is also a bad date, yet the form check comes first and its refusal is the one
         // returned.
         p.Day = "32";
       },
       kNoForm, 1013},
      {"one day before the year", "2007-04-01", "2008-03-31",
       [](ExportConditions& p, CJVData&) { p.Year = "19", p.Month = "03", p.Day = "31"; }, kBadDate,
       1065},
      {"the first day", "2007-04-01", "2008-03-31",
       [](ExportConditions& p, CJVData&) { p.Year = "19", p.Month = "04", p.Day = "01"; }, "", 0},
      {"one day after the year", "2007-04-01", "2008-03-31",
       [](ExportConditions& p, CJVData&) { p.Year = "20", p.Month = "04", p.Day = "01"; }, kBadDate,
       1065},
      {"no such day", "2007-04-01", "2008-03-31",
       [](ExportConditions& p, CJVData&) { p.Month = "02", p.Day = "30"; }, kBadDate, 1065},
      {"an edit without a number", "2007-04-01", "2008-03-31",
       [](ExportConditions& p, CJVData&) { p.Day = "x1"; }, kBadDate, 1065},
      {"before an establishment inside the year", "2007-04-01", "2008-03-31",
       [](ExportConditions& p, CJVData& d) {
         // An establishment inside the year moves the first allowed day to it: 2007-05-31 is
         // refused and 2007-06-01 accepted.
         ClientRecord(d).SeturituYMD = Heisei(19, 6, 1);
         p.Year = "19", p.Month = "05", p.Day = "31";
       },
       kBadDate, 1065},
      {"on an establishment inside the year", "2007-04-01", "2008-03-31",
       [](ExportConditions& p, CJVData& d) {
         ClientRecord(d).SeturituYMD = Heisei(19, 6, 1);
         p.Year = "19", p.Month = "06", p.Day = "01";
       },
       "", 0},
      {"a year ending 2007-03-31 is edition 18", "2006-04-01", "2007-03-31",
       [](ExportConditions& p, CJVData&) { p.Box1013 = true; }, kOldEdition, 0},
      {"an interim date before 2007-04-01 with 中間", "2007-01-01", "2007-12-31",
       [](ExportConditions& p, CJVData& d) {
         // With an interim date of H19/03/31, OnCyukanClicked moves the page to that date, which
         // is edition 18 and refused as too old.
         ClientRecord(d).CyuukannYMD = Heisei(19, 3, 31);
         OnCyukanClicked(p, d);
         // A form box is checked so the form check passes and the edition refusal is reached.
         p.Box1013 = true;
       },
       kOldEdition, 0},
      {"the same client with 確定", "2007-01-01", "2007-12-31",
       [](ExportConditions& p, CJVData& d) {
         // The same client on 確定 uses the year end 2007-12-31, which is edition 19 and accepted.
         ClientRecord(d).CyuukannYMD = Heisei(19, 3, 31);
         OnKakuteiClicked(p, d);
       },
       "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto data = Client(c.from, c.to);
    ExportConditions page = Restored(*data);
    c.change(page, *data);
    const ConditionsRefusal refusal = CheckConditions(page, *data);
    EXPECT_EQ(refusal.Message, c.message);
    EXPECT_EQ(refusal.FocusControl, c.focus);
  }
}

TEST(ExportConditions, StoreWritesTheSettingsTheSelectionAndTheSummary) {
  auto data = Client("2007-04-01", "2008-03-31", 3);
  ExportConditions page = Restored(*data);
  // Case 3 has no place in the four-item list of 16(6): it shows, and stores, case 2.
  EXPECT_EQ(page.List1152, "全資産の明細");
  EXPECT_EQ(page.List1143, "特別償却の明細");
  page.Box1015 = page.Box1017 = true;  // boxes of other editions are not exported
  page.List1151 = "期中除却資産の明細";
  page.Day = "15";
  page.InterimMethodIndex = 1;
  page.Box1416 = false;
  ConditionsSummary summary;
  summary.OutputCaseCaptions[2] = "kept";
  // Index 2 is set beforehand and the expected summary still holds "kept" there, so
  // StoreConditions leaves that caption as it finds it.
  const ExportSelection selection = StoreConditions(page, *data, summary);

  ExportSelection expected;
  for (int word : {0, 1, 9, 10, 20, 21, 22, 23, 24, 25}) expected[word] = 1;
  EXPECT_EQ(selection, expected);
  CJVHoujinzei& settings = *data->GetHoujinzei();
  // The four-item list of 16(6) holds case 2, so its block stores 2 rather than the loaded 3.
  EXPECT_EQ(settings.GetBlock(BK_1606H19)->OutputCase, 2);
  EXPECT_EQ(settings.GetBlock(BK_1604H19)->OutputCase, 5);
  for (int code : {BK_1601, BK_1601H18, BK_1601H19})
    EXPECT_EQ(settings.GetBlock(code)->OutputCase, 3);
  const HoujinzeiJyouken& jyouken = *settings.GetJyouken();
  // Heisei 20 and March from the restored year end, day 15 from the page, with Western date
  // 20080315.
  EXPECT_EQ(jyouken.KeisanSiteibi, (WarekiYMD{20080315, 4, 20, 3, 15}));
  EXPECT_EQ(jyouken.CalcKessannKubun, 1);
  EXPECT_EQ(jyouken.OutputSisanSyurui, 0);
  EXPECT_EQ(settings.GetBlockA(BK_1601H19)->OutputSisanSyurui, 0);  // passed on to the forms
  EXPECT_EQ(ClientRecord(*data).CyukanCalcKubun, 2);

  EXPECT_EQ(summary.ChosenForms,
            (std::array<int, 15>{1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(summary.OutputCaseCaptions,
            (std::array<std::string, 5>{"特別償却の明細", "特別償却の明細", "kept",
                                        "期中除却資産の明細", "全資産の明細"}));
  EXPECT_EQ(summary.CalcDateText, "平成20年03月15日");
  EXPECT_EQ(summary.PrintSubtotals, 0);
}

TEST(ExportConditions, ControlsFollowTheClient) {
  auto data = Client();
  KanyosakiData& client = ClientRecord(*data);
  // Stored as interim, but the client has no interim date: final, and 中間 disabled.
  data->GetHoujinzei()->GetJyouken()->CalcKessannKubun = 2;
  client.CyuukannYMD = {};
  ExportConditions page = Restored(*data);
  EXPECT_EQ(page.Kind, 1);
  EXPECT_FALSE(page.CyukanEnabled);
  EXPECT_EQ(data->GetHoujinzei()->GetJyouken()->CalcKessannKubun, 1);

  // An individual: the method list is disabled and shows the apportioned method.
  client.HojinKojinKubun = 2;
  // CyukanCalcKubun 2 shows as index 1, the reverse of the index 1 to 2 that StoreConditions
  // writes.
  client.CyukanCalcKubun = 2;
  client.CyuukannYMD = Heisei(19, 9, 30);
  page = Restored(*data);
  EXPECT_TRUE(page.CyukanEnabled);
  EXPECT_FALSE(page.InterimMethodEnabled);
  EXPECT_EQ(page.InterimMethodIndex, 1);

  // The clicks put in the dates and show the boxes of that kind's edition.
  OnCyukanClicked(page, *data);
  EXPECT_EQ(page.Year + page.Month + page.Day, "190930");
  EXPECT_EQ(page.Kind, 2);
  OnKakuteiClicked(page, *data);
  EXPECT_EQ(page.Year + page.Month + page.Day, "200331");

  // A stored calculation date is shown in place of the year's end.
  data->GetHoujinzei()->GetJyouken()->KeisanSiteibi = Heisei(20, 1, 5);
  // With KeisanSiteibi set, the restored page shows that date rather than the year end.
  page = Restored(*data);
  EXPECT_EQ(page.Year + page.Month + page.Day, "200105");
}

// A box outside its edition is cleared as well as disabled, so returning to an edition that allows
// it enables it again but leaves it unchecked.
TEST(ExportConditions, EditionBoxes) {
  ExportConditions page;
  page.Box1017 = page.Box1417 = true;
  ShowFormsForYear(page, 18);
  EXPECT_TRUE(page.Box1017 && page.Box1017Enabled && page.Box1417 && page.Box1417Enabled);
  ShowFormsForYear(page, 17);
  EXPECT_FALSE(page.Box1017 || page.Box1017Enabled);
  EXPECT_TRUE(page.Box1417);
  ShowFormsForYear(page, 19);
  EXPECT_FALSE(page.Box1417 || page.Box1417Enabled);
  EXPECT_TRUE(page.Box1017Enabled);
}

TEST(ExportConditions, PadTwoDigits) {
  const std::pair<std::string, std::string> cases[] = {
      {"7", "07"}, {"1", "01"}, {"0", "0"}, {"", ""}, {"31", "31"}, {"a", "a"}, {"123", "123"}};
  // Only a single digit from 1 to 9 gains a leading zero; "0", empty text, a letter and longer
  // texts come back unchanged.
  for (const auto& [text, padded] : cases) EXPECT_EQ(PadTwoDigits(text), padded) << text;
}

}  // namespace
