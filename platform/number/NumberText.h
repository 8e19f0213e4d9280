#pragma once
#include <optional>
#include <string_view>

// A number text split into its sign and its digits: the grammar every decimal reads.
struct NumberText {
  bool negative = false;
  // Digits with at most one point, at least one digit ("12", "12.50", ".5", "3.").
  std::string_view body;
};

// Leading and trailing blanks (space, tab, CR, LF), an optional sign, then the body. Anything
// else is no number.
std::optional<NumberText> ScanNumberText(std::string_view text);
