#pragma once
#include <string>

#include "platform/number/VellNumber.h"

// The text of a business-use percentage in a field of `width` characters: truncated toward
// zero, keeping the decimals that fit beside its integer digits, trailing zeros dropped.
// In 3 characters 66.666… shows "66", 1.55 "1.5", 100 "100"; in 7, 66.666… shows "66.6666".
std::string TruncatedRatioText(const CVellNumber& percent, int width);
