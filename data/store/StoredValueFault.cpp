#include "data/store/StoredValueFault.h"

#include "data/assets/AssetCodes.h"
#include "data/base/JVException.h"
#include "platform/datastore/DataStore.h"

namespace {

// The text of a column of the current row, empty when the row set has none.
std::string RowText(CTraxDBARowset& rowset, const char* column) {
  std::string text;
  const int at = rowset.ColumnOf(column);
  if (at >= 0 && !rowset.GetStringAt(at, &text, nullptr)) text.clear();
  return TrimRightBlanks(text);
}

// "asset <code>, " for a row of an asset table, the data set for the catalogue's entry of
// one, else nothing.
std::string RowName(CTraxDBARowset& rowset) {
  if (rowset.ColumnOf("DatabaseName") >= 0) {
    return "catalogue entry of data set " + RowText(rowset, "DatabaseName") + ", ";
  }
  if (rowset.ColumnOf("SisanCode") < 0) return {};
  const std::string code = RowText(rowset, "SisanCode");
  if (rowset.ColumnOf("SisanBukatuCode") < 0) return "asset " + code + ", ";
  return "asset " + AssetCodeText(code, RowText(rowset, "SisanBukatuCode")) + ", ";
}

}  // namespace

void RefuseStoredValue(CTraxDBARowset& rowset, int answer) {
  if (answer != 0 || rowset.ValueFault() == nullptr) return;
  const StoredValueFault fault = *rowset.ValueFault();
  RefuseRowValue(rowset, fault.column, fault.value, fault.why);
}

void RefuseRowValue(CTraxDBARowset& rowset, const std::string& column, const std::string& value,
                    const std::string& why) {
  CJVException e;
  e.SetMessage("[" + rowset.TableOf(column) + "] READ ERROR: " + RowName(rowset) + column + " = " +
               value + ": " + why);
  e.SetDamagedFile(rowset.File());
  throw e;
}
