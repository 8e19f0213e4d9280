#pragma once
#include <string>
#include <string_view>
#include <vector>

// Small text operations of the definition-file reader. Lines are UTF-8 here.

// Splits a line at any of the delimiter characters (ASCII): runs of delimiters count as one,
// no token is empty, tokens are not trimmed.
std::vector<std::string> SplitTokens(std::string_view text, std::string_view delimiters);

// The whole number at the start of a value: optional blanks, an optional sign and the
// leading digits (none when the value does not begin with a number).
struct LeadingWhole {
  bool negative = false;
  std::string_view digits;
};
LeadingWhole ScanLeadingWhole(std::string_view text);

// The integer reading of a value: its leading whole number; 0 when the value does not begin
// with a number; clamped to the 32-bit range.
int ReadInt(std::string_view text);
// The same reading in 64 bits, clamped to their range.
long long ReadLong(std::string_view text);
// The index after a grid index; the last index of the 32-bit range stays.
inline int NextIndex(int index) { return index < 2147483647 ? index + 1 : index; }
// A float or double reading of the same kind (strtod-like; 0 when none).
double ReadDouble(std::string_view text);

// The text without blanks and tabs at its start, at its end, or at both ends.
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string Trim(std::string_view text);

// True when the text begins with the prefix (bytes).
inline bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The condition words of a conditional item, tried in this order, each compared over its own
// length (so any line beginning with "$END" that is not "$ENDIF" is an END line).
enum class ConditionWord { kNone, kIf, kAnd, kOr, kTrue, kFalse, kEndIf, kEnd };
ConditionWord ClassifyConditionWord(std::string_view line);

// "0x" or "0X" and six hexadecimal digits: true and the number.
bool ReadHexColour(std::string_view text, unsigned* colour);
