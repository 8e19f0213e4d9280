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

}  // namespace
