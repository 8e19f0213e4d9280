/*
 * Calculates one depreciable asset record by first classifying it into a data code built from its
 * acquisition, in-place retirement and retirement dates. Only records whose code is in a fixed
 * list then go through the long chain of Calc steps that CalcAll runs in order. SetJigyounendoData
 * must be called first to set the period and m_Ready, and SetKeisanSiteibi supplies the
 * calculation date that the classifiers compare against. The classifiers adjust dates and default
 * method fields in place, so they change the record even when it is not computed.
 */
#include "calc/SisanCalc.h"

#include <algorithm>
#include <iterator>

#include "data/JVData.h"
#include "data/assets/SisanData.h"
#include "data/client/JVKanyosaki.h"
#include "data/codes/SisanSyuruiData.h"

namespace {

// The data codes that are computed; any other (a retirement in place together with a
// retirement, or an asset acquired in the period but retired in place before it) is not.
constexpr int kCalculatedDataKubun[] = {0,     10000, 10011, 10012, 11011, 11012,
                                        11111, 11112, 20000, 20011, 20012, 20020,
                                        21011, 21012, 21111, 21112, 22000, 22100};

// Linear search over the 18 listed codes. Code 0, which DataKubun returns when any part rules the
// record out, is among them.
bool IsCalculatedDataKubun(int kubun) {
  return std::find(std::begin(kCalculatedDataKubun), std::end(kCalculatedDataKubun), kubun) !=
         std::end(kCalculatedDataKubun);
}

// Thrown where a classifier reaches a combination its branches exclude.
constexpr const char* kLogicError = "判定ロジックに矛盾があります。";

}  // namespace

// Sets m_Ready so CalcAll stops throwing, and copies m_Nendo from the date calculator once it has
// the four dates.
void CSisanCalc::SetJigyounendoData(WarekiYMD from, WarekiYMD to, WarekiYMD seturitu,
                                    WarekiYMD cyuukan) {
  Traced("SetJigyounendoData()", [&] {
    m_YMDCalc.SetNendoData(from, to, seturitu, cyuukan);
    m_Nendo = m_YMDCalc.GetNendo();
    m_Ready = 1;
  });
}

// Stored as given. The GetDataKubun methods compare dates with KeisanSiteibi, so a calculation
// date of 0 puts every positive date after it.
void CSisanCalc::SetKeisanSiteibi(int keisanSiteibi, int cyukanCalcKubun, int calcKessannKubun) {
  KeisanSiteibi = keisanSiteibi;
  CyukanCalcKubun = cyukanCalcKubun;
  CalcKessannKubun = calcKessannKubun;
}

const KanyosakiData& CSisanCalc::Kanyosaki() const {
  // Without a data source there are no client settings; the run stops as any other failure.
  if (m_pData == nullptr || m_pData->GetKanyosaki() == nullptr) {
    Throw("データソースが設定されていません。");
  }
  return *m_pData->GetKanyosaki()->GetData();
}

// Individual and corporation are tested separately, so a kind other than 1 or 2 is neither.
bool CSisanCalc::IsKojin() const { return Kanyosaki().HojinKojinKubun == 2; }
bool CSisanCalc::IsHojin() const { return Kanyosaki().HojinKojinKubun == 1; }

