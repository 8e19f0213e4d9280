#pragma once
#include <string>

class CTraxDBARowset;

// A column that a reader asks of the rows of a table which the table does not have: the data
// set is not whole, and the value read would be a guess (0 or ""). It raises the data
// exception "[<table>] READ ERROR: no such column: <column>", as a missing table raises the
// table's read error, so that such a data set never loads; the exception carries the row
// set's file as its damaged file.
[[noreturn]] void ThrowMissingColumn(const CTraxDBARowset& rowset, const std::string& column);

// The index of the column in the row set; a column it lacks raises the read error above.
int RequiredColumn(const CTraxDBARowset& rowset, const std::string& column);
