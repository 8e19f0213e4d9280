#include "calc/Rounding.h"

#include <cmath>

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

// A share text of at most nine whole digits and two decimals ("000100.00", "100", "0") in
// whole hundredths, exactly as Hundredths reads it; -1 for any other text.
long long SimpleHundredths(const std::string& text) {
  long long whole = 0;
  std::size_t i = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    whole = whole * 10 + (text[i] - '0');
  if (i == 0 || i > 9) return -1;
  if (i == text.size()) return whole * 100;
  if (text[i] != '.' || text.size() - i < 2 || text.size() - i > 3) return -1;
  long long hundredths = 0;
  for (std::size_t j = i + 1; j < i + 3; ++j) {
    const char c = j < text.size() ? text[j] : '0';
    if (c < '0' || c > '9') return -1;
    hundredths = hundredths * 10 + (c - '0');
  }
  return whole * 100 + hundredths;
}

// The split of a whole amount that goes wholly to one heading or to none: every share is 0 or
// all of its denominator, which is how nearly every asset's shares are set. The exact split
// gives the same (the whole amount to that heading, 0 to the others) and is left out. False
// when the amount or the shares are of any other kind.
bool SplitWhole(double amount, const std::string* texts[6], double* parts[3]) {
  if (!(std::fabs(amount) < 1e15) || amount != std::trunc(amount)) return false;
  long long shares[6];
  for (int i = 0; i < 6; ++i) {
    shares[i] = SimpleHundredths(*texts[i]);
    if (shares[i] < 0) return false;
  }
  const long long* n = shares;
  long long* d = shares + 3;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) d[i] = 1;
    if (n[i] != 0 && n[i] != d[i]) return false;
  }
  // Whole shares add up to one when exactly one of them is whole.
  const int whole = (n[0] != 0) + (n[1] != 0) + (n[2] != 0);
  for (int i = 0; i < 3; ++i) *parts[i] = whole == 1 && n[i] != 0 ? amount + 0.0 : 0.0;
  return true;
}

}  // namespace

void SplitExpense(double amount, const std::string& hanbaiBunsi, const std::string& hanbaiBunbo,
                  const std::string& seizouBunsi, const std::string& seizouBunbo,
                  const std::string& eigyouBunsi, const std::string& eigyouBunbo, double* hanbai,
                  double* seizou, double* eigyou) {
  const std::string* texts[6] = {&hanbaiBunsi, &seizouBunsi, &eigyouBunsi,
                                 &hanbaiBunbo, &seizouBunbo, &eigyouBunbo};
  double* wholeParts[3] = {hanbai, seizou, eigyou};
  if (SplitWhole(amount, texts, wholeParts)) return;
  *hanbai = *seizou = *eigyou = 0.0;
  const CVellNumber zero(0);
  // The six texts are mostly the same one or two ("000100.00", "000000.00"): each text is
  // read once.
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
