#include "data/assets/StoredEraDate.h"

#include "data/base/JVException.h"
#include "platform/datastore/DataStore.h"
#include "platform/date/Calendar.h"
#include "platform/date/Era.h"
#include "platform/text/Format.h"

namespace {

// Why the parts are no day of the calendar, or null: a month past 12, or a day past the end
// of its month (of the era's year when the era is known, else of a leap year).
const char* NoCalendarDay(const WarekiYMD& date) {
  if (date.MM > 12) return "the month is past 12";
  if (date.MM == 0) return nullptr;
  const bool eraKnown = date.Gengou >= 1 && date.Gengou <= 4;
  const int year = eraKnown ? EraByCode(date.Gengou).baseYear + date.YY : 2000;
  if (date.DD > calendar::DaysInMonth(year, date.MM)) return "the day is past the month's end";
  return nullptr;
}

// Why the date is none, or null.
const char* Fault(const WarekiYMD& date) {
  if (date.Gengou == 0 && date.YY == 0 && date.MM == 0 && date.DD == 0) return nullptr;
  if (date.Gengou < 1 || date.Gengou > 4) return "the era code is not 1 to 4";
  if (date.MM == 0 && date.DD != 0) return "a day is given without its month";
  return NoCalendarDay(date);
}

[[noreturn]] void Refuse(const CTraxDBARowset& rowset, const std::string& row,
                         const std::string& column, const WarekiYMD& date, const char* why) {
  CJVException e;
  e.SetMessage(StrFormat("[%s] READ ERROR: %s, %s era %d year %d month %d day %d: %s",
                         rowset.Table().c_str(), row.c_str(), column.c_str(), date.Gengou, date.YY,
                         date.MM, date.DD, why));
  throw e;
}

}  // namespace

void CheckStoredEraDate(const CTraxDBARowset& rowset, const std::string& row,
                        const std::string& column, const WarekiYMD& date) {
  if (const char* why = Fault(date)) Refuse(rowset, row, column, date, why);
}

void CheckEnteredEraDate(const CTraxDBARowset& rowset, const std::string& row,
                         const std::string& column, const WarekiYMD& date) {
  if (const char* why = NoCalendarDay(date)) Refuse(rowset, row, column, date, why);
}
