#pragma once
#include <string>

class CTraxDBARowset;

// Reads of the current row by a column index bound once per statement
// (CTraxDBARowset::ColumnOf), with the conversions of CJVDB's reads by name: NULL, a column
// the row set lacks (-1) and a failed read give 0 or ""; a stored value that does not fit
// raises the read error of StoredValueFault.h. A reader of many rows binds its
// columns before the first row instead of finding each column by name on every row.
unsigned char ByteAt(CTraxDBARowset* rowset, int column);
long LongAt(CTraxDBARowset* rowset, int column);
double DoubleAt(CTraxDBARowset* rowset, int column);
// The text into *text, reusing its buffer, cut to `width` CP932 bytes; as CJVDB::GetText it
// keeps at most 255 bytes.
void TextAt(CTraxDBARowset* rowset, int column, int width, std::string* text);
