/*
 * Checks the client schema built by Schema.h. The statements from CreateSchemaSql are run into an
 * in-memory SQLite database held by SchemaDb. The tests then compare the database with the table
 * list, the key index of each table, the columns the readers and writers name (ExpectedColumns),
 * the documented column counts, record fields that must not be columns, and the form of stored
 * values. They also check CreateTableSql's text, FindTable's exact-name lookup and the width rules
 * over DataSetSchema. Run builds "name TYPE" lists, Parse splits them back, and SchemaDb.Columns
 * supplies the declared types to compare against.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/store/Schema.h"

namespace {

// An in-memory database holding the whole client schema.
class SchemaDb {
 public:
  // Runs every statement from CreateSchemaSql in order. Failures are EXPECTs, so a broken
  // statement is reported and the remaining ones still run.
  SchemaDb() {
    EXPECT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
    for (const std::string& sql : CreateSchemaSql()) Exec(sql);
  }
  ~SchemaDb() { sqlite3_close(db_); }
  // Copying is deleted because the object owns the connection handle, which the destructor closes.
  SchemaDb(const SchemaDb&) = delete;
  SchemaDb& operator=(const SchemaDb&) = delete;

  void Exec(const std::string& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
    // SQLite's error text is added to the failure message and then freed; sqlite3_free does
    // nothing on null, so a successful statement needs no check.
    EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (error ? error : "");
    sqlite3_free(error);
  }

  // The first column of every row of a query, as text.
  std::vector<std::string> Strings(const std::string& sql) {
    std::vector<std::string> out;
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
    // If prepare fails, stmt stays null and the loop is skipped; sqlite3_finalize does nothing on
    // null. A NULL value appears as "<null>", so it stays distinct from an empty text.
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      out.emplace_back(text ? reinterpret_cast<const char*>(text) : "<null>");
    }
    sqlite3_finalize(stmt);
    return out;
  }

  // Column name to declared type, as the database reports them.
  std::map<std::string, std::string> Columns(const std::string& table) {
    std::map<std::string, std::string> out;
    sqlite3_stmt* stmt = nullptr;
    // The table name is spliced in unquoted, so only plain identifiers like the ones in this file
    // work. An unknown table gives no rows and an empty map.
    const std::string sql = "PRAGMA table_info(" + table + ")";
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
      // Row column 1 of table_info is the column name and column 2 its declared type, exactly as
      // written, e.g. "VARCHAR(8)".
      out[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))] =
          reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
    }
    sqlite3_finalize(stmt);
    return out;
  }

 private:
  sqlite3* db_ = nullptr;
};

// "<stem>1 <type>, <stem>2 <type>, ..." for the columns of a numbered run.
std::string Run(const std::string& stem, int first, int last, const std::string& type) {
  // Example: Run("PRFlag", 1, 3, "TINYINT") gives "PRFlag1 TINYINT, PRFlag2 TINYINT, PRFlag3
  // TINYINT"; when first is past last the result is empty.
  std::string out;
  for (int n = first; n <= last; ++n) {
    if (!out.empty()) out += ", ";
    out += stem + std::to_string(n) + " " + type;
  }
  return out;
}

// Splits "A TINYINT, B VARCHAR(8)" into (name, type) pairs.
std::vector<std::pair<std::string, std::string>> Parse(const std::string& list) {
  std::vector<std::pair<std::string, std::string>> out;
  std::size_t pos = 0;
  while (pos < list.size()) {
    // Items end at each ", " or at the end of the list. The name runs to the item's first space
    // and the type is the rest, so "VARCHAR(8)" stays whole; an empty list gives no pairs.
    std::size_t end = list.find(", ", pos);
    if (end == std::string::npos) end = list.size();
    const std::string item = list.substr(pos, end - pos);
    const std::size_t space = item.find(' ');
    out.emplace_back(item.substr(0, space), item.substr(space + 1));
    // Skips the two-character separator; after the last item pos passes the size and the loop
    // ends.
    pos = end + 2;
  }
  return out;
}

// One table's expected columns as a "name TYPE, ..." list, the form Parse reads.
struct Expected {
  const char* table;
  std::string columns;  // the columns the table's readers and writers name, with their types
  bool complete;        // true: the table has these columns and no others
};

// PRFlag1 through PRFlag11, eleven TINYINT flags shared by the code-master tables.
const std::string kFlags = Run("PRFlag", 1, 11, "TINYINT");
// Three subtotal levels, each with a kind, a presence flag and a page-break flag: nine columns.
const std::string kSubtotals =
    "SyuukeiKubun1 TINYINT, SyuukeiUmu1 TINYINT, Kaipage1 TINYINT, "
    "SyuukeiKubun2 TINYINT, SyuukeiUmu2 TINYINT, Kaipage2 TINYINT, "
    "SyuukeiKubun3 TINYINT, SyuukeiUmu3 TINYINT, Kaipage3 TINYINT";
const std::string kChoices =
    "PRChoiceSisansyurui TINYINT, PRChoiceHonsiten TINYINT, PRChoiceBumon TINYINT";
// The four keys at the head of every statement table checked here; the counts test adds them as "+
// 4".
const std::string kStatementKeys =
    "Q7DataKey INTEGER, TiikiNaibuCode VARCHAR(8), DataCounter INTEGER, Code VARCHAR(5)";

const std::vector<Expected>& ExpectedColumns() {
  // Built once, on the first call, from the namespace-scope lists defined above it. A table marked
  // incomplete is checked only for the listed columns. A complete one must match exactly:
  // JvZeiHou33212 has 4 keys plus three runs of 20 plus four runs of 10, i.e. 104 columns, the
  // same figure the counts test gives.
  static const std::vector<Expected> expected = {
      {"JvKanyosaki",
       "Q7DataKey INTEGER, SeturituYMD DATE, CyuukannYMD DATE, CyukanCalcKubun TINYINT, "
       "IsConvertData TINYINT, SisanSyuruiLength TINYINT, SisanLength TINYINT, "
       "IkkatuSisanLength TINYINT, HonsitenLength TINYINT, BumonLength TINYINT, "
       "GensonGroupLength TINYINT, TiikiLength TINYINT, HasuuSyoukyaku TINYINT, "
       "HasuuZanzon TINYINT, DaiKeisanSiteibiYMD DATE, DaiKaipage3 TINYINT, "
       "DaiChouhyoumei1 VARCHAR(60), DaiChouhyoumei8 VARCHAR(60), DaiPRKubun1 TINYINT, "
       "BepKeisanSiteibi DATE, BepSyuukeiUmu2 TINYINT, BepPRShougakuKubun TINYINT, "
       "ShoukyakuHousiki TINYINT, IkkatuKeisanSiteibi DATE, IkkatuPRChoiceBumon TINYINT, "
       "UseTanni TINYINT, IkkatuAutoCalc TINYINT, ShokyakuSisanCalcH19 TINYINT, "
       "SyokitiTeiritu250 TINYINT, ZeimuDairiSheetFlag TINYINT",
       false},
      {"JvShougakuInfo",
       "Q7DataKey INTEGER, KeisanSiteibi DATE, " + kSubtotals +
           ", Syuturyokujyun TINYINT, SyutuYmdSort TINYINT, " + kChoices +
           ", ToukiSyuturyokuKubun TINYINT, ZenkiJyokyakuDispKubun TINYINT",
       true},
      {"JvGetugakuInfo",
       "Q7DataKey INTEGER, KeisanSiteibiFrom DATE, KeisanSiteibiTo DATE, " + kSubtotals + ", " +
           kChoices +
           ", CalcGetujiRuikei TINYINT, CalcKessannKubun TINYINT, IkkatuKubun TINYINT, "
           "ShougakuKubun TINYINT, SisanBunruiSyukei TINYINT, MeisaUsed TINYINT, " +
           Run("SelectGetugaku", 1, 4, "TINYINT"),
       true},
      {"JvShoukyakuyoteiInfo",
       "Q7DataKey INTEGER, SyuturyokuKikan INTEGER, " + kSubtotals + ", " + kChoices +
           ", IkkatuKubun TINYINT, ShougakuKubun TINYINT, SisanBunruiSyukei TINYINT, "
           "MeisaUsed TINYINT, JyokyakuUsed TINYINT, " +
           Run("SelectYotei", 1, 4, "TINYINT"),
       true},
      {"JvKicyuSyutokuInfo",
       "Q7DataKey INTEGER, " + kSubtotals + ", " + kChoices +
           ", CalcKessannKubun TINYINT, HishoukyakuKubun TINYINT, SisanBunruiSyukei TINYINT, "
           "Syuturyokujyun TINYINT, SyutuYmdSort TINYINT",
       true},
      {"JvKicyuJyokyakukuInfo",
       "Q7DataKey INTEGER, " + kSubtotals + ", " + kChoices +
           ", CalcKessannKubun TINYINT, SisanBunruiSyukei TINYINT, Syuturyokujyun TINYINT, "
           "SyutuYmdSort TINYINT",
       true},
      {"JvGensonInfo",
       "Q7DataKey INTEGER, KeisanSiteibi DATE, " + kSubtotals + ", " + kChoices +
           ", PRChoiceGenson TINYINT, ToukiGensonBunruiSyukei TINYINT, Syuturyokujyun TINYINT, "
           "SyutuYmdSort TINYINT",
       true},
      {"JvHonsiten",
       "Q7DataKey INTEGER, DataCounter INTEGER, Code VARCHAR(8), HonsitenNaibuCode VARCHAR(8), "
       "Name VARCHAR(255), " +
           kFlags,
       true},
      {"JvBumon",
       "Q7DataKey INTEGER, DataCounter INTEGER, Code VARCHAR(5), BumonNaibuCode VARCHAR(8), "
       "Name VARCHAR(255), " +
           kFlags,
       true},
      {"JvGensonGroup",
       "Q7DataKey INTEGER, DataCounter INTEGER, Code VARCHAR(5), "
       "GensonGroupNaibuCode VARCHAR(8), Name VARCHAR(255), " +
           kFlags,
       true},
      {"JvSisanSyurui",
       "Q7DataKey INTEGER, DataCounter INTEGER, SisanSyuruiNaibuCode VARCHAR(8), "
       "Code VARCHAR(4), Name VARCHAR(255), " +
           kFlags +
           ", BunriuKubun TINYINT, Shoukyakukubun TINYINT, ShoukyakuHouhou TINYINT, "
           "JhokyakuHouhou TINYINT, ZanzonWariai INTEGER, KanouGendogaku INTEGER, "
           "ShoukyakuSisanSyurui TINYINT, SeizougenkaBunsi VARCHAR(9), "
           "SeizougenkaBunbo VARCHAR(9), HanbaikanrihiBunsi VARCHAR(9), "
           "HanbaikanrihiBunbo VARCHAR(9), EigyougaihiyouBunsi VARCHAR(9), "
           "EigyougaihiyouBunbo VARCHAR(9), SeibutuKubun TINYINT",
       true},
      {"JvSisan",
       "Q7DataKey INTEGER, DataCounter INTEGER, SisanNaibuCode VARCHAR(8), "
       "SisanCode VARCHAR(8), SisanBukatuCode VARCHAR(2), HonsitenNaibuCode VARCHAR(8), "
       "BumonNaibuCode VARCHAR(8), GensonGroupNaibuCode VARCHAR(8), TiikiNaibuCode VARCHAR(8), "
       "TiikiNaibuCodeZenkai VARCHAR(8), SisanSyuruiNaibuCode VARCHAR(8), "
       "SisanMeishou VARCHAR(32), Kouzou VARCHAR(16), Saimoku VARCHAR(16), "
       "Suuryou VARCHAR(9), Tanni VARCHAR(5), ShoukyakuSisanCode VARCHAR(27), "
       "Memo1 VARCHAR(20), SinkokushoTekiyou4 VARCHAR(20), TokubetuTekiyouKou VARCHAR(10), "
       "SyutokuNengappiGengou TINYINT, SyutokuNengappiYY TINYINT, SyutokuNengappiMM TINYINT, "
       "SyutokuNengappiDD TINYINT, JyokyakuNengappiGengou TINYINT, JyokyakuNengappiDD TINYINT, "
       "YuushiJyokyakuMM TINYINT, YuushiShobunYY TINYINT, GensonTNengappiGengou TINYINT, "
       "GensonKNengappiDD TINYINT, IdouUmu TINYINT, JyokyakuKubun TINYINT, "
       "ZenkiJyokyakuKubun TINYINT, JyokyakuSyurui TINYINT, JyokyakuKeisanhouhou TINYINT, "
       "Shoukyakukubun TINYINT, ShoukyakuHouhou TINYINT, YuushiUmn TINYINT, "
       "YuushiKeisanhouhou TINYINT, Zoukajiyuu TINYINT, Genshoujiyuu TINYINT, "
       "Genshoukubun TINYINT, GensonToukiFlag TINYINT, GensonThouhou TINYINT, "
       "GensonKanendoFlag TINYINT, GensonKhouhou TINYINT, ShoukyakuTukisuuInputKubun TINYINT, "
       "NinniShoukyakuInputKubun TINYINT, TaiyouNennsuu INTEGER, ShoukyakuTukisuuInput INTEGER, "
       "KazeiHyoujyunBunsi INTEGER, KazeiHyoujyunBunbo INTEGER, "
       "TokureiTekiyouSyuryouNen INTEGER, GensonTaiyouNennsuuKeisan INTEGER, "
       "JyobaikyakuKakaku DOUBLE, AssyukuTorikuzushigaku DOUBLE, NinniShoukyakuInput DOUBLE, "
       "HyoukasonTouki DOUBLE, Kisyuchoubokakaku DOUBLE, YuushiShobunkagaku DOUBLE, "
       "KaiteiSyutokugaku DOUBLE, GensonKisyubokaKeisan DOUBLE",
       false},
      {"JvShougakuSisan",
       "Q7DataKey INTEGER, DataCounter INTEGER, SisanNaibuCode VARCHAR(8), "
       "SisanCode VARCHAR(8), SisanBukatuCode VARCHAR(2), HonsitenNaibuCode VARCHAR(8), "
       "BumonNaibuCode VARCHAR(8), SisanSyuruiNaibuCode VARCHAR(8), TiikiNaibuCode VARCHAR(8), "
       "TiikiNaibuCodeZenkai VARCHAR(8), IdouUmu TINYINT, SisanMeishou VARCHAR(32), "
       "Tanni VARCHAR(9), Syutokukakaku DOUBLE, TaiyouNennsuu INTEGER, "
       "GenshouSisanKubun TINYINT, GenshouNengappiGengou TINYINT, GenshouNengappiDD TINYINT, "
       "SyutokuNengappiYY TINYINT, KazeiHyoujyunBunsi INTEGER, KazeiHyoujyunBunbo INTEGER, "
       "TokureiTekiyouSyuryouNen INTEGER, Zoukajiyuu TINYINT, ShoukyakuSisanCode VARCHAR(27), "
       "ShoukyakuSyutokugaku DOUBLE, ToukiHyoukaInputKingaku DOUBLE, Memo2 VARCHAR(20)",
       false},
      {"JvIkkatuMeisai",
       "Q7DataKey INTEGER, DataCounter INTEGER, SisanCode VARCHAR(8), "
       "SisanNaibuCode VARCHAR(8), ShoukyakuHousiki TINYINT, HonsitenNaibuCode VARCHAR(8), "
       "BumonNaibuCode VARCHAR(8), SisanMeishou VARCHAR(32), SyutokuNengappiGengou TINYINT, "
       "SyutokuNengappiYY TINYINT, SyutokuNengappiMM TINYINT, SyutokuNengappiDD TINYINT, "
       "Suuryou VARCHAR(9), Tanni VARCHAR(9), Syutokukakaku DOUBLE, "
       "JigyouSenyouWariaiBunsi VARCHAR(9), JigyouSenyouWariaiBunbo VARCHAR(9), "
       "Memo1 VARCHAR(20), Memo2 VARCHAR(20), HanbaikanrihiBunsi VARCHAR(9), "
       "HanbaikanrihiBunbo VARCHAR(9), SeizougenkaBunsi VARCHAR(9), "
       "SeizougenkaBunbo VARCHAR(9), EigyougaihiyouBunsi VARCHAR(9), "
       "EigyougaihiyouBunbo VARCHAR(9)",
       true},
      {"JvIkkatuGoukei",
       "Q7DataKey INTEGER, ShoukyakuHousiki TINYINT, NendoFrom DATE, NendoTo DATE, "
       "SyutokukakakuInputKubun TINYINT, SyutokukakakuInput DOUBLE, "
       "ShoukyakuTukisuuInputKubun TINYINT, ShoukyakuTukisuuInput INTEGER, "
       "KisyuMisannyugaku DOUBLE, ToukiGendogakuInputKubun TINYINT, "
       "ToukiGendogakuInput DOUBLE, ToukiSannyuugakuInputKubun TINYINT, "
       "ToukiSannyuugakuInput DOUBLE, Zenkikurikosi DOUBLE, YouninngakuInputKubun TINYINT, "
       "YouninngakuInput DOUBLE",
       true},
      {"JvTiiki",
       "Q7DataKey INTEGER, DataCounter INTEGER, TiikiNaibuCode VARCHAR(8), Code VARCHAR(5), "
       "Name VARCHAR(255), PRFlag11 TINYINT, KazeiGoukeiZero TINYINT, "
       "SyoyuusyaCode VARCHAR(255), MeisaiGengouHyouji TINYINT, MeisaiKazeiRitu TINYINT, "
       "MeisaiTekiyou TINYINT, TeisyutuGengou TINYINT, TeisyutuDD TINYINT, "
       "JigyoukaisiGengou TINYINT, JigyoukaisiYY TINYINT, XoENEA_Atesaki VARCHAR(255), "
       "XoENEA_Simei1 VARCHAR(255), XoENEA_Simei2 VARCHAR(255), XoENEA_Address1 VARCHAR(255), "
       "XoENEA_Address2 VARCHAR(255), XoENEA_SyoyuuTel3 VARCHAR(255), "
       "XoENEA_ZeirisiName1 VARCHAR(255), XoENEA_ZeirisiName2 VARCHAR(255), "
       "XoENEA_ZeirisiTel1 VARCHAR(255), AoiroUmu TINYINT, SyoyuuKubun TINYINT, "
       "HonKubun TINYINT, Bikou6 VARCHAR(255), XoENEA_DaiTel3 VARCHAR(255), "
       "ShichousonCode VARCHAR(255), DaiYakusyoku VARCHAR(255)",
       false},
      {"JvZeimuShousho",
       kStatementKeys +
           ", XoENEA_SeiriBangou VARCHAR(255), TeisyutuGengou VARCHAR(255), "
           "XoENEA_Meishou VARCHAR(255), MeishouFlag TINYINT, XoENEA_JimusyoTel1 VARCHAR(255), "
           "JimusyoTel3Flag TINYINT, ZeimuZeirishi TINYINT, ZeimuGengou VARCHAR(255), "
           "XoENEA_IraiMeishou VARCHAR(255), IraiMeishouFlag TINYINT, "
           "XoENEA_IraiAddress VARCHAR(255), IraiAddressFlag TINYINT, "
           "XoENEA_IraiTel1 VARCHAR(255), IraiTel3Flag TINYINT, Zeimoku1 VARCHAR(255), "
           "Zeimoku1Flag TINYINT, Nendo1 VARCHAR(255), Nendo1Flag TINYINT, "
           "JigyoFromGengou3 VARCHAR(255), Nenbun3 VARCHAR(255), Sonota6 VARCHAR(255), "
           "JimuKattko VARCHAR(255)",
       false},
      {"JvZeimuShoushoN",
       kStatementKeys +
           ", XoENEA_Meishou VARCHAR(255), XoENEA_JimusyoTel2 VARCHAR(255), "
           "IraiMeishouFlag TINYINT, Zeimoku1 VARCHAR(255), Zeimoku1Flag TINYINT, "
           "Nendo1Flag TINYINT, Nenbun2 VARCHAR(255), KanendoZeimudairi TINYINT, "
           "StNendo TINYINT, HjJigyoFromYY VARCHAR(255), SyJigyoToDD VARCHAR(255), "
           "StGensenZeimoku TINYINT, StJigyoFromYY VARCHAR(255), Zeimokumei1 VARCHAR(255), "
           "Zeimokumei1Flag TINYINT, GaitouZeimoku1 TINYINT, GaitouZeimoku4 TINYINT, "
           "NenbunOther4 VARCHAR(255), YousikiVersion INTEGER, DairininSadame TINYINT, "
           "NenbunOther1NenbunFlag TINYINT, NenbunOther4ToDD VARCHAR(255), "
           "NenbunOther4Nenbun VARCHAR(255)",
       false},
      {"JvZeiHou33211",
       kStatementKeys +
           ", Zeimoku VARCHAR(255), ZeimokuFlag TINYINT, SinkokuNendo VARCHAR(255), "
           "SinkokuNendoFlag TINYINT, JigyoFromGengou VARCHAR(255), "
           "XoENEA_ZeiriMeishou VARCHAR(255), ZeiriMeishouFlag TINYINT, ZeiriTel2Flag TINYINT, "
           "XoENEA_SyomenTel3 VARCHAR(255), ZeimuTeisyutsuAri TINYINT, "
           "ZeimuTeisyutsuNashi TINYINT, IraiTel1Flag TINYINT, ChouboSyoruiMei1_6 VARCHAR(255), "
           "SakuseiKisoSyorui6 VARCHAR(255), ChouboSyoruiMei2_1 VARCHAR(255), "
           "Bikou6 VARCHAR(255), JimuYoteiDD VARCHAR(255)",
       false},
      {"JvZeiHou33211N",
       kStatementKeys +
           ", Zeimoku VARCHAR(255), ZeimokuFlag TINYINT, XoENEA_ZeiriTel1 VARCHAR(255), "
           "XoENEA_SyomenTel1 VARCHAR(255), SyomenTel1Flag TINYINT, SyomenTel3Flag TINYINT, "
           "IraiAddressFlag TINYINT, ChouboSyoruiMei1_9 VARCHAR(255), "
           "SakuseiKisoSyorui9 VARCHAR(255), ChouboSyoruiMei2_9 VARCHAR(255), "
           "Bikou9 VARCHAR(255), JimuTutiGengou VARCHAR(255)",
       false},
      {"JvZeiHou33212",
       kStatementKeys + ", " + Run("Kubun", 1, 20, "VARCHAR(255)") + ", " +
           Run("Jikou", 1, 20, "VARCHAR(255)") + ", " + Run("Bikou", 1, 20, "VARCHAR(255)") + ", " +
           Run("ZougenJikou", 1, 10, "VARCHAR(255)") + ", " +
           Run("ZougenRiyuu", 1, 10, "VARCHAR(255)") + ", " +
           Run("HenkouJikou", 1, 10, "VARCHAR(255)") + ", " +
           Run("HenkouRiyuu", 1, 10, "VARCHAR(255)"),
       true},
      {"JvZeiHou33222N",
       kStatementKeys + ", Kubun26 VARCHAR(255), Jikou26 VARCHAR(255), Bikou26 VARCHAR(255), "
                        "ZougenRiyuu10 VARCHAR(255), HenkouRiyuu10 VARCHAR(255)",
       false},
      {"JvZeiHou33213",
       kStatementKeys + ", " + Run("Jikou", 1, 20, "VARCHAR(255)") + ", " +
           Run("SoudanYouhi", 1, 20, "VARCHAR(255)") + ", " + Run("Sonota", 1, 24, "VARCHAR(255)"),
       true},
      {"JvZeiHou33213N",
       kStatementKeys + ", Jikou25 VARCHAR(255), SoudanYouhi25 VARCHAR(255), "
                        "Sonota24 VARCHAR(255)",
       false},
      {"JvZeiHou33223",
       kStatementKeys + ", " + Run("Shinsa", 1, 24, "VARCHAR(255)") + ", " +
           Run("Sonota", 1, 24, "VARCHAR(255)"),
       true},
      {"JvZeiHou33223N",
       kStatementKeys + ", " + Run("Shinsa", 1, 24, "VARCHAR(255)") + ", " +
           Run("Sonota", 1, 24, "VARCHAR(255)"),
       true},
      {"JvZeiHou33214",
       kStatementKeys +
           ", Aran VARCHAR(255), Bran1dan VARCHAR(255), Bran2dan VARCHAR(255), "
           "Cran VARCHAR(255), Dran VARCHAR(255), " +
           Run("TuikaKisaiB", 1, 20, "VARCHAR(255)") + ", " +
           Run("TuikaKisaiC", 1, 20, "VARCHAR(255)") + ", " +
           Run("TuikaKisaiD", 1, 20, "VARCHAR(255)"),
       true},
      {"JvZeiHou33224N",
       kStatementKeys + ", Aran VARCHAR(255), Dran VARCHAR(255), TuikaKisaiB1 VARCHAR(255), "
                        "TuikaKisaiC24 VARCHAR(255), TuikaKisaiD24 VARCHAR(255)",
       false},
      {"JvHoujinzei",
       "Q7DataKey INTEGER, KeisanSiteibi DATE, OutputSisanSyurui TINYINT, "
       "OutputCase1601 TINYINT, OutputCase1606 TINYINT, OutputCase1607H18 TINYINT, "
       "OutputCase1604H19 TINYINT, OutputCase1608H19 TINYINT, NendoString1601 VARCHAR(43), "
       "NendoString1605H18 VARCHAR(43), NendoString1608H19 VARCHAR(43), "
       "CalcKessannKubun TINYINT, PRShougakuBikouKubun TINYINT",
       false},
  };
  return expected;
}

TEST(Schema, CreatesEveryClientTableWithItsKeyIndex) {
  const std::set<std::string> names = {"JvKanyosaki",
                                       "JvShougakuInfo",
                                       "JvGetugakuInfo",
                                       "JvShoukyakuyoteiInfo",
                                       "JvKicyuSyutokuInfo",
                                       "JvKicyuJyokyakukuInfo",
                                       "JvGensonInfo",
                                       "JvHonsiten",
                                       "JvBumon",
                                       "JvGensonGroup",
                                       "JvSisanSyurui",
                                       "JvSisan",
                                       "JvShougakuSisan",
                                       "JvIkkatuMeisai",
                                       "JvIkkatuGoukei",
                                       "JvTiiki",
                                       "JvZeimuShousho",
                                       "JvZeimuShoushoN",
                                       "JvZeiHou33211",
                                       "JvZeiHou33212",
                                       "JvZeiHou33213",
                                       "JvZeiHou33214",
                                       "JvZeiHou33221",
                                       "JvZeiHou33222",
                                       "JvZeiHou33223",
                                       "JvZeiHou33224",
                                       "JvZeiHou33211N",
                                       "JvZeiHou33212N",
                                       "JvZeiHou33213N",
                                       "JvZeiHou33214N",
                                       "JvZeiHou33221N",
                                       "JvZeiHou33222N",
                                       "JvZeiHou33223N",
                                       "JvZeiHou33224N",
                                       "JvHoujinzei"};
  // Running the whole list a second time over the built store must succeed, so every table and
  // index statement has to tolerate existing objects.
  SchemaDb db;
  // Creating again over an existing store changes nothing.
  for (const std::string& sql : CreateSchemaSql()) db.Exec(sql);

  const std::vector<std::string> tables =
      db.Strings("SELECT name FROM sqlite_master WHERE type='table'");
  // Equal name sets and equal sizes mean the database holds exactly these 35 tables, with no extra
  // table of its own, and DataSetSchema holds one definition per table.
  EXPECT_EQ(std::set<std::string>(tables.begin(), tables.end()), names);
  EXPECT_EQ(tables.size(), names.size());
  EXPECT_EQ(DataSetSchema().size(), names.size());

  for (const std::string& name : names) {
    // operator[] inserts an empty type for a missing key, so a table without Q7DataKey fails the
    // comparison instead of throwing.
    EXPECT_EQ(db.Columns(name)["Q7DataKey"], "INTEGER") << name;
    EXPECT_EQ(db.Strings("SELECT tbl_name FROM sqlite_master WHERE type='index' AND name='ix_" +
                         name + "_key'"),
              std::vector<std::string>{name});
    EXPECT_EQ(db.Strings("SELECT name FROM pragma_index_info('ix_" + name + "_key')"),
              std::vector<std::string>{"Q7DataKey"});
  }
}

TEST(Schema, ReaderColumnsExistWithTheirTypes) {
  SchemaDb db;
  for (const Expected& e : ExpectedColumns()) {
    const std::map<std::string, std::string> actual = db.Columns(e.table);
    const auto expected = Parse(e.columns);
    // A missing column is reported and the loop goes on, so one run lists every gap; types must
    // match the declared text exactly.
    for (const auto& [name, type] : expected) {
      const auto it = actual.find(name);
      if (it == actual.end()) {
        ADD_FAILURE() << e.table << "." << name << " is missing";
      } else {
        EXPECT_EQ(it->second, type) << e.table << "." << name;
      }
    }
    // The map's keys are unique, so with every expected name found an equal size proves the table
    // has no further columns.
    if (e.complete) {
      EXPECT_EQ(actual.size(), expected.size()) << e.table;
    }
  }
}

TEST(Schema, ColumnCountsMatchTheDocumentedLayouts) {
  // The fixed-asset table: 171 columns read and two only written. The attachment tables:
  // their data columns plus the four region keys.
  const std::pair<const char*, std::size_t> counts[] = {
      {"JvSisan", 173},
      {"JvZeimuShousho", 85 + 4},
      {"JvZeimuShoushoN", 153 + 4},
      {"JvZeiHou33211", 95},
      {"JvZeiHou33221", 95},
      {"JvZeiHou33212", 104},
      {"JvZeiHou33222", 104},
      {"JvZeiHou33213", 68},
      {"JvZeiHou33223", 52},
      {"JvZeiHou33214", 69},
      {"JvZeiHou33224", 69},
      {"JvZeiHou33211N", 106},
      {"JvZeiHou33221N", 106},
      {"JvZeiHou33212N", 122},
      {"JvZeiHou33222N", 122},
      {"JvZeiHou33213N", 78},
      {"JvZeiHou33223N", 52},
      {"JvZeiHou33214N", 81},
      {"JvZeiHou33224N", 81},
      // The region: three head texts, eleven flags, 76 declaration texts, 18 print-setting
      // columns (19 fields, two of them from one column) and the two keys.
      {"JvTiiki", 3 + 11 + 76 + 18 + 2},
  };
  // Each count is checked twice: against the built database and against the TableDef that
  // FindTable returns. The ASSERT stops before dereferencing a missing definition. The region sum
  // gives 3 + 11 + 76 + 18 + 2 = 110 columns.
  SchemaDb db;
  for (const auto& [table, count] : counts) {
    EXPECT_EQ(db.Columns(table).size(), count) << table;
    ASSERT_NE(FindTable(table), nullptr) << table;
    EXPECT_EQ(FindTable(table)->columns.size(), count) << table;
  }
}

TEST(Schema, RecordFieldsThatAreNoColumnsAreAbsent) {
  // Fields derived on reading, computed by the engine, print values and the joined dates
  // of four byte columns live in memory only.
  const std::pair<const char*, const char*> absent[] = {
      {"JvSisan", "SakujyoFlag"},
      {"JvSisan", "SyutokuNengappi"},
      {"JvSisan", "HonsitenCode"},
      {"JvSisan", "KazeiHyoujyunNashiFlag"},
      {"JvSisan", "ToukishoukyakugakuKeisan"},
      {"JvShougakuSisan", "GenshouNengappi"},
      {"JvIkkatuMeisai", "SyutokukakakuKeisan"},
      {"JvIkkatuMeisai", "MiwariateFlag"},
      {"JvKanyosaki", "KomonsakiName"},
      {"JvKanyosaki", "JigyonendoFrom"},
      {"JvTiiki", "MeisaiKazeiRituKubun"},
      {"JvZeimuShousho", "MeishouPrint"},
      {"JvZeimuShoushoN", "MeishouFlag"},
      {"JvZeimuShousho", "Zeimoku2Flag"},
      {"JvZeiHou33211", "SyomenTel1Flag"},
      {"JvZeiHou33211N", "ZeiriMeishouFlag"},
      {"JvZeiHou33211N", "IraiTel1Print"},
      {"JvShougakuInfo", "ToukiSyuturyokuUmu1"},
  };
  SchemaDb db;
  // count gives 0 or 1 for a map, so any such field present as a column fails.
  for (const auto& [table, column] : absent) {
    EXPECT_EQ(db.Columns(table).count(column), 0u) << table << "." << column;
  }
}

TEST(Schema, StoredValuesKeepTheirForm) {
  SchemaDb db;
  // Codes keep their leading zeros and trailing blanks, dates their ISO text.
  db.Exec(
      "INSERT INTO JvBumon (Q7DataKey, DataCounter, Code, BumonNaibuCode, Name, PRFlag1) "
      "VALUES (7, 0, '0001  ', '00000001', '総務部', 255)");
  EXPECT_EQ(db.Strings("SELECT Code || '|' || BumonNaibuCode || '|' || Name || '|' || PRFlag1 "
                       "FROM JvBumon WHERE Q7DataKey=7"),
            std::vector<std::string>{"0001  |00000001|総務部|255"});
  // DATE has numeric affinity, but an ISO date text cannot convert losslessly to a number, so
  // SQLite stores it as text, as typeof shows.
  db.Exec("INSERT INTO JvKanyosaki (Q7DataKey, SeturituYMD) VALUES (7, '2012-04-01')");
  EXPECT_EQ(db.Strings("SELECT typeof(SeturituYMD) || ' ' || SeturituYMD FROM JvKanyosaki"),
            std::vector<std::string>{"text 2012-04-01"});
  // Every column but the key may stay empty.
  db.Exec("INSERT INTO JvSisan (Q7DataKey) VALUES (7)");
  EXPECT_EQ(db.Strings("SELECT typeof(SisanCode) FROM JvSisan"), std::vector<std::string>{"null"});
}

TEST(Schema, CreateTableSqlDeclaresEachType) {
  const TableDef table = {"T",
                          {{"A", ColumnType::Byte, 0},
                           {"B", ColumnType::Int16, 0},
                           {"C", ColumnType::Int32, 0},
                           {"D", ColumnType::Double, 0},
                           {"E", ColumnType::Text, 12},
                           {"F", ColumnType::Date, 0}}};
  // Types map as Byte TINYINT, Int16 SMALLINT, Int32 INTEGER, Double DOUBLE, Text VARCHAR(width)
  // and Date DATE. Columns are joined by ", " and the statement uses IF NOT EXISTS, which lets the
  // schema be run again.
  EXPECT_EQ(CreateTableSql(table),
            "CREATE TABLE IF NOT EXISTS T (A TINYINT, B SMALLINT, C INTEGER, D DOUBLE, "
            "E VARCHAR(12), F DATE)");
}

TEST(Schema, FindTableByExactName) {
  // Pointer equality shows FindTable returns the schema's own entry, not a copy.
  for (const TableDef& table : DataSetSchema()) EXPECT_EQ(FindTable(table.name), &table);
  // Matching is exact: a different case, a prefix of a real name and the empty name all give null.
  EXPECT_EQ(FindTable("jvtiiki"), nullptr);
  EXPECT_EQ(FindTable("JvZeiHou3321"), nullptr);
  EXPECT_EQ(FindTable(""), nullptr);
}

TEST(Schema, WidthsBelongToTextColumnsOnly) {
  // Every text column needs a width in 1..kMaxTextBytes, and every other type must leave the width
  // at 0.
  for (const TableDef& table : DataSetSchema()) {
    for (const ColumnDef& column : table.columns) {
      if (column.type == ColumnType::Text) {
        EXPECT_GT(column.width, 0) << table.name << "." << column.name;
        EXPECT_LE(column.width, kMaxTextBytes) << table.name << "." << column.name;
      } else {
        EXPECT_EQ(column.width, 0) << table.name << "." << column.name;
      }
    }
  }
}

}  // namespace
