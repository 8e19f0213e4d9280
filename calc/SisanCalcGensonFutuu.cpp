// Ordinary depreciation of the parts of a year that the impairment path needs: before this
// period's impairment (on the asset's figures, or on those left by an earlier impairment),
// after it (on the book value left after the loss), and the whole year of an asset impaired
// only earlier. Each step computes the amount of the year on its figures and the part of it
// for its months, adds increased depreciation and caps the result by what is left.
#include <algorithm>

#include "calc/DataKubunCodes.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"
#include "data/codes/SisanSyuruiData.h"
#include "platform/number/VellNumber.h"

// Carries a routine's two results back to GensonStepRun, which copies year into the step's period
// field and part into its monthly-share field. A routine that returns {} leaves both at zero.
struct CSisanCalc::GensonPart {
  double year = 0;  // the amount of the year on the step's figures
  double part = 0;  // its share for the step's months
};

namespace {

using GensonStep = CSisanCalc::GensonStep;

// Accepts lives from 1 through 100 inclusive. GensonKaitei returns zeros for any other life, so
// its divisor of life x 12 is never zero there.
bool InLife(int life) { return life >= 1 && life <= 100; }

// The rate (per mille) each step depreciates at.
int StepRate(const SisanData* data, GensonStep step) {
  // Step k2172 uses the rate for the figures before this period's impairment, and k2174 the rate
  // after it. The default case serves both k2173 and k2176, which read the rate after an earlier
  // impairment.
  switch (step) {
    case GensonStep::k2172:
      return data->GensonMaeShoukyakuritu;
    case GensonStep::k2174:
      return data->GensonTShoukyakuSaiyou;
    default:
      return data->GensonKShoukyakuSaiyou;
  }
}

// rate x base x factor x months / (divisor x 1000), unrounded; the factor is the fraction
// factorNum / factorDen (10/9 or 1).
CVellNumber Share(int rate, double base, int months, int divisor, int factorNum = 1,
                  int factorDen = 1) {
  // All multiplications happen before the single division, and rounding is left to the caller.
  // Example: rate 100, base 1,200,000, 6 months, divisor 12 gives 100 x 1,200,000 x 6 / (12 x
  // 1000) = 60,000. With 10/9 it gives 66,666.67 before rounding.
  return CVellNumber(rate) * CVellNumber(base) * CVellNumber(months) * CVellNumber(factorNum) /
         (CVellNumber(divisor) * CVellNumber(1000) * CVellNumber(factorDen));
}

// months x amount / divisor, unrounded.
CVellNumber Spread(int months, double amount, int divisor) {
  // Example: 6 months of 600,000 over a divisor of 60 gives 60,000.
  return CVellNumber(months) * CVellNumber(amount) / CVellNumber(divisor);
}

}  // namespace

// ---- Values the steps share ----

double CSisanCalc::_GetGensonKagengaku(SisanData* data) {
  // Case 3 always gives amount 31. Cases other than 1, 2, 3, 5, 9 and 10 give 0. A new-rule asset
  // gives Bibokagaku. An old-rule asset depends on where its period falls against kNewRulesYMD,
  // and an interim settlement (CalcKessannKubun 2) measures the period end at Cyuukan().
  const int c = DataCase(data);
  if (c == 3) return _GetAsyukuKingaku(data, 31);
  if (c != 1 && c != 2 && c != 5 && c != 9 && c != 10) return 0.0;
  if (!IsOldAsset(data)) return data->Bibokagaku;
  const double z = _GetAsyukuKingaku(data, IsSeibutu(data) ? 30 : 22);
  const int start = EffectiveStart();
  const int end = CalcKessannKubun == 2 ? Cyuukan() : End();
  // The period starts under the new rules. It gives 0 if it also ends before them, otherwise
  // Bibokagaku when the limit was reached at the opening, else z.
  if (start >= kNewRulesYMD) {
    if (end < kNewRulesYMD) return 0.0;
    return IsGendoToutatuKisyuboka(data) ? data->Bibokagaku : z;
  }
  // The period starts before the new rules. It gives amount 31 if it also ends before them, and z
  // if it straddles them.
  return end < kNewRulesYMD ? _GetAsyukuKingaku(data, 31) : z;
}

