/*
 * Fuzzes the calculator with generated data. A seeded Generator makes fixed-year client periods
 * and asset records, each field biased toward common entries but sometimes out of range, broken or
 * missing. The test sets up a fresh environment for each period and skips the period if setup
 * refuses it with CJVException. Each record goes through CalcAll and CheckFigures, then through a
 * set of query methods whose results are only bounded. A record passes if it is computed or
 * refused with a CJVException that carries a message; any other exception fails. Closing counts
 * show that both outcomes really occur.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <initializer_list>
#include <random>
#include <string>

#include "SisanCalcFixture.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

namespace {

using namespace sisancalc_test;

// Random records and client settings from a fixed seed, biased toward what users enter but
// reaching every kind, code and flag, broken dates and out-of-range values included.
class Generator {
 public:
  // The engine is seeded from a fixed value, so every run yields the same periods and records and
  // a failing asset can be found again from its traced round and index.
  explicit Generator(unsigned seed) : rng_(seed) {}

  // Both bounds are inclusive, so Chance(15) is true for 15 of the 100 values 1 to 100.
  int Int(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng_); }
  bool Chance(int percent) { return Int(1, 100) <= percent; }
  int Pick(std::initializer_list<int> values) {
    // Every value in the list is equally likely. The list must not be empty, since the upper bound
    // would then be -1.
    return *(values.begin() + Int(0, static_cast<int>(values.size()) - 1));
  }
  // A non-negative amount: mostly whole yen, sometimes with a fraction, sometimes 0.
  double Money() {
    if (Chance(15)) return 0;
    // Mostly up to 2,000,000. One time in five the draw is multiplied by 250, reaching up to
    // 500,000,000.
    double amount = Int(0, 2000000) * (Chance(20) ? 250.0 : 1.0);
    // A half yen is added one time in ten, so the rounding steps meet fractional inputs.
    if (Chance(10)) amount += 0.5;
    return amount;
  }
  // The day is capped at 28, so any year from 1995 to 2016 and any month gives a real calendar
  // date.
  int Ymd() { return Int(1995, 2016) * 10000 + Int(1, 12) * 100 + Int(1, 28); }
  WarekiYMD Date() {
    // Case 0 is a default date. Cases 1 and 2 are partial or arbitrary values, including month 0
    // or 13 and day 32. Case 3 is Full. The six remaining cases use Entered, the most common form.
    switch (Int(0, 9)) {
      case 0:
        return WarekiYMD{};
      case 1:
        return WarekiYMD{0, 4, Int(7, 28), Int(1, 12), 0};  // no day
      case 2:
        return WarekiYMD{0, Int(0, 5), Int(0, 99), Int(0, 13), Int(0, 32)};  // anything
      case 3:
        return Full(Ymd());
      default:
        return Entered(Ymd());
    }
  }

  SisanData Asset(SisanCalcEnv& env) {
    SisanData d;
    // tangible is listed three times, so it is drawn for 3 of 8 records. nullptr, drawn for 1 of
    // 8, leaves a record with no kind.
    SisanSyuruiData* kinds[] = {&env.tangible,   &env.tangible, &env.tangible, &env.intangible,
                                &env.investment, &env.other,    &env.living,   nullptr};
    d.SisanSyuruiPtr = kinds[Int(0, 7)];
    d.Shoukyakukubun = Chance(85) ? 1 : Pick({0, 2, 3});
    d.ShoukyakuHouhou = Chance(80) ? Pick({1, 2}) : Int(0, 7);
    d.SokujishoukyakuKubun = Chance(10);
    d.SyutokuNengappi = Date();
    // One time in ten the life comes from edge values, including some below 2 and above 50.
    d.TaiyouNennsuu = Chance(90) ? Int(2, 50) : Pick({-1, 0, 1, 60, 100, 101, 120});
    d.TaiyouNennsuuHenkouKubun = Chance(10);
    d.HoshougakuUnderKubun = Chance(10);
    d.HoshougakuUnderKubun_Asyuku = Chance(10);
    d.KeikasotiKubun = Chance(10);
    d.Keikasoti = Int(0, 2);
    d.HouhouhenkouKisyuboka = Money();
    d.HouhouhenkouKisyuboka_Asyuku = Money();
    // Two times in a hundred the compression code is -1 or 4, just outside the usual 0 to 3.
    d.AssyukuKeiriKubun = Chance(98) ? Int(0, 3) : Pick({-1, 4});
    d.AssyukuKichougaku = Money();
    d.AssyukuKisyuhikiatekiZandaka = Money();
    d.AssyukuTorikuzushigaku = Money();
    d.KaiteiSyutokugaku = Money();
    d.ZanzonInputKubun = Chance(20);
    d.ZanzonInputKingaku = Money();
    d.ZanzonInputKubun_Asyuku = Chance(20);
    d.ZanzonInputKingaku_Asyuku = Money();
    d.ZanzonInputRitu = Int(0, 100);
    d.ShoukyakukanouInputKubun = Chance(20);
    d.ShoukyakukanouInputKingaku = Money();
    d.ShoukyakukanouInputKubun_Asyuku = Chance(20);
    d.ShoukyakukanouInputKingaku_Asyuku = Money();
    d.ShoukyakukanouInputRitu = Int(0, 100);
    d.ShoukyakuTukisuuInputKubun = Chance(20);
    d.ShoukyakuTukisuuInput = Int(0, 24);
    d.KisyuShoukyakuKafusoku = Money();
    d.KisyuchoubokakakuInputKubun = Chance(30);
    d.Kisyuchoubokakaku = Money();
    d.TeirituKintougakuKubun = Chance(10);
    d.TeirituKintougakuInput = Money();
    d.TeirituKintougakuKubun_Asyuku = Chance(10);
    d.TeirituKintougakuInput_Asyuku = Money();
    d.ZanzonBokaInputKubun = Chance(10);
    d.ZanzonBoka = Money();
    d.ZoukaJissiKubun = Chance(15);
    d.ZoukaWriai = Int(0, 100);
    d.ZoukaInputKubun = Chance(30);
    d.ZoukaInput = Money();
    d.TokubetuJissiKubun = Chance(15);
    d.TokubetuKubun = Int(0, 2);
    d.TokubetuWariai = Int(0, 100);
    d.TokubetuInputKubun = Chance(30);
    d.TokubetuInput = Money();
    d.TokubetuKeiriKubun = Int(0, 1);
    d.JyokyakuKubun = Chance(20);
    // The earlier-retirement code is 1 or 2 for a fifth of the records and 0 otherwise.
    d.ZenkiJyokyakuKubun = Chance(20) ? Int(1, 2) : 0;
    d.JyokyakuNengappi = Date();
    // Method 3 for retirement is drawn for 5 % of records, beyond the 0 to 2 drawn otherwise.
    d.JyokyakuKeisanhouhou = Chance(95) ? Int(0, 2) : 3;
    d.YuushiUmn = Chance(15);
    d.YuushiJyokyaku = Date();
    d.YuushiShobunUmn = Chance(30);
    d.YuushiShobun = Date();
    d.YuushiKeisanhouhou = Int(0, 3);
    d.GensonToukiFlag = Chance(20);
    d.GensonTNengappi = Date();
    d.GensonTSonsitu = Money();
    d.GensonKanendoFlag = Chance(20);
    d.GensonKNengappi = Date();
    d.GensonKSonsituRui = Money();
    d.GensonKTaiyou = Int(-1, 101);
    d.GensonKAtochoubo = Money();
    d.GensonThouhou = Int(0, 3);
    d.GensonKhouhou = Int(0, 3);
    d.GensonTMaechouboFlag = Chance(15);
    d.GensonTMaechoubo = Money();
    d.GensonTTaiyouFlag = Chance(15);
    d.GensonTTaiyou = Int(-1, 101);
    d.GensonTShoukyakuFlag = Chance(10);
    d.GensonTShoukyaku = Int(0, 1000);
    d.GensonTZanzonFlag = Chance(15);
    d.GensonTZanzon = Money();
    d.GensonKShoukyakuFlag = Chance(10);
    d.GensonKShoukyaku = Int(0, 1000);
    d.GensonKZanzonFlag = Chance(15);
    d.GensonKZanzon = Money();
    d.GensonKKaitei = Money();
    d.GensonKKisoFlag = Chance(10);
    d.GensonKKiso = Money();
    d.GensonKeikasotiKubun = Chance(10);
    d.GensonKeikasoti = Int(0, 2);
    d.GensonTaiyouNennsuuHenkouKubun = Chance(10);
    d.GensonHoshougakuUnderKubun = Chance(10);
    d.GensonKisyubokaKeisan = Money();
    d.GensonTaiyouNennsuuKeisan = Int(-1, 101);
    d.HyoukasonTouki = Money();
    d.HyoukasonZenkiRuikei = Money();
    d.SinkokuSyutokukakaku = Money();
    d.IdouUmu = Chance(10);
    d.TiikiNaibuCode = Chance(50) ? "001" : "002";
    d.TiikiNaibuCodeZenkai = Chance(50) ? "001" : "000";
    return d;
  }

  // Picks one of ten fixed fiscal years. Two of them are short (seven months and half a year) and
  // have no interim date, stored as 0.
  Period NextPeriod() {
    struct Year {
      int from, to, cyuukan;
    };
    const Year years[] = {
        {20030401, 20040331, 20030930}, {20031001, 20040930, 20040331},
        {20061001, 20070930, 20070331}, {20070101, 20071231, 20070630},
        {20070401, 20080331, 20070930}, {20100401, 20110331, 20100930},
        {20130321, 20140320, 20130920}, {20130401, 20131031, 0},
        {20130401, 20130930, 0},        {20120101, 20121231, 20120630},
    };
    const Year& y = years[Int(0, 9)];
    Period p;
    p.from = y.from;
    p.to = y.to;
    p.cyuukan = y.cyuukan;
    // Adding 100 to a yyyymmdd start moves it one month on. Every listed start month is at most
    // October, so the result is still a real date.
    p.seturitu = Chance(70) ? 0 : Pick({19900401, y.from, y.from + 100, 20200101});
    p.kessannKubun = Chance(90) ? Int(1, 2) : 3;
    p.cyukanCalcKubun = Int(1, 2);
    // y.to appears twice, so it is chosen half the time. y.from + 300 adds three to the month
    // digits, which gives month 13 for the October starts.
    p.keisanSiteibi = Pick({y.to, y.to, y.cyuukan ? y.cyuukan : y.to, y.from + 300});
    p.hojinKojinKubun = Int(1, 2);
    // Each rounding mode falls outside 1 to 3 three times in a hundred (0 and 4).
    p.hasuuSyoukyaku = Chance(97) ? Int(1, 3) : 0;
    p.hasuuZanzon = Chance(97) ? Int(1, 3) : 4;
    return p;
  }

 private:
  std::mt19937 rng_;
};

// True only for whole values: 61728 passes, 61728.5 fails, and NaN fails because it never equals
// itself.
bool IsWholeYen(double amount) { return std::floor(amount) == amount; }

// Every figure the built steps compute is a number; the figures that cannot be negative for
// non-negative inputs are not; the rounded amounts are whole yen.
void CheckFigures(const SisanData& d) {
  for (double v : {d.AssyukuMaeSyutokukakaku,
                   d.ChouboSyutokukakaku,
                   d.AssyukuKimatuZandaka,
                   d.SyutokuKisyuChoubokakaku,
                   d.ZanzonKakaku,
                   d.ZanzonKakakuAsyuku,
                   d.ShoukyakuKanouGendogaku,
                   d.ShoukyakuKanouGendogakuAsyuku,
                   d.Bibokagaku,
                   d.Sashihikikagaku5Per,
                   d.Sashihikikagaku5PerAsyuku,
                   d.ChouseiMaeShoukyakugaku,
                   d.ChouseiMaeShoukyakugakuAsyuku,
                   d.ShoukyakuHosyougaku,
                   d.ShoukyakuHosyougakuAsyuku,
                   d.KaiteiSyutokukakaku,
                   d.KaiteiSyutokukakakuAsyuku,
                   d.FutuuShoukyakuGendogaku,
                   d.HyoukasonRuikei,
                   d.TokubetuZoukaGaku,
                   d.GensonSonsituRuikei,
                   d.GensonZanzonKagaku,
                   d.ToukiShoukyakuGensonGaku,
                   d.ShoukyakuRuikeiGensonGaku,
                   d.ToukiShoukyakugaku,
                   d.GensonToukiShoukyakugaku,
                   d.GensonTAtochoubo,
                   d.GensonKKisoSaiyou}) {
    // Catches NaN and infinities, for example from a division by a zero life or a zero month
    // count.
    EXPECT_TRUE(std::isfinite(v));
  }
  for (int v : {d.GensonTMaeTukisuu, d.GensonTAtoTukisuu, d.GensonMaeShoukyakuritu}) {
    EXPECT_GE(v, 0);
  }
  for (double v :
       {d.AssyukuMaeSyutokukakaku, d.ChouboSyutokukakaku, d.AssyukuKimatuZandaka, d.ZanzonKakaku,
        d.ZanzonKakakuAsyuku, d.ShoukyakuKanouGendogaku, d.ShoukyakuKanouGendogakuAsyuku,
        d.Bibokagaku, d.Sashihikikagaku5Per, d.Sashihikikagaku5PerAsyuku, d.ShoukyakuHosyougaku,
        d.ShoukyakuHosyougakuAsyuku, d.ChouseiMaeShoukyakugakuAsyuku, d.GensonSonsituRuikei}) {
    // Money never draws a negative amount, so a negative figure here can only come from the
    // calculation itself.
    EXPECT_GE(v, 0);
  }
  for (int v :
       {d.ShoukyakuTukisuu, d.Shoukyakuritu, d.ShoukyakurituAsyuku, d.KeisanTaiyouNennsuu}) {
    EXPECT_GE(v, 0);
  }
  // Rates are held as integers scaled by 1000, for example 200 for 0.200, so 1000 is the ceiling.
  EXPECT_LE(d.Shoukyakuritu, 1000);
  EXPECT_LE(d.ShoukyakurituAsyuku, 1000);
  for (double v :
       {d.Sashihikikagaku5Per, d.Sashihikikagaku5PerAsyuku, d.ChouseiMaeShoukyakugaku,
        d.ChouseiMaeShoukyakugakuAsyuku, d.ShoukyakuHosyougaku, d.ShoukyakuHosyougakuAsyuku}) {
    EXPECT_TRUE(IsWholeYen(v)) << v;
  }
}

TEST(SisanCalcProperty, GeneratedAssetsThrowOnlyTheProgramsException) {
  Generator gen(20130401);
  int computed = 0;
  int refused = 0;
  // Up to 40 periods times 100 records, that is 4,000 records in all.
  for (int round = 0; round < 40; ++round) {
    const Period period = gen.NextPeriod();
    SisanCalcEnv env;
    try {
      // A refused period skips its whole round and draws no records, so the later draws shift. The
      // sequence is still the same on every run.
      env.Setup(period);
    } catch (CJVException&) {
      continue;
    }
    for (int i = 0; i < 100; ++i) {
      SisanData d = gen.Asset(env);
      SCOPED_TRACE(testing::Message()
                   << "period " << period.from << " round " << round << " asset " << i);
      try {
        env.calc.CalcAll(&d);
        CheckFigures(d);
        // These queries run on the record as CalcAll left it. Only their ranges are checked: -1 or
        // 0 is the lowest allowed value.
        const double kagengaku = env.calc._GetKagengaku(&d);
        EXPECT_TRUE(std::isfinite(kagengaku));
        EXPECT_GE(env.calc.GetGendoToutatuKubun(&d), -1);
        EXPECT_GE(env.calc.GetSikokubunrui(&d, d.TiikiNaibuCode), 0);
        // "000" is passed as the region to ask about, while the record holds "001" or "002" as its
        // current code.
        EXPECT_GE(env.calc.GetSikokubunruiZenki(&d, "000"), 0);
        EXPECT_GE(env.calc.GetSisanKeikaNensuu(&d.SyutokuNengappi), -1);
        EXPECT_GE(env.calc.ChouboHyoukaLimit(&d), 0);
        EXPECT_GE(env.calc.CalcKikanAnbun(&d, d.KaiteiSyutokugaku), 0);
        // The span code is fed straight into GetKikanTukisuu, so any code GetKikanKubun returns
        // must be accepted there.
        const int kubun = CSisanCalc::GetKikanKubun(&d, env.calc.GetKeisanSiteibi(), period.from,
                                                    period.to, period.kessannKubun);
        EXPECT_GE(env.calc.GetKikanTukisuu(kubun, &d, period.from, period.to, period.cyuukan), -1);
        EXPECT_TRUE(std::isfinite(env.calc._GetKagengakuAsyuku(&d)));
        // Both return values are ignored; these calls only have to avoid throwing anything but
        // CJVException.
        env.calc.IsKanendoGenson(&d);
        env.calc.GetJyokyakuKubun(&d);
        ++computed;
      } catch (CJVException& e) {
        // A refusal must carry a message to count as a clean refusal.
        EXPECT_FALSE(e.GetMessage().empty());
        ++refused;
      } catch (std::exception& e) {
        // CJVException is caught first, so it counts as refused even if it derives from
        // std::exception.
        ADD_FAILURE() << "threw " << e.what();
      } catch (...) {
        ADD_FAILURE() << "threw something else";
      }
    }
  }
  // The generator reaches both the computed and the refused records.
  EXPECT_GT(computed, 1000);
  // At least a quarter of the 4,000 possible records must be computed and a fortieth refused, so
  // neither path goes untested.
  EXPECT_GT(refused, 100);
}

}  // namespace
