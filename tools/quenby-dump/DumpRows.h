#pragma once
#include <vector>

class CJVBeppyou;
class CJVData;
class LineSink;

// Builds each form of the data set's edition (or, when codes are given, the forms of those
// codes, of whatever edition), in the order the data set creates them, and writes a line for
// the form, then one for each row of list 0, then of list 1. The lines of each form are
// written out before the next is built.
void DumpRows(const CJVData& data, LineSink& sink, const std::vector<int>& forms);

// The builders of the forms asked for (all of the data set's edition when none are), in the
// order the data set creates them.
std::vector<CJVBeppyou*> ChosenBeppyou(const CJVData& data, const std::vector<int>& forms);
// The line of a built form; lines, when not negative, is the count of its page-data lines.
void WriteBeppyou(const CJVData& data, LineSink& sink, CJVBeppyou& builder, int lines);
// The lines of the rows of both lists of a built form.
void WriteBeppyouRows(LineSink& sink, const CJVBeppyou& builder);
