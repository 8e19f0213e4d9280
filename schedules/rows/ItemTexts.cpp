#include "schedules/rows/ItemTexts.h"

#include "data/era/JVYMDCalc.h"
#include "platform/text/Format.h"

namespace {

// "%0Nd" of the value with "." put in front of its last three characters, at most five
// characters.
std::string PointBeforeLastThree(const std::string& digits) {
  std::string text = digits.substr(0, digits.size() - 3) + "." + digits.substr(digits.size() - 3);
  return text.substr(0, 5);
}

// The first character of the era's name (one UTF-8 character).
std::string EraCharacter(int gengou) {
  const std::string name = CJVYMDCalc::GetGengouName(std::to_string(gengou));
  if (name.empty()) return name;
  std::size_t n = 1;
  while (n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) ++n;
  return name.substr(0, n);
}

}  // namespace

std::string PercentRateText(int percent) {
  if (percent == 0) return "";
  if (percent < 100) return StrFormat("0.%02d0", percent);
  const std::string digits = StrFormat("%03d", percent);
  return digits.substr(0, 1) + "." + digits.substr(1, 2) + "0";
}

std::string PerMilleRateTextH19(int perMille) {
  return PointBeforeLastThree(StrFormat("%04d", perMille));
}

std::string PercentRateTextH19(int percent) {
  if (percent == 0) return "";
  return PointBeforeLastThree(StrFormat("%03d0", percent));
}

std::string PerMilleRateText(int perMille) {
  return StrFormat("%d.%03d", perMille / 1000, perMille % 1000);
}

std::string GuaranteeRateText(int perHundredThousand) {
  const std::string digits = StrFormat("%06d", perHundredThousand);
  const std::string text =
      digits.substr(0, digits.size() - 5) + "." + digits.substr(digits.size() - 5);
  return text.substr(0, 7);
}

std::string GroupedAmountText(double amount) {
  std::string digits = StrFormat("%.0f", amount);
  const bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.erase(0, 1);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return "(" + std::string(negative ? "-" : "") + grouped + ")";
}

std::string MonthsText(int months, int periodMonths) {
  return StrFormat("(%2d/%2d)", months, periodMonths);
}

std::string EraYearMonthText(const WarekiYMD& date) {
  if (date.YY == 0 || date.MM == 0) return "";
  return StrFormat("%s%2d・%2d", EraCharacter(date.Gengou).c_str(), date.YY, date.MM);
}

std::string EraDateText(const WarekiYMD& date) {
  if (date.YY == 0 || date.MM == 0) return "";
  const std::string day = date.DD != 0 ? StrFormat("・%2d", date.DD) : "";
  return EraYearMonthText(date) + day;
}
