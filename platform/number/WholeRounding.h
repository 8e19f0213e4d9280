#pragma once
#include <optional>

#include "platform/number/Decimal.h"

// A double rounded to whole units as its decimal value (its shortest round-trip digits, see
// Decimal::FromDouble) rounds, worked out on the double alone, without its digits: the answer
// for every double below 2^52 in size; nothing for larger ones, NaN and infinities. Zero is +0.
std::optional<double> RoundWholeDirectly(double value, DecimalRounding rounding);
