/*
 * Keeps a FastDecimal and stores every value through Assign. Assign rounds to Init's decimals in
 * the direction RoundingOfFlag finds in Init's flag, toward zero when it finds none. Before Init,
 * or with negative decimals, values are kept exactly. Sums and differences are computed exactly,
 * then stored with the left operand's settings.
 */
#include "platform/number/VellBCD_EX.h"

#include "platform/number/NumberFormat.h"

void CVellBCD_EX::Init(int flag, int, int integerDigits, int decimals) {
  flag_ = flag;
  integer_digits_ = integerDigits;
  decimals_ = decimals < 0 ? -1 : decimals;
  // The held value is rounded again to the new decimals: 2.75 after Init(256, 12, 12, 1) becomes
  // 2.7.
  Assign(value_);
}

void CVellBCD_EX::Assign(const FastDecimal& value) {
  if (decimals_ < 0) {
    value_ = value;
    return;
  }
  value_ = value.Round(decimals_, RoundingOfFlag(flag_).value_or(DecimalRounding::kTowardZero));
}

CVellBCD_EX& CVellBCD_EX::operator=(double value) {
  Assign(FastDecimal::FromDouble(value));
  return *this;
}

CVellBCD_EX& CVellBCD_EX::operator=(const CVellNumber& value) {
  Assign(value.GetValue());
  return *this;
}

CVellBCD_EX& CVellBCD_EX::operator+=(const CVellBCD_EX& o) {
  Assign(value_ + o.value_);
  return *this;
}

CVellBCD_EX CVellBCD_EX::operator+(const CVellBCD_EX& o) const {
  CVellBCD_EX r = *this;
  r += o;
  return r;
}

CVellBCD_EX CVellBCD_EX::operator-(const CVellBCD_EX& o) const {
  CVellBCD_EX r = *this;
  r.Assign(value_ - o.value_);
  return r;
}

std::string CVellBCD_EX::GetString(int flag, int /*integerDigits*/, int decimals, int, int) const {
  // Any negative decimals resolve to Init's decimals, or 0 before Init.
  if (decimals < 0) decimals = decimals_ < 0 ? 0 : decimals_;
  return FormatNumber(value_, flag, decimals);
}
