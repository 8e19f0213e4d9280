#pragma once
#include <string>

// The number a date edit's text stands for: its leading decimal value as the C library's
// atoi reads it (blanks, a sign, digits); no digits give 0. Values beyond the int range give
// its nearest end.
int DateEditNumber(const std::string& text);

// The text a date edit shows for a text put into it: empty when its number is 0 (also for an
// empty text or one without digits), else the number in at least two digits: "7" → "07",
// "123" → "123", "-3" → "-3".
std::string DateEditText(const std::string& text);
