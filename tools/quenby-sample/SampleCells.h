#pragma once
#include <string>

#include "data/base/JVRegist.h"
#include "tools/quenby-sample/Value.h"

// Cells that the sample assets share: what an asset carries beyond its common columns.

// Depreciation charged wholly to manufacturing cost (the kinds charge it to selling and
// administrative expenses).
Cells Manufacturing();
// An opening book value entered by hand in place of the one the writer derives.
Cells Opening(double bookValue);
// A compression entry booked directly against the cost; the asset's cost is the reduced one.
Cells DirectCompression(double amount);
// A compression entry booked as a reserve, with the reserve reversed in the year.
Cells ReserveCompression(double amount, double reversal);
// Special depreciation (kind 1) at a percentage of the cost, under the article and paragraph
// given, booked.
Cells SpecialDepreciation(const char* article, const char* paragraph, int percent);
// Depreciation of the year chosen by the user (for the discretionary methods).
Cells Discretionary(double amount);
// Retired in the year: `calculation` 1 with no depreciation for the year, 2 depreciated up to
// the retirement date; `kind` 1 scrapped, 2 sold; the proceeds of the sale.
Cells Retired(Ymd date, int calculation, int kind, double proceeds);
// Retired in an earlier business year.
Cells RetiredBefore(Ymd date);
// Retired in place (taken out of use but kept) on the date, depreciated up to it, with the
// value the scrap is expected to fetch.
Cells RetiredInPlace(Ymd date, double disposalValue);
// Impaired in this business year on the date (the year split at the date), with its loss and
// the internal code of its impairment group.
Cells Impairment(Ymd date, double loss, const char* group);
// Impaired in an earlier business year: the book value left after the impairment, the losses
// so far, the useful life remaining after it, and the impairment group.
Cells EarlierImpairment(Ymd date, double bookAfter, double losses, int remainingLife,
                        const char* group);

// A kind of the client's own beside the built-in ones: depreciable with one method for
// corporations and individuals alike, no residual value, charged wholly to selling and
// administrative expenses.
DefaultSisanSyuruiRow OwnKind(const char* code, const char* name, int bunrui, int method,
                              int sinkoku);