// This is the base that GensonGokanen spreads after an earlier impairment: amount 30 for a Seibutu
// asset, otherwise amount 22, less Bibokagaku. It is zero without an earlier impairment.
double CSisanCalc::_GetGensonKintouKisogaku(SisanData* data) {
  if (!IsKanendoGenson(data)) return 0.0;
  return _GetAsyukuKingaku(data, IsSeibutu(data) ? 30 : 22) - data->Bibokagaku;
}

// Without an earlier impairment the base is amount 23. With one, the earlier-impairment base
// applies only while the limit was reached at the opening, else 0.
double CSisanCalc::_GetGensonTKintouKisogaku(SisanData* data) {
  if (!IsKanendoGenson(data)) return _GetAsyukuKingaku(data, 23);
  return IsGendoToutatuKisyuboka(data) > 0 ? _GetGensonKintouKisogaku(data) : 0.0;
}

// Reads GensonTMaeShoukyakugaku, which step k2172 writes, so that step must already have run. The
// result is floored at 0 when the loss and earlier depreciation exceed the opening value.
double CSisanCalc::_GetGensonTAtoKisyuKagaku(SisanData* data) {
  return std::max(
      _GetGensonKisyuKagaku(data) - data->GensonTSonsitu - data->GensonTMaeShoukyakugaku, 0.0);
}

// An annual settlement takes the whole period's months. An interim one takes them only when
// CyukanCalcKubun is 2, otherwise the months elapsed. Any other settlement kind gives 0.
int CSisanCalc::_GetKeisanKikanTukisuu() const {
  switch (CalcKessannKubun) {
    case 1:
      return m_Nendo.ToukiTukisuu;
    case 2:
      return CyukanCalcKubun == 2 ? m_Nendo.ToukiTukisuu : m_Nendo.KeikaTukisuu;
    default:
      return 0;
  }
}

// True only for an old-rule asset whose amount 22 reaches compare, in a period that starts before
// kNewRulesYMD and ends on or after it. The routines then return zeros.
bool CSisanCalc::GensonWaitsForWriteOff(SisanData* data, double compare) {
  return _GetAsyukuKingaku(data, 22) >= compare && EffectiveStart() < kNewRulesYMD &&
         End() >= kNewRulesYMD;
}

// A nonzero result means the depreciable limit was reached. GensonChoose switches to the five-year
// spread only on exactly 1, and increased depreciation needs 0.
int CSisanCalc::GensonStepLimit(SisanData* data, GensonStep step) {
  switch (step) {
    case GensonStep::k2172:
      return _GetAsyukuKubun(data, 21);
    case GensonStep::k2174:
      return IsKanendoGenson(data) ? IsGendoToutatuKisyuboka(data) : _GetAsyukuKubun(data, 21);
    default:
      return IsGendoToutatuKisyuboka(data);
  }
}

// ---- The four steps ----

void CSisanCalc::_CalcFutuuuShoukyakugaku_2172(SisanData* data) {
  // Each step wrapper only labels its trace and runs the shared GensonStepRun with its own step.
  Traced("_CalcFutuuuShoukyakugaku_2172()", [&] { GensonStepRun(data, GensonStep::k2172); });
}

void CSisanCalc::_CalcFutuuuShoukyakugaku_2173(SisanData* data) {
  Traced("_CalcFutuuuShoukyakugaku_2173()", [&] { GensonStepRun(data, GensonStep::k2173); });
}

void CSisanCalc::_CalcFutuuuShoukyakugaku_2174(SisanData* data) {
  Traced("_CalcFutuuuShoukyakugaku_2174()", [&] { GensonStepRun(data, GensonStep::k2174); });
}

void CSisanCalc::_CalcFutuuuShoukyakugaku_2176(SisanData* data) {
  Traced("_CalcFutuuuShoukyakugaku_2176()", [&] { GensonStepRun(data, GensonStep::k2176); });
}

