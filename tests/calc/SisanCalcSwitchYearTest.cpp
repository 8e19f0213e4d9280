#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SisanCalcFixture.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

namespace {

using namespace sisancalc_test;

// The published rates of the short lives.
struct Table {
  const char* name;
  int firstYear;   // a calendar year whose business years and acquisitions take the table
  Rates lives[3];  // lives 3, 4 and 5
};

const Table kTables[] = {
    {"250 %", 2008, {{833, 1000, 2789}, {625, 1000, 5274}, {500, 1000, 6249}}},
    {"200 %", 2013, {{667, 1000, 11089}, {500, 1000, 12499}, {400, 500, 10800}}},
};

// One year of the statute: the book value it opens with, what it depreciates, and the
// revised acquisition cost (the one of the switch, also in the years before it).
struct StatuteYear {
  int64_t opening;
  int64_t booked;
  bool afterSwitch;  // the switch was in an earlier year: its revised cost is stored
};

struct StatuteLife {
  int64_t revisedCost = 0;
  int switchYear = -1;  // index of the year of the switch
  std::vector<StatuteYear> years;
};

// The statute's roll of a declining-balance asset, amounts cut down to whole yen: the first
// year whose amount before adjustment (opening book value x rate, a whole year's amount) is
// below the guarantee amount (cost x guarantee rate) fixes the revised acquisition cost at
// that year's opening book value; from then on each year takes revised acquisition cost x
// revised rate. Before it, opening book value x rate x months of use / 12. Never more than the
// book value less 1 yen; the roll ends at 1 yen.
StatuteLife RollStatute(int64_t cost, const Rates& r, int firstMonths) {
  StatuteLife life;
  int64_t book = cost;
  for (int k = 0; book > 1; ++k) {
    const bool after = life.switchYear >= 0;
    if (!after && book * r.rate / 1000 < cost * r.guarantee / 100000) {
      life.switchYear = k;
      life.revisedCost = book;
    }
    int64_t amount = 0;
    if (life.switchYear >= 0) {
      amount = life.revisedCost * r.revised / 1000;
    } else {
      const int months = k == 0 ? firstMonths : 12;
      amount = book * r.rate * months / 12000;
    }
    amount = std::min(amount, book - 1);
    life.years.push_back({book, amount, after});
    book -= amount;
  }
  return life;
}

struct Shape {
  const char* name;
  long hojinKojinKubun;
  int startMonth;  // the first month of the business year
};

// A corporation's business years run April to March; an individual's are calendar years.
const Shape kShapes[] = {{"corporation", 1, 4}, {"individual", 2, 1}};

Period BusinessYear(const Shape& shape, int year) {
  Period p;
  p.hojinKojinKubun = shape.hojinKojinKubun;
  p.from = year * 10000 + shape.startMonth * 100 + 1;
  p.to = shape.startMonth == 1 ? year * 10000 + 1231 : (year + 1) * 10000 + 331;
  return p;
}

// The first day of the month that leaves `months` months of the business year.
int AcquiredWith(const Shape& shape, int year, int months) {
  const int month = shape.startMonth + 12 - months;
  return month > 12 ? (year + 1) * 10000 + (month - 12) * 100 + 1 : year * 10000 + month * 100 + 1;
}

// A declining-balance asset bought in the first business year of a table, at a cost (less a
// compression amount by reserve when one is given), with a first year of `months` months.
struct Life {
  const Table& table;
  const Shape& shape;
  int life;
  const Rates& rates;
  int months;
  int64_t cost;
  int64_t compression;
};

// Every year of the asset from its acquisition to 1 yen, each computed on its own from the
// opening values the statute leaves it (and, after the year of the switch, its revised
// acquisition cost stored as the year end carries it): the year's depreciation, and the
// revised acquisition cost up to the switch, are the statute's. With a compression entry by
// reserve the books follow the cost before compression and the tax figures the cost after
// it; the reserve is what lies between the two book values.
void ExpectStatuteYears(const Life& a) {
  const bool compressed = a.compression > 0;
  const StatuteLife full = RollStatute(a.cost, a.rates, a.months);
  const StatuteLife tax =
      compressed ? RollStatute(a.cost - a.compression, a.rates, a.months) : full;
  ASSERT_GE(full.switchYear, 1);
  SisanCalcEnv env(BusinessYear(a.shape, a.table.firstYear));
  const int acquired = AcquiredWith(a.shape, a.table.firstYear, a.months);
  for (size_t k = 0; k < full.years.size(); ++k) {
    SCOPED_TRACE(testing::Message() << a.table.name << " life " << a.life << " cost " << a.cost
                                    << ", " << a.months << " months first, " << a.shape.name
                                    << (compressed ? ", compressed" : "") << ", year " << k + 1);
    const StatuteYear& year = full.years[k];
    env.Setup(BusinessYear(a.shape, a.table.firstYear + static_cast<int>(k)));
    SisanData d = env.Asset(1, acquired, static_cast<double>(a.cost), a.life);
    d.ShoukyakuJishiritu = 100;
    if (compressed) {
      d.AssyukuKeiriKubun = 2;
      d.KaiteiSyutokugaku = static_cast<double>(a.cost - a.compression);
      d.AssyukuKichougaku = static_cast<double>(a.compression);
    }
    // The tax roll may end before the books' roll: at 1 yen, its revised cost stored.
    const bool taxLeft = k < tax.years.size();
    if (k > 0) {
      d.Kisyuchoubokakaku = static_cast<double>(year.opening);
      if (compressed) {
        const int64_t taxOpening = taxLeft ? tax.years[k].opening : 1;
        d.AssyukuKisyuhikiatekiZandaka = static_cast<double>(year.opening - taxOpening);
      }
    }
    if (taxLeft ? tax.years[k].afterSwitch : true) {
      d.TeirituKintougakuKubun = 1;
      d.TeirituKintougakuInput = static_cast<double>(tax.revisedCost);
      d.HoshougakuUnderKubun = 1;
    }
    if (compressed && year.afterSwitch) {
      d.TeirituKintougakuKubun_Asyuku = 1;
      d.TeirituKintougakuInput_Asyuku = static_cast<double>(full.revisedCost);
      d.HoshougakuUnderKubun_Asyuku = 1;
    }
    env.calc.CalcAll(&d);
    EXPECT_EQ(d.ToukiShoukyakugaku, static_cast<double>(year.booked));
    EXPECT_EQ(d.KimatuChouboKagaku, static_cast<double>(year.opening - year.booked));
    EXPECT_EQ(d.KaiteiSyutokukakaku, static_cast<double>(tax.revisedCost));
    if (compressed) {
      EXPECT_EQ(d.KaiteiSyutokukakakuAsyuku, static_cast<double>(full.revisedCost));
    }
  }
}

// Lives 3 and 4 meet the switch with an opening book value already below the guarantee
// amount after most first years; life 5 is the control that does not.
TEST(SisanCalcSwitchYear, EveryYearFollowsTheStatute) {
  for (const Table& table : kTables) {
    for (int index = 0; index < 3; ++index) {
      for (int months : {12, 8, 1}) {
        for (const Shape& shape : kShapes) {
          for (int64_t compression : {0, 400000}) {
            ExpectStatuteYears(
                {table, shape, index + 3, table.lives[index], months, 1000000, compression});
          }
        }
      }
    }
  }
}

// A guarantee amount of 1 yen (20 x 0.05992 at life 11, 30 x 0.06552 at life 10): the amount
// before adjustment comes down to 1 yen, still not below it, and the switch comes the year it
// is 0.
TEST(SisanCalcSwitchYear, AGuaranteeAmountOfOneYen) {
  const Table& table = kTables[1];
  const Rates life11{182, 200, 5992};
  const Rates life10{200, 250, 6552};
  for (const Shape& shape : kShapes) {
    ExpectStatuteYears({table, shape, 11, life11, 12, 20, 0});
    ExpectStatuteYears({table, shape, 10, life10, 5, 30, 0});
  }
}

// The year of the switch of a car whose opening book value is already below its guarantee
// amount (1,000,000 x 0.667 for a year, then 333,000 x 0.667 = 222,111): the revised
// acquisition cost is that book value, and the year takes all of it but the 1 yen.
TEST(SisanCalcSwitchYear, CarBelowItsGuaranteeAmount) {
  SisanCalcEnv env(BusinessYear(kShapes[0], 2014));
  SisanData d = env.Asset(1, 20120401, 1000000, 3);
  d.ShoukyakuJishiritu = 100;
  d.Kisyuchoubokakaku = 110889;
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.ChouseiMaeShoukyakugaku, 73962);
  EXPECT_EQ(d.ShoukyakuHosyougaku, 110890);
  EXPECT_EQ(d.KaiteiSyutokukakaku, 110889);
  EXPECT_EQ(d.Shoukyakuritu, 1000);
  EXPECT_EQ(d.ToukiShoukyakugaku, 110888);
  EXPECT_EQ(d.KimatuChouboKagaku, 1);
}

