#pragma once
#include <string>

#include "data/era/WarekiYMD.h"

class CTraxDBARowset;

// A date that an asset table stores as its era parts names its era by code: 1 Meiji, 2 Taisho,
// 3 Showa, 4 Heisei; all four parts 0 is the date not given. Any other code (a later era that
// a host program may write, or none beside a year, month or day) is damaged data: a Western
// date made from a guessed era would sort and depreciate the asset wrongly. So is a date that
// is no day of the calendar (a month past 12, 30 February, a day without its month): taken as
// a date not given, it would drop the asset's depreciation or retirement without a word. A
// month with day 0 (the day not given) stays a date. Such a date raises the data exception
// "[<table>] READ ERROR: <row>, <column> era <e> year <y> month <m> day <d>: <why>", the row
// named as the reader names it ("asset 1001-01", "region 01"), so that the data set never loads.
void CheckStoredEraDate(const CTraxDBARowset& rowset, const std::string& row,
                        const std::string& column, const WarekiYMD& date);

// The date parts a form's entry keeps as they were entered (a declaration's dates of a
// region): any of them may be left out, an era code among them, so only parts that name no
// day of the calendar (month 13, 30 February, day 32) raise the same read error.
void CheckEnteredEraDate(const CTraxDBARowset& rowset, const std::string& row,
                         const std::string& column, const WarekiYMD& date);