void CSisanCalc::GensonStepRun(SisanData* data, GensonStep step) {
  // Step k2173 has no period or monthly fields, so yearField stays null for it and nothing is
  // recorded there.
  double* result = nullptr;
  double* yearField = nullptr;
  double* partField = nullptr;
  switch (step) {
    case GensonStep::k2172:
      result = &data->GensonTMaeShoukyakugaku;
      yearField = &data->GensonTMaeKikanGaku;
      partField = &data->GensonTMaeTukiwariGaku;
      break;
    case GensonStep::k2176:
      result = &data->GensonTKMaeShoukyakugaku;
      yearField = &data->GensonTKMaeKikanGaku;
      partField = &data->GensonTKMaeTukiwariGaku;
      break;
    case GensonStep::k2174:
      result = &data->GensonTAtoShoukyakugaku;
      yearField = &data->GensonTAtoKikanGaku;
      partField = &data->GensonTAtoTukiwariGaku;
      break;
    case GensonStep::k2173:
      result = &data->GensonKShoukyakugaku;
      break;
  }
  *result = 0;
  const int c = DataCase(data);
  // Only data cases 1, 2, 3 and 5 with a booked data kind are depreciated here.
  if (c != 1 && c != 2 && c != 3 && c != 5) return;
  if (!datakubun::IsBooked(DataKubun(data))) return;

  // Method 5 is the month-counted equal method (GensonKintou). For it the floor is the entered
  // residual value rather than the computed one.
  const bool kintou = data->ShoukyakuHouhou == 5;
  // Steps k2172 and k2176 both produce the part of the year before an impairment, so they share
  // the entered-value and capping rules.
  const bool before = step == GensonStep::k2172 || step == GensonStep::k2176;
  double opening = 0;  // B
  double floor = 0;    // F
  double rest = 0;     // R
  // R is opening less floor less special depreciation. Step k2173 does not subtract special
  // depreciation, and k2174 measures R from GensonTAtochoubo rather than from its opening value.
  switch (step) {
    case GensonStep::k2172:
      opening = _GetGensonKisyuKagaku(data);
      floor = _GetAsyukuKingaku(data, 20);
      rest = opening - floor - _GetGensonTokubetuGaku(data);
      break;
    case GensonStep::k2176:
      opening = data->Kisyuchoubokakaku;
      floor = kintou ? data->GensonKZanzonSaiyou : _GetGensonKagengaku(data);
      rest = opening - floor - _GetGensonTokubetuGaku(data);
      break;
    case GensonStep::k2174:
      opening = _GetGensonTAtoKisyuKagaku(data);
      if (kintou) {
        floor = data->GensonTZanzonSaiyou;
      } else {
        floor = IsKanendoGenson(data) ? _GetGensonKagengaku(data) : _GetAsyukuKingaku(data, 20);
      }
      rest = data->GensonTAtochoubo - floor - _GetGensonTokubetuGaku(data);
      break;
    case GensonStep::k2173:
      opening = data->Kisyuchoubokakaku;
      floor = kintou ? data->GensonKZanzonSaiyou : _GetGensonKagengaku(data);
      rest = opening - floor;
      break;
  }
  // A floor above the opening value would make R negative. Clamping keeps every cap below at 0 or
  // more.
  rest = std::max(rest, 0.0);

  // Values the user gave.
  if (before && data->GensonTMaechouboFlag == 1) {
    // The book value just before the impairment was entered: the depreciation before it is
    // what separates it from the opening value.
    const double given = opening - data->GensonTMaechoubo;
    // Example: opening 1,000,000 and entered 940,000 give 60,000. With R at 80,000 the result is
    // 60,000; with R at 50,000 it is 50,000.
    if (rest > given) {
      *result = given;
    } else {
      *result = opening >= rest ? rest : opening;
    }
    return;
  }
  // An entered year counts only when both the entry kind and _IsToukiShoukyakuInput agree.
  const bool input = data->ToukishoukyakugakuInputKubun == 1 && _IsToukiShoukyakuInput(data) == 1;
  // For a whole year after an earlier impairment, the entered amount is prorated and no routine
  // runs.
  if (step == GensonStep::k2173 && input) {
    *result = ProratedToukiInput(data);
    return;
  }
  // Subtracts the k2172 result, so step k2172 must already have set it.
  if (step == GensonStep::k2174 && input) {
    // The entered year less the part before the impairment, shared by the months after it.
    double amount = data->ToukishoukyakugakuInput - data->GensonTMaeShoukyakugaku;
    const int used = CalcSiyouTukisuu(data);
    // Example: 90,000 left over 9 months used, with 6 months after the impairment, gives 60,000.
    // Zero months used gives 0.
    if (data->GensonTAtoTukisuu != used) {
      amount = used == 0 ? 0.0
                         : RoundShoukyaku(CVellNumber(data->GensonTAtoTukisuu) *
                                          CVellNumber(amount) / CVellNumber(used));
    }
    if (rest > amount || rest > amount - data->GensonTSonsitu - data->GensonTMaeShoukyakugaku) {
      *result = amount;
    } else {
      // More was entered than is left after the impairment: what is left.
      *result = opening;
    }
    return;
  }

  // The routine's raw amounts are recorded before increased depreciation and capping change them.
  const GensonPart amounts = GensonRoutine(data, step);
  if (yearField != nullptr) {
    *yearField = amounts.year;
    *partField = amounts.part;
  }
  // Increased depreciation is added only when it is in effect, was not entered, and the step has
  // not reached its limit.
  const bool zouka =
      data->ZoukaJissiKubun == 1 && data->ZoukaInputKubun != 1 && GensonStepLimit(data, step) == 0;
  // Example: 100,000 at a ZoukaWriai of 20 becomes 100,000 + 20,000 = 120,000.
  auto withZouka = [&](double amount) {
    if (!zouka) return amount;
    return amount +
           RoundShoukyaku(CVellNumber(data->ZoukaWriai) * CVellNumber(amount) / CVellNumber(100));
  };
  const double year = std::max(withZouka(amounts.year), 0.0);  // D

  switch (step) {
    case GensonStep::k2173:
      *result = std::min(year, rest);
      break;
    case GensonStep::k2172:
    case GensonStep::k2176: {
      // When R exceeds the year's amount D, the part stands as computed; otherwise it is capped at
      // R.
      const double part = withZouka(amounts.part);
      *result = rest > year ? part : std::min(part, rest);
      break;
    }
    case GensonStep::k2174: {
      double value = amounts.part;
      if (!(rest > year)) {
        // The year's amount would exceed what is left: what is left, shared by the months
        // after the impairment.
        const int p = m_Nendo.ToukiTukisuu;
        const int mae = data->GensonTMaeTukisuu;
        int q = p;
        // For the month method, q becomes the months left after the impairment when these cover
        // the remaining life.
        if (kintou && p - mae >= data->GensonTTaiyouSaiyou) q = p - mae;
        value = std::max(RoundShoukyaku(CVellNumber(data->ShoukyakuTukisuu - mae) *
                                        CVellNumber(rest) / CVellNumber(q)),
                         0.0);
      }
      *result = withZouka(value);
      break;
    }
  }
}

