/*
 * Wraps a Decimal, converting doubles, ints and texts into it, and formats it through the number
 * library: as a digit field with VN_DIGITS, and as plain number text otherwise.
 */
#include "platform/number/BCD.h"

#include "platform/number/NumberFormat.h"
#include "platform/number/VellNumber.h"

BCD::BCD(double value) : value_(Decimal::FromDouble(value)) {}

BCD::BCD(int value) : value_(value) {}

BCD::BCD(const char* text) : value_(text ? Decimal::FromText(text) : Decimal()) {}

BCD::BCD(const std::string& text) : value_(Decimal::FromText(text)) {}

std::string BCD::GetString(int flag, int /*integerDigits*/, int decimals, int fieldDecimals,
                           int) const {
  if (flag & VN_DIGITS) return FormatDigits(value_, flag, decimals, fieldDecimals);
  return FormatNumber(value_, flag, decimals);
}