void CSisanCalc::CalcAll(SisanData* data) {
  Traced("CalcAll()", [&] {
    if (m_Ready == 0) Throw("[SetJigyounendoData()]関数が実行されていません。");
    if (data->SisanSyuruiPtr == nullptr) return;
    // DataCase runs before DataKubun and throws on inconsistent depreciation settings. A bad
    // record therefore stops the run even when its code would not be computed.
    const int c = DataCase(data);
    const int k = DataKubun(data);
    if (!IsCalculatedDataKubun(k)) return;

    CalcSyutokukakaku(data);
    data->SyutokuKisyuChoubokakaku = 0;
    const int syutoku = data->SyutokuNengappi.YMD;
    // The opening book value counts only for an asset acquired within the period whose value was
    // entered; otherwise it stays at 0.
    if (Start() <= syutoku && syutoku <= End() && data->KisyuchoubokakakuInputKubun == 1) {
      data->SyutokuKisyuChoubokakaku = data->Kisyuchoubokakaku;
    }

    CalcChouseiMaeShoukyakugaku(data, c);
    CalcChouseiMaeShoukyakugakuAsyuku(data, c);
    CalcShoukyakuHosyougaku(data, c);
    CalcShoukyakuHosyougakuAsyuku(data, c);
    CalcKaiteiSyutokukakaku(data, c);
    CalcKaiteiSyutokukakakuAsyuku(data, c);
    CalcSashihikikagaku5Per(data, c);
    CalcSashihikikagaku5PerAsyuku(data, c);
    CalcKanouGendogaku(data, c);
    CalcKanouGendogakuAsyuku(data, c);
    CalcZanzon(data, c);
    CalcZanzonAsyuku(data, c);

    CalcShoukyakuritu(data);
    CalcShoukyakurituAsyuku(data);
    CalcShoukyakuTukisuu(data, c);
    CalcKeisanKisogaku(data, c);
    CalcKeisanKisogakuAsyuku(data, c);
    CalcSansyutuShoukyakugaku(data, c);
    CalcZouka(data, c);
    CalcFutuuShoukyakuGendogaku(data);
    CalcTokubetuShoukyakugaku(data, c);
    CalcWarimasiShoukyakugaku(data, c);

    // Summed after both its parts are set and before CalcShoukyakuGendogaku.
    data->TokubetuZoukaGaku = data->TokubetuShoukyakugaku + data->ZoukaShoukyakugaku;

    CalcShoukyakuGendogaku(data, c);
    CalcJigyouSenyouWariai(data);
    CalcToukiShoukyakugaku(data, c);
    CalcKafusoku(data, c);
    CalcKimatuChouboKagaku(data, c);
    CalcHyoukasonRuikei(data);
    CalcToukiZoukaGaku(data, c);
    CalcToukiGenshouGaku(data, c);
    CalcShoukyakuRuikeiGaku(data, c);
    CalcKeihiSannyuugaku(data, c);
    CalcKeihiAnbun(data);
    CalcSyutokukakakuSinkoku(data);

    const std::string tiiki = data->TiikiNaibuCode;
    CalcHyoukagaku(data, tiiki);
    CalcHyoukagakuZenki(data, tiiki);
    CalcChouboKagaku(data, tiiki);
    CalcChouboKagakuZenki(data, tiiki);

    // The totals with the impairment losses.
    data->GensonSonsituRuikei = 0;
    data->ToukiShoukyakuGensonGaku = data->ToukiShoukyakugaku;
    data->ShoukyakuRuikeiGensonGaku = data->ShoukyakuRuikeiGaku;
    data->GensonZanzonKagaku = data->GensonKZanzonSaiyou;
    // This period's loss and residual value apply only when IsToukiGenson holds. The cumulative
    // earlier losses are added in either case.
    if (IsToukiGenson(data)) {
      data->GensonSonsituRuikei = data->GensonTSonsitu;
      data->ToukiShoukyakuGensonGaku += data->GensonTSonsitu;
      data->ShoukyakuRuikeiGensonGaku += data->GensonTSonsitu;
      data->GensonZanzonKagaku = data->GensonTZanzonSaiyou;
    }
    data->ShoukyakuRuikeiGensonGaku += data->GensonKSonsituRui;
    data->GensonSonsituRuikei += data->GensonKSonsituRui;
  });
}

