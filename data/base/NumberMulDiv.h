#pragma once
#include <string>

#include "platform/number/VellNumber.h"

// amount × numerator ÷ denominator in exact decimal arithmetic, the product first: a ratio
// held as two texts applied to an amount. A zero or unreadable denominator gives 0.
CVellNumber NumberMulDiv(double amount, const std::string& numerator,
                         const std::string& denominator);
