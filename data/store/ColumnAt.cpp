#include "data/store/ColumnAt.h"

#include <algorithm>

#include "data/store/StoredValueFault.h"
#include "platform/datastore/DataStore.h"
#include "platform/text/Cp932.h"

namespace {

// The most a text read from the store keeps, in CP932 bytes.
constexpr int kTextBufferBytes = 255;

}  // namespace

// Without a null indicator a NULL reads as 0 or "", as CJVDB makes of it.

unsigned char ByteAt(CTraxDBARowset* rowset, int column) {
  unsigned char value = 0;
  RefuseStoredValue(*rowset, rowset->GetByteAt(column, &value, nullptr));
  return value;
}

long LongAt(CTraxDBARowset* rowset, int column) {
  long value = 0;
  RefuseStoredValue(*rowset, rowset->GetLongAt(column, &value, nullptr));
  return value;
}

double DoubleAt(CTraxDBARowset* rowset, int column) {
  double value = 0.0;
  RefuseStoredValue(*rowset, rowset->GetDoubleAt(column, &value, nullptr));
  return value;
}

double AmountAt(CTraxDBARowset* rowset, int column) {
  double value = 0.0;
  RefuseStoredValue(*rowset, rowset->GetDoubleAt(column, kYenAmount, &value, nullptr));
  return value;
}

long LongAt(CTraxDBARowset* rowset, int column, const IntegerRange& within) {
  long value = 0;
  RefuseStoredValue(*rowset, rowset->GetLongAt(column, within, &value, nullptr));
  return value;
}

void TextAt(CTraxDBARowset* rowset, int column, int width, std::string* text) {
  if (const int answer = rowset->GetStringAt(column, text, nullptr); !answer) {
    text->clear();
    RefuseStoredValue(*rowset, answer);
    return;
  }
  // One cut at the narrower width equals the read's cut followed by the field's; a UTF-8
  // byte never takes more than two CP932 bytes, so a short text needs no measuring.
  const int bytes = std::min(width, kTextBufferBytes);
  if (text->size() * 2 > static_cast<size_t>(std::max(bytes, 0))) {
    text->resize(Cp932CutSize(*text, bytes));
  }
}
