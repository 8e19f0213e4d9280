#pragma once
#include <string>

#include "calc/RateTables.h"
#include "calc/ShougakuSisanCalc.h"
#include "data/base/ComObject.h"
#include "data/base/JVUty.h"
#include "data/era/JVYMDCalc.h"
#include "data/era/NendoData.h"
#include "data/era/WarekiYMD.h"

class CJVData;
class CVellNumber;
struct KanyosakiData;
struct SisanData;

// The fixed-asset calculator: computes, in place, every figure of one fixed asset for one
// business year and one calculation date. The load pass runs it over every fixed asset as of
// the business-year end; the schedule builders recalculate copies as of the chosen date.
//
// Call SetDataSource, SetJigyounendoData and SetKeisanSiteibi, then CalcAll for each record;
// the set-up holds until it is called again. The calculator keeps no pointer to a record.
//
// Dates inside the calculation are yyyymmdd integers. The steps write into the record they
// are given, including the completed or cleared yyyymmdd of its dates and rewritten method
// codes; a step that throws leaves what it wrote before. Every exception is the program's
// CJVException with the trace of the methods it passed.
class CSisanCalc : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CSisanCalc)

  // Acquisitions and periods from this date follow the 2007 rules (yyyymmdd).
  static constexpr int kNewRulesYMD = 20070401;
  // The acquisition date of a record whose date was left empty on a client without an
  // establishment date.
  static constexpr int kNoAcquisitionYMD = 18010101;

  // ---- Set-up and run ----
  void SetDataSource(CJVData* data) { m_pData = data; }
  // Computes the period record through the calculator's own period calculator. A failure
  // leaves the calculator as ready (or not) as it was.
  void SetJigyounendoData(WarekiYMD from, WarekiYMD to, WarekiYMD seturitu, WarekiYMD cyuukan);
  void SetKeisanSiteibi(int keisanSiteibi, int cyukanCalcKubun, int calcKessannKubun);
  // Computes one asset; an asset without its kind is left untouched, and so is one whose
  // data code combines a retirement in place with a retirement.
  void CalcAll(SisanData* data);

  int IsReady() const { return m_Ready; }
  const NendoData& GetNendo() const { return m_Nendo; }
  int GetKeisanSiteibi() const { return KeisanSiteibi; }
  int GetCyukanCalcKubun() const { return CyukanCalcKubun; }
  int GetCalcKessannKubun() const { return CalcKessannKubun; }

  // ---- Classification ----
  // The calculation case 1..10 from the depreciation kind, the asset class and the method.
  int DataCase(const SisanData* data) const;
  // The five-digit data code: timing (10000 in the period, 20000 before) + retirement in
  // place (0, 1011/1012, 1111/1112, 2000, 2100) + retirement (0, 11/12, 20); 0 when nothing
  // is to be computed. May rewrite YuushiKeisanhouhou and JyokyakuKeisanhouhou.
  int DataKubun(SisanData* data);
  // 0 no usable acquisition date, 1 before the period start, 2 from the period start up to
  // the calculation date, 3 after the calculation date.
  int GetDataKubunSyutoku(SisanData* data);
  // 4 unusable, 5 none, 6 before the period, 7 in the period, 8 before the period and
  // disposed of in it, 9 retired in place and disposed of in the period.
  int GetDataKubunYuusi(SisanData* data);
  // 10 unusable or outside, 11 not retired, 12 retired earlier, 13/14 retired in the period
  // by method 1/2.
  int GetDataKubunJyokyaku(SisanData* data);
  // The retirement kind 0..5 the schedules show.
  int GetJyokyakuKubun(SisanData* data);

  // ---- Date checks: 0 or an error code; each completes or clears its date's yyyymmdd ----
  int CheckYMDSyutoku(SisanData* data);        // 0, 1, 2
  int CheckYMDJyokyaku(SisanData* data);       // 0, 3..6
  int CheckYMDYuusiJyokyaku(SisanData* data);  // 0, 7..9
  int CheckYMDYuusiShobun(SisanData* data);    // 0, 10..14
  int CheckYMDGensonTouki(SisanData* data);    // 0, 15..20
  int CheckYMDGensonKanendo(SisanData* data);  // 0, 21..26

  // ---- Shared tests ----
  int IsToukiGenson(SisanData* data);
  int IsKanendoGenson(SisanData* data);
  // Whether an asset of the old rules has reached its depreciable limit in a period under
  // the 2007 rules: on the plain figures, on the compression-entry figures, and against the
  // opening book value.
  int IsGendoToutatu(SisanData* data);
  int IsGendoToutatuAsyuku(SisanData* data);
  int IsGendoToutatuKisyuboka(SisanData* data);
  // -1 not applicable, 1 limit not reached, 2 reached (period from 2007-04-01), 3 reached
  // (period spanning 2007-04-01). A null record gives -1.
  int GetGendoToutatuKubun(SisanData* data);
  // Declaration class for a region: 0 not declared, 1 held, 2 decrease, 3 increase.
  int GetSikokubunrui(const SisanData* data, const std::string& tiiki);
  int GetSikokubunruiZenki(const SisanData* data, const std::string& tiiki);
  // Years held for the fixed-asset tax, 0 inside the declaration window, -1 not held.
  int GetSisanKeikaNensuu(const WarekiYMD* syutoku);
  // The 5 % floor of the fixed-asset-tax values.
  double ChouboHyoukaLimit(const SisanData* data);
  // The one-yen floor of the book values under the 2007 rules.
  double GetBibouKagaku(const SisanData* data) const;
  // Clears the impairment inputs that the asset's method and acquisition date do not use.
  static void ClearGensonInput(SisanData* data);
  // The span over which months are counted: -1, or 1..10 (odd: the settlement; even: the
  // interim; 1/2 up to the period end, 3/4 retired before the calculation date by method 1,
  // 5..8 by method 2, 9/10 not retired).
  static int GetKikanKubun(const SisanData* data, int keisanSiteibi, int from, int to,
                           int kessannKubun);
  // Months of the span from the acquisition date (or the period start) to the end the code
  // gives; -1 for code -1.
  int GetKikanTukisuu(int kikanKubun, const SisanData* data, int from, int to, int cyuukan);

  // ---- Rounding, compression-entry mode and item getters ----
  double RoundShoukyaku(const CVellNumber& amount) const;  // the client's depreciation kind
  double RoundZanzon(const CVellNumber& amount) const;     // the client's residual kind
  static double RoundKotei(const CVellNumber& amount);     // fixed rounding (truncation)
  // Whether the compression-entry twins work for the record: false for kinds 0 and 1, true
  // for 2 and 3; any other kind throws.
  bool IsAsyukuMode(const SisanData* data) const;
  int _GetAsyukuKubun(SisanData* data, int item);
  double _GetAsyukuKingaku(SisanData* data, int item);
  int _GetAsyukuRitu(const SisanData* data, int item) const;

  // ---- Acquisition cost and month counts ----
  void CalcSyutokukakaku(SisanData* data);
  // Months between two yyyymmdd dates under the period's month-end kind; 18010101 stands
  // for the period start.
  int CalcKikanTukisuu(int from, int to);
  int CalcSiyouTukisuu(SisanData* data);
  int CalcKijyunTukisuu(SisanData* data);
  // The amount shared by the months of use over the base months.
  double CalcKikanAnbun(SisanData* data, double amount);
  void CalcShoukyakuTukisuu(SisanData* data, int dataCase);
  void CalcFutuuShoukyakuGendogaku(SisanData* data);
  void CalcHyoukasonRuikei(SisanData* data);

  // ---- Rate of the period ----
  void CalcShoukyakuritu(SisanData* data);
  void CalcShoukyakurituAsyuku(SisanData* data);
  // A yearly rate for m months of a life, per mille, raised at its fourth decimal.
  static int CalcGetuwariShoukyakuritu(int months, int life);

  // ---- Residual value, depreciable limit, 5 % amount, book-value floor ----
  void CalcSashihikikagaku5Per(SisanData* data, int dataCase);
  void CalcSashihikikagaku5PerAsyuku(SisanData* data, int dataCase);
  void CalcKanouGendogaku(SisanData* data, int dataCase);
  void CalcKanouGendogakuAsyuku(SisanData* data, int dataCase);
  void CalcZanzon(SisanData* data, int dataCase);
  void CalcZanzonAsyuku(SisanData* data, int dataCase);
  double _GetKagengaku(SisanData* data);
  double _GetKagengakuAsyuku(SisanData* data);

  // ---- Depreciation before adjustment, guarantee amount, revised acquisition cost ----
  void CalcChouseiMaeShoukyakugaku(SisanData* data, int dataCase);
  void CalcChouseiMaeShoukyakugakuAsyuku(SisanData* data, int dataCase);
  void CalcShoukyakuHosyougaku(SisanData* data, int dataCase);
  void CalcShoukyakuHosyougakuAsyuku(SisanData* data, int dataCase);
  void CalcKaiteiSyutokukakaku(SisanData* data, int dataCase);
  void CalcKaiteiSyutokukakakuAsyuku(SisanData* data, int dataCase);
  double CalcGensonChouseiMaeShoukyakugaku(const SisanData* data);
  double CalcGensonShoukyakuHosyougaku(const SisanData* data);

  // ---- Impairment path ----
  // The year's depreciation of an asset impaired in this period (T), in an earlier one (K) or
  // both: the part of the year before the impairment on the figures before it, the part after
  // it on the book value left after the loss, with the life, rate and residual value that
  // apply after it. Entered from the year's depreciation; writes the impairment fields and
  // then ToukiShoukyakugaku.
  void _CalcToukiShoukyakuGaku(SisanData* data);
  // Sets every figure the path computes to 0, so that a recalculated record keeps none of an
  // earlier run's.
  static void ClearGensonResults(SisanData* data);
  // The impairment figures, each writing the field of its name.
  void _CalcGensonTMaechoubo(SisanData* data);
  void _CalcGensonTAtochoubo(SisanData* data);
  void _CalcGensonSonsituGoukei(SisanData* data);
  void _CalcGensonTMaeTukisuu(SisanData* data);
  void _CalcGensonTAtoTukisuu(SisanData* data);
  void _CalcGensonTZanzon(SisanData* data);
  void _CalcGensonKZanzon(SisanData* data);
  void _CalcGensonTChouseiMaeShoukyakugaku(SisanData* data);
  void _CalcGensonTShoukyakuHosyougaku(SisanData* data);
  void _CalcGensonKChouseiMaeShoukyakugaku(SisanData* data);
  void _CalcGensonKShoukyakuHosyougaku(SisanData* data);
  // GensonKKaitei: the opening book value in the year of the switch to the revised rate
  void _CalcGensonKKaitei(SisanData* data);
  // The year's depreciation of the path for T only, T and K, K only
  // (GensonToukiShoukyakugaku).
  void _CalcGensonToukiShoukyakugakuT(SisanData* data);
  void _CalcGensonToukiShoukyakugakuTK(SisanData* data);
  void _CalcGensonToukiShoukyakugakuK(SisanData* data);
  // Ordinary depreciation of parts of the year: before this period's impairment (2172), the
  // same for an asset also impaired earlier (2176), after it (2174), and the whole year of an
  // asset impaired only earlier (2173).
  void _CalcFutuuuShoukyakugaku_2172(SisanData* data);
  void _CalcFutuuuShoukyakugaku_2173(SisanData* data);
  void _CalcFutuuuShoukyakugaku_2174(SisanData* data);
  void _CalcFutuuuShoukyakugaku_2176(SisanData* data);
  // Rates (per mille), remaining life and base after an impairment.
  void _CalcShoukyakuritu_2298(SisanData* data);    // GensonMaeShoukyakuritu
  void _CalcGensonTTaiyou(SisanData* data);         // GensonTTaiyouSaiyou
  void _CalcGensonTShoukyakuritu(SisanData* data);  // GensonTShoukyakuSaiyou
  void _CalcGensonKShoukyakuritu(SisanData* data);  // GensonKShoukyakuSaiyou
  void _CalcGensonKKiso(SisanData* data);           // GensonKKisoSaiyou
  // Values the path shares.
  double _GetGensonKisyuKagaku(SisanData* data);                // the opening value
  static double _GetKisyuFusokugaku(const SisanData* data);     // the opening shortfall
  static double _GetGensonTokubetuGaku(const SisanData* data);  // special and increased input
  // Whether the year's depreciation entered by hand is taken (0 or 1).
  int _IsToukiShoukyakuInput(SisanData* data);
  double _GetGensonKagengaku(SisanData* data);       // the floor after an earlier impairment
  double _GetGensonKintouKisogaku(SisanData* data);  // base of the five-year write-off
  double _GetGensonTKintouKisogaku(SisanData* data);
  double _GetGensonTAtoKisyuKagaku(SisanData* data);  // opening value less loss and the part before
  int _GetKeisanKikanTukisuu() const;                 // months of the calculation period
  // The variants and steps of the path, for the shared bodies behind the operations above.
  enum class GensonVariant { kT, kTK, kK };
  enum class GensonStep { k2172, k2173, k2174, k2176 };

 private:
  // Steps of the run.
  void CalcKeisanKisogaku(SisanData* data, int dataCase);
  void CalcKeisanKisogakuAsyuku(SisanData* data, int dataCase);
  void CalcSansyutuShoukyakugaku(SisanData* data, int dataCase);
  void CalcZouka(SisanData* data, int dataCase);
  void CalcTokubetuShoukyakugaku(SisanData* data, int dataCase);
  void CalcWarimasiShoukyakugaku(SisanData* data, int dataCase);
  void CalcShoukyakuGendogaku(SisanData* data, int dataCase);
  void CalcJigyouSenyouWariai(SisanData* data);
  void CalcToukiShoukyakugaku(SisanData* data, int dataCase);
  void CalcKafusoku(SisanData* data, int dataCase);
  void CalcKimatuChouboKagaku(SisanData* data, int dataCase);
  void CalcToukiZoukaGaku(SisanData* data, int dataCase);
  void CalcToukiGenshouGaku(SisanData* data, int dataCase);
  void CalcShoukyakuRuikeiGaku(SisanData* data, int dataCase);
  void CalcKeihiSannyuugaku(SisanData* data, int dataCase);
  void CalcKeihiAnbun(SisanData* data);
  void CalcSyutokukakakuSinkoku(SisanData* data);
  void CalcHyoukagaku(SisanData* data, const std::string& tiiki);
  void CalcHyoukagakuZenki(SisanData* data, const std::string& tiiki);
  void CalcChouboKagaku(SisanData* data, const std::string& tiiki);
  void CalcChouboKagakuZenki(SisanData* data, const std::string& tiiki);

  // The year's limit of a reserve-method compression entry, worked out again on the figures
  // before compression from the base and the carried-in shortfall.
  double CalcToukiShoukyakuGendoGakuTypeHikiate(SisanData* data, int dataCase, double base,
                                                double shortfall);

  // Fixed-asset-tax values: the tax life, the declaration class of a year, and the one body
  // of the four steps.
  enum class TaxStep { kHyouka, kHyoukaZenki, kChoubo, kChouboZenki };
  static int TaxLife(const SisanData* data);
  int TaxClass(SisanData* data, const std::string& tiiki, bool thisYear);
  void CalcTaxValue(SisanData* data, const std::string& tiiki, TaxStep step);
  // Whether the declaration book value of the year follows the 2007 rules.
  bool UsesNewBookRules(const SisanData* data, int nendo) const;
  // The declaration book value by the 2007 rules; sets *given for a value the user entered.
  double ChouboKagakuH19(SisanData* data, int k, int life, bool zenki, bool* given);
  // Guarantee amount, revised cost and 5 % of the declared cost.
  double _CalcSinkokuHosyougaku(const SisanData* data, int life);
  double _CalcSinkokuKaiteiSyutokukakaku(const SisanData* data, int life);
  static double _CalcSinkoku5Per(const SisanData* data);

  // What remains of the book value for an amount on top of the ordinary one: with or without
  // the floor, and with the increased step's own adjustments.
  double ExtraRest(SisanData* data, bool withFloor, bool zouka);
  // Special (kind 1) or additional (kind 2) depreciation.
  void CalcTokubetuKind(SisanData* data, int dataCase, int kind);

  // The client settings, reached through the data source on every use.
  const KanyosakiData& Kanyosaki() const;
  bool IsKojin() const;  // individual (HojinKojinKubun 2)
  bool IsHojin() const;  // corporation (HojinKojinKubun 1)

  // The period record's dates and month counts.
  int Start() const { return m_Nendo.JigyonendoFrom.YMD; }
  int End() const { return m_Nendo.JigyonendoTo.YMD; }
  int Seturitu() const { return m_Nendo.SeturituYMD.YMD; }
  int Cyuukan() const { return m_Nendo.CyuukannYMD.YMD; }
  // The period end for the settlement, the interim date otherwise.
  int CalcEnd() const { return CalcKessannKubun == 1 ? End() : Cyuukan(); }
  // The months of the calculation period: the period's for the settlement, else up to the
  // interim date.
  int CalcPeriodMonths() const {
    return CalcKessannKubun == 1 ? m_Nendo.ToukiTukisuu : m_Nendo.KeikaTukisuu;
  }
  // The period start, or the establishment date when that lies inside the period.
  int EffectiveStart() const;
  // The old rules still bound the period (it ends, or its interim date falls, before
  // 2007-04-01) / the period is under the 2007 rules. Neither holds for an unknown
  // settlement kind in a period ending from 2007-04-01.
  bool IsOldPeriod() const;
  bool IsNewPeriod() const;
  // A corporation's period that is a whole year for the rates.
  bool IsFullYearRate() const;
  // A year-long period without an establishment inside it.
  bool IsRegularYear() const { return m_Nendo.HenkouNendoKubun == 1 && m_Nendo.SeturituKubun == 0; }

  // The record's acquisition date and the kind's classes (0 without a kind).
  static int Syutoku(const SisanData* data);
  static bool IsOldAsset(const SisanData* data) { return Syutoku(data) < kNewRulesYMD; }
  static int BunriuKubun(const SisanData* data);
  static bool IsSeibutu(const SisanData* data);
  // Opening book value of an asset acquired before the period.
  static double KisyuBoka(const SisanData* data);
  // Opening book value for the year's steps: for an asset acquired in the period its cost
  // (an individual's given opening value when entered), else KisyuBoka.
  double OpeningValue(SisanData* data);
  // The value an asset enters the period with for the period-end figures: for one acquired
  // in the period its book cost (an individual's given opening value when entered).
  double AcquisitionValue(SisanData* data);
  // Characters of the business-use percentage text.
  static constexpr int kJigyouSenyouWariaiMojiWidth = 7;
  // The old-rule limit tests share this guard.
  bool GendoToutatuGuard(const SisanData* data) const;
  // The residual values this run computes, before they are written.
  double ZanzonOf(SisanData* data, int dataCase);
  double ZanzonAsyukuOf(SisanData* data, int dataCase);
  // The floor rule of the old and new methods on one family of figures.
  double KagengakuOf(SisanData* data, bool asyuku);
  // The rate steps on one family.
  int RateOf(SisanData* data, bool asyuku);
  int BasicRate(SisanData* data, int dataCase, bool asyuku);
  int KaiteiRate(SisanData* data, bool asyuku);
  // The year's depreciation entered by hand, shared by the months of use over the months of
  // its span (none for a span of no months).
  double ProratedToukiInput(SisanData* data);
  // The revised acquisition cost from the base B and the guarantee amount G (the yearly
  // walk of the declining balance until it drops below G).
  double KaiteiWalk(SisanData* data, double base, double guarantee);
  // The impairment path's pieces.
  struct GensonPart;  // the amount of the year and the part of a step's routine
  void GensonVariantRun(SisanData* data, GensonVariant variant);
  void GensonStepRun(SisanData* data, GensonStep step);
  // The limit test of each step: 1 when the asset's old-rule depreciable limit is reached.
  int GensonStepLimit(SisanData* data, GensonStep step);
  GensonPart GensonRoutine(SisanData* data, GensonStep step);
  GensonPart GensonTeiritu(SisanData* data, GensonStep step);
  GensonPart GensonTeigaku(SisanData* data, GensonStep step);
  GensonPart GensonKintou(SisanData* data, GensonStep step);
  GensonPart GensonGokanen(SisanData* data, GensonStep step);
  GensonPart GensonKaitei(SisanData* data, GensonStep step);
  // Which variant of the declining-balance or straight-line routine computes a step.
  enum class GensonRoutineKind { kNone, kOld, kNew, kGokanen, kKaitei };
  GensonRoutineKind GensonChoose(SisanData* data, GensonStep step, bool declining);
  // Whether the old-rule routine of a step returns 0 for an asset whose 5 % amount is not
  // below the compare value in a period spanning 2007-04-01.
  bool GensonWaitsForWriteOff(SisanData* data, double compare);
  // Rates of the figures before this period's impairment.
  void _CalcGensonMaeRituTeigaku(SisanData* data);
  void _CalcGensonMaeRituTeiritu(SisanData* data);
  void _CalcGensonMaeRituGendo(SisanData* data);
  void _CalcGensonMaeRituKihon(SisanData* data);
  void _CalcGensonMaeRituKaitei(SisanData* data);
  // Rates after this period's (T) or an earlier (K) impairment.
  struct GensonRateTerms;
  GensonRateTerms GensonTerms(SisanData* data, bool kanendo);
  int GensonRate(SisanData* data, const GensonRateTerms& t);
  int GensonOldRuleRate(SisanData* data, const GensonRateTerms& t);
  int GensonKihonRate(SisanData* data, const GensonRateTerms& t);
  int GensonKaiteiRate(SisanData* data, const GensonRateTerms& t);
  // The rate of an old-rule declining-balance asset from its residual value, base and life.
  int GensonComputedRate(double zanzon, double base, int life) const;
  // The smallest k (0 .. life - 2) whose window of years before the period holds the date;
  // -1 when none does.
  int GensonYearsBack(int ymd, int life) const;

  // Whether the asset can have a declaration class at all: a case that is declared, of the
  // region asked or its former one, acquired by the end of the declaration window.
  bool IsSikokuCandidate(const SisanData* data, const std::string& tiiki) const;

  // The trace-and-throw of a calculation case outside 1..10.
  [[noreturn]] void ThrowBadCase() const;

  CJVUty m_Uty;
  int m_Ready = 0;
  CJVData* m_pData = nullptr;
  CJVYMDCalc m_YMDCalc;
  CSisanRateTables m_Rates;
  CShougakuSisanCalc m_Rounding;  // asked for the rounding flag of the client's kind
  int KeisanSiteibi = 0;
  int CyukanCalcKubun = 0;
  int CalcKessannKubun = 0;
  NendoData m_Nendo;
};
