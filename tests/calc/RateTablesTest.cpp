#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "calc/RateTables.h"

namespace {

using T = RateTable;

int At(RateTable table, int life) { return CSisanRateTables::GetTableRate(table, life); }

constexpr std::array kAllTables = {T::kKyuTeiritu, T::kKyuTeigaku, T::kZanzonrituSyonendo,
                                   T::kZanzonritu, T::kTeiritu250, T::kTeigaku,
                                   T::kKaitei250,  T::kHosyou250,  T::kTeiritu200,
                                   T::kKaitei200,  T::kHosyou200};
static_assert(kAllTables.size() == kRateTableCount);

bool IsGuarantee(RateTable t) { return t == T::kHosyou250 || t == T::kHosyou200; }
bool IsResidual(RateTable t) { return t == T::kZanzonrituSyonendo || t == T::kZanzonritu; }

// A table written one entry short would be padded with zeros at the long end, so every entry
// that has a value must be non-zero.
TEST(RateTables, EveryEntryIsFilledAndTheFillerLivesHoldTheirFixedValues) {
  for (RateTable t : kAllTables) {
    SCOPED_TRACE(static_cast<int>(t));
    ASSERT_EQ(RateTableColumn(t).size(), 101u);
    for (int life = 0; life <= 100; ++life) {
      const int v = At(t, life);
      if (IsGuarantee(t) && life <= 2) {
        EXPECT_EQ(v, 0) << life;
      } else {
        EXPECT_GT(v, 0) << life;
        EXPECT_LE(v, IsGuarantee(t) ? 100000 : 1000) << life;
      }
    }
    if (IsResidual(t)) {
      EXPECT_EQ(At(t, 0), At(t, 2));
      EXPECT_EQ(At(t, 1), At(t, 2));
    } else if (!IsGuarantee(t)) {
      EXPECT_EQ(At(t, 0), 1000);
      EXPECT_EQ(At(t, 1), 1000);
    }
  }
}

TEST(RateTables, TellingRows) {
  constexpr std::array kLives = {2, 3, 5, 10, 20, 50, 100};
  struct Row {
    RateTable table;
    std::array<int, 7> values;
  };
  const Row rows[] = {
      {T::kKyuTeiritu, {684, 536, 369, 206, 109, 45, 23}},
      {T::kKyuTeigaku, {500, 333, 200, 100, 50, 20, 10}},
      {T::kTeigaku, {500, 334, 200, 100, 50, 20, 10}},
      {T::kTeiritu250, {1000, 833, 500, 250, 125, 50, 25}},
      {T::kKaitei250, {1000, 1000, 1000, 334, 143, 53, 26}},
      {T::kHosyou250, {0, 2789, 6249, 4448, 2517, 1072, 546}},
      {T::kTeiritu200, {1000, 667, 400, 200, 100, 40, 20}},
      {T::kKaitei200, {1000, 1000, 500, 250, 112, 42, 20}},
      {T::kHosyou200, {0, 11089, 10800, 6552, 3486, 1440, 742}},
      {T::kZanzonrituSyonendo, {658, 732, 815, 897, 945, 977, 988}},
      {T::kZanzonritu, {316, 464, 631, 794, 891, 955, 976}},
  };
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < kLives.size(); ++i) {
      EXPECT_EQ(At(row.table, kLives[i]), row.values[i])
          << "table " << static_cast<int>(row.table) << " life " << kLives[i];
    }
  }
}

// The new rates by their statutory definitions: the straight-line rate is 1/N rounded up at
// the third decimal, the declining-balance rates 2.5/N and 2/N rounded at the third decimal
// (at most 1); the old straight-line rate lies at most 0.001 below the new one.
TEST(RateTables, NewRatesFollowTheirDefinitions) {
  for (int n = 2; n <= 100; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(At(T::kTeigaku, n), (1000 + n - 1) / n);
    EXPECT_EQ(At(T::kTeiritu250, n), std::min(1000, (5000 / n + 1) / 2));
    EXPECT_EQ(At(T::kTeiritu200, n), std::min(1000, (4000 / n + 1) / 2));
    EXPECT_GE(At(T::kTeigaku, n), At(T::kKyuTeigaku, n));
    EXPECT_LE(At(T::kTeigaku, n), At(T::kKyuTeigaku, n) + 1);
  }
}

