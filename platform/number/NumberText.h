#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// A number text split into its sign and its digits: the grammar every decimal reads.
struct NumberText {
  bool negative = false;
  // Digits with at most one point, at least one digit ("12", "12.50", ".5", "3.").
  std::string_view body;
  // The digits after the point.
  int decimals = 0;
  // The body's digits as one whole number, the point left out ("12.50" is 1250), when they
  // have at most 19 significant digits.
  std::optional<uint64_t> digits;
};

// Leading and trailing blanks (space, tab, CR, LF), an optional sign, then the body. Anything
// else is no number. One pass over the text.
std::optional<NumberText> ScanNumberText(std::string_view text);
