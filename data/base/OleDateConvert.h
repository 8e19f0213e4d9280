#pragma once
#include <string>

#include "platform/date/OleDateTime.h"

// Conversions between the OLE date value and the four texts of the program's date entry:
// era name, era year, month and day.

// A valid OLE date holding a full date to the four texts ("平成", "01", "01", "08"); a date
// before Meiji gives an empty era name and the Western year. False, and the texts untouched,
// for a null or invalid value.
bool OleDateToEraStrings(const COleDateTime& date, std::string& eraName, std::string& eraYear,
                         std::string& month, std::string& day);

// The four texts to the OLE date at midnight. All four empty make the date null (true). Some
// but not all empty, or texts that are no full date within its era, give false and leave the
// date untouched. Otherwise true; the status is invalid when the value does not convert back
// to the same day.
bool EraStringsToOleDate(COleDateTime& date, const std::string& eraName, const std::string& eraYear,
                         const std::string& month, const std::string& day);

// Value 0.0, status null.
void OleDateSetNull(COleDateTime& date);