int CSisanCalc::DataCase(const SisanData* data) const {
  return Traced("DataCase()", [&] {
    // Shoukyakukubun 2 gives case 4 before any asset-kind check; every other unexpected value
    // below throws.
    if (data->Shoukyakukubun == 2) return 4;
    if (data->Shoukyakukubun != 1) Throw("償却区分の設定が不正です。");
    if (data->SisanSyuruiPtr == nullptr) Throw("資産種類の設定がされていません。");
    const int bunrui = data->SisanSyuruiPtr->BunriuKubun;
    const int houhou = data->ShoukyakuHouhou;
    if (bunrui < 1 || bunrui > 4) Throw("資産分類区分の設定が不正です。");
    if (bunrui == 3) Throw("[投資等]-[有形固定資産]が設定されています。");
    // Class 2 accepts only methods 2, 5 and 6.
    if (bunrui == 2) {
      switch (houhou) {
        case 2:
          return 5;
        case 6:
          return 10;
        case 5:
          return 3;
        default:
          Throw("[無形固定資産]で不正な償却方法が設定されています。");
      }
    }
    // Class 4 with method 6 gives 10 before the immediate flag is read. Otherwise classes 1 and 4
    // share one method map, with the immediate flag taking precedence as 8.
    if (bunrui == 4 && houhou == 6) return 10;
    if (data->SokujishoukyakuKubun == 1) return 8;
    switch (houhou) {
      case 1:
        return 1;
      case 2:
        return 2;
      case 3:
        return 6;
      case 4:
        return 7;
      case 5:
        return 3;
      case 6:
        return 9;
      default:
        Throw("償却方法のデータ区分が不正です。");
    }
  });
}

// Gives 0 for an unusable or pre-establishment acquisition, 3 after the calculation date, 2 from
// the period start and 1 before it.
int CSisanCalc::GetDataKubunSyutoku(SisanData* data) {
  return Traced("GetDataKubunSyutoku()", [&] {
    if (CheckYMDSyutoku(data) != 0) return 0;
    const int syutoku = data->SyutokuNengappi.YMD;
    if (syutoku > KeisanSiteibi) return 3;
    if (syutoku >= Start()) return 2;
    return 1;
  });
}

int CSisanCalc::GetDataKubunYuusi(SisanData* data) {
  return Traced("GetDataKubunYuusi()", [&] {
    // Gives 5 when no in-place retirement counts and 4 when the record is ruled out. 6 and 7 mean
    // a retirement before the period or within it up to the calculation date, and 8 and 9 the same
    // with a disposal by the calculation date.
    if (data->YuushiUmn == 0) return 5;
    if (CheckYMDYuusiJyokyaku(data) != 0) return 4;
    const int yuushi = data->YuushiJyokyaku.YMD;
    // A disposal after the calculation date is treated as none, one before the period start rules
    // the record out, and one by the calculation date paired with a later retirement throws.
    if (data->YuushiShobunUmn != 0) {
      if (CheckYMDYuusiShobun(data) != 0) return 4;
      const int shobun = data->YuushiShobun.YMD;
      if (shobun < Start()) return 4;
      if (shobun <= KeisanSiteibi) {
        if (yuushi < Start()) return 8;
        if (yuushi <= KeisanSiteibi) return 9;
        Throw(kLogicError);
      }
    }
    if (yuushi < Start()) return 6;
    if (yuushi <= KeisanSiteibi) return 7;
    return 5;
  });
}

