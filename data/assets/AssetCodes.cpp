/*
 * Helpers for asset code text: cut trailing white space, read the leading integer of a sub-number
 * and join an asset code with that number in two-digit form, with or without a dash.
 */
#include "data/assets/AssetCodes.h"

#include <climits>
#include <cstdlib>

#include "platform/text/Format.h"

std::string TrimRightBlanks(const std::string& text) {
  size_t end = text.find_last_not_of(" \t\r\n\v\f");
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

int LeadingNumber(const std::string& text) {
  // strtol saturates at the long range. These checks bring the value into int's range where long
  // is wider.
  long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::string AssetCode(const std::string& sisanCode, const std::string& bukatuCode) {
  return sisanCode + StrFormat("%02d", LeadingNumber(bukatuCode));
}

std::string AssetCodeText(const std::string& sisanCode, const std::string& bukatuCode) {
  return sisanCode + StrFormat("-%02d", LeadingNumber(bukatuCode));
}
