#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "SisanCalcFixture.h"
#include "calc/SisanCalc.h"
#include "calc/SisanYearRoll.h"
#include "data/assets/SisanData.h"

namespace {

using namespace sisancalc_test;

// Business years of the fixture's corporation: April to March, rounding down.
constexpr int kYearFrom = 20130401;

struct Table {
  const char* name;
  int acquired;  // an acquisition date that takes the table
  Rates lives[5];
};

constexpr int kLives[5] = {3, 4, 5, 8, 15};

const Table kTables[] = {
    {"250 %",
     20080401,
     {{833, 1000, 2789}, {625, 1000, 5274}, {500, 1000, 6249}, {313, 334, 5111}, {167, 200, 3217}}},
    {"200 %",
     20120401,
     {{667, 1000, 11089},
      {500, 1000, 12499},
      {400, 500, 10800},
      {250, 334, 7909},
      {133, 143, 4565}}},
};

// One whole year of the depreciation after an impairment.
struct AfterYear {
  int64_t opening;
  int64_t booked;
  int64_t revisedCost;  // set from the year of the switch on
  bool switchYear;
};

// The rule after an impairment, cut down to whole yen: a declining balance over the remaining
// life from the book value left by the loss, whose guarantee amount is that book value x the
// guarantee rate of the remaining life. The first year whose amount before adjustment (opening
// book value x rate) is below the guarantee amount fixes the revised acquisition cost at that
// year's opening book value; from then on each year takes revised cost x revised rate. Never
// more than the book value less 1 yen; the roll ends at 1 yen.
std::vector<AfterYear> RollAfterImpairment(int64_t book, int64_t afterLoss, const Rates& r) {
  std::vector<AfterYear> years;
  const int64_t guarantee = afterLoss * r.guarantee / 100000;
  int64_t revised = 0;
  for (int k = 0; book > 1 && k < 200; ++k) {
    const bool switches = revised == 0 && book * r.rate / 1000 < guarantee;
    if (switches) revised = book;
    int64_t amount = revised > 0 ? revised * r.revised / 1000 : book * r.rate / 1000;
    amount = std::min(amount, book - 1);
    years.push_back({book, amount, revised, switches});
    book -= amount;
  }
  return years;
}

// An impairment dated in an earlier business year, as a register holds it: the book value
// after the loss and the remaining life over which the depreciation goes on.
void ImpairedEarlier(SisanData& d, int date, int64_t afterLoss, double loss, int remaining) {
  d.GensonKanendoFlag = 1;
  d.GensonKhouhou = 1;
  d.GensonKNengappi = Entered(date);
  d.GensonKAtochoubo = static_cast<double>(afterLoss);
  d.GensonKSonsituRui = loss;
  d.GensonKTaiyou = remaining;
}

// Rolls the impaired asset through the years from `firstYear` with the year roll, each year
// held to the rule's, until 1 yen and a year beyond it. The switch year shows its revised
// cost, which the year end stores for the years after it.
void ExpectYearsAfter(CSisanYearRoll& roll, SisanData& d, int firstYear,
                      const std::vector<AfterYear>& years) {
  for (size_t k = 0; k <= years.size(); ++k) {
    const int year = firstYear + static_cast<int>(k);
    SCOPED_TRACE(testing::Message() << "business year " << year);
    roll.CalcYear(&d, year);
    if (k == years.size()) {
      EXPECT_EQ(d.Kisyuchoubokakaku, 1);
      EXPECT_EQ(d.ToukiShoukyakugaku, 0);
      EXPECT_EQ(d.KimatuChouboKagaku, 1);
      break;
    }
    const AfterYear& y = years[k];
    ASSERT_EQ(d.Kisyuchoubokakaku, static_cast<double>(y.opening));
    EXPECT_EQ(d.ToukiShoukyakugaku, static_cast<double>(y.booked));
    EXPECT_EQ(d.KimatuChouboKagaku, static_cast<double>(y.opening - y.booked));
    if (y.switchYear) {
      EXPECT_EQ(d.GensonKKaitei, static_cast<double>(y.revisedCost));
    }
    roll.CarryToNext(&d, year);
    if (y.revisedCost > 0) {
      EXPECT_EQ(d.GensonHoshougakuUnderKubun, 1);
      EXPECT_EQ(d.GensonKKaitei, static_cast<double>(y.revisedCost));
    }
  }
}

// Impaired at the end of the business year before 2013 to a book value A with N years to
// run, then carried year by year as a register does: every remaining life, both tables, a
// large and a small book value after the loss, and one with a compression entry by reserve.
TEST(SisanCalcGensonSwitch, ImpairedEarlierReachesOneYenWithinItsRemainingLife) {
  for (const Table& table : kTables) {
    for (int index = 0; index < 5; ++index) {
      for (int64_t afterLoss : {1200000, 9999}) {
        for (bool compressed : {false, true}) {
          const int remaining = kLives[index];
          SCOPED_TRACE(testing::Message()
                       << table.name << ", remaining life " << remaining << ", " << afterLoss
                       << " after the loss" << (compressed ? ", compressed" : ""));
          const std::vector<AfterYear> years =
              RollAfterImpairment(afterLoss, afterLoss, table.lives[index]);
          // Whole yen cut down can leave a small book value a yen or two short after its
          // last revised year: one more year takes it.
          ASSERT_LE(years.size(), static_cast<size_t>(remaining + (afterLoss < 10000 ? 1 : 0)));
          SisanCalcEnv env;
          CSisanYearRoll roll(&env.container, kYearFrom);
          SisanData d = env.Asset(1, table.acquired, 6000000, 10);
          d.ShoukyakuJishiritu = 100;
          if (compressed) {
            d.AssyukuKeiriKubun = 2;
            d.KaiteiSyutokugaku = 4000000;
            d.AssyukuKichougaku = 2000000;
          }
          ImpairedEarlier(d, 20130331, afterLoss, 1000000, remaining);
          d.Kisyuchoubokakaku = static_cast<double>(afterLoss);
          ExpectYearsAfter(roll, d, 2013, years);
        }
      }
    }
  }
}

// A corporation's asset bought at the start of a business year, impaired on 2013-09-30 (six
// months before it, six after), and carried on as an earlier impairment from then: the part
// before the impairment follows the asset's own declining balance, in the year of its own
// switch the revised cost; the part after it a declining balance over the remaining life from
// the book value after the loss.
TEST(SisanCalcGensonSwitch, ImpairedWithinAYear) {
  struct Case {
    const char* name;
    int acquired;
    int life;
    Rates own;
    int remaining;
    Rates after;
    double loss;
  };
  const Case cases[] = {
      // 250 %, life 8 (0.313, revised 0.334, guarantee 51,110): 1,000,000 opens 2013 at
      // 153,033, whose 47,899 is below the guarantee amount: 2013 is the year of the switch.
      {"in the year of the switch", 20080401, 8, {313, 334, 5111}, 4, {625, 1000, 5274}, 50000},
      // The same asset impaired in 2013 but bought in 2010: its switch lies ahead.
      {"before the switch", 20100401, 8, {313, 334, 5111}, 5, {500, 1000, 6249}, 200000},
      // 200 %, life 5 (0.400, revised 0.500, guarantee 108,000).
      {"200 % before the switch", 20120401, 5, {400, 500, 10800}, 3, {667, 1000, 11089}, 100000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The asset's own years up to the year of the impairment, as the statute gives them.
    const int64_t cost = 1000000;
    const int64_t guarantee = cost * c.own.guarantee / 100000;
    int64_t book = cost;
    int64_t revised = 0;
    const int firstYear = c.acquired / 10000;
    for (int y = firstYear; y < 2013; ++y) {
      if (revised == 0 && book * c.own.rate / 1000 < guarantee) revised = book;
      book -= revised > 0 ? revised * c.own.revised / 1000 : book * c.own.rate / 1000;
    }
    if (revised == 0 && book * c.own.rate / 1000 < guarantee) revised = book;
    const int64_t before =
        revised > 0 ? revised * c.own.revised * 6 / 12000 : book * c.own.rate * 6 / 12000;
    const int64_t afterLoss = book - before - static_cast<int64_t>(c.loss);
    const int64_t after = afterLoss * c.after.rate * 6 / 12000;

    SisanCalcEnv env;
    CSisanYearRoll roll(&env.container, kYearFrom);
    SisanData d = env.Asset(1, c.acquired, static_cast<double>(cost), c.life);
    d.ShoukyakuJishiritu = 100;
    roll.RollTo(&d, 2013);
    ASSERT_EQ(d.Kisyuchoubokakaku, static_cast<double>(book));
    d.GensonToukiFlag = 1;
    d.GensonThouhou = 1;
    d.GensonTNengappi = Entered(20130930);
    d.GensonTSonsitu = c.loss;
    d.GensonTTaiyouFlag = 1;
    d.GensonTTaiyou = c.remaining;
    roll.CalcYear(&d, 2013);
    if (revised > 0) {
      EXPECT_EQ(d.KaiteiSyutokukakaku, static_cast<double>(revised));
    }
    EXPECT_EQ(d.GensonTAtochoubo, static_cast<double>(afterLoss));
    EXPECT_EQ(d.ToukiShoukyakugaku, static_cast<double>(before + after));
    EXPECT_EQ(d.KimatuChouboKagaku, static_cast<double>(afterLoss - after));
    roll.CarryToNext(&d, 2013);

    // The register keeps the impairment as an earlier one from the next year on.
    d.GensonToukiFlag = 0;
    d.GensonTSonsitu = 0;
    d.GensonTTaiyouFlag = 0;
    d.GensonTTaiyou = 0;
    ImpairedEarlier(d, 20130930, afterLoss, c.loss, c.remaining);
    const std::vector<AfterYear> years = RollAfterImpairment(afterLoss - after, afterLoss, c.after);
    ASSERT_LE(years.size(), static_cast<size_t>(c.remaining));
    ExpectYearsAfter(roll, d, 2014, years);
  }
}

// A 250 % asset impaired at the end of the business year before 2013 to 1,200,000 with 5
// years to run (rate 0.500, guarantee amount 74,988): 600,000, 300,000, 150,000 and 75,000,
// then a year that opens at 75,000, whose 37,500 is below the guarantee amount: the year of
// the switch, computed in the business year `from` to `to`.
SisanData InItsSwitchYear(SisanCalcEnv& env, int from, int to) {
  Period year;
  year.from = from;
  year.to = to;
  env.Setup(year);
  SisanData d = env.Asset(1, 20080401, 6000000, 10);
  d.ShoukyakuJishiritu = 100;
  ImpairedEarlier(d, 20130331, 1200000, 4000000, 5);
  d.Kisyuchoubokakaku = 75000;
  return d;
}

// The year of the switch as a business year of six months: the revised rate for six months
// (1.000 x 6 / 12) on the revised cost, the book value at its start; the next whole year
// takes the rest but 1 yen.
TEST(SisanCalcGensonSwitch, AShortYearOfTheSwitch) {
  SisanCalcEnv env;
  SisanData d = InItsSwitchYear(env, 20170401, 20170930);
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.GensonKKaitei, 75000);
  EXPECT_EQ(d.ToukiShoukyakugaku, 37500);
  EXPECT_EQ(d.KimatuChouboKagaku, 37500);

  CarryToNextYear(&d, 20170930);
  Period next;
  next.from = 20171001;
  next.to = 20180930;
  env.Setup(next);
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.GensonKKaitei, 75000);
  EXPECT_EQ(d.ToukiShoukyakugaku, 37499);
  EXPECT_EQ(d.KimatuChouboKagaku, 1);
}

}  // namespace