int CSisanCalc::GetDataKubunJyokyaku(SisanData* data) {
  return Traced("GetDataKubunJyokyaku()", [&] {
    // Gives 11 for no retirement to count and 12 for one in an earlier period whatever its date.
    // 10 rules the record out, and 13 or 14 follow the calculation method.
    if (data->JyokyakuKubun == 0) return 11;
    if (data->ZenkiJyokyakuKubun == 1) return 12;
    if (CheckYMDJyokyaku(data) != 0) return 10;
    const int jyokyaku = data->JyokyakuNengappi.YMD;
    if (jyokyaku < Start()) return 10;
    // Past the calculation date, a retirement still within the period counts as none. When the
    // calculation date lies past the period end, a retirement between the two gives 10.
    if (jyokyaku > KeisanSiteibi) return jyokyaku <= End() ? 11 : 10;
    if (jyokyaku > End()) return 10;
    switch (data->JyokyakuKeisanhouhou) {
      case 1:
        return 13;
      case 2:
        return 14;
      case 0:
        // A method of 0 is rewritten to 2 on the record.
        data->JyokyakuKeisanhouhou = 2;
        return 14;
      default:
        Throw("除却方法の区分が不正です。");
    }
  });
}

int CSisanCalc::DataKubun(SisanData* data) {
  return Traced("DataKubun()", [&] {
    // Every part runs, so that each part's checks and rewrites happen whatever the others say.
    const int s = GetDataKubunSyutoku(data);
    const int y = GetDataKubunYuusi(data);
    const int j = GetDataKubunJyokyaku(data);

    bool none = false;
    int timing = 0;
    switch (s) {
      case 0:
      case 3:
        none = true;
        break;
      case 1:
        timing = 20000;
        break;
      case 2:
        timing = 10000;
        break;
      default:
        Throw(kLogicError);
    }
    int yuushi = 0;
    switch (y) {
      case 4:
        none = true;
        break;
      case 5:
        break;
      case 6:
        yuushi = 2000;
        break;
      case 7:
      case 9:
        if (data->YuushiKeisanhouhou != 1 && data->YuushiKeisanhouhou != 2) {
          // A method other than 1 or 2 is set to 1 on the record before it enters the code.
          data->YuushiKeisanhouhou = 1;
        }
        yuushi = (y == 7 ? 1010 : 1110) + data->YuushiKeisanhouhou;
        break;
      case 8:
        yuushi = 2100;
        break;
      default:
        Throw(kLogicError);
    }
    int jyokyaku = 0;
    switch (j) {
      case 10:
        none = true;
        break;
      case 11:
        break;
      case 12:
        jyokyaku = 20;
        break;
      case 13:
        jyokyaku = 11;
        break;
      case 14:
        jyokyaku = 12;
        break;
      default:
        Throw(kLogicError);
    }
    if (none) return 0;
    // An asset acquired before the period (20000), retired in place within it by method 1 (1011)
    // and not otherwise retired (0) gives 21011. One acquired within the period but retired in an
    // earlier one gives 10020, which becomes 0.
    const int code = timing + yuushi + jyokyaku;
    return code == 10020 ? 0 : code;
  });
}

int CSisanCalc::GetJyokyakuKubun(SisanData* data) {
  return Traced("GetJyokyakuKubun()", [&] {
    // With no retirement, only an in-place retirement gives a kind: its date is adjusted in place
    // (an unusable date throws), giving 4 before the period start or 5 from it. A retirement gives
    // 1 for an earlier period, else 2 or 3 by method, with 0 rewritten to 2.
    if (data->JyokyakuKubun != 1) {
      if (data->YuushiUmn != 1) return 0;
      WarekiYMD& yuushi = data->YuushiJyokyaku;
      const int check = m_YMDCalc.GetYMDCheck(&yuushi);
      if (check == 1 || check == 99) Throw("有姿除却年月日が不正です。");
      yuushi.YMD = m_YMDCalc.AjustYMD(&yuushi);
      return yuushi.YMD < Start() ? 4 : 5;
    }
    if (data->ZenkiJyokyakuKubun == 1) return 1;
    switch (data->JyokyakuKeisanhouhou) {
      case 1:
        return 2;
      case 2:
        return 3;
      case 0:
        data->JyokyakuKeisanhouhou = 2;
        return 3;
      default:
        Throw("除却方法が不正です。");
    }
  });
}

void CSisanCalc::ThrowBadCase() const { Throw("データ分類の取得に失敗しました。"); }
