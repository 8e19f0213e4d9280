#pragma once
// The floor the load pass is measured against: the rows and columns the load reads from a
// data set, read with bare SQLite calls and copied into plain values, without the data
// store's, the records' or the calculators' work.

#include <sqlite3.h>

#include <string>
#include <vector>

// The values of one row by storage kind, in column order; a NULL reads as 0 or "".
struct BareRow {
  std::vector<long long> integers;
  std::vector<double> reals;
  std::vector<std::string> texts;
};

// The rows of one table, as the load holds one record per row.
struct BareTable {
  std::string name;
  std::vector<BareRow> rows;
};

// The tables the load pass reads, in its order, for a client that keeps the current
// attachment tables; true where the load reads the rows in DataCounter order.
struct BareTableRead {
  const char* table;
  bool byCounter;
};
inline constexpr BareTableRead kBareReads[] = {
    {"JvKanyosaki", false},
    {"JvShougakuInfo", false},
    {"JvGetugakuInfo", false},
    {"JvShoukyakuyoteiInfo", false},
    {"JvKicyuSyutokuInfo", false},
    {"JvKicyuJyokyakukuInfo", false},
    {"JvGensonInfo", false},
    {"JvHonsiten", true},
    {"JvBumon", true},
    {"JvGensonGroup", false},
    {"JvTiiki", true},
    {"JvZeimuShoushoN", false},
    {"JvZeiHou33211N", false},
    {"JvZeiHou33221N", false},
    {"JvSisanSyurui", true},
    {"JvIkkatuMeisai", false},
    {"JvIkkatuGoukei", false},
    {"JvSisan", false},
    {"JvShougakuSisan", false},
};

// The storage kind of a column by its declared type, as SQLite's affinity rules give it:
// 0 integer, 1 real, 2 text.
inline int BareKind(const char* declared) {
  const std::string type = declared == nullptr ? "" : declared;
  if (type.find("INT") != std::string::npos) return 0;
  if (type.find("CHAR") != std::string::npos || type.find("TEXT") != std::string::npos) return 2;
  return 1;
}

// Reads every column of the client's rows of one table into *out; false on a SQLite error.
inline bool BareReadTable(sqlite3* db, const BareTableRead& read, long dataKey, BareTable* out) {
  std::string sql = "SELECT * FROM ";
  sql += read.table;
  sql += " WHERE Q7DataKey=?";
  if (read.byCounter) sql += " ORDER BY DataCounter ASC";
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return false;
  sqlite3_bind_int64(stmt, 1, dataKey);
  out->name = read.table;
  // The kind of each column and the count of each kind, taken once per statement.
  const int columns = sqlite3_column_count(stmt);
  std::vector<int> kinds(columns);
  size_t counts[3] = {0, 0, 0};
  for (int i = 0; i < columns; ++i) ++counts[kinds[i] = BareKind(sqlite3_column_decltype(stmt, i))];
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    BareRow& row = out->rows.emplace_back();
    row.integers.reserve(counts[0]);
    row.reals.reserve(counts[1]);
    row.texts.reserve(counts[2]);
    for (int i = 0; i < columns; ++i) {
      switch (kinds[i]) {
        case 0:
          row.integers.push_back(sqlite3_column_int64(stmt, i));
          break;
        case 1:
          row.reals.push_back(sqlite3_column_double(stmt, i));
          break;
        default: {
          const unsigned char* text = sqlite3_column_text(stmt, i);
          row.texts.emplace_back(text == nullptr ? "" : reinterpret_cast<const char*>(text),
                                 static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
          break;
        }
      }
    }
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE;
}

// Opens the data set file and reads every table the load reads; empty on an error.
inline std::vector<BareTable> BareReadDataSet(const std::string& path, long dataKey) {
  sqlite3* db = nullptr;
  std::vector<BareTable> tables;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) ==
      SQLITE_OK) {
    for (const BareTableRead& read : kBareReads) {
      tables.emplace_back();
      if (!BareReadTable(db, read, dataKey, &tables.back())) {
        tables.clear();
        break;
      }
    }
  }
  sqlite3_close(db);
  return tables;
}
