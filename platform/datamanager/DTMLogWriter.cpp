/*
 * Writes one access-log entry for a data set. Write first checks the OS user's right to the data
 * key. When a text callback was set, it lets the callback turn the data set's information record
 * into the business-year text. It then inserts a row into AccessLog on the shared catalogue
 * connection.
 */
#include "platform/datamanager/CatalogQueries.h"
#include "platform/datamanager/DTMObjects.h"
#include "platform/datamanager/OsUser.h"
#include "platform/datamanager/SqliteStatement.h"
#include "platform/datastore/LastError.h"
#include "platform/date/OleDateTime.h"
#include "platform/text/Format.h"

namespace {

// Local time as zero-padded year-month-day hour:minute:second, the text stored in LogTime.
std::string NowText() {
  COleDateTime now = COleDateTime::GetCurrentTime();
  return StrFormat("%04d-%02d-%02d %02d:%02d:%02d", now.GetYear(), now.GetMonth(), now.GetDay(),
                   now.GetHour(), now.GetMinute(), now.GetSecond());
}

}  // namespace

int DTMLogWriter::Write(const std::string& text1, const std::string& text2, long number,
                        CTraxDBASession*) {
  std::string user = OsUserName();
  // Checked before anything is read, so a refused user leaves no log row.
  if (!CatalogAccessAllowed(db_, dataKey_, user)) {
    SetLastErrorCode(kErrNoRight);
    return 0;
  }
  // The entry names the business year the data set holds, in the caller's own words.
  std::string businessYear;
  // Without a callback, or without a record, the business year is written as an empty text.
  if (callback_ != nullptr) {
    CTraxDBARowset* record = CatalogOpenInformation(db_, database_, dataKey_);
    if (record != nullptr) {
      callback_(record, &businessYear);
      record->Release();
    }
  }
  SqliteStatement s(db_,
                    "INSERT INTO AccessLog (LogTime, UserName, Q7DataKey, DatabaseName, Text1, "
                    "Text2, Number, BusinessYear) VALUES (?,?,?,?,?,?,?,?)");
  // Bind order follows the INSERT's column list; moving one shifts every later value.
  s.BindText(NowText(), false)
      .BindText(user, false)
      .BindInt(dataKey_)
      .BindText(database_, false)
      .BindText(text1, false)
      .BindText(text2, false)
      .BindInt(number)
      .BindText(businessYear, false);
  if (!s.Run()) {
    SetLastErrorCode(kErrLogWrite);
    SetLastErrorReason(s.StepFailure());
    return 0;
  }
  return 1;
}
