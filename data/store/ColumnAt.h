#pragma once
#include <string>

#include "platform/datastore/StoredValue.h"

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

// What the engine computes with. A yen amount is a double, which holds every whole yen up to
// 2^53 in magnitude; past that a stored amount is no longer whole yen and the figures drift
// without a word (a cost of 1e20 gave a depreciation of 141,659,999). A share of a whole in
// percent (of the limit a corporation books, of the cost left as residual value or as the
// depreciable limit) lies within 0..100: -1 % would book a negative amount, 1000 % ten times
// the limit. A rate in percent that raises a depreciation (the increase of an increased
// depreciation, the rate of a special one) may pass 100 but not fall below 0: an increase of
// -50 % would halve the limit it adds to. A value past these is refused as one past its
// column's range.
inline constexpr NumberRange kYenAmount{-9007199254740992.0, 9007199254740992.0,
                                        "a yen amount (whole yen up to 2^53)"};
inline constexpr IntegerRange kPercentShare{0, 100, "a share in percent"};
inline constexpr IntegerRange kPercentRate{0, kLongRange.max, "a rate in percent"};

// The reads of such fields: as DoubleAt and LongAt, within the ranges above.
double AmountAt(CTraxDBARowset* rowset, int column);
long LongAt(CTraxDBARowset* rowset, int column, const IntegerRange& within);
