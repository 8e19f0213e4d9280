#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calc/SisanCalc.h"
#include "data/JVData.h"
#include "data/assets/JVSisan.h"
#include "data/assets/SisanData.h"
#include "data/client/JVKanyosaki.h"
#include "data/store/JVDB.h"
#include "platform/datastore/DataStore.h"
#include "support/SampleHome.h"

namespace {

// The sample home with a large register, made once for the suite.
class SampleOpeningTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    home_ = new std::filesystem::path(MakeSampleHome("--assets 2000"));
  }
  static void TearDownTestSuite() { delete home_; }

  // One amount of the register as stored.
  static double Stored(const std::string& name, const std::string& sql) {
    std::shared_ptr<sqlite3> db =
        OpenSqliteFile((*home_ / "server" / "data" / (name + ".sqlite")).string(), false);
    sqlite3_stmt* stmt = nullptr;
    double value = -1;
    if (db && sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      value = sqlite3_column_double(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return value;
  }

  // A data set loaded by the real load pass, which computes every asset of its year.
  static std::unique_ptr<CJVData> Load(const std::string& name) {
    return LoadSampleDataSet(*home_, name);
  }

  static std::filesystem::path* home_;
};

std::filesystem::path* SampleOpeningTest::home_ = nullptr;

struct OpeningCase {
  std::string dataSet;
  std::string code;
  std::string column;
  double value;
  std::string why;
};

// The registers open each year with what the asset's earlier years left, worked out by hand.
TEST_F(SampleOpeningTest, OpeningValuesAreWhatTheEarlierYearsLeft) {
  ASSERT_FALSE(home_->empty());
  const std::vector<OpeningCase> cases = {
      {"SAMPLE_HOUJIN", "1001", "Kisyuchoubokakaku", 141660000,
       "old straight line, 0.020 of 90 % of 180,000,000: 10 months of 1995, then 11 years"},
      {"SAMPLE_HOUJIN", "1101", "Kisyuchoubokakaku + KisyuShoukyakuKafusoku", 4906661,
       "old declining balance 0.142 from 1995-06 on 30,000,000; the carried excess given by the "
       "row lowers the book value, not the tax book value"},
      {"SAMPLE_HOUJIN", "1605", "Kisyuchoubokakaku", 24000,
       "bought in 1979, at its limit of 5 % long before 2007"},
      {"SAMPLE_HOUJIN", "1305", "Kisyuchoubokakaku", 0, "retired in 2006"},
      {"SAMPLE_HOUJIN_H24", "1103", "Kisyuchoubokakaku", 5,
       "five years of the write-off from 2007 take 59,999 each of the 299,999 above 1 yen"},
      {"SAMPLE_HOUJIN_H24", "1102", "HouhouhenkouKisyuboka", 3064776,
       "250 % declining balance 0.192 from 2007-07 on 8,400,000, moved to the 200 % table in "
       "2012 from its book value at the start of 2012"},
      {"SAMPLE_KOJIN", "1001", "Kisyuchoubokakaku", 11541600,
       "an individual's old straight line, 0.046 of 90 % of 18,000,000: 8 months of 1998, "
       "then 8 years"},
  };
  for (const OpeningCase& c : cases) {
    SCOPED_TRACE(c.dataSet + " " + c.code + ": " + c.why);
    EXPECT_DOUBLE_EQ(Stored(c.dataSet, "SELECT " + c.column + " FROM JvSisan WHERE SisanCode = '" +
                                           c.code + "' AND SisanBukatuCode = ''"),
                     c.value);
  }
}

// Every asset of every register is computed in its year: none was bought before its client
// was established (which the calculator refuses), and none opens below nothing or above its
// cost. A new declining-balance asset that carries a revised acquisition cost is below its
// guarantee amount in the year, and its book value has fallen from that cost.
TEST_F(SampleOpeningTest, EveryRegisterIsOneThatItsYearsCouldLeave) {
  ASSERT_FALSE(home_->empty());
  int revised = 0;
  for (const char* name : {"SAMPLE_HOUJIN", "SAMPLE_KOJIN", "SAMPLE_HOUJIN_H24", "SAMPLE_LARGE"}) {
    SCOPED_TRACE(name);
    std::unique_ptr<CJVData> data = Load(name);
    const KanyosakiData& client = *data->GetKanyosaki()->GetData();
    CSisanCalc calc;
    calc.SetDataSource(data.get());
    calc.SetJigyounendoData(client.JigyonendoFrom, client.JigyonendoTo, client.SeturituYMD,
                            client.CyuukannYMD);
    calc.SetKeisanSiteibi(client.JigyonendoTo.YMD, 2, 1);
    CJVSisan* sisan = data->GetSisan();
    for (int i = 0; i < sisan->GetDataCount(); ++i) {
      SisanData& d = sisan->GetDataFromIndex(i)->Data;
      SCOPED_TRACE(sisan->GetDataFromIndex(i)->Code);
      EXPECT_NE(calc.CheckYMDSyutoku(&d), 2);
      EXPECT_GE(d.Kisyuchoubokakaku, 0);
      EXPECT_LE(d.Kisyuchoubokakaku, d.ChouboSyutokukakaku);
      if (d.TeirituKintougakuKubun == 1) {
        ++revised;
        EXPECT_EQ(d.ShoukyakuHouhou, 1);
        EXPECT_GE(d.SyutokuNengappi.YMD, CSisanCalc::kNewRulesYMD);
        EXPECT_LE(d.Kisyuchoubokakaku, d.TeirituKintougakuInput);
        EXPECT_GT(d.ShoukyakuHosyougaku, d.ChouseiMaeShoukyakugaku);
        EXPECT_EQ(d.HoshougakuUnderKubun, 1);
      }
    }
  }
  EXPECT_GT(revised, 0);
}

}  // namespace
