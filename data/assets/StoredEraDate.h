#pragma once
#include <string>

#include "data/era/WarekiYMD.h"

class CTraxDBARowset;

// A date that an asset table stores as its era parts names its era by code: 1 Meiji, 2 Taisho,
// 3 Showa, 4 Heisei; all four parts 0 is the date not given. Any other code (a later era that
// a host program may write, or none beside a year, month or day) is damaged data: a Western
// date made from a guessed era would sort and depreciate the asset wrongly. Such a date raises
// the data exception "[<table>] READ ERROR: asset <asset>, <column> era <e> year <y> month <m>
// day <d>: the era code is not 1 to 4", so that the data set never loads.
void CheckStoredEraDate(const CTraxDBARowset& rowset, const std::string& asset,
                        const std::string& column, const WarekiYMD& date);
