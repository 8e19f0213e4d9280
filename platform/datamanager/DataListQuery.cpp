/*
 * Reads the data list and the database names from a server's catalogue on a read-only connection.
 * TraxDTMQueryDataList replaces that connection's LIKE with a matcher that reads "\" as its
 * escape, so patterns built with VellBpSQLLikeLiteralEscape match literally. It wraps the caller's
 * condition in an inner query and accepts only one read-only statement. It then drops rows whose
 * client code is not in the given set.
 */
#include "platform/datamanager/DataListQuery.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <unordered_set>

#include "platform/datamanager/IsoDate.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/datastore/LastError.h"

namespace {

constexpr const char* kErrSql = "ESA001";

// The length of the UTF-8 character that starts with this byte (1 for a stray byte).
size_t CharLength(unsigned char lead) {
  // Lead bytes from 0xF0 to 0xF7 give four, those from 0xE0 up three, those from 0xC0 up two;
  // ASCII and continuation bytes give one, so a broken sequence still advances.
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Case is folded only for single-byte characters; multi-byte characters must match byte for byte.
bool SameChar(const char* a, size_t lengthA, const char* b, size_t lengthB) {
  if (lengthA != lengthB) return false;
  if (lengthA == 1) {
    return std::tolower(static_cast<unsigned char>(*a)) ==
           std::tolower(static_cast<unsigned char>(*b));
  }
  return std::equal(a, a + lengthA, b);
}

// LIKE with "\" as its escape character, case-insensitive for ASCII letters as the store's
// own LIKE is; "_" matches one character, "%" any run of characters.
bool LikeMatch(const char* p, const char* pe, const char* s, const char* se) {
  while (p < pe) {
    // A run of percent signs acts as one; when nothing follows it, the rest of the text matches.
    if (*p == '%') {
      while (p < pe && *p == '%') ++p;
      if (p == pe) return true;
      // Tries the rest of the pattern at each character boundary up to and including the text's
      // end, so "a%" matches both "a" and "abc".
      for (const char* at = s; at <= se; at += (at < se ? CharLength(*at) : 1)) {
        if (LikeMatch(p, pe, at, se)) return true;
        if (at == se) break;
      }
      return false;
    }
    if (s >= se) return false;
    // Clamped so a lead byte near the text's end cannot step past se.
    size_t sl = std::min(CharLength(*s), static_cast<size_t>(se - s));
    if (*p == '_') {
      ++p;
      s += sl;
      continue;
    }
    // A backslash makes the next character literal; a lone one at the pattern's end matches
    // itself. Example: "a\%%" matches "A%bc": "a" folds to "A", "\%" takes the percent sign, and
    // the last "%" takes "bc".
    if (*p == '\\' && p + 1 < pe) ++p;
    size_t pl = std::min(CharLength(*p), static_cast<size_t>(pe - p));
    if (!SameChar(p, pl, s, sl)) return false;
    p += pl;
    s += sl;
  }
  return s == se;
}

// X LIKE Y calls like(Y, X), so values[0] is the pattern; a NULL in either gives NULL.
void EscapedLike(sqlite3_context* context, int, sqlite3_value** values) {
  const char* pattern = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
  const char* text = reinterpret_cast<const char*>(sqlite3_value_text(values[1]));
  if (pattern == nullptr || text == nullptr) {
    sqlite3_result_null(context);
    return;
  }
  int pl = sqlite3_value_bytes(values[0]);
  int tl = sqlite3_value_bytes(values[1]);
  sqlite3_result_int(context, LikeMatch(pattern, pattern + pl, text, text + tl) ? 1 : 0);
}

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::string Text(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// The server's catalogue for reading; null with "ESD001" when there is none.
Connection OpenReadOnly(const std::string& serverName) {
  std::optional<std::filesystem::path> folder = ResolveServerFolder(serverName);
  sqlite3* raw = nullptr;
  if (!folder || sqlite3_open_v2(CatalogPath(*folder).c_str(), &raw, SQLITE_OPEN_READONLY,
                                 nullptr) != SQLITE_OK) {
    // sqlite3_open_v2 can leave a handle even when it fails, so it is closed here; closing null
    // does nothing.
    sqlite3_close(raw);
    SetLastErrorCode(kErrNotConnected);
    return Connection(nullptr, &sqlite3_close);
  }
  // A reader waits up to 5000 ms for a writer's lock instead of failing at once.
  sqlite3_busy_timeout(raw, 5000);
  return Connection(raw, &sqlite3_close);
}

}  // namespace

int TraxDTMQueryDatabases(const std::string& serverName, const std::string& dataKind,
                          const std::string& programCode, std::vector<std::string>* names) {
  if (names == nullptr) return 0;
  names->clear();
  Connection db = OpenReadOnly(serverName);
  if (!db) return 0;
  // DISTINCT lists each database once, however many live data sets it holds.
  const char* sql =
      "SELECT DISTINCT DatabaseName FROM XoDataManage WHERE ProductKind = ?1 AND Program = ?2 "
      "AND DataStatus = 0 ORDER BY DatabaseName";
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db.get(), sql, -1, &raw, nullptr) != SQLITE_OK) {
    sqlite3_finalize(raw);
    SetLastErrorCode(kErrSql);
    return 0;
  }
  Statement stmt(raw, &sqlite3_finalize);
  sqlite3_bind_text(stmt.get(), 1, dataKind.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt.get(), 2, programCode.c_str(), -1, SQLITE_TRANSIENT);
  while (sqlite3_step(stmt.get()) == SQLITE_ROW) names->push_back(Text(stmt.get(), 0));
  return 1;
}

