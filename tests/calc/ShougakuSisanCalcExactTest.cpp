// The book and assessed values of small-amount assets against an exact model: the declared
// cost times its rates, rounded once on the exact fraction, over a grid of generated assets
// (classes of the year, given values, the client's rounding kinds, lives, acquisition dates
// and business years).
#include <gtest/gtest.h>

#include <algorithm>

#include "DeclarationGrid.h"
#include "ExactFraction.h"
#include "calc/RateTables.h"
#include "calc/ShougakuSisanCalc.h"
#include "data/JVData.h"
#include "data/assets/ShougakuSisanData.h"
#include "data/client/JVKanyosaki.h"
#include "data/era/JVYMDCalc.h"
#include "data/regions/TiikiData.h"

namespace {

using exact_model::Fraction;
using exact_model::Truncated;
using namespace declaration_grid;

// SetWareki fills the era fields from YMD, so the date reads as the calculator expects.
WarekiYMD Date(int ymd) {
  WarekiYMD w;
  w.YMD = ymd;
  CJVYMDCalc::SetWareki(&w);
  return w;
}

// Recomputes the four values CalcAll writes from the asset after the call, so it sees the
// calculator's declared cost and completed acquisition date. It holds a reference to the asset,
// which must outlive it.
class ValueModel {
 public:
  ValueModel(const ShougakuSisanData& d, const Window& current, int hasuuZanzon)
      : d_(d),
        current_(current),
        before_(WindowOf(current.nendo - 1)),
        hasuuZanzon_(hasuuZanzon),
        c_(d.SinkokuSyutokukakaku),
        life_(d.TaiyouNennsuu),
        acquired_(d.SyutokuNengappi.YMD),
        n_(YearsHeld(acquired_, current)),
        r_(CSisanRateTables::GetKyuTeirituShoukyakuritu(life_)),
        q1_(CSisanRateTables::GetZanzonrituSyonendo(life_)),
        q_(CSisanRateTables::GetZanzonritu(life_)) {}

  // Book value this year. A given amount wins. Class 3 takes the first-year value. Otherwise last
  // year's given amount times q_ is truncated, or the first-year value is reduced by (1 - r) for
  // each of n_-1 further years. The result is then floored.
  double Choubo() const {
    const int k = ClassNow();
    if (!Valued(k)) return 0;
    if (d_.ToukiChouboInputKubun == 1) return Life(d_.ToukiChouboInputKingaku);
    if (k == 3) return Floored(FirstYear().Round());
    if (d_.ZenChouboInputKubun == 1) return Floored(Truncated(d_.ZenChouboInputKingaku, q_, 1000));
    return Floored(FirstYear().Times(1000 - r_, 1000, n_ - 1).Round());
  }

  // Last year's value. Class 1 applies n_-2 further years; class 3 applies none, so it is the
  // first-year value.
  double ChouboZenki() const {
    const int k = ClassBefore();
    if (!Valued(k)) return 0;
    if (d_.ZenChouboInputKubun == 1) return Life(d_.ZenChouboInputKingaku);
    return Floored(FirstYear().Times(1000 - r_, 1000, k == 1 ? n_ - 2 : 0).Round());
  }

  // Assessed value: cost times the first-year residual, then times q_ per further year, rounded
  // once on the exact product.
  double Hyouka() const {
    const int k = ClassNow();
    if (!Valued(k)) return 0;
    if (d_.ToukiHyoukaInputKubun == 1) return Life(d_.ToukiHyoukaInputKingaku);
    if (k == 3) return Floored(Truncated(c_, q1_, 1000));
    if (d_.ZenHyoukaInputKubun == 1) return Floored(Truncated(d_.ZenHyoukaInputKingaku, q_, 1000));
    return Floored(Fraction(c_).Times(q1_, 1000).Times(q_, 1000, n_ - 1).Round());
  }

  double HyoukaZenki() const {
    const int k = ClassBefore();
    if (!Valued(k)) return 0;
    if (d_.ZenHyoukaInputKubun == 1) return Life(d_.ZenHyoukaInputKingaku);
    return Floored(Fraction(c_).Times(q1_, 1000).Times(q_, 1000, k == 1 ? n_ - 2 : 0).Round());
  }

