#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/JVData.h"
#include "data/base/JVException.h"
#include "data/store/Schema.h"
#include "platform/datamanager/ServerFolder.h"
#include "support/DamagedTable.h"
#include "support/LoadColumns.h"
#include "support/SampleHome.h"

namespace {

// Values that do not fit a column of the schema's type, one per kind: a text or a blob in a
// number, a fraction and an integer past the range in an integer column, a text that is no
// date or no day of the calendar in a date column. Texts may hold anything.
std::vector<std::string> OddValues(const ColumnDef& column) {
  switch (column.type) {
    case ColumnType::Byte:
      return {"'1x'", "X'31'", "1.5", "257"};
    case ColumnType::Int16:
      return {"'1x'", "X'31'", "1.5", "65537"};
    case ColumnType::Int32:
      return {"'1x'", "X'31'", "1.5", "4294967306"};
    case ColumnType::Double:
      return {"'1x'", "X'31'"};
    case ColumnType::Date:
      return {"'x'",          "20070401",     "X'323030372D30342D3031'",
              "'2007-02-30'", "'2007-13-01'", "'2007-04-32'"};
    case ColumnType::Text:
      break;
  }
  return {};
}

// Impossible days of an era date kept as <stem>Gengou, YY, MM and DD (Heisei 7): 30 February,
// month 13, day 32.
const char* const kImpossibleEraDays[][2] = {{"2", "30"}, {"13", "1"}, {"4", "32"}};

struct Case {
  std::string sample, table, set, names;  // names: what the message must hold
};

// Runs the load of the sample with the row changed; it must stop with the read error of the
// table that names the column and the value.
void ExpectRefused(const std::filesystem::path& home, const Case& c) {
  const std::filesystem::path file =
      DataSetPath(home / "server", SampleDataSet(home, c.sample).DataName);
  const std::filesystem::path kept = home / "kept.sqlite";
  std::filesystem::copy_file(file, kept, std::filesystem::copy_options::overwrite_existing);
  const long long key = SampleDataSet(home, c.sample).DataKey;
  const std::string row = "rowid = (SELECT min(rowid) FROM " + c.table +
                          " WHERE Q7DataKey = " + std::to_string(key) + ")";
  ASSERT_TRUE(damaged_table::Exec(file, "UPDATE " + c.table + " SET " + c.set + " WHERE " + row));
  try {
    LoadSampleDataSet(home, c.sample);
    ADD_FAILURE() << "the load went on";
  } catch (CJVException& e) {
    EXPECT_EQ(e.GetMessage().rfind("[" + c.table + "] READ ERROR: ", 0), 0u) << e.GetMessage();
    EXPECT_NE(e.GetMessage().find(c.names), std::string::npos) << e.GetMessage();
  }
  std::filesystem::copy_file(kept, file, std::filesystem::copy_options::overwrite_existing);
}

// For every column that a load of a sample data set asks of a table, a value that cannot fit
// the column's type stops the load with the table, the column and the value named;
// so does an impossible day in every era date. The columns are those the readers look up, so
// a column a reader starts to read is covered without a word here.
TEST(StoredValueOfEveryColumn, AValueThatDoesNotFitStopsTheLoad) {
  const std::filesystem::path home = MakeSampleHome();
  ASSERT_FALSE(home.empty());
  std::map<TableColumn, std::string> columns;
  for (const char* name :
       {"SAMPLE_HOUJIN", "SAMPLE_HOUJIN_H18", "SAMPLE_HOUJIN_H24", "SAMPLE_KOJIN"}) {
    for (const TableColumn& column : ColumnsTheLoadAsks(home, name)) {
      columns.emplace(column, name);
    }
  }
  std::vector<Case> cases;
  std::set<std::string> eraDates;
  std::map<int, size_t> turn;
  for (const auto& [column, sample] : columns) {
    const auto& [table, name] = column;
    if (name == "Q7DataKey") continue;  // the key selects the client's rows: not a value
    // One value a column, the kinds taken in turn over the columns of a type: every column
    // goes through a checked read, and the reads' rule is the store's own (its tests hold
    // every kind against every reading type).
    const std::vector<std::string> odd = OddValues(*StoredColumn(table, name));
    if (!odd.empty()) {
      const std::string& value =
          odd[turn[static_cast<int>(StoredColumn(table, name)->type)]++ % odd.size()];
      cases.push_back({sample, table, name + " = " + value, name + " = " + value});
    }
    const size_t at = name.rfind("Gengou");
    if (at != std::string::npos && at + 6 == name.size()) {
      const std::string stem = name.substr(0, at);
      for (const auto& [month, day] : kImpossibleEraDays) {
        cases.push_back({sample, table,
                         stem + "Gengou = 4, " + stem + "YY = 7, " + stem + "MM = " + month + ", " +
                             stem + "DD = " + day,
                         stem + " era 4 year 7 month " + month + " day " + day});
      }
      eraDates.insert(table + "." + stem);
    }
  }
  // The asset tables' dates are among them.
  for (const char* date : {"JvSisan.SyutokuNengappi", "JvSisan.JyokyakuNengappi",
                           "JvShougakuSisan.SyutokuNengappi", "JvIkkatuMeisai.SyutokuNengappi"}) {
    EXPECT_EQ(eraDates.count(date), 1u) << date;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sample + ": " + c.table + " SET " + c.set);
    ExpectRefused(home, c);
  }
}

}  // namespace
