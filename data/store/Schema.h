#pragma once
#include <string>
#include <string_view>
#include <vector>

// The tables of one client's data set as the data store holds them: every table that the
// readers and writers of the client data name, with each column's name and storage type.
// This is the one place that knows the layout; the store is created from it.

enum class ColumnType { Byte, Int16, Int32, Double, Text, Date };

struct ColumnDef {
  const char* name;
  ColumnType type;
  int width;  // Text: the most CP932 bytes the column holds; 0 for every other type.
};

struct TableDef {
  const char* name;
  std::vector<ColumnDef> columns;
};

// The width of a text column whose record field sets no narrower bound: the longest text
// that one column read can hand over.
inline constexpr int kMaxTextBytes = 255;

// Every client table, the client settings first, then the code tables, the assets, the
// declaration regions with their attachments and the schedule settings. Built once; the
// reference and the names stay valid for the life of the program.
const std::vector<TableDef>& DataSetSchema();

// The table of that exact name, or null.
const TableDef* FindTable(std::string_view name);

// The SQLite type a column is declared with: TINYINT, SMALLINT, INTEGER, DOUBLE,
// VARCHAR(n) or DATE (dates are held as ISO text, "2012-04-01").
std::string DeclaredType(const ColumnDef& column);

// "CREATE TABLE IF NOT EXISTS <name> (<column> <type>, ...)"; every column nullable.
std::string CreateTableSql(const TableDef& table);

// For every table in schema order its CREATE TABLE statement followed by the index on its
// data key, "CREATE INDEX IF NOT EXISTS ix_<table>_key ON <table>(Q7DataKey)".
std::vector<std::string> CreateSchemaSql();