// ---- The routines of the methods ----

CSisanCalc::GensonPart CSisanCalc::GensonRoutine(SisanData* data, GensonStep step) {
  // Method 1 is declining balance and 2 straight line. Any other method returns zeros, so the step
  // result becomes 0 or is capped at 0.
  switch (data->ShoukyakuHouhou) {
    case 1:
      return GensonTeiritu(data, step);
    case 2:
      return GensonTeigaku(data, step);
    case 5:
      return GensonKintou(data, step);
    default:
      return {};
  }
}

// A new-rule asset uses the revised routine only for declining balance in steps k2173 and k2176,
// when the life was changed and the guarantee was undercut. An old-rule asset keeps the old
// routine while the period ends before kNewRulesYMD. Otherwise reaching the limit selects the
// five-year spread.
CSisanCalc::GensonRoutineKind CSisanCalc::GensonChoose(SisanData* data, GensonStep step,
                                                       bool declining) {
  if (!IsOldAsset(data)) {
    const bool kaitei = declining && (step == GensonStep::k2173 || step == GensonStep::k2176) &&
                        data->GensonTaiyouNennsuuHenkouKubun == 1 &&
                        data->GensonHoshougakuUnderKubun == 1;
    return kaitei ? GensonRoutineKind::kKaitei : GensonRoutineKind::kNew;
  }
  if (End() < kNewRulesYMD) return GensonRoutineKind::kOld;
  auto byLimit = [&] {
    return GensonStepLimit(data, step) == 1 ? GensonRoutineKind::kGokanen : GensonRoutineKind::kOld;
  };
  if (step == GensonStep::k2172 || step == GensonStep::k2176) return byLimit();
  // After an impairment, an interim settlement takes the limit into account only when Cyuukan() is
  // on or after the new rules. Any other settlement kind gives kNone and so zeros.
  switch (CalcKessannKubun) {
    case 1:
      return byLimit();
    case 2:
      return Cyuukan() >= kNewRulesYMD ? byLimit() : GensonRoutineKind::kOld;
    default:
      return GensonRoutineKind::kNone;
  }
}