// Impaired earlier and again in the year of the switch: the part before this year's
// impairment already takes the revised rate on the revised cost. Impaired on 2017-09-30 by
// 10,000 with 2 years to run (rate 1.000): 75,000 x 1.000 x 6/12 = 37,500 before, then
// (75,000 - 37,500 - 10,000) x 1.000 x 6/12 = 13,750 after.
TEST(SisanCalcGensonSwitch, ImpairedAgainInTheYearOfTheSwitch) {
  SisanCalcEnv env;
  SisanData d = InItsSwitchYear(env, 20170401, 20180331);
  d.GensonToukiFlag = 1;
  d.GensonThouhou = 1;
  d.GensonTNengappi = Entered(20170930);
  d.GensonTSonsitu = 10000;
  d.GensonTTaiyouFlag = 1;
  d.GensonTTaiyou = 2;
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.GensonKKaitei, 75000);
  EXPECT_EQ(d.GensonTKMaeShoukyakugaku, 37500);
  EXPECT_EQ(d.GensonTAtochoubo, 27500);
  EXPECT_EQ(d.GensonTAtoShoukyakugaku, 13750);
  EXPECT_EQ(d.ToukiShoukyakugaku, 51250);
  EXPECT_EQ(d.KimatuChouboKagaku, 13750);
}
