#include "data/assets/StoredEraDate.h"

#include "data/base/JVException.h"
#include "platform/datastore/DataStore.h"
#include "platform/date/Calendar.h"
#include "platform/date/Era.h"
#include "platform/text/Format.h"

namespace {

// Why the date is none, or null.
const char* Fault(const WarekiYMD& date) {
  if (date.Gengou == 0 && date.YY == 0 && date.MM == 0 && date.DD == 0) return nullptr;
  if (date.Gengou < 1 || date.Gengou > 4) return "the era code is not 1 to 4";
  if (date.MM > 12) return "the month is past 12";
  if (date.MM == 0) return date.DD == 0 ? nullptr : "a day is given without its month";
  const int year = EraByCode(date.Gengou).baseYear + date.YY;
  if (date.DD > calendar::DaysInMonth(year, date.MM)) return "the day is past the month's end";
  return nullptr;
}

}  // namespace

void CheckStoredEraDate(const CTraxDBARowset& rowset, const std::string& row,
                        const std::string& column, const WarekiYMD& date) {
  const char* why = Fault(date);
  if (why == nullptr) return;
  CJVException e;
  e.SetMessage(StrFormat("[%s] READ ERROR: %s, %s era %d year %d month %d day %d: %s",
                         rowset.Table().c_str(), row.c_str(), column.c_str(), date.Gengou, date.YY,
                         date.MM, date.DD, why));
  throw e;
}