// An individual's asset acquired in the year with its opening book value given (one put to
// business use in the year): that value, not the cost, is the book value the walk to the
// switch starts from, as the year's depreciation does. Acquired on 2013-10-01, three months of
// use, cost 1,000,000.
TEST(SisanCalcSwitchYear, AnIndividualsGivenOpeningValue) {
  struct Case {
    const char* name;
    int life;
    double given;
    double revisedCost, booked;
  };
  const Case cases[] = {
      // Life 3 (0.667, revised 1.000, guarantee 110,890): 100,000 x 0.667 is below it, so
      // this is the year of the switch: 100,000 x 1.000 x 3/12.
      {"switches in the year", 3, 100000, 100000, 25000},
      // Life 5 (0.400, revised 0.500, guarantee 108,000): 900,000 less 90,000 for the three
      // months, then 324,000 and 194,400; 291,600 x 0.400 = 116,640 still reaches the
      // guarantee amount, 174,960 x 0.400 does not.
      {"switches later", 5, 900000, 174960, 90000},
  };
  Period p = BusinessYear(kShapes[1], 2013);
  SisanCalcEnv env(p);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SisanData d = env.Asset(1, 20131001, 1000000, c.life);
    d.KisyuchoubokakakuInputKubun = 1;
    d.Kisyuchoubokakaku = c.given;
    env.calc.CalcAll(&d);
    EXPECT_EQ(d.KaiteiSyutokukakaku, c.revisedCost);
    EXPECT_EQ(d.ToukiShoukyakugaku, c.booked);
    EXPECT_EQ(d.KimatuChouboKagaku, c.given - c.booked);
  }
}

}  // namespace
