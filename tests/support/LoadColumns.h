#pragma once
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "data/store/Schema.h"
#include "platform/datastore/DataStore.h"
#include "support/SampleHome.h"

using TableColumn = std::pair<std::string, std::string>;

// The schema's definition of a column of a data set's table: not of the catalogue, nor a
// column a query makes (a count); null for those.
inline const ColumnDef* StoredColumn(const std::string& table, const std::string& column) {
  const TableDef* stored = FindTable(table);
  if (stored == nullptr) return nullptr;
  auto it = std::find_if(stored->columns.begin(), stored->columns.end(),
                         [&](const ColumnDef& c) { return c.name == column; });
  return it == stored->columns.end() ? nullptr : &*it;
}

// The columns of the data set's tables that a load of it asks for, as its readers ask them.
inline std::set<TableColumn> ColumnsTheLoadAsks(const std::filesystem::path& home,
                                                const std::string& name) {
  std::set<TableColumn> asked;
  WatchColumnLookups([&](const std::string& table, const std::string& column) {
    if (StoredColumn(table, column) != nullptr) asked.emplace(table, column);
  });
  LoadSampleDataSet(home, name);
  WatchColumnLookups(nullptr);
  return asked;
}
