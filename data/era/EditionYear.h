#pragma once
#include "data/era/WarekiYMD.h"

// The edition year of the schedules: the Heisei year of the date that closes the
// calculation (the business-year end, or the interim date for an interim calculation), less
// one when that date falls before April 1. A date outside Heisei gives −1. Below 18 the
// editions before H18 apply, 18 the H18 edition, 19 and later the H19 edition.
int EditionYear(const WarekiYMD& closing);

// The edition year of a business year: the interim date decides when calcKessannKubun is 2.
int EditionYear(const WarekiYMD& jigyonendoTo, const WarekiYMD& cyuukannYMD, int calcKessannKubun);
