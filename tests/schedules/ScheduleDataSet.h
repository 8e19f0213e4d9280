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
// client, its asset kinds, its fixed, small-amount and lump-sum assets, the lump-sum year rows
// and its schedule settings.
class ScheduleDataSet {
 public:
  // The business year (ISO dates); 2007-04-01 to 2008-03-31 unless a test says otherwise.
  void Year(const std::string& from, const std::string& to) {
    ASSERT_TRUE(ExecSql(set_.Server() / "catalog.sqlite",
                        "UPDATE JvDataManage SET JigyonendoFrom='" + from + "', JigyonendoTo='" +
                            to + "' WHERE Q7DataKey=1"));
    calcDate_ = to;
  }
  // An asset kind of a class (1 tangible ... 4 deferred).
  void Kind(const std::string& code, const std::string& name, int seibutu = 0, int bunrui = 1) {
    Sql(StrFormat(
        "INSERT INTO JvSisanSyurui (Q7DataKey, DataCounter, Code, SisanSyuruiNaibuCode, Name,"
        " BunriuKubun, Shoukyakukubun, ShoukyakuHouhou, SeibutuKubun) VALUES (1, %d, '%s',"
        " '%08d', '%s', %d, 1, 2, %d)",
        kinds_, code.c_str(), kinds_ + 1, name.c_str(), bunrui, seibutu));
    kindCodes_.push_back(code);
    ++kinds_;
  }
  // A depreciable asset of a kind (by its code): method, life in years, acquisition date
  // (ISO) and cost; more columns and their values may follow.
  void Asset(const std::string& code, const std::string& kind, int method, int life,
             const std::string& acquired, double cost, const std::string& columns = "",
             const std::string& values = "") {
    Sql(StrFormat(
        "INSERT INTO JvSisan (Q7DataKey, DataCounter, SisanCode, SisanBukatuCode, SisanNaibuCode,"
        " SisanSyuruiNaibuCode, SisanMeishou, SyutokuNengappiGengou, SyutokuNengappiYY,"
        " SyutokuNengappiMM, SyutokuNengappiDD, Shoukyakukubun, ShoukyakuHouhou, TaiyouNennsuu,"
        " KaiteiSyutokugaku, ShoukyakuJishiritu, CyutoKeisanKubun%s) VALUES (1, %d, '%s', 0,"
        " '%08d', '%s', '%s', %s, 1, %d, %d, %f, 100, 1%s)",
        columns.empty() ? "" : (", " + columns).c_str(), assets_, code.c_str(), assets_ + 1,
        KindNaibuCode(kind).c_str(), code.c_str(), EraValues(acquired).c_str(), method, life, cost,
        values.empty() ? "" : (", " + values).c_str()));
    ++assets_;
  }
  // The name of an asset written before (by its code).
  void Name(const std::string& code, const std::string& name) {
    Sql("UPDATE JvSisan SET SisanMeishou='" + name + "' WHERE SisanCode='" + code + "'");
  }
  // A small-amount asset of a kind (by its code; a code of no kind leaves it without one),
  // acquired on the date (ISO) at the cost.
  void SmallAsset(const std::string& code, const std::string& kind, const std::string& acquired,
                  double cost) {
    Sql(StrFormat(
        "INSERT INTO JvShougakuSisan (Q7DataKey, DataCounter, SisanNaibuCode, SisanCode,"
        " SisanBukatuCode, SisanSyuruiNaibuCode, SisanMeishou, SyutokuNengappiGengou,"
        " SyutokuNengappiYY, SyutokuNengappiMM, SyutokuNengappiDD, Syutokukakaku, TaiyouNennsuu)"
        " VALUES (1, %d, '%08d', '%s', '', '%s', '%s', %s, %f, 4)",
        smallAssets_, smallAssets_ + 1, code.c_str(), KindNaibuCode(kind).c_str(), code.c_str(),
        EraValues(acquired).c_str(), cost));
    ++smallAssets_;
  }
  // A lump-sum asset of a method group (1 or 2), acquired on the date (ISO) at the cost.
  void LumpAsset(const std::string& code, int group, const std::string& acquired, double cost) {
    Sql(StrFormat(
        "INSERT INTO JvIkkatuMeisai (Q7DataKey, DataCounter, SisanCode, SisanNaibuCode,"
        " ShoukyakuHousiki, SisanMeishou, SyutokuNengappiGengou, SyutokuNengappiYY,"
        " SyutokuNengappiMM, SyutokuNengappiDD, Syutokukakaku) VALUES (1, %d, '%s', '%08d', %d,"
        " '%s', %s, %f)",
        lumpAssets_, code.c_str(), lumpAssets_ + 1, group, code.c_str(),
        EraValues(acquired).c_str(), cost));
    ++lumpAssets_;
  }
  // A stored year row of the lump-sum totals of a group, from and to (ISO); more columns and
  // their values may follow.
  void LumpYear(int group, const std::string& from, const std::string& to,
                const std::string& columns = "", const std::string& values = "") {
    Sql(
        StrFormat("INSERT INTO JvIkkatuGoukei (Q7DataKey, ShoukyakuHousiki, NendoFrom, NendoTo%s)"
                  " VALUES (1, %d, '%s', '%s'%s)",
                  columns.empty() ? "" : (", " + columns).c_str(), group, from.c_str(), to.c_str(),
                  values.empty() ? "" : (", " + values).c_str()));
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

  // The internal code of a kind by its external code; a code of no kind names none.
  std::string KindNaibuCode(const std::string& kind) const {
    for (std::size_t i = 0; i < kindCodes_.size(); ++i) {
      if (kindCodes_[i] == kind) return StrFormat("%08zu", i + 1);
    }
    return "99999999";
  }
  // The era, year, month and day columns' values of an ISO date: Heisei from 1989, Showa
  // before.
  static std::string EraValues(const std::string& iso) {
    const int y = std::stoi(iso.substr(0, 4)), m = std::stoi(iso.substr(5, 2)),
              d = std::stoi(iso.substr(8, 2));
    const int era = y >= 1989 ? 4 : 3, yy = y >= 1989 ? y - 1988 : y - 1925;
    return StrFormat("%d, %d, %d, %d", era, yy, m, d);
  }

  // Rows are written in one transaction when the data set is loaded.
  void Sql(const std::string& statement) { pending_ += statement + ";"; }

  TestDataSetSession set_;
  std::string pending_;
  std::string calcDate_ = "2008-03-31";
  std::vector<std::string> kindCodes_;
  int kinds_ = 0;
  int assets_ = 0;
  int smallAssets_ = 0;
  int lumpAssets_ = 0;
};

// What a row shows, for comparing lists: "D:<source>" for a detail row, "T:<caption>" for a
// total row, "-" for a blank row.
inline std::string RowText(const CJVBeppyou& builder, const BeppyouItem& row) {
  switch (row.ItemKubun) {
    case BeppyouItem::kMeisai:
      return "D:" + builder.GetSourceText(row);
    case BeppyouItem::kGoukei:
      return "T:" + std::string(row.Texts[0]);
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
  return std::string(row.Texts[row.Layout->Find(code)->Slot]);
}