std::string VellBpSQLLikeLiteralEscape(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    // Example: "5%_O'K" becomes "5\%\_O''K"; the doubled quote keeps the literal closed.
    if (c == '\\' || c == '%' || c == '_') result += '\\';
    if (c == '\'') result += '\'';
    result += c;
  }
  return result;
}

int TraxDTMQueryDataList(const DataListQuery& query, std::vector<DataListRow>* rows) {
  if (rows == nullptr) return 0;
  rows->clear();
  Connection db = OpenReadOnly(query.ServerName);
  if (!db) return 0;
  // Overrides the two-argument like on this connection only.
  sqlite3_create_function(db.get(), "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                          &EscapedLike, nullptr, nullptr);

  // The condition stays inside the inner query, so whatever it says the outer one still
  // keeps to the joined rows of the database and product asked for.
  std::string sql =
      "SELECT Q7DataKey, KomonsakiCode, XoEN16_KomonsakiName, JigyonendoFrom, JigyonendoTo, "
      "HojinKojinKubun, CompletionFlag, DataUpdateDate, PasswordLockFlag, DatabaseName FROM "
      "(SELECT "
      "XoDataManage.Q7DataKey AS Q7DataKey, KomonsakiCode, XoEN16_KomonsakiName, "
      "JigyonendoFrom, JigyonendoTo, HojinKojinKubun, CompletionFlag, DataUpdateDate, "
      "PasswordLockFlag, DatabaseName, ProductKind, Program, DataStatus, "
      "JvDataManage.Q7DataKey AS JvDataKey "
      "FROM XoDataManage, JvDataManage WHERE XoDataManage.Q7DataKey = JvDataManage.Q7DataKey";
  // The newline before ")" ends any "--" comment the condition closes with, so the parenthesis
  // still closes the inner query.
  if (!query.Condition.empty()) sql += " AND (" + query.Condition + "\n)";
  // An unbound ?1 is NULL, so with AllDatabases every database passes.
  sql +=
      "\n) WHERE Q7DataKey = JvDataKey AND (?1 IS NULL OR DatabaseName = ?1) AND ProductKind = ?2 "
      "AND "
      "Program = ?3 AND DataStatus = 0";
  if (!query.OrderBy.empty()) sql += " ORDER BY " + query.OrderBy;
  sqlite3_stmt* rawStmt = nullptr;
  const char* tail = nullptr;
  int rc = sqlite3_prepare_v2(db.get(), sql.c_str(), static_cast<int>(sql.size()), &rawStmt, &tail);
  Statement stmt(rawStmt, &sqlite3_finalize);
  // One read-only statement and nothing after it.
  bool whole = tail != nullptr && std::all_of(tail, sql.c_str() + sql.size(), [](char c) {
                 return std::isspace(static_cast<unsigned char>(c));
               });
  // tail points past the first statement; any non-space text after it, or a statement that writes,
  // rejects the query with ESA001.
  if (rc != SQLITE_OK || !stmt || !whole || !sqlite3_stmt_readonly(stmt.get())) {
    SetLastErrorCode(kErrSql);
    return 0;
  }
  if (!query.AllDatabases) {
    sqlite3_bind_text(stmt.get(), 1, query.DatabaseName.c_str(), -1, SQLITE_TRANSIENT);
  }
  sqlite3_bind_text(stmt.get(), 2, query.DataKind.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt.get(), 3, query.ProgramCode.c_str(), -1, SQLITE_TRANSIENT);

  std::unordered_set<std::string> codes;
  // A given but empty list leaves the set empty and keeps no row.
  if (query.Codes) codes.insert(query.Codes->begin(), query.Codes->end());
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    DataListRow row;
    row.DataKey = static_cast<long>(sqlite3_column_int64(stmt.get(), 0));
    row.KomonsakiCode = Text(stmt.get(), 1);
    // Filtered right after the code is read, so skipped rows read no further columns.
    if (query.Codes && codes.count(row.KomonsakiCode) == 0) continue;
    row.KomonsakiName = Text(stmt.get(), 2);
    row.JigyonendoFrom = ParseIsoDateTime(Text(stmt.get(), 3));
    row.JigyonendoTo = ParseIsoDateTime(Text(stmt.get(), 4));
    row.HojinKojinKubun = sqlite3_column_int(stmt.get(), 5);
    row.CompletionFlag = static_cast<unsigned char>(sqlite3_column_int(stmt.get(), 6));
    row.DataUpdateDate = ParseIsoDateTime(Text(stmt.get(), 7));
    row.PasswordLocked = sqlite3_column_int(stmt.get(), 8) != 0 ? 1 : 0;
    row.DatabaseName = Text(stmt.get(), 9);
    rows->push_back(std::move(row));
  }
  // A step error discards rows already read, so the caller gets all rows or none.
  if (rc != SQLITE_DONE) {
    rows->clear();
    SetLastErrorCode(kErrSql);
    return 0;
  }
  return 1;
}
