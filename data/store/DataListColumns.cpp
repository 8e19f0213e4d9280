/*
 * Builds the data-selection list's column table and the convert and compare functions of its
 * corporation-or-individual column. The compare ranks exactly the texts the convert produces, so
 * the two must agree on "法人" and "個人".
 */
#include "data/store/DataListColumns.h"

#include <cstdint>

namespace {

// Sort rank of a kind text: the empty text, "法人" and "個人" rank 0, 1 and 2; any other text ranks
// -1.
int KindRank(const std::string& text) {
  if (text.empty()) return 0;
  if (text == "法人") return 1;
  if (text == "個人") return 2;
  return -1;
}

}  // namespace

// The caller's array must hold kDataListColumnCount entries. The table is built locally and copied
// in order, so entry i becomes column i of the list.
void MakeDataListColumns(stColumnInfo* columns) {
  const stColumnInfo made[kDataListColumnCount] = {
      {"顧問先コード", 0, 100, "KomonsakiCode", DBTYPE_STR, nullptr, nullptr, 1},
      {"顧問先名", 0, 215, "XoEN16_KomonsakiName", DBTYPE_STR, nullptr, nullptr, 0},
      {"事業年度開始", 2, 95, "JigyonendoFrom", DBTYPE_DBTIMESTAMP, &JDateConvert, &JDateCompare,
       1},
      {"事業年度終了", 2, 95, "JigyonendoTo", DBTYPE_DBTIMESTAMP, &JDateConvert, &JDateCompare, 1},
      {"法人個人", 2, 70, "HojinKojinKubun", DBTYPE_I4, &HojinKojinConvert, &HojinKojinCompare, 0},
      {"ステータス", 2, 140, "CompletionFlag", DBTYPE_UI1, &DataStatusConvert, &DataStatusCompare,
       0},
      {"保存年月日", 2, 135, "DataUpdateDate", DBTYPE_DBTIMESTAMP, &JDateTimeConvert,
       &JDateTimeCompare, 0},
  };
  for (int i = 0; i < kDataListColumnCount; ++i) columns[i] = made[i];
}

int HojinKojinConvert(const void* value, std::string* text) {
  text->clear();
  // A null value still answers 1, with the text emptied.
  if (value == nullptr) return 1;
  int32_t kind = *static_cast<const int32_t*>(value);
  if (kind == 1) *text = "法人";
  if (kind == 2) *text = "個人";
  return 1;
}

int HojinKojinCompare(const std::string& item1, const std::string& item2,
                      const DataListSortParam& param) {
  int a = KindRank(item1), b = KindRank(item2);
  // E.g. "個人" against "法人": ranks 2 and 1 give 1, and -1 when the sort descends.
  int result = a < b ? -1 : (a > b ? 1 : 0);
  return param.ascending ? result : -result;
}
