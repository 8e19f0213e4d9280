/*
 * Wraps a FastDecimal built from a double, int or text; each arithmetic result is a fresh number
 * without digit settings. GetString formats through FormatNumber, with decimals_ standing in for a
 * negative decimals argument. GetRoundedDouble and RoundDouble return what strtod reads from that
 * text, skipping the text when the rounded value gives its double exactly.
 */
#include "platform/number/VellNumber.h"

#include <algorithm>
#include <cstdlib>

#include "platform/number/NumberFormat.h"
#include "platform/number/WholeRounding.h"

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
  // Negative decimals become 0, so GetString's fallback is never negative.
  decimals_ = std::max(decimals, 0);
}

std::string CVellNumber::GetString(int flag, int /*integerDigits*/, int decimals, int, int) const {
  return FormatNumber(value_, flag, decimals >= 0 ? decimals : decimals_);
}

double CVellNumber::GetRoundedDouble(int flag) const {
  // Grouped text reads back only up to its first ",": that stays with the text.
  const SmallDecimal* small = value_.Small();
  // The text path is needed under 64 because strtod stops at the comma: "1,234" reads as 1.
  if (small != nullptr && (flag & VN_GROUP) == 0) {
    const std::optional<DecimalRounding> rounding = RoundingOfFlag(flag);
    const SmallDecimal shown =
        (flag & VN_PLAIN) != 0 && !rounding
            ? *small
            : small->Round(decimals_, rounding.value_or(DecimalRounding::kTowardZero));
    // When ExactDouble answers nothing, the value is formatted and read back as text instead.
    if (const std::optional<double> exact = shown.ExactDouble()) return *exact;
  }
  return std::strtod(GetString(flag).c_str(), nullptr);
}

double CVellNumber::RoundDouble(double value, int flag) {
  // A new number shows whole units; grouped text and plain text without a direction stay
  // with GetRoundedDouble.
  const std::optional<DecimalRounding> rounding = RoundingOfFlag(flag);
  const bool plainText = (flag & VN_PLAIN) != 0 && !rounding;
  // A fresh number rounds to whole units, so RoundWholeDirectly can answer directly; when it
  // answers nothing, the number is built and the general path runs.
  if ((flag & VN_GROUP) == 0 && !plainText) {
    const std::optional<double> rounded =
        RoundWholeDirectly(value, rounding.value_or(DecimalRounding::kTowardZero));
    if (rounded) return *rounded;
  }
  return CVellNumber(value).GetRoundedDouble(flag);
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
  // 1 / 3 has scales 0 and 0, so it keeps 30 decimals; 1.5 / 0.25 keeps 32.
  const int decimals = std::max(value_.Scale(), o.value_.Scale()) + kDivisionExtraDecimals;
  return CVellNumber(value_.Divide(o.value_, decimals));
}

bool CVellNumber::operator==(const CVellNumber& o) const { return value_ == o.value_; }

bool CVellNumber::operator<(const CVellNumber& o) const { return value_ < o.value_; }
