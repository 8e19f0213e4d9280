#include <gtest/gtest.h>

#include <string>

#include "calc/ShougakuSisanCalc.h"
#include "data/JVData.h"
#include "data/assets/ShougakuSisanData.h"
#include "data/client/JVKanyosaki.h"
#include "data/regions/TiikiData.h"

namespace {

WarekiYMD Date(int ymd) {
  WarekiYMD w;
  w.YMD = ymd;
  CJVYMDCalc::SetWareki(&w);
  return w;
}

// A client whose business year runs from 2007-04-01 to 2008-03-31 (declaration year 2008:
// acquisitions from 2007-01-02 to 2008-01-01).
class ShougakuCalc : public ::testing::Test {
 protected:
  void SetUp() override {
    data_.CreateClass();
    Client(1);
    tiiki_.NaibuCode = "00000001";
  }
  void Client(long kind, int hasuu = 1) {
    KanyosakiData* k = data_.GetKanyosaki()->GetData();
    k->HojinKojinKubun = kind;
    k->HasuuSyoukyaku = hasuu;
    k->HasuuZanzon = hasuu;
    ShougakuJigyounendo settings{WarekiYMD{}, Date(20070401), Date(20080331), Date(20080331),
                                 &data_};
    calc_.SetJigyounendoData(&settings);
  }
  ShougakuSisanData Asset(int acquired, double cost, int life) {
    ShougakuSisanData a;
    a.SyutokuNengappi = Date(acquired);
    a.SyutokuNengappi.YMD = 0;  // the reader leaves it to the calculator
    a.Syutokukakaku = cost;
    a.TaiyouNennsuu = life;
    a.TiikiPtr = a.TiikiPtrZenkai = &tiiki_;
    a.HanbaikanrihiBunsi = a.HanbaikanrihiBunbo = a.SeizougenkaBunbo = a.EigyougaihiyouBunbo =
        "000100.00";
    a.SeizougenkaBunsi = a.EigyougaihiyouBunsi = "000000.00";
    return a;
  }

  CJVData data_;
  CShougakuSisanCalc calc_;
  TiikiData tiiki_;
};

TEST_F(ShougakuCalc, ExpenseOfTheYearAndBusinessUse) {
  struct Case {
    long kind;
    int acquired;
    const char *bunsi, *bunbo;
    double expense, ratio;
    const char* ratioText;
  };
  const Case cases[] = {
      {1, 20070615, "2", "3", 150000, 0, ""},               // corporation: no ratio
      {2, 20070615, "2", "3", 100000, 66.6666, "66.6666"},  // individual: 2/3 truncated
      {2, 20070615, "1", "1", 150000, 100, "100"},
      {2, 20070615, "", "", 150000, 0, ""},    // no ratio given: full cost
      {2, 20070615, "1", "0", 150000, 0, ""},  // zero denominator: no ratio
      {1, 20070331, "", "", 0, 0, ""},         // acquired before the year
      {1, 20080401, "", "", 0, 0, ""},         // after the calculation date
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acquired);
    Client(c.kind);
    ShougakuSisanData a = Asset(c.acquired, 150000, 3);
    a.JigyouSenyouWariaiBunsi = c.bunsi;
    a.JigyouSenyouWariaiBunbo = c.bunbo;
    calc_.CalcAll(&a);
    EXPECT_EQ(a.ToukiShoukyakugaku, c.expense);
    EXPECT_EQ(a.JigyouSenyouWariai, c.ratio);
    EXPECT_EQ(a.JigyouSenyouWariaiMoji, c.ratioText);
    EXPECT_EQ(a.HanbaikanrihiGaku, c.expense);  // the whole expense to one heading
    if (c.kind == 1) {
      EXPECT_EQ(a.JigyouSenyouWariaiBunsi, "");
    }
  }
}

// A business-use share that is no share of the cost (above one, or with a negative
// numerator or denominator) takes the full cost, as no share does.
TEST_F(ShougakuCalc, ShareThatIsNoShareTakesTheFullCost) {
  Client(2);
  const char* shares[][2] = {{"3", "2"}, {"1", "-1"}, {"-1", "2"}, {"-1", "-2"}};
  for (const auto& share : shares) {
    SCOPED_TRACE(std::string(share[0]) + "/" + share[1]);
    ShougakuSisanData a = Asset(20070615, 240000, 3);
    a.JigyouSenyouWariaiBunsi = share[0];
    a.JigyouSenyouWariaiBunbo = share[1];
    calc_.CalcAll(&a);
    EXPECT_EQ(a.ToukiShoukyakugaku, 240000);
    EXPECT_EQ(a.SinkokuSyutokukakaku, 240000);
  }
}

