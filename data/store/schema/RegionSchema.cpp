/*
 * Builds the region master table JvTiiki and the two forms of the power-of-attorney table. The
 * order of the ColumnList calls is the order in which each table's reader takes its columns, so
 * any column must be inserted exactly where the reader expects it. ZeimuShousho(bool) builds the
 * shared body of both forms. The old form returns early as JvZeimuShousho. The new form drops four
 * flags on the way and appends its extra blocks, ending as JvZeimuShoushoN. Numbered runs are
 * often called with first == last, so each numbered text can be followed by its own flag.
 */
#include <string>
#include <utility>

#include "data/store/schema/ColumnList.h"
#include "data/store/schema/SchemaParts.h"

namespace {

// These widths are in bytes. Internal codes take eight digits, and region codes take at most five
// characters.
constexpr int kNaibuCodeWidth = 8;
constexpr int kRegionCodeWidth = 5;

TableDef Tiiki() {
  ColumnList c;
  // In JvTiiki, TiikiNaibuCode follows Counter. The power-of-attorney tables put it between Key
  // and Counter.
  c.Key()
      .Counter()
      .Texts({"TiikiNaibuCode"}, kNaibuCodeWidth)
      .Texts({"Code"}, kRegionCodeWidth)
      .Texts({"Name"})
      .ByteRun({"PRFlag#"}, 1, 11)
      .Bytes({"KazeiSinkokuNendo", "KazeiChouboHyouka", "KazeiKetteikagaku",
              "KazeiKazeihyoujyungaku", "KazeiGoukeiKirisute", "KazeiGoukeiZero"})
      .Texts({"SyoyuusyaCode"})
      .Bytes({"MeisaiGengouHyouji", "MeisaiZanzonrituHyouji", "MeisaiSinkokuNendo",
              "MeisaiSisanCode", "MeisaiSisanName", "MeisaiMeishouKubun", "MeisaiSuuryou",
              "MeisaiSuuryouKubun", "MeisaiKagaku", "MeisaiKazeiRitu", "MeisaiKazeiGaku",
              "MeisaiTekiyou"});
  // The header texts of the declaration; the dates are byte columns.
  c.EraDate("Teisyutu")
      .Texts({"XoENEA_Atesaki", "XoENEA_Yuubin1", "XoENEA_Yuubin2", "XoENEA_AddressFuri1",
              "XoENEA_Address1", "XoENEA_AddressFuri2", "XoENEA_Address2"})
      .TextRun({"XoENEA_SyoyuuTel#"}, 1, 3)
      .Texts({"XoENEA_SimeiFuri1", "XoENEA_Simei1", "XoENEA_SimeiFuri2", "XoENEA_Simei2",
              "XoENEA_YagouFuri", "XoENEA_Yagou", "JigyouSyumoku", "SihontouKingaku"})
      .EraDate("Jigyoukaisi")
      .TextRun({"XoENEA_SinkokuKakari#"}, 1, 2)
      .TextRun({"XoENEA_KakariTel#"}, 1, 3)
      .TextRun({"XoENEA_ZeirisiName#"}, 1, 2)
      .TextRun({"XoENEA_ZeirisiTel#"}, 1, 3)
      .Bytes({"TansyukuUmu", "ZoukaUmu", "HikazeiUmu", "KazeihyoujunnUmu", "TokubetuUmu",
              "ZeimuUmu", "AoiroUmu"})
      .TextRun({"XoENEA_JigyousyoAdd#"}, 1, 3)
      .Bytes({"SyakuyouUmu"})
      .TextRun({"XoENEA_KasinusiMei#"}, 1, 2)
      .Bytes({"SyoyuuKubun"})
      .TextRun({"Bikou#"}, 1, 6)
      .Texts({"XoENEA_UserId", "XoENEA_UserIdZeirishi"})
      .Bytes({"HonKubun"})
      .TextRun({"XoENEA_HonYuubin#"}, 1, 2)
      .Texts({"XoENEA_HonAddress"})
      .TextRun({"XoENEA_HonTel#"}, 1, 3)
      .Texts({"XoENEA_DaiFuri", "XoENEA_DaiSimei"})
      .TextRun({"XoENEA_DaiYuubin#"}, 1, 2)
      .Texts({"XoENEA_DaiAddress"})
      .TextRun({"XoENEA_DaiTel#"}, 1, 3)
      .Texts({"ShichousonCode", "DaiYakusyoku"});
  return {"JvTiiki", c.Take()};
}

// Both forms of the power of attorney; the new form drops four input flags and adds the
// blocks of the newer printed form at the end.
TableDef ZeimuShousho(bool newForm) {
  ColumnList c;
  // This is the same key prefix that KeyColumns in the statement schema uses: Key, TiikiNaibuCode,
  // Counter, Code.
  c.Key()
      .Texts({"TiikiNaibuCode"}, kNaibuCodeWidth)
      .Counter()
      .Texts({"Code"}, kRegionCodeWidth)
      .Texts({"XoENEA_SeiriBangou", "TeisyutuGengou", "TeisyutuYY", "TeisyutuMM", "TeisyutuDD",
              "Zeimusyo", "XoENEA_Meishou"});
  // MeishouFlag exists only in the old form.
  if (!newForm) c.Bytes({"MeishouFlag"});
  c.Texts({"XoENEA_JimusyoMeishou", "XoENEA_JimusyoAddress"});
  if (newForm) {
    c.TextRun({"XoENEA_JimusyoTel#"}, 1, 3);
  } else {
    // In the old form each phone text is followed by its flag: XoENEA_JimusyoTel1,
    // JimusyoTel1Flag, XoENEA_JimusyoTel2, and so on. A single 1..3 run for each pattern would
    // instead put all three texts before all three flags.
    for (int n = 1; n <= 3; ++n) {
      c.TextRun({"XoENEA_JimusyoTel#"}, n, n).ByteRun({"JimusyoTel#Flag"}, n, n);
    }
  }
  // Here the Zeimu date parts are text columns, unlike the byte EraDate columns of JvTiiki.
  c.Texts({"XoENEA_JimusyoRenraku"})
      .TextRun({"XoENEA_JimusyoRenTel#"}, 1, 3)
      .Texts({"XoENEA_Zeirishikai", "XoENEA_Shibumei", "XoENEA_TourokuBangou"})
      .Bytes({"ZeimuZeirishi", "ZeimuZeirishihoujin"})
      .Texts({"ZeimuGengou", "ZeimuYY", "ZeimuMM", "ZeimuDD"})
      .Texts({"XoENEA_IraiMeishou"})
      .Bytes({"IraiMeishouFlag"})
      .Texts({"XoENEA_IraiAddress"})
      .Bytes({"IraiAddressFlag"});
  // Both forms interleave the three phone texts with their flags, as in the old Jimusyo block.
  for (int n = 1; n <= 3; ++n) c.TextRun({"XoENEA_IraiTel#"}, n, n).ByteRun({"IraiTel#Flag"}, n, n);
  // Three tax-item rows; only the first carries input flags.
  c.Texts({"Zeimoku1"}).Bytes({"Zeimoku1Flag"}).Texts({"Nendo1"}).Bytes({"Nendo1Flag"});
  // Row 1 already has Zeimoku1 and Nendo1 with their flags, so only its period and Nenbun columns
  // remain.
  c.TextRun({"JigyoFromGengou#", "JigyoFromYY#", "JigyoFromMM#", "JigyoFromDD#", "JigyoToGengou#",
             "JigyoToYY#", "JigyoToMM#", "JigyoToDD#", "Nenbun#"},
            1, 1);
  // For rows 2 and 3, all eleven patterns run for each number: Zeimoku2, Nendo2, JigyoFromGengou2
  // … Nenbun2, then Zeimoku3 and the rest of row 3.
  c.TextRun({"Zeimoku#", "Nendo#", "JigyoFromGengou#", "JigyoFromYY#", "JigyoFromMM#",
             "JigyoFromDD#", "JigyoToGengou#", "JigyoToYY#", "JigyoToMM#", "JigyoToDD#", "Nenbun#"},
            2, 3);
  c.TextRun({"Sonota#"}, 1, 6)
      .Texts({"JimuBumon", "JimuGyousyu", "JimuYobi", "JimuTabumon", "JimuKattko"});
  // The old form ends here. Every column below exists only in JvZeimuShoushoN.
  if (!newForm) return {"JvZeimuShousho", c.Take()};

  c.Bytes({"KanendoZeimudairi", "TyousaDoui", "StSinkokuZeimoku", "StNendo"});
  // Three further tax items, each with its business period; the period columns of the
  // StGensen item begin with St only.
  static constexpr std::pair<const char*, const char*> kTaxItems[] = {
      {"HjZeimoku", "Hj"}, {"SyZeimoku", "Sy"}, {"StGensenZeimoku", "St"}};
  // Each item is a byte column followed by six text period columns, with no era part. For example,
  // {"HjZeimoku", "Hj"} gives HjZeimoku, then HjJigyoFromYY … HjJigyoToDD.
  for (const auto& [item, period] : kTaxItems) {
    c.Bytes({item});
    for (const char* part :
         {"JigyoFromYY", "JigyoFromMM", "JigyoFromDD", "JigyoToYY", "JigyoToMM", "JigyoToDD"}) {
      // The composed name is interned because the std::string is temporary. The width matches the
      // default that Texts uses.
      c.Add(InternName(std::string(period) + part), ColumnType::Text, kMaxTextBytes);
    }
  }
  // Only row 1 has a Zeimokumei flag. Rows 2 to 4 give Zeimokumei#, GaitouZeimoku# and
  // NenbunOther# for each number.
  c.Texts({"Zeimokumei1"}).Bytes({"Zeimokumei1Flag", "GaitouZeimoku1"}).Texts({"NenbunOther1"});
  for (int n = 2; n <= 4; ++n) {
    c.TextRun({"Zeimokumei#"}, n, n)
        .ByteRun({"GaitouZeimoku#"}, n, n)
        .TextRun({"NenbunOther#"}, n, n);
  }
  c.Longs({"YousikiVersion"}).Bytes({"DairininSadame"});
  for (int n = 1; n <= 4; ++n) {
    // For each n, the NenbunOther<n>NenbunFlag byte comes first, followed by seven texts from
    // NenbunOther<n>FromYY to NenbunOther<n>Nenbun.
    c.ByteRun({"NenbunOther#NenbunFlag"}, n, n)
        .TextRun({"NenbunOther#FromYY", "NenbunOther#FromMM", "NenbunOther#FromDD",
                  "NenbunOther#ToYY", "NenbunOther#ToMM", "NenbunOther#ToDD", "NenbunOther#Nenbun"},
                 n, n);
  }
  return {"JvZeimuShoushoN", c.Take()};
}

}  // namespace

// The tables are returned in this order: JvTiiki, the old power of attorney, then the new one.
std::vector<TableDef> RegionTables() { return {Tiiki(), ZeimuShousho(false), ZeimuShousho(true)}; }
