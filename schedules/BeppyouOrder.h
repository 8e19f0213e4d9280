#pragma once
#include <vector>

class CJVData;
class CJVBeppyou;

// The fifteen schedule builders of a data set in the order the data set creates them (before
// H18: 16(1), 16(2), 16(5), 16(6); H18: 16(1), 16(2), 16(5), 16(6), 16(7); H19: 16(1), 16(2),
// 16(4), 16(6), 16(7), 16(8)). Later forms of an edition rely on earlier ones having been
// built, so they are built in this order.
std::vector<CJVBeppyou*> AllBeppyou(const CJVData& data);
// The builders of one edition (by the edition year: below 18, 18, 19 and later) in that order.
std::vector<CJVBeppyou*> EditionBeppyou(const CJVData& data, int editionYear);
// The edition year of the data set: its business-year end, or its interim date when the
// schedule settings ask for the interim calculation.
int DataEditionYear(const CJVData& data);
// The edition year of the data set for a kind of calculation: 2 the interim date, any other
// kind the business-year end.
int DataEditionYear(const CJVData& data, int calcKessannKubun);
