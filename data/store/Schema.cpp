/*
 * Builds the data set's table list once from the schema parts and turns it into SQLite statements.
 * DataSetSchema keeps the list in a function-local static, so FindTable, CreateTableSql and
 * CreateSchemaSql all read the same vectors. The pointers and names they hand out stay valid for
 * the life of the program.
 */
#include "data/store/Schema.h"

#include <utility>

#include "data/store/schema/SchemaParts.h"

namespace {

void Append(std::vector<TableDef>& all, std::vector<TableDef> group) {
  for (TableDef& table : group) all.push_back(std::move(table));
}

// The order of these appends is the schema order that DataSetSchema and CreateSchemaSql report.
// Single tables are pushed, and groups are moved in.
std::vector<TableDef> BuildSchema() {
  std::vector<TableDef> all;
  Append(all, ClientSettingsTables());
  Append(all, CodeMasterTables());
  all.push_back(FixedAssetTable());
  Append(all, OtherAssetTables());
  Append(all, RegionTables());
  Append(all, StatementTables());
  all.push_back(ScheduleSettingsTable());
  return all;
}

}  // namespace

const std::vector<TableDef>& DataSetSchema() {
  static const std::vector<TableDef> schema = BuildSchema();
  return schema;
}

const TableDef* FindTable(std::string_view name) {
  for (const TableDef& table : DataSetSchema()) {
    // The scan is linear, and the name must match exactly and case for case.
    if (name == table.name) return &table;
  }
  return nullptr;
}

std::string DeclaredType(const ColumnDef& column) {
  switch (column.type) {
    case ColumnType::Byte:
      return "TINYINT";
    case ColumnType::Int16:
      return "SMALLINT";
    case ColumnType::Int32:
      return "INTEGER";
    case ColumnType::Double:
      return "DOUBLE";
    case ColumnType::Text:
      // A Text column of width 20 gives "VARCHAR(20)". Every other type ignores the width.
      return "VARCHAR(" + std::to_string(column.width) + ")";
    case ColumnType::Date:
      return "DATE";
  }
  // Reached only for a value outside the enum. The column then gets an empty type after its name.
  return "";
}

std::string CreateTableSql(const TableDef& table) {
  std::string sql = "CREATE TABLE IF NOT EXISTS ";
  sql += table.name;
  sql += " (";
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    if (i > 0) sql += ", ";
    sql += table.columns[i].name;
    sql += ' ';
    sql += DeclaredType(table.columns[i]);
  }
  sql += ")";
  return sql;
}

std::vector<std::string> CreateSchemaSql() {
  std::vector<std::string> statements;
  for (const TableDef& table : DataSetSchema()) {
    statements.push_back(CreateTableSql(table));
    const std::string name(table.name);
    // For the table JvKanyosaki this gives the index ix_JvKanyosaki_key.
    statements.push_back("CREATE INDEX IF NOT EXISTS ix_" + name + "_key ON " + name +
                         "(Q7DataKey)");
  }
  return statements;
}