namespace {

// The months of a step's amount of the year and of its part, and the months both are taken
// over: the period for the steps before the impairment, the calculation period after it.
struct Spans {
  int year = 0;
  int part = 0;
  int divisor = 0;
};

// Example with p 12, mae 4, m 12, n 12: k2172 and k2176 give year 12/12 and part 4/12. k2174 gives
// 8 and 8 over 12. k2173 gives 12 over 12 with no part.
Spans SpansOf(GensonStep step, const SisanData* data, int p, int m) {
  const int n = data->ShoukyakuTukisuu;
  const int mae = data->GensonTMaeTukisuu;
  switch (step) {
    case GensonStep::k2172:
    case GensonStep::k2176:
      return {p, mae, p};
    case GensonStep::k2174:
      return {m - mae, n - mae, m};
    case GensonStep::k2173:
      return {n, 0, m};
  }
  return {};
}

}  // namespace

CSisanCalc::GensonPart CSisanCalc::GensonTeigaku(SisanData* data, GensonStep step) {
  const GensonRoutineKind kind = GensonChoose(data, step, false);
  if (kind == GensonRoutineKind::kNone) return {};
  if (kind == GensonRoutineKind::kGokanen) return GensonGokanen(data, step);
  const bool old = kind == GensonRoutineKind::kOld;
  // A changed method or life switches the step k2172 base to amount 26.
  const bool changed = data->ShoukyakuHouhouHenkouKubun == 1 || data->TaiyouNennsuuHenkouKubun == 1;
  const double v1 = data->GensonTaiyouNennsuuHenkouKubun == 1 ? data->GensonKisyubokaKeisan
                                                              : data->GensonKAtochoubo;
  double compare = 0;
  double base = 0;
  switch (step) {
    case GensonStep::k2172:
      compare = _GetGensonKisyuKagaku(data);
      if (!old) {
        base = changed ? _GetAsyukuKingaku(data, 26) : data->ChouboSyutokukakaku;
      } else if (changed) {
        const double h = _GetAsyukuKingaku(data, 26);
        const double z = _GetAsyukuKingaku(data, 30);
        // When amount 26 does not exceed amount 30, the base falls back to HouhouhenkouKisyuboka
        // less 5% of the cost. Example: a cost of 1,000,000 takes off 50,000.
        base = h > z ? h - z
                     : data->HouhouhenkouKisyuboka -
                           RoundZanzon(CVellNumber(data->ChouboSyutokukakaku) * CVellNumber(5) /
                                       CVellNumber(100));
      } else {
        base = data->ChouboSyutokukakaku - _GetAsyukuKingaku(data, 30);
      }
      break;
    case GensonStep::k2176:
    case GensonStep::k2173:
      compare = data->Kisyuchoubokakaku;
      base = old ? v1 - data->GensonKZanzonSaiyou : v1;
      break;
    case GensonStep::k2174:
      compare = data->GensonTAtochoubo;
      base = old ? data->GensonTAtochoubo - data->GensonTZanzonSaiyou : data->GensonTAtochoubo;
      break;
  }
  if (old && GensonWaitsForWriteOff(data, compare)) return {};
  // The base after an earlier impairment of a new-rule asset is taken as it stands.
  if (!(step == GensonStep::k2173 && !old)) base = std::max(base, 0.0);
  // A whole year after an earlier impairment is figured only in annual or interim settlements.
  if (step == GensonStep::k2173 && CalcKessannKubun != 1 && CalcKessannKubun != 2) return {};

  const int rate = StepRate(data, step);
  const Spans spans = SpansOf(step, data, m_Nendo.ToukiTukisuu, _GetKeisanKikanTukisuu());
  GensonPart out;
  out.year = RoundShoukyaku(Share(rate, base, spans.year, spans.divisor));
  if (step != GensonStep::k2173) {
    out.part = RoundShoukyaku(Share(rate, base, spans.part, spans.divisor));
    // For an old-rule asset after this period's impairment, a negative monthly part is raised to
    // 0.
    if (step == GensonStep::k2174 && old) out.part = std::max(out.part, 0.0);
  }
  return out;
}

