#pragma once
#include <string>

#include "data/client/KanyosakiPrintInfo.h"
#include "data/era/WarekiYMD.h"

// The settings of the one client whose data set is loaded: the client's row of JvKanyosaki,
// the six print-settings rows, and the client information the data manager keeps, which the
// load copies in after the read. Fields without a note are the column of the same name
// (ints from byte columns, era dates from date columns). Texts are UTF-8, cut to their
// widths in CP932 bytes.
struct KanyosakiData {
  static constexpr int kDaiChouhyoumei = 60;  // width of a ledger title

  // From the client information.
  std::string KomonsakiCode;
  std::string KomonsakiName;  // at most 52 bytes
  std::string KomonsakiNameFurigana;
  WarekiYMD JigyonendoFrom;  // first day of the business year
  WarekiYMD JigyonendoTo;    // last day of the business year
  long HojinKojinKubun = 0;  // 1 corporation, 2 individual

  WarekiYMD CyuukannYMD;    // last day of the interim period, read or derived
  int CyukanCalcKubun = 0;  // interim method: 1 the rate is changed, 2 apportioned by months
  WarekiYMD SeturituYMD;    // date of establishment

  // From the client information.
  std::string KojinBangou;  // the individual number: never logged or shown in clear
  std::string HoujinBangou;
  std::string MailAddress;
  std::string PdfPassword;  // a secret: never logged or shown
  std::string Yago;
  std::string YagoFurigana;

  // Code lengths of the tables.
  int SisanSyuruiLength = 0;
  int SisanLength = 0;  // fixed and small-amount assets
  int IkkatuSisanLength = 0;
  int HonsitenLength = 0;
  int BumonLength = 0;
  int GensonGroupLength = 0;
  int TiikiLength = 0;

  int HasuuSyoukyaku = 0;  // rounding of depreciation amounts: 1, 2 or 3
  int HasuuZanzon = 0;     // rounding of residual values
  int SisanListNarabijyun = 0;
  int SisanListCodeBunrui = 0;

  // Ledger print settings of the source product.
  int DaiChouhyouSyurui = 0;
  WarekiYMD DaiKeisanSiteibiYMD;
  int DaiSyuukeiKubun1 = 0;
  int DaiSyuukeiUmu1 = 0;
  int DaiKaipage1 = 0;
  int DaiSyuukeiKubun2 = 0;
  int DaiSyuukeiUmu2 = 0;
  int DaiKaipage2 = 0;
  int DaiSyuukeiKubun3 = 0;
  int DaiSyuukeiUmu3 = 0;
  int DaiKaipage3 = 0;
  int DaiSyuturyokujyun = 0;
  int DaiSyutuYmdSort = 0;
  int DaiSisanBunruiSyukei = 0;
  int DaiHishoukyakuKubun = 0;
  int DaiPRChoiceSisansyurui = 0;
  int DaiPRChoiceHonsiten = 0;
  int DaiPRChoiceBumon = 0;
  int DaiSyukeiJyokyakuKubun = 0;
  std::string DaiChouhyoumei1;  // ledger titles, kDaiChouhyoumei bytes each
  std::string DaiChouhyoumei2;
  std::string DaiChouhyoumei3;
  std::string DaiChouhyoumei4;
  std::string DaiChouhyoumei5;
  std::string DaiChouhyoumei6;
  std::string DaiChouhyoumei7;
  std::string DaiChouhyoumei8;
  int DaiCalcKessannKubun = 0;
  int DaiPRKafusokuKubun = 0;
  int DaiPRKubun1 = 0;

  // Schedule print settings of the source product.
  WarekiYMD BepKeisanSiteibi;
  int BepMeishouJyoudan = 0;
  int BepMeishouGedan = 0;
  int BepSyuukeiKubun1 = 0;
  int BepSyuukeiUmu1 = 0;
  int BepKaipage1 = 0;
  int BepSyuukeiKubun2 = 0;
  int BepSyuukeiUmu2 = 0;
  int BepKaipage2 = 0;
  int BepSyuukeiKubun3 = 0;
  int BepSyuukeiUmu3 = 0;
  int BepKaipage3 = 0;
  int BepPRChoiceSisansyurui = 0;
  int BepPRIkkatuShoukyaku = 0;
  int BepSyuturyokujyun = 0;
  int BepSyutuYmdSort = 0;
  int BepSyukeiJyokyakuKubun = 0;
  int BepPRShougakuKubun = 0;

  int ShoukyakuHousiki = 0;  // which group of lump-sum yearly totals the schedules use

  // Lump-sum print settings of the source product.
  WarekiYMD IkkatuKeisanSiteibi;
  int IkkatuSyuukeiKubun1 = 0;
  int IkkatuSyuukeiUmu1 = 0;
  int IkkatuKaipage1 = 0;
  int IkkatuSyuukeiKubun2 = 0;
  int IkkatuSyuukeiUmu2 = 0;
  int IkkatuKaipage2 = 0;
  int IkkatuSyuukeiKubun3 = 0;
  int IkkatuSyuukeiUmu3 = 0;
  int IkkatuKaipage3 = 0;
  int IkkatuSyuturyokujyun = 0;
  int IkkatuSyutuYmdSort = 0;
  int IkkatuSonkinPRUmu = 0;
  int IkkatuSougouPRUmu = 0;
  int IkkatuPRChoiceHonsiten = 0;
  int IkkatuPRChoiceBumon = 0;

  // The six print-settings tables; a table without the client's row leaves its section zero.
  ShougakuInfoData ShougakuInfo;
  GetugakuInfoData GetugakuInfo;
  ShoukyakuYoteiInfoData ShoukyakuYoteiInfo;
  KicyuSyutokuInfoData KicyuSyutokuInfo;
  KicyuJyokyakukuInfoData KicyuJyokyakukuInfo;
  GensonInfoData GensonInfo;

  // Input settings of the source product.
  int SisanCodeAutoInput = 0;
  int UseBunkatuCode = 0;
  int UseKouzou = 0;
  int UseSaimoku = 0;
  int UseTanni = 0;

  int IkkatuAutoCalc = 0;  // automatic calculation of the lump-sum totals
  int ShokyakuSisanCalcH19 = 0;
  int SyokitiTeiritu250 = 0;
  int ZeimuDairiSheetFlag = 0;  // 1: the regions hold the old forms of the attachments
};
