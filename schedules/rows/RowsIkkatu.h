#pragma once
#include "schedules/rows/RowLayout.h"

// The row of the lump-sum form (16(6) before H18, 16(7) H18, 16(8) H19): one business year of
// acquisitions of one method group. The form has no total rows.
inline constexpr RowField kFieldsIkkatu[] = {
    Text(10006200, 13),            // the year's start, or a blank on the current year
    Text(10008200, 13),            // the year's end, or a blank on the current year
    Text(10007000, 13),            // "（当期分）" on the current year
    Amount(10009000, kNotSummed),  // the acquisition costs of the year
    Integer(10010000),             // months
    Amount(10011000, kNotSummed),  // the limit
    Amount(10012000, kNotSummed),  // the amount charged
    Amount(10013000, kNotSummed),  // shortfall
    Amount(10014000, kNotSummed),  // excess
    Amount(10015000, kNotSummed),  // excess carried in
    Amount(10016000, kNotSummed),  // part of it allowed
    Amount(10017000, kNotSummed),  // excess carried forward
};
inline constexpr RowLayoutTable kRowIkkatu{kFieldsIkkatu};
