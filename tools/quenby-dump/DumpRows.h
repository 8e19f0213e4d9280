#pragma once
#include <vector>

class CJVData;
class LineSink;

// Builds each form of the data set's edition (or, when codes are given, the forms of those
// codes, of whatever edition), in the order the data set creates them, and writes a line for
// the form, then one for each row of list 0, then of list 1. The lines of each form are
// written out before the next is built.
void DumpRows(const CJVData& data, LineSink& sink, const std::vector<int>& forms);