 private:
  // Classes 0 and lives over 100 give nothing.
  bool Valued(int k) const { return life_ <= 100 && (k == 1 || k == 3); }
  // 0 means acquired after the window, 3 inside it, 1 before it.
  int ClassNow() const {
    if (acquired_ > current_.to) return 0;
    return acquired_ >= current_.from ? 3 : 1;
  }
  int ClassBefore() const {
    if (acquired_ >= current_.from) return 0;
    return acquired_ >= before_.from ? 3 : 1;
  }
  // A life of 0 clears even given amounts.
  double Life(double value) const { return life_ == 0 ? 0 : value; }
  // A computed value is at least 5 % of the cost, rounded by the client's kind.
  double Floored(double value) const {
    // For a negative cost the limit goes below zero, so the max with 0 keeps the floor at zero.
    double limit = Fraction(c_).Times(5, 100).Round(exact_model::RoundingOfKind(hasuuZanzon_));
    return Life(std::max(value, std::max(limit, 0.0)));
  }
  // C x (1 - r x f / 12), r per mille.
  Fraction FirstYear() const {
    // For example, a cost of 100,000 at r 280 with 9 months gives 100,000 x 9,480 / 12,000 =
    // 79,000.
    return Fraction(c_).Times(12000 - r_ * FirstYearMonths(acquired_), 12000);
  }

  const ShougakuSisanData& d_;
  Window current_, before_;
  int hasuuZanzon_;
  double c_;
  int life_, acquired_, n_, r_, q1_, q_;
};

TEST(ShougakuSisanCalcExact, GridAgainstTheExactModel) {
  Grid grid(20080101);
  TiikiData tiiki;
  tiiki.NaibuCode = "00000001";
  int values = 0;
  int differences = 0;
  for (const BusinessYear& year : BusinessYears()) {
    CJVData container;
    container.CreateClass();
    KanyosakiData& client = *container.GetKanyosaki()->GetData();
    client.HojinKojinKubun = 1;
    CShougakuSisanCalc calc;
    ShougakuJigyounendo settings{WarekiYMD{}, Date(year.from), Date(year.to), Date(year.to),
                                 &container};
    calc.SetJigyounendoData(&settings);
    const Window window = ServedBy(year.from, year.to);
    // The model must use the same declaration window as the calculator, or every class would be
    // off.
    ASSERT_EQ(calc.GetNendo().SikokuKaishiYMD, window.from);
    for (int i = 0; i < 160; ++i) {
      client.HasuuZanzon = grid.Int(1, 3);
      ShougakuSisanData d;
      d.SyutokuNengappi = Date(grid.Acquired(window, year.to));
      // Cleared so the calculator completes the date; the model reads the value CalcAll writes
      // back.
      d.SyutokuNengappi.YMD = 0;  // completed by the calculator
      d.Syutokukakaku = grid.Cost();
      d.ShoukyakuSyutokugakuInput = 1;
      d.ShoukyakuSyutokugaku = d.Syutokukakaku;
      d.TaiyouNennsuu = grid.Life();
      d.TiikiPtr = d.TiikiPtrZenkai = &tiiki;
      // Each of the four given inputs is switched on by grid chance with its own amount, so the
      // override paths are covered.
      auto given = [&](int* kubun, double* amount) {
        *kubun = grid.Chance(15);
        *amount = grid.Given();
      };
      given(&d.ZenChouboInputKubun, &d.ZenChouboInputKingaku);
      given(&d.ZenHyoukaInputKubun, &d.ZenHyoukaInputKingaku);
      given(&d.ToukiChouboInputKubun, &d.ToukiChouboInputKingaku);
      given(&d.ToukiHyoukaInputKubun, &d.ToukiHyoukaInputKingaku);

      calc.CalcAll(&d);
      const ValueModel model(d, window, client.HasuuZanzon);
      const double expected[] = {model.Choubo(), model.ChouboZenki(), model.Hyouka(),
                                 model.HyoukaZenki()};
      const double actual[] = {d.ToukiChouboKagaku, d.ZenChouboKagaku, d.ToukiHyoukagaku,
                               d.ZenHyoukagaku};
      const char* names[] = {"ToukiChouboKagaku", "ZenChouboKagaku", "ToukiHyoukagaku",
                             "ZenHyoukagaku"};
      for (int v = 0; v < 4; ++v) {
        ++values;
        if (expected[v] == actual[v]) continue;
        // Every difference is counted, but only the first ten are reported.
        if (++differences <= 10) {
          ADD_FAILURE() << names[v] << " " << actual[v] << ", exact " << expected[v] << ": period "
                        << year.from << ", acquired " << d.SyutokuNengappi.YMD << ", cost "
                        << d.Syutokukakaku << ", life " << d.TaiyouNennsuu;
        }
      }
    }
  }
  EXPECT_EQ(differences, 0) << "of " << values << " values";
  // Guards against a grid that yields too few values for the comparison to mean anything.
  EXPECT_GT(values, 10000);
}

}  // namespace
