#pragma once
#include <string>

#include "platform/number/Decimal.h"
#include "platform/number/FastDecimal.h"
#include "platform/number/VellNumber.h"

// A decimal of fixed shape: Init sets its decimals and the rounding a value gets when it is
// assigned with more decimals than that. Sums and differences are exact, so parts of an amount
// computed as "the rest" add up to the amount to the unit.
class CVellBCD_EX {
 public:
  CVellBCD_EX() = default;
  CVellBCD_EX(double value) { *this = value; }  // NOLINT: converts as the library does

  // flag: the rounding of assignments, with the direction flags of GetString (256 truncates);
  // then the total digits and integer digits (which limit nothing) and the decimals kept:
  // Init(256, 12, 12, 0) holds whole units. Values are kept exactly until Init runs.
  void Init(int flag, int totalDigits, int integerDigits, int decimals);

  CVellBCD_EX& operator=(double value);
  CVellBCD_EX& operator=(const CVellNumber& value);

  // Results keep the settings of the left operand.
  CVellBCD_EX& operator+=(const CVellBCD_EX& o);
  CVellBCD_EX operator+(const CVellBCD_EX& o) const;
  CVellBCD_EX operator-(const CVellBCD_EX& o) const;

  bool operator==(const CVellBCD_EX& o) const { return value_ == o.value_; }
  bool operator!=(const CVellBCD_EX& o) const { return value_ != o.value_; }
  bool operator<(const CVellBCD_EX& o) const { return value_ < o.value_; }
  bool operator>(const CVellBCD_EX& o) const { return value_ > o.value_; }
  bool operator<=(const CVellBCD_EX& o) const { return value_ <= o.value_; }
  bool operator>=(const CVellBCD_EX& o) const { return value_ >= o.value_; }

  // As CVellNumber::GetString; decimals of -1 take Init's decimals (whole units before Init).
  std::string GetString(int flag, int integerDigits = -1, int decimals = -1, int = 0,
                        int = 0) const;
  double GetDouble() const { return value_.ToDouble(); }
  Decimal GetDecimal() const { return value_.ToDecimal(); }
  const FastDecimal& GetValue() const { return value_; }

 private:
  // Stores a value rounded to the decimals set by Init.
  void Assign(const FastDecimal& value);

  FastDecimal value_;
  int flag_ = VN_TRUNCATE;
  int integer_digits_ = -1;
  int decimals_ = -1;  // -1: kept exactly
};