TEST_F(ShougakuCalc, SharesThatDoNotAddUpGiveNothing) {
  ShougakuSisanData a = Asset(20070615, 150000, 3);
  a.HanbaikanrihiBunsi = "50";
  a.SeizougenkaBunsi = "30";
  a.EigyougaihiyouBunsi = "30";
  a.HanbaikanrihiBunbo = a.SeizougenkaBunbo = a.EigyougaihiyouBunbo = "100";
  calc_.CalcAll(&a);
  EXPECT_EQ(a.HanbaikanrihiGaku + a.SeizouKeihiGaku + a.EigyougaihiyouGaku, 0);
}

TEST_F(ShougakuCalc, DeclarationValues) {
  struct Case {
    int acquired;
    double cost;
    int life;
    double toukiChoubo, toukiHyouka, zenChoubo, zenHyouka;
    int zanzonritu;
  };
  const Case cases[] = {
      // Acquired in the declaration year: first-year values, nothing the year before.
      {20070615, 200000, 5, 156950, 163000, 0, 0, 815},
      // Held since 1 January 2006: f = 1 and one more year held (n = 3).
      {20060101, 100000, 4, 30431, 24667, 54148, 43892, 562},
      // A useful life of 0 or over 100 gives nothing.
      {20060101, 100000, 0, 0, 0, 0, 0, 0},
      {20060101, 100000, 101, 0, 0, 0, 0, 0},
      // An exact whole yen stays whole: 100,000 x (1 - 0.280 x 9 / 12) = 79,000.
      {20070410, 100000, 7, 79000, 86000, 0, 0, 860},
      // Long held: the 5 % floor.
      {19900101, 100000, 4, 5000, 5000, 5000, 5000, 562},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acquired);
    ShougakuSisanData a = Asset(c.acquired, c.cost, c.life);
    calc_.CalcAll(&a);
    EXPECT_EQ(a.SinkokuSyutokukakaku, c.cost);
    EXPECT_EQ(a.ToukiChouboKagaku, c.toukiChoubo);
    EXPECT_EQ(a.ToukiHyoukagaku, c.toukiHyouka);
    EXPECT_EQ(a.ZenChouboKagaku, c.zenChoubo);
    EXPECT_EQ(a.ZenHyoukagaku, c.zenHyouka);
    EXPECT_EQ(a.SikokuZanzonritu, c.zanzonritu);
  }
}

TEST_F(ShougakuCalc, GivenValuesAreTakenBelowTheFloor) {
  ShougakuSisanData a = Asset(19900101, 100000, 4);
  a.ToukiChouboInputKubun = 1;
  a.ToukiChouboInputKingaku = 1000;
  a.ToukiHyoukaInputKubun = 1;
  a.ToukiHyoukaInputKingaku = 2000;
  calc_.CalcAll(&a);
  EXPECT_EQ(a.ToukiChouboKagaku, 1000);
  EXPECT_EQ(a.ToukiHyoukagaku, 2000);
}

TEST_F(ShougakuCalc, AnotherRegionOrARoundingKindOutOfRange) {
  ShougakuSisanData a = Asset(20070615, 200000, 5);
  calc_.CalcChouboKagaku(&a, "00000009");
  EXPECT_EQ(a.ToukiChouboKagaku, 0);
  data_.GetKanyosaki()->GetData()->HasuuSyoukyaku = 4;
  data_.GetKanyosaki()->GetData()->HojinKojinKubun = 2;
  a.JigyouSenyouWariaiBunsi = "1";
  a.JigyouSenyouWariaiBunbo = "2";
  try {
    calc_.CalcAll(&a);
    FAIL() << "no exception";
  } catch (CJVException& e) {
    EXPECT_EQ(e.GetMessage(), "[ENZAN_HASUU_KUBUN]の値が不正です。");
    EXPECT_EQ(e.GetTraceAt(0).method, "ChangeBcdMode()");
    EXPECT_EQ(e.GetTraceAt(e.GetTraceCount() - 1).method, "CalcAll()");
  }
}

}  // namespace
