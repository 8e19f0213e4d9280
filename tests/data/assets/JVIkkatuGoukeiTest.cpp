/*
 * Tests of the lump-sum group totals against a test data set: reading stored year rows per
 * depreciation group, checking a row's year range, computing the limit, charge and carry-forward,
 * counting months with rounding, and summing acquisition costs of assets. The fixture wires the
 * asset table and the totals to one store, one client and one date calculator before each test,
 * and the totals reach the assets only through the asset table given to SetIkkatuMeisai. The
 * client's business year is 2007-04-01 to 2008-03-31, so "current" rows below use those dates and
 * earlier rows 2006/07.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "AssetTestSupport.h"
#include "data/assets/JVIkkatuGoukei.h"
#include "data/assets/JVIkkatuMeisai.h"
#include "platform/text/Format.h"
#include "support/TestDataSet.h"

namespace {

// The message raised when a computation needs the calculation date and SetCalcDate was given an
// empty one, or none.
constexpr char kNoCalcDate[] = "計算指定日が設定されていません。";

// The members are declared store, client, then the tables, so the store and client the tables
// point to are built first and destroyed last.
class IkkatuGoukeiTest : public ::testing::Test {
 protected:
  // The asset table is set up first; the totals are then given it, and both share the client's
  // calculator, so a period set through the client reaches both.
  void SetUp() override {
    meisai.SetDB(store.DB());
    meisai.SetKanyosaki(&client.kanyosaki);
    meisai.SetYMDCalc(&client.calc);
    goukei.SetDataSource(store.DB());
    goukei.SetKanyosaki(&client.kanyosaki);
    goukei.SetIkkatuMeisai(&meisai);
    goukei.SetYMDCalc(&client.calc);
  }

  // A stored year row; the marker goes into Zenkikurikosi so rows can be told apart.
  void StoreYear(int group, const char* from, const char* to, double marker = 0) {
    // The rows go under data key 1, the key every insert of these tests uses; the marker is
    // written with %.0f, so only whole markers survive.
    store.Exec(
        StrFormat("INSERT INTO JvIkkatuGoukei (Q7DataKey, ShoukyakuHousiki, NendoFrom, "
                  "NendoTo, Zenkikurikosi) VALUES (1, %d, '%s', '%s', %.0f)",
                  group, from, to, marker));
  }

  // A lump-sum asset as Read leaves it: the acquisition date's yyyymmdd not yet completed.
  void AddAsset(const std::string& code, int group, int acquired, double cost, double keisan) {
    // YMD is cleared after Ymd fills the era fields, so the row looks as Read leaves it and a test
    // can see whether a total completes it (AcquisitionTotalsPerYearAndGroup checks asset 0001).
    meisai.Insert(code, "");
    IkkatuMeisaiData& d = *meisai.GetData(code);
    d.ShoukyakuHousiki = group;
    d.SyutokuNengappi = Ymd(acquired);
    d.SyutokuNengappi.YMD = 0;
    d.Syutokukakaku = cost;
    d.SyutokukakakuKeisan = keisan;
  }

  // The loop runs up to GetLastIndex inclusive, so the placeholder's marker 0 ends the list.
  std::vector<double> Markers(int group) const {
    std::vector<double> markers;
    for (int i = 0; i <= goukei.GetLastIndex(group); ++i) {
      markers.push_back(goukei.GetDataPtrFromIndex(group, i)->Zenkikurikosi);
    }
    return markers;
  }

  TestDataSetSession store;
  TestClient client;
  CJVIkkatuMeisai meisai;
  CJVIkkatuGoukei goukei;
};

// Read keeps rows by ShoukyakuHousiki; the group 3 row is dropped, groups 1 and 2 each end with a
// placeholder.
TEST_F(IkkatuGoukeiTest, ReadSortsLatestYearFirstAndAppendsPlaceholders) {
  StoreYear(1, "2004-04-01", "2005-03-31", 2005);
  StoreYear(1, "2006-04-01", "2007-03-31", 2007);
  StoreYear(1, "2005-04-01", "2006-03-31", 2006);
  StoreYear(1, "2005-04-01", "2006-03-31", 2060);  // the same year, read later
  StoreYear(3, "2005-04-01", "2006-03-31", 3);     // no such group
  goukei.Read();

  // Rows of one year come in the reverse of their read order; the placeholder last.
  EXPECT_EQ(Markers(1), (std::vector<double>{2007, 2060, 2006, 2005, 0}));
  const IkkatuGoukeiData& first = *goukei.GetDataPtrFromIndex(1, 0);
  // The row at index 0 was stored as 2006/07 (marker 2007) and takes the client's business year;
  // the rows after it keep their own dates.
  EXPECT_EQ(first.NendoFrom, Ymd(20070401));  // the latest year becomes the current one
  EXPECT_EQ(first.NendoTo, Ymd(20080331));
  const IkkatuGoukeiData& last = *goukei.GetDataPtrFromIndex(1, 4);
  EXPECT_EQ(last.TuikaFlag, 1);
  EXPECT_EQ(last.ShoukyakuHousiki, 1);
  EXPECT_EQ(last.NendoTo.YMD, 0);
  // Index 2 holds marker 2006, whose stored end 2006-03-31 is unchanged.
  EXPECT_EQ(goukei.GetDataPtrFromIndex(1, 2)->NendoTo, Ymd(20060331));

  // A group without stored rows holds its placeholder, set to the current year.
  EXPECT_EQ(goukei.GetLastIndex(2), 0);
  const IkkatuGoukeiData& placeholder = *goukei.GetDataPtrFromIndex(2, 0);
  EXPECT_EQ(placeholder.TuikaFlag, 1);
  EXPECT_EQ(placeholder.ShoukyakuHousiki, 2);
  EXPECT_EQ(placeholder.NendoFrom, Ymd(20070401));
  // Past the last index the result is nullptr, while a negative index throws.
  EXPECT_EQ(goukei.GetDataPtrFromIndex(2, 1), nullptr);
  EXPECT_EQ(goukei.GetDataPtrFromIndex(1, goukei.GetLastIndex(1) + 1), nullptr);
  EXPECT_THROW(goukei.GetDataPtrFromIndex(1, -1), std::invalid_argument);

  // Reading again gives the same rows, not twice as many.
  goukei.Read();
  // A second Read replaces the rows rather than adding to them.
  EXPECT_EQ(Markers(1), (std::vector<double>{2007, 2060, 2006, 2005, 0}));
}

// NendoCheck returns 0 for a good range, 14 for an empty date or an end before the start, 15 for a
// range over twelve months (2006-04-01 to 2007-04-30 is thirteen) and 9 for a row other than the
// first that starts after the business year starts.
TEST_F(IkkatuGoukeiTest, NendoCheck) {
  StoreYear(1, "2007-05-01", "2008-03-31", 1);
  goukei.Read();
  // This pointer is the table's own first row, so its start in May 2007 passes.
  IkkatuGoukeiData* stored = goukei.GetDataPtrFromIndex(1, 0);
  stored->NendoFrom = Ymd(20070501);  // a first row that begins after the business year
  EXPECT_EQ(goukei.NendoCheck(stored), 0);

  struct Case {
    int from, to, result;
  };
  const Case cases[] = {
      {20060401, 20070331, 0},   // an earlier year
      {20060401, 20070430, 15},  // more than a year
      {20060401, 0, 14},        {0, 20070331, 14},
      {20070401, 20060401, 14}, {20070501, 20080331, 9},  // a copy is never the first row
      {20070401, 20080331, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StrFormat("%d..%d", c.from, c.to));
    // The copy is not the table's first row, which is why 2007-05-01 to 2008-03-31 gives 9 here
    // but 0 for the stored row.
    IkkatuGoukeiData copy = *stored;
    copy.NendoFrom = Ymd(c.from);
    copy.NendoTo = Ymd(c.to);
    EXPECT_EQ(goukei.NendoCheck(&copy), c.result);
  }

  // CalcData leaves a row it cannot compute as it was.
  IkkatuGoukeiData tooLong;
  tooLong.ShoukyakuHousiki = 1;
  tooLong.NendoFrom = Ymd(20060401);
  tooLong.NendoTo = Ymd(20070430);
  tooLong.ToukiGendogaku = 123;
  // The thirteen-month range that NendoCheck refuses with 15; ToukiGendogaku keeping 123 shows
  // nothing was computed.
  goukei.CalcData(1, &tooLong, 1, 1, nullptr, nullptr);
  EXPECT_EQ(tooLong.ToukiGendogaku, 123);
  EXPECT_EQ(MessageOf([&] { goukei.CalcData(1, nullptr, 1, 1, nullptr, nullptr); }),
            "IKKATUGOUKEI NULL POINTER");
}

// A row of a group, computed without acquisition totals from the given total.
struct Row {
  int group;
  bool current;  // the current year's row, else the year before
  double keisanGoukei;
  double kisyuMisannyu;
  double zenkikurikosi;
  // Copied into the client's IkkatuAutoCalc before each case.
  int autoCalc;
  // With 1, ToukiSannyuugakuInput is the charge instead of the computed limit.
  int sannyuuInputKubun;
  double sannyuuInput;
};

// Checked in this order against ToukiGendogaku through SannyuuRuikeigaku.
struct Expected {
  double gendo, sannyuu, chouka, youninn, yokuki, kimatu, ruikei;
};

TEST_F(IkkatuGoukeiTest, CalcDataLimitChargeAndCarryForward) {
  goukei.Read();
  struct Case {
    const char* what;
    Row row;
    Expected expected;
  };
  // The limit is a third of the total over 12 months: 540000 * 12 / 36 = 180000. A current year's
  // end balance is the total less the charge (540000 - 200000 = 340000), an earlier year's is
  // KisyuMisannyugaku less the charge (180003 - 180000 = 3), and in every case the accumulated
  // charge is the total less the end balance. A shortfall takes up to its size from the carry-in:
  // -5000 against 8000 uses 5000 and carries 3000 on.
  const Case cases[] = {
      {"current year, group 1",
       {1, true, 540000, 0, 0, 0, 0, 0},
       {180000, 180000, 0, 0, 0, 360000, 180000}},
      {"charge entered above the limit",
       {1, true, 540000, 0, 0, 0, 1, 200000},
       {180000, 200000, 20000, 0, 20000, 340000, 200000}},
      {"shortfall 5000 allows 3000 carried in",
       {1, true, 540000, 0, 3000, 0, 1, 175000},
       {180000, 175000, -5000, 3000, 0, 365000, 175000}},
      {"shortfall 5000 allows 5000 of 8000",
       {1, true, 540000, 0, 8000, 0, 1, 175000},
       {180000, 175000, -5000, 5000, 3000, 365000, 175000}},
      {"earlier year, 2 yen left taken whole",
       {1, false, 540000, 180002, 0, 1, 0, 0},
       {180002, 180002, 0, 0, 0, 0, 540000}},
      {"earlier year, 3 yen left stay",
       {1, false, 540000, 180003, 0, 1, 0, 0},
       {180000, 180000, 0, 0, 0, 3, 539997}},
      {"earlier year, 2 yen left without automatic calculation",
       {1, false, 540000, 180002, 0, 0, 0, 0},
       {180000, 180000, 0, 0, 0, 2, 539998}},
      {"earlier year, limit cut to what is left",
       {1, false, 540000, 100000, 0, 0, 0, 0},
       {100000, 100000, 0, 0, 0, 0, 540000}},
      {"group 2 charges the current year whole",
       {2, true, 540000, 0, 0, 0, 0, 0},
       {180000, 540000, 360000, 0, 360000, 0, 540000}},
      {"group 2 charges nothing for an earlier year",
       {2, false, 540000, 0, 0, 0, 0, 0},
       {180000, 0, -180000, 0, 0, 0, 540000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    client.Data().IkkatuAutoCalc = c.row.autoCalc;
    IkkatuGoukeiData row;
    row.ShoukyakuHousiki = c.row.group;
    row.NendoFrom = c.row.current ? Ymd(20070401) : Ymd(20060401);
    row.NendoTo = c.row.current ? Ymd(20080331) : Ymd(20070331);
    row.SyutokukakakuKeisanGoukei = c.row.keisanGoukei;
    row.KisyuMisannyugaku = c.row.kisyuMisannyu;
    row.Zenkikurikosi = c.row.zenkikurikosi;
    row.ToukiSannyuugakuInputKubun = c.row.sannyuuInputKubun;
    row.ToukiSannyuugakuInput = c.row.sannyuuInput;
    // Entered months keep the limit from needing a calculation date.
    row.ShoukyakuTukisuuInputKubun = 1;
    row.ShoukyakuTukisuuInput = 12;
    // With 0 here, unlike the 1 in AcquisitionTotalsPerYearAndGroup, the given
    // SyutokukakakuKeisanGoukei is used as the total instead of a sum over assets.
    goukei.CalcData(c.row.group, &row, 0, 1, nullptr, nullptr);
    EXPECT_EQ(row.ShoukyakuTukisuu, 12);
    EXPECT_DOUBLE_EQ(row.ToukiGendogaku, c.expected.gendo);
    EXPECT_DOUBLE_EQ(row.ToukiSannyuugaku, c.expected.sannyuu);
    EXPECT_DOUBLE_EQ(row.ChoukaFusokugaku, c.expected.chouka);
    EXPECT_DOUBLE_EQ(row.Youninngaku, c.expected.youninn);
    EXPECT_DOUBLE_EQ(row.Yokukikurikosi, c.expected.yokuki);
    EXPECT_DOUBLE_EQ(row.KimatuMisannyugaku, c.expected.kimatu);
    EXPECT_DOUBLE_EQ(row.SannyuuRuikeigaku, c.expected.ruikei);
    EXPECT_DOUBLE_EQ(row.KurikosiSasihikigaku, c.row.keisanGoukei - c.expected.yokuki);
  }
}

TEST_F(IkkatuGoukeiTest, CalcDataMonthsAndRounding) {
  goukei.Read();
  struct Case {
    const char* what;
    int kind;  // HojinKojinKubun
    int rounding;
    bool current;
    int calcDate;  // 0: not set
    double keisanGoukei;
    int months;
    double gendo;
  };
  // 540001 / 3 = 180000.33 gives 180000 truncated and 180001 rounded up; 540002 / 3 = 180000.67
  // gives 180001 rounded half up. With 9 months, 100000 * 9 / 36 = 25000; with 6 months, 72000 * 6
  // / 36 = 12000.
  const Case cases[] = {
      {"corporation, current year: the business year", 1, 1, true, 0, 540001, 12, 180000},
      {"rounded up", 1, 2, true, 0, 540001, 12, 180001},
      {"rounded half up", 1, 3, true, 0, 540002, 12, 180001},
      {"individual: up to the calculation date", 2, 1, true, 20071231, 100000, 9, 25000},
      {"corporation, earlier year: up to the calculation date", 1, 1, false, 20070930, 72000, 6,
       12000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    client.Data().HojinKojinKubun = c.kind;
    client.Data().HasuuSyoukyaku = c.rounding;
    WarekiYMD calcDate = Ymd(c.calcDate);
    goukei.SetCalcDate(&calcDate);
    IkkatuGoukeiData row;
    row.ShoukyakuHousiki = 1;
    row.NendoFrom = c.current ? Ymd(20070401) : Ymd(20060401);
    row.NendoTo = c.current ? Ymd(20080331) : Ymd(20070331);
    row.SyutokukakakuKeisanGoukei = c.keisanGoukei;
    // KisyuMisannyugaku equals the total, so an earlier year's limit is not cut to what is left.
    row.KisyuMisannyugaku = c.keisanGoukei;
    goukei.CalcData(1, &row, 0, 1, nullptr, nullptr);
    EXPECT_EQ(row.ShoukyakuTukisuu, c.months);
    EXPECT_DOUBLE_EQ(row.ToukiGendogaku, c.gendo);
  }

  // Without a calculation date only a corporation's current year can count its months.
  WarekiYMD unset;
  goukei.SetCalcDate(&unset);
  IkkatuGoukeiData row;
  row.NendoFrom = Ymd(20060401);
  row.NendoTo = Ymd(20070331);
  client.Data().HojinKojinKubun = 1;
  EXPECT_EQ(MessageOf([&] { goukei.CalcData(1, &row, 0, 1, nullptr, nullptr); }), kNoCalcDate);
  client.Data().HojinKojinKubun = 2;
  row.NendoFrom = Ymd(20070401);
  row.NendoTo = Ymd(20080331);
  EXPECT_EQ(MessageOf([&] { goukei.CalcData(1, &row, 0, 1, nullptr, nullptr); }), kNoCalcDate);
  row.ShoukyakuTukisuuInputKubun = 1;  // entered months need no date
  row.ShoukyakuTukisuuInput = 5;
  EXPECT_EQ(MessageOf([&] { goukei.CalcData(1, &row, 0, 1, nullptr, nullptr); }), "");
  EXPECT_EQ(row.ShoukyakuTukisuu, 5);
  // Kinds 1 to 3 are known; 4 makes the computation raise instead.
  client.Data().HasuuSyoukyaku = 4;
  EXPECT_EQ(MessageOf([&] { goukei.CalcData(1, &row, 0, 1, nullptr, nullptr); }),
            "[ENZAN_HASUU_KUBUN]の値が不正です。");
}

TEST_F(IkkatuGoukeiTest, AcquisitionTotalsPerYearAndGroup) {
  StoreYear(1, "2007-04-01", "2008-03-31");
  StoreYear(1, "2006-04-01", "2007-03-31");
  goukei.Read();                                  // group 1: current year, 2006/07, placeholder
  // Acquired the day after the business year ends.
  AddAsset("0003", 1, 20080401, 400000, 400000);  // after the business year: never counted
  WarekiYMD from = Ymd(20070401), to = Ymd(20080331);
  // With only this asset, outside the year, the range call returns 0 without raising, while the
  // same call below raises once assets fall inside it.
  EXPECT_DOUBLE_EQ(goukei.GetSyutokukakakuGoukei(1, &from, &to, 0), 0);  // needs no date yet
  AddAsset("0001", 1, 20070601, 100000, 80000);                          // current year
  AddAsset("0002", 1, 20080331, 200000, 200000);  // current year, its last day
  AddAsset("0004", 1, 20061001, 30000, 30000);    // the stored year 2006/07
  AddAsset("0005", 1, 20040601, 5000, 4000);      // before every stored year
  AddAsset("0006", 2, 20070701, 70000, 70000);    // the other group
  AddAsset("0007", 3, 20070701, 90000, 90000);    // no group

  // The remainder of a group does not rest on dates completed by earlier calls.
  EXPECT_DOUBLE_EQ(goukei.GetSyutokukakakuGoukei(1, nullptr, nullptr, 0), 5000);
  // With no range, the group's remainder is the assets before every stored year, only 0005 here;
  // the last argument 0 sums Syutokukakaku (5000), 1 SyutokukakakuKeisan (4000). The call marks
  // the asset it counted and completes the dates it looked at.
  EXPECT_DOUBLE_EQ(goukei.GetSyutokukakakuGoukei(1, nullptr, nullptr, 1), 4000);
  EXPECT_EQ(meisai.GetData("0005")->MiwariateFlag, 1);
  EXPECT_EQ(meisai.GetData("0001")->MiwariateFlag, 0);
  EXPECT_EQ(meisai.GetData("0001")->SyutokuNengappi.YMD, 20070601);

  // A range counts up to the calculation date, which it then needs.
  EXPECT_EQ(MessageOf([&] { goukei.GetSyutokukakakuGoukei(1, &from, &to, 0); }), kNoCalcDate);
  WarekiYMD calcDate = Ymd(20080331);
  goukei.SetCalcDate(&calcDate);
  // Up to 2008-03-31 the year holds 0001 and 0002: 100000 + 200000, or 80000 + 200000 computed;
  // group 2 has only 0006, and 0007 of group 3 is nowhere.
  EXPECT_DOUBLE_EQ(goukei.GetSyutokukakakuGoukei(1, &from, &to, 0), 300000);
  EXPECT_DOUBLE_EQ(goukei.GetSyutokukakakuGoukei(1, &from, &to, 1), 280000);
  EXPECT_DOUBLE_EQ(goukei.GetSyutokukakakuGoukei(2, &from, &to, 0), 70000);
  calcDate = Ymd(20071231);
  goukei.SetCalcDate(&calcDate);
  // A calculation date of 2007-12-31 leaves out 0002, acquired on 2008-03-31.
  EXPECT_DOUBLE_EQ(goukei.GetSyutokukakakuGoukei(1, &from, &to, 0), 100000);

  // CalcData totals a stored year over its own dates, the placeholder over the remainder.
  calcDate = Ymd(20080331);
  goukei.SetCalcDate(&calcDate);
  IkkatuGoukeiData current = *goukei.GetDataPtrFromIndex(1, 0);
  goukei.CalcData(1, &current, 1, 1, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(current.SyutokukakakuGoukei, 300000);
  EXPECT_DOUBLE_EQ(current.SyutokukakakuKeisanGoukei, 280000);
  EXPECT_EQ(current.ShoukyakuTukisuu, 12);
  // 280000 * 12 / 36 = 93333.33, truncated under the client's default rounding kind 1.
  EXPECT_DOUBLE_EQ(current.ToukiGendogaku, 93333);
  IkkatuGoukeiData earlier = *goukei.GetDataPtrFromIndex(1, 1);
  goukei.CalcData(1, &earlier, 1, 0, nullptr, nullptr);
  // The stored year 2006/07 holds only 0004.
  EXPECT_DOUBLE_EQ(earlier.SyutokukakakuGoukei, 30000);
  IkkatuGoukeiData rest = *goukei.GetDataPtrFromIndex(1, 2);
  goukei.CalcData(1, &rest, 1, 0, nullptr, nullptr);
  // The placeholder at index 2 takes the remainder, 0005's 5000.
  EXPECT_DOUBLE_EQ(rest.SyutokukakakuGoukei, 5000);
}

}  // namespace
