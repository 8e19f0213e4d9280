#include "data/store/schema/ColumnList.h"
#include "data/store/schema/SchemaParts.h"

namespace {

// Internal codes are eight digits ("%08d").
constexpr int kNaibuCodeWidth = 8;

// Offices, departments and impairment groups share one shape; only the name of the
// internal-code column and the longest external code differ.
TableDef CodeMaster(const char* table, const char* naibuColumn, int codeWidth) {
  ColumnList c;
  c.Key()
      .Counter()
      .Texts({"Code"}, codeWidth)
      .Texts({naibuColumn}, kNaibuCodeWidth)
      .Texts({"Name"})
      .ByteRun({"PRFlag#"}, 1, 11);
  return {table, c.Take()};
}

TableDef SisanSyurui() {
  constexpr int kRatioWidth = 9;  // "000100.00"
  ColumnList c;
  c.Key()
      .Counter()
      .Texts({"SisanSyuruiNaibuCode"}, kNaibuCodeWidth)
      .Texts({"Code"}, 4)
      .Texts({"Name"})
      .ByteRun({"PRFlag#"}, 1, 11)
      .Bytes({"BunriuKubun", "Shoukyakukubun", "ShoukyakuHouhou", "JhokyakuHouhou"})
      .Longs({"ZanzonWariai", "KanouGendogaku"})
      .Bytes({"ShoukyakuSisanSyurui"})
      .Texts({"SeizougenkaBunsi", "SeizougenkaBunbo", "HanbaikanrihiBunsi", "HanbaikanrihiBunbo",
              "EigyougaihiyouBunsi", "EigyougaihiyouBunbo"},
             kRatioWidth)
      .Bytes({"SeibutuKubun"});
  return {"JvSisanSyurui", c.Take()};
}

}  // namespace

std::vector<TableDef> CodeMasterTables() {
  // The code widths are the longest codes each table allows.
  return {CodeMaster("JvHonsiten", "HonsitenNaibuCode", 8),
          CodeMaster("JvBumon", "BumonNaibuCode", 5),
          CodeMaster("JvGensonGroup", "GensonGroupNaibuCode", 5), SisanSyurui()};
}
