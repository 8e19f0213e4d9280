#pragma once
#include <string>

class CTraxDBARowset;

// A stored value that a typed read of the data store refused (platform/datastore/StoredValue.h):
// a text or a fraction in an integer column, an integer past the range of its column's type
// or of the field it is read into, a text that is no date in a date column. Read anyway it
// would be another value than the one stored (257 as 1, "1x" as 1, a blob as 0), and the
// figures would come out wrong without a word. Such a value raises the data exception
// "[<table>] READ ERROR: <row>, <column> = <value>: <why>", where the row is named when it
// can be: "asset <code>" in an asset table, "catalogue entry of data set <name>" in the
// catalogue; the exception carries the file the row set reads as its damaged file. So the
// data set never loads, and the user learns which value to mend and in which file.

// After a read of the current row that answered `answer`: raises the read error above when
// the read refused a value; else nothing.
void RefuseStoredValue(CTraxDBARowset& rowset, int answer);

// The same read error for a value of the current row that was read but that its reader
// cannot take (a date that must be given, a kind outside its codes).
[[noreturn]] void RefuseRowValue(CTraxDBARowset& rowset, const std::string& column,
                                 const std::string& value, const std::string& why);
