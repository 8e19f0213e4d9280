#include <gtest/gtest.h>

#include "data/JVData.h"
#include "data/assets/JVShougakuSisan.h"
#include "data/assets/JVSisan.h"
#include "data/assets/SisanData.h"
#include "data/client/JVKanyosaki.h"
#include "data/store/JVDB.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProcessingMsg.h"
#include "support/DamagedTable.h"
#include "support/TestDataSet.h"

namespace {

// One client (business year 2007-04-01 to 2008-03-31) with one asset kind; tests add assets.
class LoadPass : public ::testing::Test {
 protected:
  void SetUp() override {
    set_.Exec(
        "INSERT INTO JvKanyosaki (Q7DataKey, SisanSyuruiLength, SisanLength, IkkatuSisanLength,"
        " HonsitenLength, BumonLength, GensonGroupLength, TiikiLength, HasuuSyoukyaku,"
        " HasuuZanzon, ZeimuDairiSheetFlag) VALUES (1, 2, 4, 4, 4, 2, 2, 2, 1, 1, 1)");
    set_.Exec(
        "INSERT INTO JvSisanSyurui (Q7DataKey, DataCounter, Code, SisanSyuruiNaibuCode, Name,"
        " BunriuKubun, Shoukyakukubun, ShoukyakuHouhou) VALUES (1, 0, '70', '00000001',"
        " '器具備品', 1, 1, 1)");
  }
  // An asset acquired on the Heisei date given, with the opening value and its flag.
  void Asset(const char* code, int yy, int mm, int dd, double kisyu, int kisyuInput,
             const char* extraColumns = "", const char* extraValues = "") {
    set_.Exec(StrFormat(
        "INSERT INTO JvSisan (Q7DataKey, DataCounter, SisanCode, SisanBukatuCode, SisanNaibuCode,"
        " SisanSyuruiNaibuCode, SyutokuNengappiGengou, SyutokuNengappiYY, SyutokuNengappiMM,"
        " SyutokuNengappiDD, Kisyuchoubokakaku, KisyuchoubokakakuInputKubun, ShoukyakuHouhou,"
        " TaiyouNennsuu, KaiteiSyutokugaku, Shoukyakukubun, ShoukyakukanouInputKubun,"
        " ShoukyakukanouInputKingaku, ShoukyakukanouInputRitu%s) VALUES (1, 0, '%s', 0,"
        " '0000%s', '00000001', 4, %d, %d, %d, %f, %d, 1, 5, 300000, 1, 1, 1000, 95%s)",
        extraColumns, code, code, yy, mm, dd, kisyu, kisyuInput, extraValues));
  }
  std::unique_ptr<CJVData> Load() {
    auto data = std::make_unique<CJVData>();
    data->CreateClass();
    data->GetDB()->SetDataKey(1);
    data->GetDB()->SetDBInfo("(local)", "DB", "data1");
    data->ReadData(1);
    data->GetDB()->ReleaseLock();
    return data;
  }
  const SisanData& Of(CJVData& data, const std::string& code) {
    return data.GetSisan()->GetData(code + "00")->Data;
  }

