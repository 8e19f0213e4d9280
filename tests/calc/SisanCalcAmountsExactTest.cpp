// Amounts that divide more than once against an exact model: the equal-instalment
// depreciation of calculation case 6 shared by the months of use, and the reserve-method
// limit with its increased share. Each is one fraction rounded once by the client's kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "DeclarationGrid.h"
#include "ExactFraction.h"
#include "SisanCalcFixture.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

namespace {

using namespace sisancalc_test;
using declaration_grid::Grid;
using exact_model::Fraction;
using exact_model::Rounding;
using exact_model::RoundingOfKind;

struct Client {
  Period period;
  const char* name;
};

// The calculation date, the period end unless given.
int CalculatedAt(const Period& p) { return p.keisanSiteibi != 0 ? p.keisanSiteibi : p.to; }

std::vector<Client> Clients() {
  auto make = [](int from, int to, long kind, int at = 0) {
    Period p;
    p.from = from;
    p.to = to;
    p.hojinKojinKubun = kind;
    p.keisanSiteibi = at;
    return p;
  };
  return {{make(20130401, 20140331, 1), "corporation, April to March"},
          {make(20130401, 20140331, 1, 20131231), "corporation, calculated at December"},
          {make(20090101, 20091231, 1), "corporation, calendar year"},
          {make(20130401, 20130930, 1), "corporation, six months"},
          {make(20120101, 20121231, 2), "individual"},
          {make(20120101, 20121231, 2, 20120831), "individual, calculated at August"}};
}

// An acquisition inside the business year up to the calculation date, or up to three years
// before it.
int AcquiredFor(Grid& grid, const Period& p) {
  if (grid.Chance(60)) {
    const int month = grid.Int(0, 11);
    const int ymd = p.from + (p.from / 100 % 100 + month > 12 ? 8800 + month * 100 : month * 100);
    return std::min(ymd, CalculatedAt(p));
  }
  return p.from - grid.Int(1, 3) * 10000 + grid.Int(0, 2) * 100;
}

// Two amounts whose exact value is whole: equal instalments of 1,000,000 over 36 months, 12
// months of the year given, calculated after 9 of them: 12 x 1,000,000 / 36 x 9 / 12 =
// 250,000; and the reserve-method limit of a straight-line asset of 1,000,000 at 100 per
// mille acquired in August: 8 months give 66,666.66..., its increased share of 30 % exactly
// 20,000, together 86,666.
TEST(SisanCalcAmountsExact, ExactAmountsAreNotCutBelowTheirWholeYen) {
  Period december;
  december.keisanSiteibi = 20131231;
  SisanCalcEnv env(december);
  SisanData instalments = env.Asset(3, 20120701, 1000000, 36);
  instalments.ShoukyakuTukisuuInputKubun = 1;
  instalments.ShoukyakuTukisuuInput = 12;
  instalments.Kisyuchoubokakaku = 1000000;
  env.calc.CalcAll(&instalments);
  EXPECT_EQ(instalments.SansyutuShoukyakugakuMae, 250000);

  env.Setup(Period());
  SisanData reserve = env.Asset(2, 20130801, 1000000, 10);
  reserve.AssyukuKeiriKubun = 2;
  reserve.ZoukaJissiKubun = 1;
  reserve.ZoukaWriai = 30;
  env.calc.CalcAll(&reserve);
  EXPECT_EQ(reserve.ToukiShoukyakuGendogaku, 86666);
}

TEST(SisanCalcAmountsExact, EqualInstalmentsSharedByTheMonthsOfUse) {
  Grid grid(36);
  int values = 0;
  int differences = 0;
  for (const Client& client : Clients()) {
    for (int hasuu = 1; hasuu <= 3; ++hasuu) {
      Period p = client.period;
      p.hasuuSyoukyaku = hasuu;
      SisanCalcEnv env(p);
      for (int i = 0; i < 150; ++i) {
        SisanData d = env.Asset(3, AcquiredFor(grid, p), grid.Cost(),
                                grid.Pick({3, 5, 7, 12, 13, 24, 36, 48, 60, 84}));
        d.Kisyuchoubokakaku = d.KaiteiSyutokugaku;
        d.ShoukyakuTukisuuInputKubun = grid.Chance(80);
        d.ShoukyakuTukisuuInput = grid.Int(1, 24);
        env.calc.CalcAll(&d);

        // months x base / life, times the months of use over the months of the span when
        // they differ.
        Fraction x = Fraction(d.KeisanKisogaku).Times(d.ShoukyakuTukisuu, d.TaiyouNennsuu);
        if (d.ShoukyakuTukisuuInputKubun == 1) {
          const int k =
              CSisanCalc::GetKikanKubun(&d, CalculatedAt(p), p.from, p.to, p.kessannKubun);
          const int span = env.calc.GetKikanTukisuu(k, &d, p.from, p.to, p.cyuukan);
          const int used = env.calc.CalcSiyouTukisuu(&d);
          ASSERT_GT(span, 0);
          if (used != span) x.Times(used, span);
        }
        const double expected = x.Round(RoundingOfKind(hasuu));
        ++values;
        if (d.SansyutuShoukyakugakuMae == expected) continue;
        if (++differences <= 10) {
          ADD_FAILURE() << client.name << ", rounding " << hasuu << ": "
                        << d.SansyutuShoukyakugakuMae << ", exact " << expected << " (cost "
                        << d.KaiteiSyutokugaku << ", life " << d.TaiyouNennsuu << ", months "
                        << d.ShoukyakuTukisuu << ", acquired " << d.SyutokuNengappi.YMD << ")";
        }
      }
    }
  }
  EXPECT_EQ(differences, 0) << "of " << values << " amounts";
}

// The limit of a reserve-method asset (compression kinds 2 and 3) acquired from 2007 by
// declining balance, straight line and method 5: rate x base x months / the months of the
// year, with the increased share rounded on its own, then cut to the book value less its
// floor. The shares added are whole yen, so the sum rounds as its one fraction does.
TEST(SisanCalcAmountsExact, ReserveMethodLimitWithItsIncreasedShare) {
  Grid grid(2007);
  int values = 0;
  int differences = 0;
  for (const Client& client : Clients()) {
    for (int hasuu = 1; hasuu <= 3; ++hasuu) {
      Period p = client.period;
      p.hasuuSyoukyaku = hasuu;
      SisanCalcEnv env(p);
      const Rounding rounding = RoundingOfKind(hasuu);
      const int yearMonths = p.hojinKojinKubun == 2 ? 12 : env.calc.GetNendo().ToukiTukisuu;
      for (int i = 0; i < 150; ++i) {
        const int houhou = grid.Pick({1, 2, 5});
        const int life = houhou == 5 ? grid.Pick({24, 36, 60, 120}) : grid.Life();
        int acquired = 0;
        while (acquired < CSisanCalc::kNewRulesYMD) acquired = AcquiredFor(grid, p);
        SisanData d = env.Asset(houhou, acquired, grid.Cost(), life);
        d.AssyukuKeiriKubun = grid.Int(2, 3);
        d.AssyukuKichougaku = std::floor(d.KaiteiSyutokugaku / grid.Pick({3, 4, 10}));
        d.Kisyuchoubokakaku = std::floor(d.KaiteiSyutokugaku / 2);
        d.ZoukaJissiKubun = 1;
        d.ZoukaWriai = grid.Pick({0, 10, 20, 25, 30, 33, 50, 70});
        d.KisyuShoukyakuKafusoku = grid.Chance(20) ? -grid.Int(1, 30000) : 0;
        d.ZanzonInputKubun_Asyuku = houhou == 5 && grid.Chance(50);
        d.ZanzonInputKingaku_Asyuku = std::floor(d.KaiteiSyutokugaku / 10);
        env.calc.CalcAll(&d);

        // The year's share of the base (rate per mille for the two methods, the months over
        // the life for method 5), and the divisor of the increased share.
        Fraction share(0);
        Fraction increased(0);
        if (houhou == 5) {
          const double x = std::max(d.ChouboSyutokukakaku - d.ZanzonInputKingaku_Asyuku, 0.0);
          share = Fraction(x).Times(d.ShoukyakuTukisuu, life);
          increased = Fraction(x).Times(d.ShoukyakuTukisuu, life);
        } else {
          const double x = houhou == 2 ? d.ChouboSyutokukakaku
                                       : std::max(d.KeisanKisogakuAsyuku - d.HyoukasonTouki, 0.0);
          const int divisor = houhou == 1 && d.KeisanTaiyouNennsuu > 100 ? 12 : yearMonths;
          share = Fraction(x).Times(d.ShoukyakurituAsyuku, 1000).Times(d.ShoukyakuTukisuu, divisor);
          increased =
              Fraction(x).Times(d.ShoukyakurituAsyuku, 1000).Times(d.ShoukyakuTukisuu, yearMonths);
        }
        const double z = increased.Times(d.ZoukaWriai, 100).Round(rounding);
        const double shortfall = d.KisyuShoukyakuKafusoku < 0 ? -d.KisyuShoukyakuKafusoku : 0;
        const double formula = share.Round(rounding) + z + d.TokubetuShoukyakugaku + shortfall;
        const bool inPeriod = acquired >= p.from;
        const double book = inPeriod ? d.ChouboSyutokukakaku : d.Kisyuchoubokakaku;
        const double rest =
            std::max(book - d.HyoukasonTouki - env.calc._GetAsyukuKingaku(&d, 20), 0.0);
        const double expected = std::min(std::max(formula, 0.0), rest);
        ++values;
        if (d.ToukiShoukyakuGendogaku == expected) continue;
        if (++differences <= 10) {
          ADD_FAILURE() << client.name << ", rounding " << hasuu << ", method " << houhou << ": "
                        << d.ToukiShoukyakuGendogaku << ", exact " << expected << " (base "
                        << d.ChouboSyutokukakaku << ", rate " << d.ShoukyakurituAsyuku
                        << ", months " << d.ShoukyakuTukisuu << ", increase " << d.ZoukaWriai
                        << ", acquired " << acquired << ")";
        }
      }
    }
  }
  EXPECT_EQ(differences, 0) << "of " << values << " amounts";
}

}  // namespace
