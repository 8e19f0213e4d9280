#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Faults of a data-set file as a disk or a careless hand leaves them, for the tests of what a
// load makes of them. No connection may be inside a transaction on the file meanwhile.

namespace damaged_table {

inline uint32_t BigEndian(const std::vector<unsigned char>& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
  return value;
}

// Runs one statement on the file; false on error.
inline bool Exec(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

// One integer a query answers, -1 when it answers none.
inline long long QueryInt(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
  long long value = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    value = sqlite3_column_int64(stmt, 0);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return value;
}

}  // namespace damaged_table

// Overwrites a leaf page from the middle of the table's b-tree with bytes that make no page,
// so that a scan of the table reads the rows of the pages before it and then fails. Fails the
// test when the table fits on one page (there is no middle to damage).
inline void DamageMiddleLeafPage(const std::filesystem::path& file, const std::string& table) {
  using namespace damaged_table;
  // Everything the write-ahead log holds goes into the file first.
  ASSERT_TRUE(Exec(file, "PRAGMA wal_checkpoint(TRUNCATE)"));
  const long long pageSize = QueryInt(file, "PRAGMA page_size");
  const long long root = QueryInt(
      file, "SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = '" + table + "'");
  ASSERT_GT(pageSize, 0);
  ASSERT_GT(root, 1) << table;

  std::vector<unsigned char> bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  constexpr unsigned char kInteriorTable = 0x05;
  constexpr unsigned char kLeafTable = 0x0D;
  auto pageAt = [&](uint32_t page) { return static_cast<size_t>(page - 1) * pageSize; };
  uint32_t page = static_cast<uint32_t>(root);
  ASSERT_LE(pageAt(page) + pageSize, bytes.size());
  ASSERT_EQ(bytes[pageAt(page)], kInteriorTable) << table << " fits on one page";
  // Down the middle child of each interior page to a leaf.
  while (bytes[pageAt(page)] == kInteriorTable) {
    const size_t at = pageAt(page);
    const uint32_t cells = BigEndian(bytes, at + 3, 2);
    std::vector<uint32_t> children;
    for (uint32_t i = 0; i < cells; ++i) {
      children.push_back(BigEndian(bytes, at + BigEndian(bytes, at + 12 + 2 * i, 2), 4));
    }
    children.push_back(BigEndian(bytes, at + 8, 4));  // the right-most child
    page = children[children.size() / 2];
    ASSERT_LE(pageAt(page) + pageSize, bytes.size());
  }
  ASSERT_EQ(bytes[pageAt(page)], kLeafTable);
  std::fill_n(bytes.begin() + pageAt(page), pageSize, 0xFF);

  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good());
}

// Renames the table away, as a data set of another version or a damaged catalogue would
// lack it.
inline void RenameTableAway(const std::filesystem::path& file, const std::string& table) {
  ASSERT_TRUE(damaged_table::Exec(file, "ALTER TABLE " + table + " RENAME TO " + table + "_gone"));
}
