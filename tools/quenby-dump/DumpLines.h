#pragma once
#include <vector>

class CJVData;
class LineSink;

// Builds the page data of all fifteen forms as the export does, then writes, for each form
// of the data set's edition (or each form asked for), its form line with its line count,
// its rows when asked for, and one line for each page-data line.
void DumpLines(CJVData& data, LineSink& sink, const std::vector<int>& forms, bool rows);
