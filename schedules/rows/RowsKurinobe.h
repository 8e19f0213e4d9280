#pragma once
#include "schedules/rows/RowLayout.h"

// The row of the deferred-asset form (16(5) before H18 and H18, 16(6) H19): the list it
// belongs to, then the fields of the assets amortised in equal amounts (list 0), then those of
// the assets amortised at once (list 1). A row fills only the fields of its own list.
inline constexpr RowField kFieldsKurinobe[] = {
    NamedInt("ListIndex"),
    // List 0: the name in three pieces, the acquisition date and its year and month, the cost,
    // the life and months, the limit, the year's amortisation, shortfall and excess, the
    // excess carried in, the part of it allowed and the excess carried forward.
    Text(10005000, 17),
    Text(10005500, 17),
    Text(10006000, 17),
    NamedDate("KintouSyutokuYMD"),
    Text(10007000, 17),
    Amount(10010000, kSummed),
    Integer(10011000),
    Integer(10012000),
    Amount(10013000, kSummed),
    Amount(10014000, kSummed),
    Amount(10015000, kSummed),
    Amount(10016000, kSummed),
    Amount(10017000, kSummed),
    Amount(10018000, kSummed),
    Amount(10019000, kSummed),
    // List 1: the name in three pieces, the cost, the amortisation before the year, the year's
    // amortisation and the book value at the period end.
    Text(10020000, 17),
    Text(10020500, 17),
    Text(10021000, 17),
    Amount(10022000, kSummed),
    Amount(10023000, kSummed),
    Amount(10024000, kSummed),
    Amount(10025000, kSummed),
};
inline constexpr RowLayoutTable kRowKurinobe{kFieldsKurinobe};