  TestDataSetSession set_;
};

TEST_F(LoadPass, OpeningValuesOfAssetsAcquiredInTheYear) {
  Asset("0001", 19, 6, 1, 150000, 0);  // acquired in the year: the opening value goes
  Asset("0002", 19, 6, 1, 150000, 1);  // entered by hand: kept
  Asset("0003", 18, 6, 1, 150000, 0);  // acquired before the year: kept
  Asset("0004", 18, 6, 1, 150000, 0,
        ", YuushiUmn, YuushiJyokyakuGengou, YuushiJyokyakuYY, YuushiJyokyakuMM,"
        " YuushiJyokyakuDD, YuushiShobunkagaku",
        ", 1, 4, 19, 3, 31, 20000");  // retired in place before the year
  std::unique_ptr<CJVData> data = Load();
  EXPECT_EQ(Of(*data, "0001").Kisyuchoubokakaku, 0);
  EXPECT_EQ(Of(*data, "0002").Kisyuchoubokakaku, 150000);
  EXPECT_EQ(Of(*data, "0003").Kisyuchoubokakaku, 150000);
  EXPECT_EQ(Of(*data, "0004").Kisyuchoubokakaku, 20000);
  // A business year from 2007-04-01 on clears the depreciable-limit inputs.
  EXPECT_EQ(Of(*data, "0003").ShoukyakukanouInputKubun, 0);
  EXPECT_EQ(Of(*data, "0003").ShoukyakukanouInputKingaku, 0);
  EXPECT_EQ(Of(*data, "0003").ShoukyakukanouInputRitu, 0);
  EXPECT_EQ(data->GetKanyosaki()->GetData()->SisanLength, 4);
}

TEST_F(LoadPass, ABusinessYearBefore2007KeepsTheLimitInputs) {
  ExecSql(set_.Server() / "catalog.sqlite",
          "UPDATE JvDataManage SET JigyonendoFrom = '2006-04-01', JigyonendoTo = '2007-03-31'");
  Asset("0001", 17, 6, 1, 150000, 0);
  std::unique_ptr<CJVData> data = Load();
  EXPECT_EQ(data->GetKanyosaki()->GetData()->JigyonendoFrom.YMD, 20060401);
  EXPECT_EQ(Of(*data, "0001").ShoukyakukanouInputKubun, 1);
  EXPECT_EQ(Of(*data, "0001").ShoukyakukanouInputRitu, 95);
}

TEST_F(LoadPass, SmallAmountAssetsAloneSetTheAssetCodeLength) {
  set_.Exec(
      "INSERT INTO JvShougakuSisan (Q7DataKey, DataCounter, SisanCode, SisanBukatuCode,"
      " SisanNaibuCode, SisanSyuruiNaibuCode, SyutokuNengappiGengou, SyutokuNengappiYY,"
      " SyutokuNengappiMM, SyutokuNengappiDD, Syutokukakaku, TaiyouNennsuu) VALUES"
      " (1, 0, '000123', 0, '00000001', '00000001', 4, 19, 6, 1, 200000, 4)");
  RecordingProcessingMsg window;
  std::unique_ptr<CJVData> data = Load();
  EXPECT_EQ(data->GetShougakuSisan()->GetDataCount(), 1);
  EXPECT_EQ(data->GetKanyosaki()->GetData()->SisanLength, 6);
  EXPECT_EQ(data->GetShougakuSisan()->GetDataFromIndex(0)->ToukiShoukyakugaku, 200000);
  // No region: no form header is filled, and the load still ends its window.
  EXPECT_EQ(window.events.back(), "end");
}

TEST_F(LoadPass, AClientWithoutItsSettingsStopsTheLoad) {
  set_.Exec("DELETE FROM JvKanyosaki");
  auto data = std::make_unique<CJVData>();
  data->CreateClass();
  data->GetDB()->SetDataKey(1);
  data->GetDB()->SetDBInfo("(local)", "DB", "data1");
  try {
    data->ReadData(1);
    FAIL() << "the load went on";
  } catch (CJVException& e) {
    EXPECT_EQ(e.GetMessage(), "関与先情報が存在しません。");
    EXPECT_EQ(e.GetTraceAt(e.GetTraceCount() - 1).className, "CJVData");
    EXPECT_EQ(e.GetTraceAt(e.GetTraceCount() - 1).method, "ReadData()");
  }
}

// A table of the load and enough rows of it to fill several pages.
struct StoredTable {
  const char* name;
  const char* columns;
  const char* rows;  // a SELECT of the columns over the numbers i from 1 to 400
};

void PrintTo(const StoredTable& table, std::ostream* out) { *out << table.name; }

constexpr char kAssetColumns[] =
    "Q7DataKey, DataCounter, SisanCode, SisanBukatuCode, SisanNaibuCode, SisanSyuruiNaibuCode,"
    " SisanMeishou";
constexpr char kAssetRows[] =
    "SELECT 1, i, printf('%04d', i), '00', printf('%08d', i), '00000001', '事務用の机と椅子'";

const StoredTable kAssetTables[] = {
    {"JvSisan", kAssetColumns, kAssetRows},
    {"JvShougakuSisan", kAssetColumns, kAssetRows},
    {"JvIkkatuMeisai",
     "Q7DataKey, DataCounter, SisanCode, ShoukyakuHousiki, SisanNaibuCode, SisanMeishou",
     "SELECT 1, i, printf('%04d', i), 1, printf('%08d', i), '事務用の机と椅子'"},
    {"JvIkkatuGoukei",
     "Q7DataKey, ShoukyakuHousiki, NendoFrom, NendoTo, Zenkikurikosi, KisyuMisannyugaku",
     "SELECT 1, 1, '2006-04-01', '2007-03-31', i * 1000.5, i * 2000.5"},
};
const StoredTable kRegionTables[] = {
    {"JvTiiki", "Q7DataKey, DataCounter, TiikiNaibuCode, Code, Name",
     "SELECT 1, i, printf('%08d', i), printf('%03d', i % 1000), '札幌市中央区北一条西'"},
    {"JvZeimuShousho", "Q7DataKey, DataCounter, TiikiNaibuCode, Code, Zeimusyo",
     "SELECT 1, i, printf('%08d', i), '001', '札幌中税務署'"},
};

// A table that the load cannot read whole stops it with the table's read error: a damaged
// data set never loads in part.
class LoadOfABrokenTable : public LoadPass, public ::testing::WithParamInterface<StoredTable> {
 protected:
  void Fill() {
    set_.Exec(
        std::string("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
                    " INSERT INTO ") +
        GetParam().name + " (" + GetParam().columns + ") " + GetParam().rows + " FROM n");
  }
  void ExpectReadError() {
    try {
      Load();
      ADD_FAILURE() << "the load went on";
    } catch (CJVException& e) {
      EXPECT_EQ(e.GetMessage(), std::string("[") + GetParam().name + "] READ ERROR");
    }
  }
};

TEST_P(LoadOfABrokenTable, ADamagedPageStopsTheLoad) {
  Fill();
  DamageMiddleLeafPage(set_.File(), GetParam().name);
  ExpectReadError();
}

TEST_P(LoadOfABrokenTable, AMissingTableStopsTheLoad) {
  RenameTableAway(set_.File(), GetParam().name);
  ExpectReadError();
}

INSTANTIATE_TEST_SUITE_P(Assets, LoadOfABrokenTable, ::testing::ValuesIn(kAssetTables));
INSTANTIATE_TEST_SUITE_P(Regions, LoadOfABrokenTable, ::testing::ValuesIn(kRegionTables));

// An asset code longer than the eight bytes a code may have stops the load: cut to eight bytes
// it would merge with every code that shares those bytes.
struct LongCode {
  const char* table;
  const char* columns;  // besides the data key, the code and the internal code
  const char* values;
};

void PrintTo(const LongCode& c, std::ostream* out) { *out << c.table; }

class LoadOfALongCode : public LoadPass, public ::testing::WithParamInterface<LongCode> {};

TEST_P(LoadOfALongCode, StopsTheLoad) {
  // Nine CP932 bytes each: four full-width letters and a digit.
  for (const char* code : {"'ＡＢＣＤ1', '00000001'", "'ＡＢＣＤ2', '00000002'"}) {
    set_.Exec(std::string("INSERT INTO ") + GetParam().table +
              " (Q7DataKey, SisanCode, SisanNaibuCode, " + GetParam().columns + ") VALUES (1, " +
              code + ", " + GetParam().values + ")");
  }
  try {
    Load();
    ADD_FAILURE() << "the load went on";
  } catch (CJVException& e) {
    EXPECT_EQ(e.GetMessage(), "CODE LENGTH ERROR([9])<<HIGH[8] LOW[4]>>");
  }
}

INSTANTIATE_TEST_SUITE_P(
    AssetTables, LoadOfALongCode,
    ::testing::Values(LongCode{"JvSisan", "SisanSyuruiNaibuCode", "'00000001'"},
                      LongCode{"JvShougakuSisan", "SisanSyuruiNaibuCode", "'00000001'"},
                      LongCode{"JvIkkatuMeisai", "ShoukyakuHousiki", "1"}));

// A stored date whose era code names no era (a later era a host program may write, or none
// beside a year, month or day) stops the load with the asset and the date: a Western date made
// from a guessed era would sort and depreciate the asset wrongly.
struct EraDate {
  const char* table;
  const char* row;     // the columns and values of a sound asset "0001" before the date
  const char* column;  // the date's stem
  const char* parts;   // era, year, month, day
  const char* said;
};

void PrintTo(const EraDate& c, std::ostream* out) { *out << c.table << "." << c.column; }

class LoadOfAnEraDate : public LoadPass, public ::testing::WithParamInterface<EraDate> {};

TEST_P(LoadOfAnEraDate, WithoutAnEraStopsTheLoad) {
  const EraDate& c = GetParam();
  const std::string stem = c.column;
  set_.Exec(std::string("INSERT INTO ") + c.table + " (" + c.row + ", " + stem + "Gengou, " + stem +
            "YY, " + stem + "MM, " + stem + "DD) VALUES (" + c.parts + ")");
  try {
    Load();
    ADD_FAILURE() << "the load went on";
  } catch (CJVException& e) {
    EXPECT_EQ(e.GetMessage(), std::string("[") + c.table + "] READ ERROR: asset " + c.said +
                                  ": the era code is not 1 to 4");
  }
}

INSTANTIATE_TEST_SUITE_P(
    AssetTables, LoadOfAnEraDate,
    ::testing::Values(
        EraDate{"JvSisan",
                "Q7DataKey, SisanCode, SisanBukatuCode, SisanNaibuCode, SisanSyuruiNaibuCode",
                "SyutokuNengappi", "1, '0001', 0, '00000001', '00000001', 5, 1, 5, 1",
                "0001-00, SyutokuNengappi era 5 year 1 month 5 day 1"},
        EraDate{"JvSisan",
                "Q7DataKey, SisanCode, SisanBukatuCode, SisanNaibuCode, SisanSyuruiNaibuCode, "
                "SyutokuNengappiGengou, SyutokuNengappiYY, SyutokuNengappiMM, SyutokuNengappiDD, "
                "JyokyakuKubun",
                "JyokyakuNengappi",
                "1, '0001', 0, '00000001', '00000001', 4, 19, 6, 1, 1, 0, 20, 3, 31",
                "0001-00, JyokyakuNengappi era 0 year 20 month 3 day 31"},
        EraDate{"JvSisan",
                "Q7DataKey, SisanCode, SisanBukatuCode, SisanNaibuCode, SisanSyuruiNaibuCode, "
                "SyutokuNengappiGengou, SyutokuNengappiYY, SyutokuNengappiMM, SyutokuNengappiDD",
                "GensonKNengappi",
                "1, '0001', 0, '00000001', '00000001', 4, 19, 6, 1, 255, 0, 0, 0",
                "0001-00, GensonKNengappi era 255 year 0 month 0 day 0"},
        EraDate{"JvShougakuSisan",
                "Q7DataKey, SisanCode, SisanBukatuCode, SisanNaibuCode, SisanSyuruiNaibuCode",
                "SyutokuNengappi", "1, '0001', 0, '00000001', '00000001', 5, 1, 5, 1",
                "0001-00, SyutokuNengappi era 5 year 1 month 5 day 1"},
        EraDate{"JvShougakuSisan",
                "Q7DataKey, SisanCode, SisanBukatuCode, SisanNaibuCode, SisanSyuruiNaibuCode, "
                "SyutokuNengappiGengou, SyutokuNengappiYY, SyutokuNengappiMM, SyutokuNengappiDD, "
                "GenshouSisanKubun",
                "GenshouNengappi",
                "1, '0001', 0, '00000001', '00000001', 4, 19, 6, 1, 1, 6, 1, 4, 1",
                "0001-00, GenshouNengappi era 6 year 1 month 4 day 1"},
        EraDate{"JvIkkatuMeisai", "Q7DataKey, SisanCode, ShoukyakuHousiki, SisanNaibuCode",
                "SyutokuNengappi", "1, '0001', 1, '00000001', 5, 1, 5, 1",
                "0001, SyutokuNengappi era 5 year 1 month 5 day 1"}));

}  // namespace
