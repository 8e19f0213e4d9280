#pragma once
#include <cstddef>
#include <string>

#include "data/codes/CodeRecord.h"
#include "data/era/WarekiYMD.h"

struct CodeMasterData;
struct SisanSyuruiData;
struct TiikiData;

// One fixed asset of the loaded client: what the data store keeps of it (table JvSisan), the
// links to the records of the other tables of the same data set, and the figures the asset
// calculator computes into it. The calculated fields are never stored; they are 0 after a
// read until the calculator has run. The schedules copy the record whole.
//
// Conventions:
// - A field whose name is a JvSisan column holds that column. A date is the four byte columns
//   named after it (…Gengou, …YY, …MM, …DD) in era, year, month and day; the read leaves its
//   yyyymmdd 0 and the calculator fills it.
// - Texts are cut to their store width (the width given beside them) when they are filled.
// - Hand-entered values come as triples: a flag ending in InputKubun (or Kubun / Flag), the
//   calculated value, and the value entered; the calculator takes the entered value when the
//   flag is 1. Calculated fields carry the calculator's names; where the data side knows one
//   by another name (the …Keisan of a triple, for instance), the comment gives it after "aka".
// - Links point into the other tables and are not owned. Beside each link its record's
//   external code (…Code, for display) and internal code (…NaibuCode, what the store keeps):
//   both "" when the link is null. SisanNaibuCode is the record head's NaibuCode; DataCounter
//   and Q7DataKey exist only in the store.
struct SisanData {
  int SakujyoFlag = 0;          // 1: left out when the table is written
  std::string SisanCode;        // 8; trailing blanks removed
  std::string SisanBukatuCode;  // 2; trailing blanks removed
  std::string HonsitenCode;     // 8: the office
  CodeMasterData* HonsitenPtr = nullptr;
  std::string HonsitenNaibuCode;
  std::string BumonCode;  // 5: the department
  CodeMasterData* BumonPtr = nullptr;
  std::string BumonNaibuCode;
  int SihontekiSisyutuKubun = 0;
  SisanSyuruiData* SisanSyuruiPtr = nullptr;  // the asset kind; never null after a read
  std::string SisanSyuruiNaibuCode;
  std::string SisanMeishou;   // 32
  std::string Kouzou;         // 16
  std::string Saimoku;        // 16
  WarekiYMD SyutokuNengappi;  // acquisition date
  int CyutoKeisanKubun = 0;
  int Shoukyakukubun = 0;  // 1 depreciable, 2 not depreciated
  int SokujishoukyakuKubun = 0;
  double SokujishoukyakuGaku = 0;
  std::string Suuryou;      // 9
  std::string Tanni;        // 5
  int ShoukyakuHouhou = 0;  // method 1..6
  int ShoukyakuHouhouHenkouKubun = 0;
  int ShoukyakuHouhouBunrui = 0;  // set by the schedules on their copies
  int TaiyouNennsuu = 0;
  int TaiyouNennsuuCihouzei = 0;
  int KeisanTaiyouNennsuu = 0;  // calculated, aka TekiyouNennsuu
  int Shoukyakuritu = 0;        // calculated, per thousand
  double HouhouhenkouKisyuboka = 0;
  double HouhouhenkouKisyuboka_Asyuku = 0;
  int ShoukyakurituAsyuku = 0;  // calculated, aka Shoukyakuritu_Asyuku
  int TaiyouNennsuuHenkouKubun = 0;
  int HoshougakuUnderKubun = 0;
  int HoshougakuUnderKubun_Asyuku = 0;
  int KeikasotiKubun = 0;
  int Keikasoti = 0;
  int AssyukuKeiriKubun = 0;  // compression entry 0..3
  double AssyukuKichougaku = 0;
  double AssyukuKisyuhikiatekiZandaka = 0;
  double AssyukuTorikuzushigaku = 0;
  double AssyukuKimatuZandaka = 0;     // calculated
  double AssyukuMaeSyutokukakaku = 0;  // calculated, aka Syutokukakaku
  double ChouboSyutokukakaku = 0;      // calculated
  double KaiteiSyutokugaku = 0;
  int ZanzonInputKubun = 0;
  double ZanzonKakaku = 0;  // calculated, aka ZanzonKeisan
  double ZanzonInputKingaku = 0;
  int ZanzonInputKubun_Asyuku = 0;
  double ZanzonKakakuAsyuku = 0;  // calculated, aka ZanzonKeisan_Asyuku
  double ZanzonInputKingaku_Asyuku = 0;
  int ZanzonInputRitu = 0;
  int ShoukyakukanouInputKubun = 0;
  double ShoukyakuKanouGendogaku = 0;  // calculated, aka ShoukyakukanouKeisan
  double ShoukyakukanouInputKingaku = 0;
  int ShoukyakukanouInputKubun_Asyuku = 0;
  double ShoukyakuKanouGendogakuAsyuku = 0;  // calculated, aka ShoukyakukanouKeisan_Asyuku
  double ShoukyakukanouInputKingaku_Asyuku = 0;
  int ShoukyakukanouInputRitu = 0;
  int ShoukyakuTukisuuInputKubun = 0;
  int ShoukyakuTukisuuInput = 0;
  int ShoukyakuTukisuu = 0;  // calculated, aka ShoukyakuTukisuuKeisan
  double KisyuShoukyakuKafusoku = 0;
  // Calculated excess and shortfall, in this order.
  double YokukiShoukyakuKafusoku = 0;  // aka YokukiKurikosigaku
  double KisyuShoukyakuChouka = 0;     // aka ZenkiKurikosiChoukagaku
  double KisyuShoukyakuFusoku = 0;     // aka ZenkiKurikosiFusokugaku
  double ToukiShoukyakuFusoku = 0;     // aka ToukiFusokugaku
  double ToukiShoukyakuChouka = 0;     // aka ToukiChoukagaku
  double ToukiNinyougaku = 0;          // aka FusokuNinyougaku
  double TorikuzusiNinyougaku = 0;     // aka TorikuzushiNinyougaku
  double FusokuKurikosiTaishou = 0;    // aka TokubetuFusokuGaku
  double FusokuKirisute = 0;           // aka TokubetuFusokuKurikosigaku
  int KisyuchoubokakakuInputKubun = 0;
  double SyutokuKisyuChoubokakaku = 0;  // calculated, aka KisyuchoubokakakuKeisan
  double Kisyuchoubokakaku = 0;
  double KeisanKisogaku = 0;            // calculated
  double KeisanKisogakuAsyuku = 0;      // calculated, aka KeisanKisogaku_Asyuku
  double KeisanKisogakuBibo = 0;        // calculated, aka KeisanKisogakuGoukei
  double SansyutuShoukyakugaku = 0;     // calculated
  double SansyutuShoukyakugakuMae = 0;  // calculated, aka SansyutuShoukyakugakuMoto
  double FutuuShoukyakuGendogaku = 0;   // calculated, aka SansyutuZoukaGoukei
  int NinniShoukyakuInputKubun = 0;
  double NinniShoukyakuInput = 0;
  double ShoukyakuGendogaku = 0;  // calculated
  int ShoukyakuJishiritu = 0;
  std::string JigyouSenyouWariaiBunsi;  // 9
  std::string JigyouSenyouWariaiBunbo;  // 9
  double JigyouSenyouWariai = 0;        // calculated
  std::string JigyouSenyouWariaiMoji;   // 7, calculated
  double KeihiSannyuugaku = 0;          // calculated
  int ToukishoukyakugakuInputKubun = 0;
  double ToukiShoukyakugaku = 0;       // calculated, aka ToukishoukyakugakuKeisan
  double ToukiShoukyakuGendogaku = 0;  // calculated
  double ToukishoukyakugakuInput = 0;
  double ToukiZoukaGaku = 0;       // calculated
  double ToukiGenshouGaku = 0;     // calculated
  double KimatuChouboKagaku = 0;   // calculated
  double ShoukyakuRuikeiGaku = 0;  // calculated
  std::string Memo1;               // 20
  std::string Memo2;               // 20
  int TeirituKintougakuKubun = 0;
  double KaiteiSyutokukakaku = 0;  // calculated, aka TeirituKintougakuKeisan
  double TeirituKintougakuInput = 0;
  int TeirituKintougakuKubun_Asyuku = 0;
  double KaiteiSyutokukakakuAsyuku = 0;  // calculated, aka TeirituKintougakuKeisan_Asyuku
  double TeirituKintougakuInput_Asyuku = 0;
  double ChouseiMaeShoukyakugaku = 0;        // calculated, aka ChouseimaeShoukyakugaku
  double ChouseiMaeShoukyakugakuAsyuku = 0;  // calculated, aka ChouseimaeShoukyakugaku_Asyuku
  double ShoukyakuHosyougaku = 0;            // calculated, aka ShoukyakuHoshougaku
  double ShoukyakuHosyougakuAsyuku = 0;      // calculated, aka ShoukyakuHoshougaku_Asyuku
  double Sashihikikagaku5Per = 0;            // calculated
  double Sashihikikagaku5PerAsyuku = 0;      // calculated, aka Sashihikikagaku5Per_Asyuku
  int ZanzonBokaInputKubun = 0;
  double Bibokagaku = 0;  // calculated, aka ZanzonBokaKeisan
  double ZanzonBoka = 0;
  // Increased depreciation: the calculator clears these five together.
  int ZoukaJissiKubun = 0;
  int ZoukaWriai = 0;
  int ZoukaInputKubun = 0;
  double ZoukaShoukyakugaku = 0;  // calculated, aka ZoukaKeisan
  double ZoukaInput = 0;
  // Special depreciation: the calculator clears TokubetuJissiKubun to TokubetuKeiriKubun.
  int TokubetuJissiKubun = 0;
  int TokubetuKubun = 0;
  std::string TokubetuTekiyouJyou;  // 10
  std::string TokubetuTekiyouKou;   // 10
  int TokubetuWariai = 0;
  int TokubetuInputKubun = 0;
  double TokubetuShoukyakugaku = 0;  // calculated, aka TokubetuKeisan
  double TokubetuInput = 0;
  int TokubetuKeiriKubun = 0;
  double TokubetuZoukaGaku = 0;  // calculated, aka TokubetuZoukaGoukei
  // Retirement.
  int JyokyakuKubun = 0;
  int ZenkiJyokyakuKubun = 0;
  WarekiYMD JyokyakuNengappi;
  int JyokyakuKeisanhouhou = 0;
  int JyokyakuSyurui = 0;
  double JyobaikyakuKakaku = 0;
  double HyoukasonTouki = 0;
  double HyoukasonZenkiRuikei = 0;
  double HyoukasonRuikei = 0;  // calculated
  // Expense allocation: number texts (9 each) and the calculated shares.
  std::string HanbaikanrihiBunsi;
  std::string HanbaikanrihiBunbo;
  double HanbaikanrihiGaku = 0;
  std::string SeizougenkaBunsi;
  std::string SeizougenkaBunbo;
  double SeizouKeihiGaku = 0;  // aka SeizougenkaGaku
  std::string EigyougaihiyouBunsi;
  std::string EigyougaihiyouBunbo;
  double EigyougaihiyouGaku = 0;
  // Retirement in place.
  int YuushiUmn = 0;
  WarekiYMD YuushiJyokyaku;
  double YuushiShobunkagaku = 0;
  int YuushiShobunUmn = 0;
  WarekiYMD YuushiShobun;
  int YuushiKeisanhouhou = 0;
  // Fixed-asset tax declaration.
  int ShoukyakuSisanSyurui = 0;
  double SinkokuSyutokukakaku = 0;  // calculated, aka SyutokukakakuSinkoku
  double ShoukyakuSyutokugaku = 0;
  int ShoukyakuSyutokugakuInput = 0;
  std::string SinkokushoTekiyou1;  // 20
  std::string SinkokushoTekiyou2;  // 20
  std::string SinkokushoTekiyou3;  // 20
  std::string SinkokushoTekiyou4;  // 20
  int ZenChouboInputKubun = 0;
  double ZenChouboKagaku = 0;  // calculated, aka ZenChouboKeisan
  double ZenChouboInputKingaku = 0;
  int ZenHyoukaInputKubun = 0;
  double ZenHyoukagaku = 0;  // calculated, aka ZenHyoukaKeisan
  double ZenHyoukaInputKingaku = 0;
  int ToukiChouboInputKubun = 0;
  double ToukiChouboKagaku = 0;  // calculated, aka ToukiChouboKeisan
  double ToukiChouboInputKingaku = 0;
  int ToukiHyoukaInputKubun = 0;
  double ToukiHyoukagaku = 0;  // calculated, aka ToukiHyoukaKeisan
  double ToukiHyoukaInputKingaku = 0;
  int KazeiHyoujyunBunsi = 0;
  int KazeiHyoujyunBunbo = 0;
  int KazeiHyoujyunNashiFlag = 0;  // 1: both stored as -1 (the two fields then hold 0)
  int TokureiTekiyouSyuryouNen = 0;
  int IdouUmu = 0;        // 1: moved from the previous region
  std::string TiikiCode;  // 5: the declaration region
  TiikiData* TiikiPtr = nullptr;
  std::string TiikiNaibuCode;
  std::string TiikiCodeZenkai;  // 5: the previous region
  TiikiData* TiikiPtrZenkai = nullptr;
  std::string TiikiNaibuCodeZenkai;
  int Zoukajiyuu = 0;        // 0 is read and written as 1
  int Genshoujiyuu = 0;      // 0 is read and written as 1
  int Genshoukubun = 0;      // 0 is read and written as 1
  int SikokuZanzonritu = 0;  // calculated, aka HyoukaRitu
  int ShoukyakuSisanCodeInput = 0;
  std::string ShoukyakuSisanCode;  // 27
  // Impairment of this period (T).
  int GensonToukiFlag = 0;
  int GensonThouhou = 0;  // read only when GensonToukiFlag is 1
  WarekiYMD GensonTNengappi;
  int GensonTMaechouboFlag = 0;
  double GensonTMaechouboSaiyou = 0;  // calculated, aka GensonTMaechouboKeisan
  double GensonTMaechoubo = 0;
  double GensonTSonsitu = 0;
  double GensonTAtochoubo = 0;     // calculated
  double GensonSonsituGoukei = 0;  // calculated: losses of T and K (not the total below)
  int GensonTTaiyouFlag = 0;
  int GensonTTaiyouSaiyou = 0;  // calculated, aka GensonTTaiyouKeisan
  int GensonTTaiyou = 0;
  int GensonMaeShoukyakuritu = 0;  // calculated, aka GensonTShoukyakuritu
  int GensonTShoukyakuFlag = 0;
  int GensonTShoukyakuSaiyou = 0;  // calculated, aka GensonTShoukyakuKeisan
  int GensonTShoukyaku = 0;
  int GensonTZanzonFlag = 0;
  double GensonTZanzonSaiyou = 0;  // calculated, aka GensonTZanzonKeisan
  double GensonTZanzon = 0;
  int GensonTMaeTukisuu = 0;                  // calculated
  int GensonTAtoTukisuu = 0;                  // calculated
  double GensonToukiShoukyakugaku = 0;        // calculated
  double GensonTMaeShoukyakugaku = 0;         // calculated, aka FutuuuShoukyakugaku2172
  double GensonTMaeKikanGaku = 0;             // calculated, aka FutuuuShoukyakugaku2172A
  double GensonTMaeTukiwariGaku = 0;          // calculated, aka FutuuuShoukyakugaku2172B
  double GensonTAtoShoukyakugaku = 0;         // calculated, aka FutuuuShoukyakugaku2174
  double GensonTAtoKikanGaku = 0;             // calculated, aka FutuuuShoukyakugaku2174A
  double GensonTAtoTukiwariGaku = 0;          // calculated, aka FutuuuShoukyakugaku2174B
  double GensonTKMaeShoukyakugaku = 0;        // calculated, aka FutuuuShoukyakugaku2176
  double GensonTKMaeKikanGaku = 0;            // calculated, aka FutuuuShoukyakugaku2176A
  double GensonTKMaeTukiwariGaku = 0;         // calculated, aka FutuuuShoukyakugaku2176B
  double GensonKShoukyakugaku = 0;            // calculated, aka FutuuuShoukyakugaku2173
  double GensonTChouseiMaeShoukyakugaku = 0;  // calculated
  double GensonTShoukyakuHosyougaku = 0;      // calculated
  // Impairment of an earlier period (K).
  int GensonKanendoFlag = 0;
  int GensonKhouhou = 0;  // read only when GensonKanendoFlag is 1
  WarekiYMD GensonKNengappi;
  double GensonKAtochoubo = 0;
  double GensonKSonsituRui = 0;
  int GensonKTaiyou = 0;
  int GensonKShoukyakuFlag = 0;
  int GensonKShoukyakuSaiyou = 0;  // calculated, aka GensonKShoukyakuKeisan
  int GensonKShoukyaku = 0;
  int GensonKZanzonFlag = 0;
  double GensonKZanzonSaiyou = 0;  // calculated, aka GensonKZanzonKeisan
  double GensonKZanzon = 0;
  double GensonKKaitei = 0;
  int GensonKKisoFlag = 0;
  double GensonKKisoSaiyou = 0;  // calculated, aka GensonKKisoKeisan
  double GensonKKiso = 0;
  double GensonKChouseiMaeShoukyakugaku = 0;  // calculated
  double GensonKShoukyakuHosyougaku = 0;      // calculated
  int GensonKeikasotiKubun = 0;
  int GensonKeikasoti = 0;
  int GensonTaiyouNennsuuHenkouKubun = 0;
  int GensonHoshougakuUnderKubun = 0;
  double GensonKisyubokaKeisan = 0;   // stored, not calculated
  int GensonTaiyouNennsuuKeisan = 0;  // stored, not calculated
  std::string GensonGroupCode;        // 5: the impairment group
  CodeMasterData* GensonGroupPtr = nullptr;
  std::string GensonGroupNaibuCode;
  // Calculated totals with the impairment losses.
  double GensonSonsituRuikei = 0;        // all losses; the data side's GensonSonsituGoukei
  double GensonZanzonKagaku = 0;         // aka GensonZanzonGoukei
  double ToukiShoukyakuGensonGaku = 0;   // aka ToukiShoukyakuGensonGoukei
  double ShoukyakuRuikeiGensonGaku = 0;  // aka ShoukyakuRuikeiGensonGoukei
};

// A row of the fixed-asset table: the record head (Code is SisanCode followed by the
// two-digit sub-number; NaibuCode is SisanNaibuCode; Name is set only by Insert), then the
// asset.
struct SisanRecord : CodeRecord {
  SisanData Data;

  // A register holds its records by the hundred thousand: they come from blocks of a pool
  // (see BlockPool) instead of one allocation each.
  static void* operator new(size_t size);
  static void operator delete(void* record, size_t size);
};
