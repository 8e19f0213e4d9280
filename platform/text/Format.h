#pragma once
#include <cstdarg>
#include <string>

// printf-style formatting into a std::string. Widths count bytes, not characters: pad
// Japanese text with PadLeftCp932 / PadRightCp932 instead of "%4s".
std::string StrFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string StrFormatV(const char* fmt, va_list args);

// The text right-aligned (blanks on the left) or left-aligned (blanks on the right) in a
// field of `width` CP932 bytes; a text as wide or wider comes back as it stands.
std::string PadLeftCp932(const std::string& utf8, int width);
std::string PadRightCp932(const std::string& utf8, int width);
