#pragma once
#include <string>

// Text rules shared by the asset tables.

// The text without trailing white space (blanks, tabs, line ends), as codes and list
// values are held.
std::string TrimRightBlanks(const std::string& text);

// The integer value a sub-number text stands for: leading blanks skipped, an optional sign,
// the digits up to the first other character; 0 without digits.
int LeadingNumber(const std::string& text);

// The external code of a fixed or small-amount asset: its code followed by the two-digit
// form ("%02d") of its sub-number's value, so an empty or non-numeric sub-number gives "00".
std::string AssetCode(const std::string& sisanCode, const std::string& bukatuCode);

// The code of a fixed or small-amount asset as a message names it: its code, "-" and the
// two-digit form of its sub-number ("1001-01"), so that the sub-number stands apart.
std::string AssetCodeText(const std::string& sisanCode, const std::string& bukatuCode);
