#pragma once
#include <optional>
#include <string>

#include "platform/number/Decimal.h"
#include "platform/number/FastDecimal.h"
#include "platform/number/SmallDecimal.h"

// The rounding direction a GetString flag names (see the flags in VellNumber.h); none for a
// flag that names no direction (plain text 8 alone, grouping 64 alone, unknown flags).
std::optional<DecimalRounding> RoundingOfFlag(int flag);

// The text of a value for a GetString flag, at the given decimals (already resolved from the
// number's own settings; negative means whole units).
std::string FormatNumber(const Decimal& value, int flag, int decimals);
std::string FormatNumber(const SmallDecimal& value, int flag, int decimals);
std::string FormatNumber(const FastDecimal& value, int flag, int decimals);

// The digit text of a value for a flag with VN_DIGITS (16): its magnitude, cut toward zero at
// the decimals with 1, with exactly those decimals with 4, zero-filled with 2 until integer
// and decimal digits number digits (when digits is not negative), grouped by "," with 64.
std::string FormatDigits(const Decimal& value, int flag, int digits, int decimals);
