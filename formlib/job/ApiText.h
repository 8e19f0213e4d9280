#pragma once
#include <string>

// A text handed to the job API: UTF-8 as given, each byte that is not part of valid UTF-8
// taken as "？"; a null pointer is the empty text.
std::string ApiText(const char* text);
