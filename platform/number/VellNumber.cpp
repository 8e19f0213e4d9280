#include "platform/number/VellNumber.h"

#include <algorithm>

#include "platform/number/NumberFormat.h"

namespace {

// Decimals a quotient keeps beyond those of its operands.
constexpr int kDivisionExtraDecimals = 30;

}  // namespace

CVellNumber::CVellNumber(double value) : value_(FastDecimal::FromDouble(value)) {}

CVellNumber::CVellNumber(int value) : value_(value) {}

CVellNumber::CVellNumber(const char* text)
    : value_(text ? FastDecimal::FromText(text) : FastDecimal()) {}

CVellNumber::CVellNumber(const std::string& text) : value_(FastDecimal::FromText(text)) {}

void CVellNumber::SetDigits(int integerDigits, int decimals) {
  integer_digits_ = integerDigits;
  decimals_ = std::max(decimals, 0);
}

std::string CVellNumber::GetString(int flag, int /*integerDigits*/, int decimals, int, int) const {
  return FormatNumber(value_, flag, decimals >= 0 ? decimals : decimals_);
}

CVellNumber CVellNumber::operator+(const CVellNumber& o) const {
  return CVellNumber(value_ + o.value_);
}

CVellNumber CVellNumber::operator-(const CVellNumber& o) const {
  return CVellNumber(value_ - o.value_);
}

CVellNumber CVellNumber::operator*(const CVellNumber& o) const {
  return CVellNumber(value_ * o.value_);
}

CVellNumber CVellNumber::operator/(const CVellNumber& o) const {
  const int decimals = std::max(value_.Scale(), o.value_.Scale()) + kDivisionExtraDecimals;
  return CVellNumber(value_.Divide(o.value_, decimals));
}

bool CVellNumber::operator==(const CVellNumber& o) const { return value_ == o.value_; }

bool CVellNumber::operator<(const CVellNumber& o) const { return value_ < o.value_; }