// The guarantee rate decides the year from which the revised rate applies (the first year whose
// declining-balance amount falls below cost x guarantee rate); the revised rate is then the
// straight-line rate of the years left in the useful life.
TEST(RateTables, RevisedRateIsTheStraightLineRateOfTheYearsLeftAtTheSwitch) {
  const std::array<std::array<RateTable, 3>, 2> methods = {{
      {T::kTeiritu250, T::kKaitei250, T::kHosyou250},
      {T::kTeiritu200, T::kKaitei200, T::kHosyou200},
  }};
  for (const auto& [rateTable, revisedTable, guaranteeTable] : methods) {
    for (int n = 3; n <= 100; ++n) {
      SCOPED_TRACE(n);
      const double r = At(rateTable, n) / 1000.0;
      const double g = At(guaranteeTable, n) / 100000.0;
      double book = 1.0;
      int year = 1;
      while (r * book >= g) {
        book *= 1.0 - r;
        ++year;
      }
      const int yearsLeft = n - year + 1;
      ASSERT_GE(yearsLeft, 1);
      EXPECT_EQ(At(revisedTable, n), At(T::kTeigaku, yearsLeft));
    }
  }
}

// The valuation standard's residual rates: one less half its rate in the first year (rounded
// down), one less its rate later. Its rate is the old declining-balance rate except at lives 94
// and 97 to 100, where its later-year residual lies one lower.
TEST(RateTables, ResidualRatesFollowTheOldDecliningBalanceRate) {
  for (int n = 2; n <= 100; ++n) {
    SCOPED_TRACE(n);
    const int r = At(T::kKyuTeiritu, n);
    EXPECT_EQ(At(T::kZanzonrituSyonendo, n), 1000 - (r + 1) / 2);
    const int offset = (n == 94 || n >= 97) ? 1 : 0;
    EXPECT_EQ(At(T::kZanzonritu, n), 1000 - r - offset);
  }
}

TEST(RateTables, RatesFallAndResidualsRiseWithTheLife) {
  for (RateTable t : kAllTables) {
    if (IsGuarantee(t)) continue;  // not monotonic in the published tables
    for (int n = 3; n <= 100; ++n) {
      if (IsResidual(t)) {
        EXPECT_GE(At(t, n), At(t, n - 1)) << static_cast<int>(t) << " life " << n;
      } else {
        EXPECT_LE(At(t, n), At(t, n - 1)) << static_cast<int>(t) << " life " << n;
      }
    }
  }
}

WarekiYMD Ymd(int ymd) {
  WarekiYMD date;
  date.YMD = ymd;
  return date;
}

TEST(RateTables, DecliningBalanceMethodByAcquisitionDateAndTransitionalMeasure) {
  struct Case {
    int ymd;
    int keikasotiKubun;
    int keikasoti;
    bool is200;
  };
  const Case cases[] = {
      {20120331, 0, 0, false}, {20120401, 0, 0, true},
      {0, 0, 0, false},        {20120331, 0, 2, false},  // the kind counts only with the flag set
      {20200101, 1, 1, false}, {20070401, 1, 2, true},
      {20200101, 1, 0, false}, {20120401, 3, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ymd << " " << c.keikasotiKubun << " " << c.keikasoti);
    const WarekiYMD date = Ymd(c.ymd);
    EXPECT_EQ(CSisanRateTables::IsTeiritu200(date, c.keikasotiKubun, c.keikasoti), c.is200);
    EXPECT_EQ(CSisanRateTables::GetTeirituShoukyakuritu(10, date, c.keikasotiKubun, c.keikasoti),
              c.is200 ? 200 : 250);
    EXPECT_EQ(CSisanRateTables::GetKaiteiShoukyakuritu(10, date, c.keikasotiKubun, c.keikasoti),
              c.is200 ? 250 : 334);
    EXPECT_EQ(CSisanRateTables::GetHosyouritu(10, date, c.keikasotiKubun, c.keikasoti),
              c.is200 ? 6552 : 4448);
  }
}

