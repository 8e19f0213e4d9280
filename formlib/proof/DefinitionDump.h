#pragma once
#include <string>
#include <vector>

class CPCCust;

// A text dump of everything a definition read made: each form with its keys, windows, grids,
// blocks, levels, figures and fields (both attribute sets and their conditions), then the
// macros and the user lines. It names no path, so a plain and an encoded copy of one
// definition dump alike.
std::string DumpDefinition(const CPCCust& job, const std::vector<std::string>& userLines);
