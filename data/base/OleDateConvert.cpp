/*
 * Converts between COleDateTime and the four era-date texts through CDLDate, which checks for a
 * full date and splits it into era, era year, month and day. The reverse direction also
 * round-trips through the system-time conversion to set the OLE status.
 */
#include "data/base/OleDateConvert.h"

#include "data/base/DLDate.h"
#include "platform/text/Format.h"

namespace {

int EraCodeOfName(const std::string& name) {
  // The names map in order to the codes 1 to 4, so "昭和" gives 3; any other name gives
  // CDLDate::kEraNone.
  static const char* const kNames[] = {"明治", "大正", "昭和", "平成"};
  for (int i = 0; i < 4; ++i) {
    if (name == kNames[i]) return i + 1;
  }
  return CDLDate::kEraNone;
}

}  // namespace

bool OleDateToEraStrings(const COleDateTime& date, std::string& eraName, std::string& eraYear,
                         std::string& month, std::string& day) {
  if (date.GetStatus() == COleDateTime::null) return false;
  CDLDate value;
  if (value.SetDate(date.GetYear(), date.GetMonth(), date.GetDay()) != CDLDate::kFull) {
    return false;
  }
  eraName = value.GetEraName();
  // Each part is zero-filled to two digits, so era year 1 becomes "01".
  eraYear = StrFormat("%02d", value.GetEraYear());
  month = StrFormat("%02d", value.GetMonth());
  day = StrFormat("%02d", value.GetDay());
  return true;
}

bool EraStringsToOleDate(COleDateTime& date, const std::string& eraName, const std::string& eraYear,
                         const std::string& month, const std::string& day) {
  // Each bool adds 0 or 1: a count of 4 clears the date, and 1 to 3 is an incomplete entry.
  const int empties = eraName.empty() + eraYear.empty() + month.empty() + day.empty();
  if (empties == 4) {
    OleDateSetNull(date);
    return true;
  }
  if (empties > 0) return false;
  CDLDate value;
  // An unknown era name passes kEraNone; SetEraDate must answer kFull or the date stays untouched.
  if (value.SetEraDate(EraCodeOfName(eraName), CDLDate::ReadNumber(eraYear),
                       CDLDate::ReadNumber(month), CDLDate::ReadNumber(day)) != CDLDate::kFull) {
    return false;
  }
  // The value goes through the system-time conversion and back, so a day the OLE value
  // cannot hold comes out invalid rather than as some other day.
  double dt = 0.0;
  int y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
  const bool same =
      SystemTimeToOleDate(value.GetYear(), value.GetMonth(), value.GetDay(), 0, 0, 0, &dt) &&
      OleDateToSystemTime(dt, &y, &m, &d, &hour, &minute, &second) && y == value.GetYear() &&
      m == value.GetMonth() && d == value.GetDay() && hour == 0 && minute == 0 && second == 0;
  date.m_dt = dt;
  date.m_status = same ? COleDateTime::valid : COleDateTime::invalid;
  return true;
}

void OleDateSetNull(COleDateTime& date) {
  date.m_dt = 0.0;
  date.m_status = COleDateTime::null;
}
