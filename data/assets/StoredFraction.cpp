#include "data/assets/StoredFraction.h"

#include "data/store/StoredValueFault.h"
#include "platform/number/VellNumber.h"

namespace {

// A text as an SQL literal, as the read error shows a stored text: '150', 'O''Brien'.
std::string Literal(const std::string& text) {
  std::string literal = "'";
  for (const char c : text) literal += c == '\'' ? std::string("''") : std::string(1, c);
  return literal + "'";
}

}  // namespace

void CheckStoredFraction(CTraxDBARowset& rowset, const std::string& stem,
                         const std::string& numerator, const std::string& denominator) {
  // Read as the engine reads them, so that what is refused is what it would compute with.
  const CVellNumber n(numerator), d(denominator), zero(0);
  const std::string numeratorColumn = stem + "Bunsi", denominatorColumn = stem + "Bunbo";
  if (n < zero) {
    RefuseRowValue(rowset, numeratorColumn, Literal(numerator), "a negative numerator of a share");
  }
  if (d < zero) {
    RefuseRowValue(rowset, denominatorColumn, Literal(denominator),
                   "a negative denominator of a share");
  }
  if (d == zero && n != zero) {
    RefuseRowValue(rowset, denominatorColumn, Literal(denominator),
                   "a denominator of 0 under the numerator " + Literal(numerator));
  }
  if (n > d) {
    RefuseRowValue(rowset, numeratorColumn, Literal(numerator),
                   "greater than its denominator " + Literal(denominator));
  }
}
