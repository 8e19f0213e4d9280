/*
 * Builds three CVellNumber values and applies the ratio as one product, then one quotient.
 */
#include "data/base/NumberMulDiv.h"

CVellNumber NumberMulDiv(double amount, const std::string& numerator,
                         const std::string& denominator) {
  return (CVellNumber(amount) * CVellNumber(numerator)) / CVellNumber(denominator);
}
