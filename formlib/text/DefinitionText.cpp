/*
 * Parsing helpers for definition-file lines: token splitting, blank trimming, clamped whole-number
 * reading, condition-word recognition and hexadecimal colours. ReadInt reads through ReadLong,
 * which reads through ScanLeadingWhole, so all three agree on what counts as the leading number.
 */
#include "formlib/text/DefinitionText.h"

#include <cstdlib>
#include <limits>

std::vector<std::string> SplitTokens(std::string_view text, std::string_view delimiters) {
  std::vector<std::string> tokens;
  size_t i = 0;
  // Each pass skips a run of delimiters, then takes the run of non-delimiters after it. With
  // delimiters "," the text ",,a,,b," yields "a" and "b", and a text made only of delimiters
  // yields no token.
  while (i < text.size()) {
    while (i < text.size() && delimiters.find(text[i]) != std::string_view::npos) ++i;
    size_t start = i;
    while (i < text.size() && delimiters.find(text[i]) == std::string_view::npos) ++i;
    if (i > start) tokens.emplace_back(text.substr(start, i - start));
  }
  return tokens;
}

LeadingWhole ScanLeadingWhole(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  LeadingWhole whole;
  // Only one sign is taken. " -12ab" gives negative with digits "12", while a lone "-" gives
  // negative with no digits, which ReadLong reads as 0.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) whole.negative = text[i++] == '-';
  size_t end = i;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  whole.digits = text.substr(i, end - i);
  return whole;
}

long long ReadLong(std::string_view text) {
  const auto [negative, digits] = ScanLeadingWhole(text);
  // Gathered as a magnitude that stops one past the largest: the sign then clamps it.
  constexpr unsigned long long kLimit = 1ULL << 63;
  unsigned long long value = 0;
  for (const char c : digits) {
    const unsigned digit = static_cast<unsigned>(c - '0');
    // The test keeps value * 10 + digit from passing kLimit, and once the value reaches kLimit it
    // stays there. For "-9223372036854775808" the last step lands exactly on kLimit, which the
    // negative branch returns as the 64-bit minimum; the same digits without a sign clamp to the
    // maximum.
    value = value > (kLimit - digit) / 10 ? kLimit : value * 10 + digit;
  }
  if (negative) {
    return value >= kLimit ? std::numeric_limits<long long>::min() : -static_cast<long long>(value);
  }
  return value >= kLimit ? std::numeric_limits<long long>::max() : static_cast<long long>(value);
}

int ReadInt(std::string_view text) {
  const long long value = ReadLong(text);
  // Example: "3000000000" reads as 3000000000 in 64 bits and is clamped to 2147483647 here.
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

double ReadDouble(std::string_view text) {
  const std::string copy(text);
  return std::strtod(copy.c_str(), nullptr);
}

std::string TrimLeft(std::string_view text) {
  size_t start = text.find_first_not_of(" \t");
  return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

std::string TrimRight(std::string_view text) {
  size_t end = text.find_last_not_of(" \t");
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

ConditionWord ClassifyConditionWord(std::string_view line) {
  static const struct {
    std::string_view word;
    ConditionWord kind;
  } kWords[] = {{"$IF", ConditionWord::kIf},       {"$AND", ConditionWord::kAnd},
                {"$OR", ConditionWord::kOr},       {"$TRUE", ConditionWord::kTrue},
                {"$FALSE", ConditionWord::kFalse}, {"$ENDIF", ConditionWord::kEndIf},
                {"$END", ConditionWord::kEnd}};
  // The first matching word wins, so "$ENDIF" has to come before "$END" in the table, or ENDIF
  // lines would be classified as END.
  for (const auto& w : kWords) {
    if (StartsWith(line, w.word)) return w.kind;
  }
  return ConditionWord::kNone;
}

bool ReadHexColour(std::string_view text, unsigned* colour) {
  if (text.size() != 8 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return false;
  unsigned value = 0;
  for (size_t i = 2; i < 8; ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      // On any character that is not a hexadecimal digit, colour is left untouched.
      return false;
    }
    value = value * 16 + static_cast<unsigned>(digit);
  }
  *colour = value;
  return true;
}
