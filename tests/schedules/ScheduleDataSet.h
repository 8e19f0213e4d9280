#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/JVData.h"
#include "data/store/JVDB.h"
#include "platform/text/Format.h"
#include "schedules/JVBeppyou.h"
#include "schedules/builders/SisanCopyStore.h"
#include "schedules/settings/JVHoujinzei.h"
#include "support/TestDataSet.h"

// A corporation's data set written row by row and loaded through the real load pass: the
// client, its asset kinds, its fixed assets and its schedule settings.
class ScheduleDataSet {
 public:
  // The business year (ISO dates); 2007-04-01 to 2008-03-31 unless a test says otherwise.
  void Year(const std::string& from, const std::string& to) {
    ASSERT_TRUE(ExecSql(set_.Server() / "catalog.sqlite",
                        "UPDATE JvDataManage SET JigyonendoFrom='" + from + "', JigyonendoTo='" +
                            to + "' WHERE Q7DataKey=1"));
    calcDate_ = to;
  }
  void Kind(const std::string& code, const std::string& name, int seibutu = 0) {
    Sql(StrFormat(
        "INSERT INTO JvSisanSyurui (Q7DataKey, DataCounter, Code, SisanSyuruiNaibuCode, Name,"
        " BunriuKubun, Shoukyakukubun, ShoukyakuHouhou, SeibutuKubun) VALUES (1, %d, '%s',"
        " '%08d', '%s', 1, 1, 2, %d)",
        kinds_, code.c_str(), kinds_ + 1, name.c_str(), seibutu));
    kindCodes_.push_back(code);
    ++kinds_;
  }
  // A depreciable asset of a kind (by its code): method, life in years, acquisition date
  // (ISO) and cost; more columns and their values may follow.
  void Asset(const std::string& code, const std::string& kind, int method, int life,
             const std::string& acquired, double cost, const std::string& columns = "",
             const std::string& values = "") {
    int kindIndex = 0;
    while (kindCodes_[kindIndex] != kind) ++kindIndex;
    const int y = std::stoi(acquired.substr(0, 4)), m = std::stoi(acquired.substr(5, 2)),
              d = std::stoi(acquired.substr(8, 2));
    // Heisei from 1989, Showa before.
    const int era = y >= 1989 ? 4 : 3, yy = y >= 1989 ? y - 1988 : y - 1925;
    Sql(StrFormat(
        "INSERT INTO JvSisan (Q7DataKey, DataCounter, SisanCode, SisanBukatuCode, SisanNaibuCode,"
        " SisanSyuruiNaibuCode, SisanMeishou, SyutokuNengappiGengou, SyutokuNengappiYY,"
        " SyutokuNengappiMM, SyutokuNengappiDD, Shoukyakukubun, ShoukyakuHouhou, TaiyouNennsuu,"
        " KaiteiSyutokugaku, ShoukyakuJishiritu, CyutoKeisanKubun%s) VALUES (1, %d, '%s', 0,"
        " '%08d', '%08d', '%s', %d, %d, %d, %d, 1, %d, %d, %f, 100, 1%s)",
        columns.empty() ? "" : (", " + columns).c_str(), assets_, code.c_str(), assets_ + 1,
        kindIndex + 1, code.c_str(), era, yy, m, d, method, life, cost,
        values.empty() ? "" : (", " + values).c_str()));
    ++assets_;
  }
  // The schedule settings: every form's output case, the subtotal switch and the settlement
  // kind; the calculation date is the business-year end.
  void Settings(int outputCase, int subtotals = 1, int kessann = 1) {
    std::string columns = "Q7DataKey, KeisanSiteibi, OutputSisanSyurui, CalcKessannKubun";
    std::string values = StrFormat("1, '%s', %d, %d", calcDate_.c_str(), subtotals, kessann);
    for (const char* form :
         {"1601", "1602", "1605", "1606", "1601H18", "1602H18", "1605H18", "1606H18", "1607H18",
          "1601H19", "1602H19", "1604H19", "1606H19", "1607H19", "1608H19"}) {
      columns += std::string(", OutputCase") + form;
      values += StrFormat(", %d", outputCase);
    }
    Sql("INSERT INTO JvHoujinzei (" + columns + ") VALUES (" + values + ")");
  }
  std::unique_ptr<CJVData> Load() {
    Sql("INSERT INTO JvKanyosaki (Q7DataKey, SisanSyuruiLength, SisanLength, IkkatuSisanLength,"
        " HonsitenLength, BumonLength, GensonGroupLength, TiikiLength, HasuuSyoukyaku,"
        " HasuuZanzon, ZeimuDairiSheetFlag, ShokyakuSisanCalcH19) VALUES (1, 2, 4, 4, 4, 2, 2,"
        " 2, 1, 1, 1, 1)");
    set_.Exec("BEGIN;" + pending_ + "COMMIT;");
    pending_.clear();
    auto data = std::make_unique<CJVData>();
    data->CreateClass();
    data->GetDB()->SetDataKey(1);
    data->GetDB()->SetDBInfo("(local)", "DB", "data1");
    data->ReadData(1);
    data->GetDB()->ReleaseLock();
    return data;
  }

  // Rows are written in one transaction when the data set is loaded.
  void Sql(const std::string& statement) { pending_ += statement + ";"; }

  TestDataSetSession set_;
  std::string pending_;
  std::string calcDate_ = "2008-03-31";
  std::vector<std::string> kindCodes_;
  int kinds_ = 0;
  int assets_ = 0;
};

// What a row shows, for comparing lists: "D:<source>" for a detail row, "T:<caption>" for a
// total row, "-" for a blank row.
inline std::string RowText(const CJVBeppyou& builder, const BeppyouItem& row) {
  switch (row.ItemKubun) {
    case BeppyouItem::kMeisai:
      return "D:" + builder.GetSourceText(row);
    case BeppyouItem::kGoukei:
      return "T:" + row.Texts[0];
    case BeppyouItem::kSpace:
      return "-";
    default:
      return "?";
  }
}
inline std::vector<std::string> RowTexts(const CJVBeppyou& builder, int list = 0) {
  std::vector<std::string> out;
  for (const BeppyouItem* row : builder.GetMeisaiArray(list)) out.push_back(RowText(builder, *row));
  return out;
}

// The value of a field of a row by item code.
inline double AmountOf(const BeppyouItem& row, int code) {
  return row.Amounts[row.Layout->Find(code)->Slot];
}
inline std::string TextOf(const BeppyouItem& row, int code) {
  return row.Texts[row.Layout->Find(code)->Slot];
}
