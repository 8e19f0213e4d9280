/*
 * Checks the builder of the deferred-asset form 16(6) H19: which assets reach each of its two
 * lists, how the lists are padded, and how rows are named, dated and amounted. It also checks when
 * the build throws. Each test fills a ScheduleDataSet with kinds and assets, loads it into a
 * CJVData, fetches the form and calls ReCalcData before reading any rows. Rows turns a list into
 * short strings so that a whole list compares in one EXPECT_EQ, and on the way it checks each
 * row's list-index slot.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/text/Cp932.h"
#include "schedules/ScheduleDataSet.h"

namespace {

// The deferred-asset form 16(6) H19 of a business year ending 2008-03-31, on kinds of class
// 4 (B0, B1) and one tangible kind (01).
struct Set : ScheduleDataSet {
  // Kinds B0 and B1 have class 4 and so count as deferred; kind 01 has class 1, and its assets are
  // expected in neither list.
  Set() {
    Kind("B0", "繰延資産", 0, 4);
    Kind("B1", "開業費等", 0, 4);
    Kind("01", "建物", 0, 1);
  }
};

// This is the slot of a row's integer array that holds the number of the list the row was placed
// in, resolved at compile time.
constexpr int kListIndex = kRowKurinobe.Slot("ListIndex");

// What a row of the list shows: "D:<asset>", "T:<caption pieces>" or "-".
std::vector<std::string> Rows(const CJVBeppyou& b, int list) {
  // The two lists keep their captions in different fields, so the pair of fields read depends on
  // the list; any list other than 0 reads list 1's fields.
  const int first = list == 0 ? 10005000 : 10020000;
  const int second = list == 0 ? 10005500 : 10020500;
  std::vector<std::string> out;
  for (const BeppyouItem* row : b.GetMeisaiArray(list)) {
    // A total row shows its two caption pieces instead of an asset. A grand total has an empty
    // first piece, so it reads "T:|      合計".
    if (row->ItemKubun == BeppyouItem::kGoukei) {
      out.push_back("T:" + TextOf(*row, first) + "|" + TextOf(*row, second));
    } else {
      out.push_back(RowText(b, *row));
    }
    // Every row, blank padding included, must carry the number of its own list.
    EXPECT_EQ(row->Ints[kListIndex], list);
  }
  return out;
}

// ReCalcData has to run before rows or the page count are read; this helper fetches the form and
// builds it in one step.
CJVBeppyou1606H19* Build(CJVData& data) {
  CJVBeppyou1606H19* b = data.GetBeppyou1606H19();
  b->ReCalcData();
  return b;
}

// Method 3 goes to list 0, and methods 6 and 4 go to list 1, where 0003 comes before 0002. Each
// list is padded to five rows, with the total in the fifth.
TEST(BeppyouKurinobe, EachMethodInItsListAndOnlyDeferredKinds) {
  Set s;
  s.Asset("0001", "B0", 3, 60, "2007-04-01", 600000);
  s.Asset("0002", "B1", 6, 0, "2007-05-01", 300000);
  s.Asset("0003", "B0", 4, 0, "2007-06-01", 200000);
  s.Asset("0004", "01", 3, 60, "2007-04-01", 600000);  // a tangible kind: in neither
  s.Asset("0005", "B0", 2, 60, "2007-04-01", 600000);  // straight line: in neither
  s.Settings(2);
  auto data = s.Load();
  CJVBeppyou1606H19* b = Build(*data);
  EXPECT_EQ(Rows(*b, 0), (std::vector<std::string>{"D:000100", "-", "-", "-", "T:|      合計"}));
  EXPECT_EQ(Rows(*b, 1),
            (std::vector<std::string>{"D:000300", "D:000200", "-", "-", "T:|      合計"}));
  // The expected 500000 is 300000 + 200000, the costs of 0002 and 0003; the 600000 of 0004 and
  // 0005 is not counted.
  EXPECT_EQ(AmountOf(*b->GetMeisaiArray(1).back(), 10022000), 500000);
  EXPECT_EQ(b->GetPageCount(), 1);
}

TEST(BeppyouKurinobe, BothListsEndEquallyLong) {
  struct Case {
    int equal, atOnce;
    std::vector<std::string> list0, list1;
  };
  // List 0 needs seven rows and is padded to ten, which is two pages of five. List 1 is padded
  // with blanks after its total to the same ten rows, so both lists cover the same pages.
  const std::vector<Case> cases = {
      // Seven rows in list 0 (six details and the total), two in list 1: ten rows each.
      {6,
       1,
       {"D:000100", "D:000200", "D:000300", "D:000400", "D:000500", "D:000600", "-", "-", "-",
        "T:|      合計"},
       {"D:000700", "-", "-", "-", "T:|      合計", "-", "-", "-", "-", "-"}},
      // No deferred asset: one blank page each.
      {0, 0, std::vector<std::string>(5, "-"), std::vector<std::string>(5, "-")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equal);
    Set s;
    int n = 0;
    // Codes count up from 0001 across both loops, so the method-6 assets get the highest codes.
    for (int i = 0; i < c.equal; ++i)
      s.Asset(StrFormat("%04d", ++n), "B0", 3, 60, "2007-04-01", 6000);
    for (int i = 0; i < c.atOnce; ++i)
      s.Asset(StrFormat("%04d", ++n), "B0", 6, 0, "2007-04-01", 6000);
    s.Settings(2);
    auto data = s.Load();
    CJVBeppyou1606H19* b = Build(*data);
    EXPECT_EQ(Rows(*b, 0), c.list0);
    EXPECT_EQ(Rows(*b, 1), c.list1);
    // The page count is list 0's length over five: ten rows give 2 pages, and five blank rows give
    // 1.
    EXPECT_EQ(b->GetPageCount(), static_cast<int>(c.list0.size()) / 5);
  }
}

TEST(BeppyouKurinobe, NameInPiecesOfSixteenBytes) {
  struct Case {
    const char* name;
    std::vector<std::string> pieces;
  };
  // Pieces are cut at 16 bytes without splitting a double-byte character. After the one-byte "A",
  // "く" starts at byte 16, so the first piece stops at 15 bytes and "く" opens the second piece.
  const std::vector<Case> cases = {
      {"あいうえおかきく", {"あいうえおかきく", "", ""}},          // 16 bytes
      {"AあいうえおかきくけB", {"Aあいうえおかき", "くけB", ""}},  // the 16th byte begins く
      {"AあいうえおかきくけこさしすせそB",
       {"Aあいうえおかき", "くけこさしすせそ", "B"}},  // 32 bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set s;
    s.Asset("0001", "B0", 3, 60, "2007-04-01", 6000);
    s.Asset("0002", "B0", 6, 0, "2007-04-01", 6000);
    // Both assets get the same name so that the three fields of each list can be compared with the
    // same pieces.
    s.Name("0001", c.name);
    s.Name("0002", c.name);
    s.Settings(2);
    auto data = s.Load();
    CJVBeppyou1606H19* b = Build(*data);
    const BeppyouItem& equal = *b->GetMeisaiArray(0)[0];
    const BeppyouItem& atOnce = *b->GetMeisaiArray(1)[0];
    EXPECT_EQ((std::vector<std::string>{TextOf(equal, 10005000), TextOf(equal, 10005500),
                                        TextOf(equal, 10006000)}),
              c.pieces);
    EXPECT_EQ((std::vector<std::string>{TextOf(atOnce, 10020000), TextOf(atOnce, 10020500),
                                        TextOf(atOnce, 10021000)}),
              c.pieces);
    // A row fills only the fields of its own list.
    EXPECT_EQ(TextOf(equal, 10020000), "");
    EXPECT_EQ(TextOf(atOnce, 10005000), "");
  }
}

// Forty single-byte characters are split 16 + 16 + 8: sixteen "a"; then four "a" and twelve "b";
// then the last eight "b".
TEST(BeppyouKurinobe, SplitNameCutsEveryPieceToSixteenBytes) {
  // A name longer than the store holds: the third piece is cut too.
  const auto parts = CJVBeppyouKurinobe::SplitName(std::string(20, 'a') + std::string(20, 'b'));
  EXPECT_EQ(parts.First, std::string(16, 'a'));
  EXPECT_EQ(parts.Second, std::string(4, 'a') + std::string(12, 'b'));
  EXPECT_EQ(parts.Third, std::string(8, 'b'));
}

// The acquisition 2006-04-10 is shown as era year 18 and a month padded to two places, while
// Dates[0] keeps the full date as the integer 20060410.
TEST(BeppyouKurinobe, AcquisitionYearAndMonth) {
  Set s;
  s.Asset("0001", "B0", 3, 60, "2006-04-10", 6000);
  s.Settings(2);
  auto data = s.Load();
  CJVBeppyou1606H19* b = Build(*data);
  const BeppyouItem& row = *b->GetMeisaiArray(0)[0];
  EXPECT_EQ(TextOf(row, 10007000), "平18・ 4");
  EXPECT_EQ(row.Dates[0].YMD, 20060410);
}

// The cases trace shortfall = 120 − booked, allowed = min(carried in, shortfall) and carried on =
// carried in − allowed + excess. For example, 100 carried in with 90 booked gives 30, 30 and 70,
// and 170 booked gives an excess of 50.
TEST(BeppyouKurinobe, ExcessCarriedInAgainstTheYearsShortfall) {
  struct Case {
    double carriedIn, booked;
    double shortfall, excess, allowed, carriedOn;
  };
  // Cost 600 over 60 months: a limit of 120 for the year.
  const Case cases[] = {
      {100, 90, 30, 0, 30, 70},
      {20, 90, 30, 0, 20, 0},  // no more allowed than was carried in
      {0, 170, 0, 50, 0, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.booked);
    Set s;
    // Columns and values pair up by position: the excess carried in, an input flag of 1, and the
    // amount booked.
    s.Asset("0001", "B0", 3, 60, "2007-04-01", 600,
            "KisyuShoukyakuKafusoku, ToukishoukyakugakuInputKubun, ToukishoukyakugakuInput",
            StrFormat("%.0f, 1, %.0f", c.carriedIn, c.booked));
    s.Settings(2);
    auto data = s.Load();
    const BeppyouItem& row = *Build(*data)->GetMeisaiArray(0)[0];
    EXPECT_EQ(AmountOf(row, 10013000), 120);
    EXPECT_EQ(AmountOf(row, 10014000), c.booked);
    EXPECT_EQ(AmountOf(row, 10015000), c.shortfall);
    EXPECT_EQ(AmountOf(row, 10016000), c.excess);
    EXPECT_EQ(AmountOf(row, 10017000), c.carriedIn);
    EXPECT_EQ(AmountOf(row, 10018000), c.allowed);
    EXPECT_EQ(AmountOf(row, 10019000), c.carriedOn);
  }
}

// Output case 1 gives the summary: one total row per kind, captioned with the kind's name in
// 16-byte pieces, then the grand total, while list 1 stays blank. The subtotal for B0 is 18000 =
// 12000 + 6000, and the grand total 24000 adds the 6000 of B1.
TEST(BeppyouKurinobe, SummarySubtotalsCaptionedByTheKindNames) {
  struct Case {
    const char* kindName;
    std::string first, second;
  };
  const std::vector<Case> cases = {
      {"繰延資産", "繰延資産", ""},
      // 40 bytes: pieces of at most 16 bytes each.
      {"あいうえおかきくけこさしすせそたちつてと", "あいうえおかきく", "けこさしすせそた"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kindName);
    ScheduleDataSet s;
    s.Kind("B0", c.kindName, 0, 4);
    s.Kind("B1", "開業費等", 0, 4);
    s.Asset("0001", "B1", 3, 60, "2007-04-01", 6000);
    s.Asset("0002", "B0", 3, 60, "2007-04-01", 12000);
    s.Asset("0003", "B0", 3, 60, "2007-05-01", 6000);
    s.Settings(1);
    auto data = s.Load();
    CJVBeppyou1606H19* b = Build(*data);
    EXPECT_EQ(Rows(*b, 0), (std::vector<std::string>{"T:" + c.first + "|" + c.second, "T:開業費等|",
                                                     "-", "-", "T:|      合計"}));
    EXPECT_EQ(AmountOf(*b->GetMeisaiArray(0)[0], 10010000), 18000);
    EXPECT_EQ(AmountOf(*b->GetMeisaiArray(0)[4], 10010000), 24000);
    EXPECT_EQ(Rows(*b, 1), std::vector<std::string>(5, "-"));
  }
}

// A deferred asset retired in place in the period has no place on the form: the selection
// by retirement state, and the categories that ask for its state, refuse it. Retired
// normally it is listed.
TEST(BeppyouKurinobe, RetiredInPlaceInThePeriodEndsTheBuild) {
  // An empty list0 marks a case where ReCalcData is expected to throw.
  struct Case {
    const char* what;
    int outputCase;
    const char* acquired;
    const char* columns;
    const char* values;
    std::vector<std::string> list0;  // empty: the build fails
  };
  const char* inPlace =
      "YuushiUmn, YuushiJyokyakuGengou, YuushiJyokyakuYY, YuushiJyokyakuMM, YuushiJyokyakuDD,"
      " YuushiKeisanhouhou";
  const char* retired =
      "JyokyakuKubun, JyokyakuNengappiGengou, JyokyakuNengappiYY, JyokyakuNengappiMM,"
      " JyokyakuNengappiDD, JyokyakuKeisanhouhou";
  const char* retiredIn = "1, 4, 20, 1, 31, 2";  // 2008-01-31, amortised up to it
  // Retirement in place throws under output cases 2 and 5, and under case 4 when the asset was
  // acquired in the period. Under case 4, an asset acquired earlier is dropped without an error. A
  // normal retirement is listed under cases 2 and 5.
  const std::vector<Case> cases = {
      {"in place, by state", 2, "2005-04-01", inPlace, retiredIn, {}},
      {"in place, retired in the period", 5, "2005-04-01", inPlace, retiredIn, {}},
      {"in place, acquired in the period", 4, "2007-05-01", inPlace, retiredIn, {}},
      {"in place, acquired earlier",
       4,
       "2005-04-01",
       inPlace,
       retiredIn,
       {"-", "-", "-", "-", "-"}},
      {"retired, by state",
       2,
       "2005-04-01",
       retired,
       retiredIn,
       {"D:000100", "-", "-", "-", "T:|      合計"}},
      {"retired, retired in the period",
       5,
       "2005-04-01",
       retired,
       retiredIn,
       {"D:000100", "-", "-", "-", "T:|      合計"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Set s;
    s.Asset("0001", "B0", 3, 60, c.acquired, 600000, c.columns, c.values);
    s.Settings(c.outputCase);
    auto data = s.Load();
    // The form is fetched without Build so that an exception from ReCalcData can be caught here.
    CJVBeppyou1606H19* b = data->GetBeppyou1606H19();
    if (c.list0.empty()) {
      try {
        b->ReCalcData();
        ADD_FAILURE() << "built";
      } catch (const CJVException& e) {
        // The message names the asset, so that the user knows which record to mend.
        EXPECT_EQ(e.GetMessage(), "DATA STATUS ERROR [DEFAULT] 資産コード 0001-00");
        // The trace is expected to name the form's class in entry 0 and ReCalcData in the last
        // entry.
        std::vector<std::string> trace;
        for (int i = 0; i < e.GetTraceCount(); ++i) trace.push_back(e.GetTraceAt(i).method);
        EXPECT_NE(std::find(trace.begin(), trace.end(), "MeisaihyouUsedCheck()"), trace.end());
        EXPECT_EQ(trace.back(), "ReCalcData()");
        EXPECT_EQ(e.GetTraceAt(0).className, std::string("CJVBeppyou1606H19"));
      }
      // A failed build leaves list 0 empty rather than padded.
      EXPECT_TRUE(b->GetMeisaiArray(0).empty());
    } else {
      b->ReCalcData();
      EXPECT_EQ(Rows(*b, 0), c.list0);
    }
  }
}

// Forms 1605, 1605H18 and 1606H19 are built from one data set for a year ending 2006-03-31. Index
// i % 2 compares each later list with the first edition's list of the same number.
TEST(BeppyouKurinobe, TheThreeEditionsBuildAlike) {
  Set s;
  s.Year("2005-04-01", "2006-03-31");
  s.Asset("0001", "B0", 3, 60, "2005-06-01", 600000);
  s.Asset("0002", "B1", 4, 0, "2005-07-01", 300000);
  s.Settings(2);
  auto data = s.Load();
  std::vector<std::vector<std::string>> lists;
  // All three editions are driven through their CJVBeppyou base, so ReCalcData, GetListCount and
  // Rows are called the same way on each.
  for (CJVBeppyou* b : std::vector<CJVBeppyou*>{data->GetBeppyou1605(), data->GetBeppyou1605H18(),
                                                data->GetBeppyou1606H19()}) {
    b->ReCalcData();
    EXPECT_EQ(b->GetListCount(), 2);
    lists.push_back(Rows(*b, 0));
    lists.push_back(Rows(*b, 1));
  }
  EXPECT_EQ(lists[0], (std::vector<std::string>{"D:000100", "-", "-", "-", "T:|      合計"}));
  EXPECT_EQ(lists[1], (std::vector<std::string>{"D:000200", "-", "-", "-", "T:|      合計"}));
  for (std::size_t i = 2; i < lists.size(); ++i) EXPECT_EQ(lists[i], lists[i % 2]);
}

}  // namespace
