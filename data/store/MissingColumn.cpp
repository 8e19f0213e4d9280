/*
 * Turns a column that a row set lacks into a data exception that names the table and column and
 * marks the row set's file as damaged, so the data set does not load.
 */
#include "data/store/MissingColumn.h"

#include "data/base/JVException.h"
#include "platform/datastore/DataStore.h"

void ThrowMissingColumn(const CTraxDBARowset& rowset, const std::string& column) {
  CJVException e;
  e.SetMessage("[" + rowset.Table() + "] READ ERROR: no such column: " + column);
  e.SetDamagedFile(rowset.File());
  throw e;
}

// A negative index from ColumnOf means the column is absent. ThrowMissingColumn never returns, so
// every index this function returns is 0 or above.
int RequiredColumn(const CTraxDBARowset& rowset, const std::string& column) {
  const int index = rowset.ColumnOf(column);
  if (index < 0) ThrowMissingColumn(rowset, column);
  return index;
}
