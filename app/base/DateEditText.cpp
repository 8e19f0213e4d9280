/*
 * Reads a date edit's text atoi-style into a clamped int and formats it back, blank for zero and
 * zero-padded to two digits.
 */
#include "app/base/DateEditText.h"

#include <climits>
#include <cstdio>

int DateEditNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Capped at INT_MAX + 1, so "-2147483648" survives negation and long digit runs cannot
    // overflow.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::string DateEditText(const std::string& text) {
  const int number = DateEditNumber(text);
  if (number == 0) return "";
  char buffer[16];
  std::snprintf(buffer, sizeof(buffer), "%02d", number);
  return buffer;
}
