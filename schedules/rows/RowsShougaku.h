#pragma once
#include "schedules/rows/RowLayout.h"

// The row of the small-amount form (16(6) H18, 16(7) H19): one small-amount asset. The form
// has no total rows.
inline constexpr RowField kFieldsShougaku[] = {
    Text(10005000, 17),            // the kind's name, first line (empty when it fits on one)
    Text(10006000, 17),            // the kind's name, second line
    Text(10007000, 17),            // empty
    Text(10008000, 17),            // empty
    Text(10009000, 17),            // structure
    Text(10010000, 17),            // empty
    Text(10011000, 17),            // empty
    Text(10012000, 17),            // detail
    Text(10013000, 17),            // empty
    Text(10014000, 17),            // the acquisition date
    Amount(10015000, kNotSummed),  // the cost
    Amount(10016000, kNotSummed),  // the deduction (none)
    Amount(10017000, kNotSummed),  // the cost less the deduction
};
inline constexpr RowLayoutTable kRowShougaku{kFieldsShougaku};
