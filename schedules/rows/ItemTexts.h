#pragma once
#include <string>

#include "data/era/WarekiYMD.h"

// The texts the asset schedules print for rates, months and dates.

// A percentage as a rate, editions before H19: 0 → "", 25 → "0.250", 125 → "1.250".
std::string PercentRateText(int percent);
// A rate in thousandths, H19: 167 → "0.167", 1000 → "1.000".
std::string PerMilleRateTextH19(int perMille);
// A percentage as a rate, H19: 0 → "", 25 → "0.250", 125 → "1.250", 5 → "0.050".
std::string PercentRateTextH19(int percent);
// A rate in thousandths as units and thousandths, editions before H19: 125 → "0.125",
// 1000 → "1.000" (never cut: a cut rate would be a wrong rate).
std::string PerMilleRateText(int perMille);
// A guarantee rate in hundred-thousandths: 4448 → "0.04448".
std::string GuaranteeRateText(int perHundredThousand);
// A whole amount grouped by thousands in brackets: 1234567 → "(1,234,567)", -1234 →
// "(-1,234)". Every digit is kept, however long.
std::string GroupedAmountText(double amount);
// "(%2d/%2d)" of the months of depreciation and of the period.
std::string MonthsText(int months, int periodMonths);
// The era character and the era year and month, "平19・ 4"; "" without a year or a month.
std::string EraYearMonthText(const WarekiYMD& date);
// As above, with "・%2d" of the day when there is one.
std::string EraDateText(const WarekiYMD& date);
