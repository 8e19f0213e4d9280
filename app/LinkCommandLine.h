#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The four fields of a link command line: "<window>,<message>,<function id>,<path>".
struct LinkCommandLine {
  int32_t CallerWindow = 0;
  int32_t CallerMessage = 0;
  int32_t FunctionId = 0;
  std::string LinkPath;
};

// The command-line text: the program's arguments (without the program name) joined with
// single blanks. The shell has split the text already, so a caller passes the link line as
// one argument.
std::string CommandLineText(int argc, const char* const* argv);

// A decimal number read as atoi reads one, with every result defined: leading blanks (space,
// tab, line feed, vertical tab, form feed, carriage return) skipped, one optional sign, then
// digits up to the first other character; no digits give 0, and a value beyond the signed
// 32-bit range gives the nearest end of that range.
int32_t ReadLinkNumber(const std::string& text);

// Splits the text at "," (a quoted field may hold commas, "" inside it standing for one
// quote) and reads the fields. 1 when the split succeeds with exactly four fields (the
// fields are then in the record); else 0 and the record is left as it was.
int ReadLinkCommandLine(const std::string& text, LinkCommandLine& fields);