CSisanCalc::GensonPart CSisanCalc::GensonTeiritu(SisanData* data, GensonStep step) {
  const GensonRoutineKind kind = GensonChoose(data, step, true);
  if (kind == GensonRoutineKind::kNone) return {};
  if (kind == GensonRoutineKind::kGokanen) return GensonGokanen(data, step);
  if (kind == GensonRoutineKind::kKaitei) return GensonKaitei(data, step);
  const bool old = kind == GensonRoutineKind::kOld;
  const int p = m_Nendo.ToukiTukisuu;
  const int m = _GetKeisanKikanTukisuu();
  double compare = 0;
  double base = 0;
  double zanzon = 1;  // the step's residual value; none for the part before the impairment
  int life = 0;       // the life stretched to a year, which decides the month basis
  // Example: 5 years over a 6-month period stretches to 10. Zero months gives 0.
  auto stretch = [](int years, int months) { return months == 0 ? 0 : years * 12 / months; };
  switch (step) {
    case GensonStep::k2172: {
      compare = _GetGensonKisyuKagaku(data);
      const bool kaitei = _GetAsyukuKingaku(data, 25) > _GetAsyukuKingaku(data, 24) ||
                          (data->TaiyouNennsuuHenkouKubun == 1 && _GetAsyukuKubun(data, 28) == 1);
      // The revised base (amount 29) replaces the opening value under the same test that
      // _CalcGensonMaeRituTeiritu uses to choose the revised rate.
      base = kaitei ? _GetAsyukuKingaku(data, 29) : _GetGensonKisyuKagaku(data);
      life = data->KeisanTaiyouNennsuu;
      break;
    }
    case GensonStep::k2176:
    case GensonStep::k2173:
      compare = data->Kisyuchoubokakaku;
      if (old) {
        // With no residual value left, the base is GensonKKisoSaiyou, which _CalcGensonKKiso
        // carries forward.
        base = data->GensonKZanzonSaiyou <= 0 ? data->GensonKKisoSaiyou : data->Kisyuchoubokakaku;
      } else {
        base = data->GensonKShoukyakuHosyougaku > data->GensonKChouseiMaeShoukyakugaku
                   ? data->GensonKKaitei
                   : data->Kisyuchoubokakaku;
      }
      zanzon = data->GensonKZanzonSaiyou;
      life = stretch(data->GensonKTaiyou, step == GensonStep::k2176 ? p : m);
      break;
    case GensonStep::k2174:
      compare = data->GensonTAtochoubo;
      base = data->GensonTAtochoubo;
      zanzon = data->GensonTZanzonSaiyou;
      life = stretch(data->GensonTTaiyouSaiyou, m);
      break;
  }
  if (old && GensonWaitsForWriteOff(data, compare)) return {};
  base = std::max(base, 0.0);
  if (step == GensonStep::k2173 && CalcKessannKubun != 1 && CalcKessannKubun != 2) return {};

  // An old-rule asset without a residual value left is written down to its memorandum value
  // at the table rate, which leaves a tenth: 10/9 spreads it.
  const bool ninth = old && zanzon <= 0;
  const int num = ninth ? 10 : 1;
  const int den = ninth ? 9 : 1;
  Spans spans = SpansOf(step, data, p, m);
  // Example: life 10 over a 1-month period stretches to 120, so the old-rule amount is taken over
  // 12 months.
  if (old && life > 100) spans.divisor = 12;
  const int rate = StepRate(data, step);
  GensonPart out;
  // Example with 10/9: rate 200, base 90,000, 12 of 12 months gives 200 x 90,000 x 10 / (1000 x 9)
  // = 20,000.
  out.year = RoundShoukyaku(Share(rate, base, spans.year, spans.divisor, num, den));
  if (step != GensonStep::k2173) {
    out.part = RoundShoukyaku(Share(rate, base, spans.part, spans.divisor, num, den));
  }
  if (step == GensonStep::k2174) {
    out.year = std::max(out.year, 0.0);
    out.part = std::max(out.part, 0.0);
  }
  return out;
}

