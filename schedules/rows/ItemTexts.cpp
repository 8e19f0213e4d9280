#include "schedules/rows/ItemTexts.h"

#include <array>
#include <charconv>

#include "data/era/JVYMDCalc.h"
#include "platform/text/Format.h"

namespace {

// printf's "%<width>d" (blanks in front) or "%0<width>d" (zeros after the sign) of a value,
// made without a format call: the texts are made for every row.
std::string Decimal(int value, int width, bool zeros) {
  char digits[16];
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
  const int count =
      static_cast<int>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
  const int pad = std::max(0, width - count - (value < 0 ? 1 : 0));
  std::string text;
  if (!zeros) text.append(pad, ' ');
  if (value < 0) text += '-';
  if (zeros) text.append(pad, '0');
  text.append(digits, count);
  return text;
}

// "%0Nd" of the value with "." put in front of its last three characters, at most five
// characters.
std::string PointBeforeLastThree(const std::string& digits) {
  std::string text = digits.substr(0, digits.size() - 3) + "." + digits.substr(digits.size() - 3);
  return text.substr(0, 5);
}

// The first character of an era's name (one UTF-8 character).
std::string FirstCharacter(const std::string& name) {
  std::size_t n = name.empty() ? 0 : 1;
  while (n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) ++n;
  return name.substr(0, n);
}

// The first character of the era's name, of the five era codes looked up once.
std::string EraCharacter(int gengou) {
  static const std::array<std::string, 5> kCharacters = [] {
    std::array<std::string, 5> characters;
    for (int g = 0; g < 5; ++g) {
      characters[g] = FirstCharacter(CJVYMDCalc::GetGengouName(std::to_string(g)));
    }
    return characters;
  }();
  if (gengou >= 0 && gengou < 5) return kCharacters[gengou];
  return FirstCharacter(CJVYMDCalc::GetGengouName(std::to_string(gengou)));
}

}  // namespace

std::string PercentRateText(int percent) {
  if (percent == 0) return "";
  if (percent < 100) return "0." + Decimal(percent, 2, true) + "0";
  const std::string digits = Decimal(percent, 3, true);
  return digits.substr(0, 1) + "." + digits.substr(1, 2) + "0";
}

std::string PerMilleRateTextH19(int perMille) {
  return PointBeforeLastThree(Decimal(perMille, 4, true));
}

std::string PercentRateTextH19(int percent) {
  if (percent == 0) return "";
  return PointBeforeLastThree(Decimal(percent, 3, true) + "0");
}

std::string PerMilleRateText(int perMille) {
  return Decimal(perMille / 1000, 0, false) + "." + Decimal(perMille % 1000, 3, true);
}

std::string GuaranteeRateText(int perHundredThousand) {
  const std::string digits = Decimal(perHundredThousand, 6, true);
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
  return "(" + Decimal(months, 2, false) + "/" + Decimal(periodMonths, 2, false) + ")";
}

std::string EraYearMonthText(const WarekiYMD& date) {
  if (date.YY == 0 || date.MM == 0) return "";
  return EraCharacter(date.Gengou) + Decimal(date.YY, 2, false) + "・" + Decimal(date.MM, 2, false);
}

std::string EraDateText(const WarekiYMD& date) {
  if (date.YY == 0 || date.MM == 0) return "";
  std::string text = EraYearMonthText(date);
  if (date.DD != 0) text += "・" + Decimal(date.DD, 2, false);
  return text;
}