// Every look-up at the edges of the tables: life 0 is guarded where the look-up has a guard,
// read as stored where it has none, and no life outside 0..100 reaches a table.
TEST(RateTables, LookUpsAtTheEdgesOfTheLives) {
  using C = CSisanRateTables;
  const WarekiYMD d2012 = Ymd(20120401);
  const WarekiYMD d2011 = Ymd(20110401);
  struct Lookup {
    std::string name;
    std::function<int(int)> fn;
    std::array<int, 5> expected;  // lives -1, 0, 1, 100, 101
  };
  const Lookup lookups[] = {
      {"Teiritu 200",
       [&](int l) { return C::GetTeirituShoukyakuritu(l, d2012, 0, 0); },
       {0, 0, 1000, 20, 0}},
      {"Teiritu 250",
       [&](int l) { return C::GetTeirituShoukyakuritu(l, d2011, 0, 0); },
       {0, 0, 1000, 25, 0}},
      {"Kaitei 200",
       [&](int l) { return C::GetKaiteiShoukyakuritu(l, d2012, 0, 0); },
       {0, 1000, 1000, 20, 0}},
      {"Kaitei 250",
       [&](int l) { return C::GetKaiteiShoukyakuritu(l, d2011, 0, 0); },
       {0, 1000, 1000, 26, 0}},
      {"Hosyou 200", [&](int l) { return C::GetHosyouritu(l, d2012, 0, 0); }, {0, 0, 0, 742, 0}},
      {"Hosyou 250", [&](int l) { return C::GetHosyouritu(l, d2011, 0, 0); }, {0, 0, 0, 546, 0}},
      {"ZanzonrituSyonendo", C::GetZanzonrituSyonendo, {0, 0, 658, 988, 0}},
      {"Zanzonritu", C::GetZanzonritu, {0, 0, 316, 976, 0}},
      {"TeirituZanzonritu", C::GetTeirituZanzonritu, {0, 0, 0, 975, 0}},
      {"KyuTeiritu", C::GetKyuTeirituShoukyakuritu, {0, 1000, 1000, 23, 0}},
      {"KyuTeigaku", C::GetKyuTeigakuShoukyakuritu, {0, 1000, 1000, 10, 0}},
      {"Teigaku", C::GetTeigakuShoukyakuritu, {0, 1000, 1000, 10, 0}},
  };
  constexpr std::array kLives = {-1, 0, 1, 100, 101};
  for (const Lookup& lookup : lookups) {
    for (std::size_t i = 0; i < kLives.size(); ++i) {
      EXPECT_EQ(lookup.fn(kLives[i]), lookup.expected[i]) << lookup.name << " life " << kLives[i];
    }
  }
  for (RateTable t : kAllTables) {
    EXPECT_EQ(At(t, -1), 0);
    EXPECT_EQ(At(t, 101), 0);
    EXPECT_EQ(At(t, -2147483647 - 1), 0);
  }
}

TEST(RateTables, ResidualLookUpsInTheMiddleOfTheTables) {
  EXPECT_EQ(CSisanRateTables::GetTeirituZanzonritu(4), 375);
  EXPECT_EQ(CSisanRateTables::GetTeirituZanzonritu(2), 0);
  EXPECT_EQ(CSisanRateTables::GetZanzonritu(74), 969);
  EXPECT_EQ(CSisanRateTables::GetZanzonritu(94), 975);
  EXPECT_EQ(CSisanRateTables::GetZanzonrituSyonendo(94), 988);
}

}  // namespace