CSisanCalc::GensonPart CSisanCalc::GensonKaitei(SisanData* data, GensonStep step) {
  // The revised cost over the changed life, month by month.
  const int life = data->GensonTaiyouNennsuuKeisan;
  const int n = data->ShoukyakuTukisuu;
  const int mae = data->GensonTMaeTukisuu;
  if (n < 1 || !InLife(life)) return {};
  GensonPart out;
  // Example: a revised cost of 1,200,000 over a 10-year life gives 12 of 120 months = 120,000.
  // Only step k2176 also gets a part, and only when months precede the impairment.
  out.year = RoundShoukyaku(Spread(n, data->GensonKKaitei, life * 12));
  if (step == GensonStep::k2176 && mae >= 1) {
    out.part = RoundShoukyaku(Spread(mae, data->GensonKKaitei, life * 12));
  }
  return out;
}

CSisanCalc::GensonPart CSisanCalc::GensonGokanen(SisanData* data, GensonStep step) {
  // An old-rule asset at its depreciable limit: the rest spread over 60 months.
  double base = 0;
  switch (step) {
    case GensonStep::k2172:
      base = _GetAsyukuKingaku(data, 23);
      break;
    case GensonStep::k2174:
      base = _GetGensonTKintouKisogaku(data);
      break;
    default:
      base = _GetGensonKintouKisogaku(data);
      break;
  }
  const Spans spans = SpansOf(step, data, m_Nendo.ToukiTukisuu, _GetKeisanKikanTukisuu());
  GensonPart out;
  // Example: 600,000 over 60 months for 12 months gives 120,000.
  out.year = RoundShoukyaku(Spread(spans.year, base, 60));
  if (step == GensonStep::k2173) return out;
  out.part = RoundShoukyaku(Spread(spans.part, base, 60));
  if (step == GensonStep::k2174) {
    if (data->ShoukyakuHouhou == 1) out.year = std::max(out.year, 0.0);
    out.part = std::max(out.part, 0.0);
  }
  return out;
}

CSisanCalc::GensonPart CSisanCalc::GensonKintou(SisanData* data, GensonStep step) {
  // Equal amounts over a life counted in months, never more than the base.
  int life = 0;
  double base = 0;
  switch (step) {
    case GensonStep::k2172:
      life = data->TaiyouNennsuu;
      base = data->ChouboSyutokukakaku - _GetAsyukuKingaku(data, 30);
      break;
    case GensonStep::k2174:
      life = data->GensonTTaiyouSaiyou;
      base = data->GensonTAtochoubo - data->GensonTZanzonSaiyou;
      break;
    default:
      life = data->GensonKTaiyou;
      base = data->GensonKAtochoubo - data->GensonKZanzonSaiyou;
      break;
  }
  // A zero life returns zeros before it could be used as a divisor.
  if (life == 0) return {};
  base = std::max(base, 0.0);
  auto amount = [&](int months) {
    // Example: base 240,000 over 24 months gives 120,000 for 12 months. For 30 months, beyond the
    // life, it gives the whole 240,000.
    const double value = months <= life ? RoundShoukyaku(Spread(months, base, life))
                                        : RoundShoukyaku(CVellNumber(base));
    return std::max(value, 0.0);
  };
  const Spans spans = SpansOf(step, data, m_Nendo.ToukiTukisuu, _GetKeisanKikanTukisuu());
  GensonPart out;
  out.year = amount(spans.year);
  if (step != GensonStep::k2173) out.part = amount(spans.part);
  return out;
}
