#include "calc/Rounding.h"

#include "platform/number/VellBCD_EX.h"
#include "platform/number/VellNumber.h"

double RoundAmount(double amount, int flag) { return CVellNumber::RoundDouble(amount, flag); }

double ReadNumberText(const std::string& text) { return CVellNumber(text).GetDouble(); }

namespace {

// A share text in whole hundredths: x * 100 + 0.001, truncated (as its text with flag 256
// reads back, without the text).
CVellNumber Hundredths(const std::string& text) {
  static const CVellNumber kHundred(100);
  static const CVellNumber kThousandth("0.001");
  const CVellNumber value = CVellNumber(text) * kHundred + kThousandth;
  return CVellNumber(value.GetValue().Round(0, DecimalRounding::kTowardZero));
}

}  // namespace

void SplitExpense(double amount, const std::string& hanbaiBunsi, const std::string& hanbaiBunbo,
                  const std::string& seizouBunsi, const std::string& seizouBunbo,
                  const std::string& eigyouBunsi, const std::string& eigyouBunbo, double* hanbai,
                  double* seizou, double* eigyou) {
  *hanbai = *seizou = *eigyou = 0.0;
  const CVellNumber zero(0);
  // The six texts are mostly the same one or two ("000100.00", "000000.00"): each text is
  // read once.
  const std::string* texts[6] = {&hanbaiBunsi, &seizouBunsi, &eigyouBunsi,
                                 &hanbaiBunbo, &seizouBunbo, &eigyouBunbo};
  CVellNumber shares[6];
  for (int i = 0; i < 6; ++i) {
    int same = 0;
    while (same < i && *texts[same] != *texts[i]) ++same;
    shares[i] = same < i ? shares[same] : Hundredths(*texts[i]);
  }
  const CVellNumber* n = shares;
  CVellNumber* d = shares + 3;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == zero) d[i] = CVellNumber(1);
  }
  if (d[0] == d[1] && d[1] == d[2]) {
    // One denominator: the shares add up to one when their numerators add up to it.
    if (n[0] + n[1] + n[2] != d[0]) return;
  } else if (n[0] * d[1] * d[2] + n[1] * d[0] * d[2] + n[2] * d[0] * d[1] != d[0] * d[1] * d[2]) {
    return;
  }

  CVellBCD_EX total;
  total.Init(VN_TRUNCATE, 12, 12, 0);
  total = CVellNumber(amount);
  CVellBCD_EX part[3];
  for (int i = 0; i < 3; ++i) {
    part[i].Init(VN_TRUNCATE, 25, 25, 0);
    if (n[i] != zero) part[i] = n[i] * CVellNumber(total.GetValue()) / d[i];  // else 0
  }
  CVellBCD_EX rest = total - part[0] - part[1] - part[2];
  if (rest != CVellBCD_EX(0.0)) {
    int largest = 0;
    if (part[1] > part[largest]) largest = 1;
    if (part[2] > part[largest]) largest = 2;
    part[largest] += rest;
  }
  *hanbai = part[0].GetDouble();
  *seizou = part[1].GetDouble();
  *eigyou = part[2].GetDouble();
}
