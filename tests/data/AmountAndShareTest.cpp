#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "data/JVData.h"
#include "data/base/JVException.h"
#include "platform/datamanager/ServerFolder.h"
#include "support/DamagedTable.h"
#include "support/SampleHome.h"

namespace {

// One value put into the first row of an asset table of SAMPLE_HOUJIN, and what the load makes
// of it: a yen amount the engine computes with loads up to 2^53 in magnitude, and a share of a
// whole in percent from 0 to 100; past them the load stops naming the asset, the column and the
// value. Each fits its column's type, so only these bounds refuse it.
struct Case {
  const char* table;
  const char* column;
  const char* value;            // an SQL literal
  const char* shown = nullptr;  // as the refusal shows it; nullptr when the value loads
  const char* why = nullptr;
};

const char kPastAmount[] =
    "past the range -9007199254740992..9007199254740992 of a yen amount (whole yen up to 2^53)";
const char kPastShare[] = "past the range 0..100 of a share in percent";

// How the refusal names the row: "asset <code>-<sub-number>, " in a table of assets.
std::string RowName(const std::filesystem::path& file, const std::string& table,
                    const std::string& row) {
  std::string columns;
  if (table == "JvSisan" || table == "JvShougakuSisan") {
    columns = "printf('asset %s-%02d, ', rtrim(SisanCode), CAST(SisanBukatuCode AS INTEGER))";
  } else if (table == "JvIkkatuMeisai") {
    columns = "'asset ' || rtrim(SisanCode) || ', '";
  } else {
    return {};
  }
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
  std::string name;
  const std::string sql = "SELECT " + columns + " FROM " + table + " WHERE " + row;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  EXPECT_FALSE(name.empty()) << sql;
  return name;
}

TEST(AmountAndShare, PastWhatTheEngineHoldsTheLoadStopsNamingAssetColumnAndValue) {
  const std::filesystem::path home = MakeSampleHome();
  ASSERT_FALSE(home.empty());
  const Case cases[] = {
      // Amounts of the fixed assets: the cost, the opening book value, the given ones.
      {"JvSisan", "KaiteiSyutokugaku", "1e20", "1e+20", kPastAmount},
      {"JvSisan", "Kisyuchoubokakaku", "1e20", "1e+20", kPastAmount},
      {"JvSisan", "KaiteiSyutokugaku", "9007199254740994", "9007199254740994", kPastAmount},
      {"JvSisan", "AssyukuKichougaku", "-9007199254740994", "-9007199254740994", kPastAmount},
      {"JvSisan", "GensonKKaitei", "-1e20", "-1e+20", kPastAmount},
      {"JvSisan", "KaiteiSyutokugaku", "9007199254740992"},
      {"JvSisan", "Kisyuchoubokakaku", "-9007199254740992"},
      {"JvSisan", "ToukishoukyakugakuInput", "0"},
      // Of the small-amount and lump-sum assets and the lump-sum totals.
      {"JvShougakuSisan", "Syutokukakaku", "1e20", "1e+20", kPastAmount},
      {"JvShougakuSisan", "ToukiChouboInputKingaku", "9007199254740992"},
      {"JvIkkatuMeisai", "Syutokukakaku", "-9007199254740994", "-9007199254740994", kPastAmount},
      {"JvIkkatuMeisai", "Syutokukakaku", "9007199254740992"},
      {"JvIkkatuGoukei", "KisyuMisannyugaku", "1e20", "1e+20", kPastAmount},
      {"JvIkkatuGoukei", "Zenkikurikosi", "-9007199254740992"},
      // Shares of a whole in percent.
      {"JvSisan", "ShoukyakuJishiritu", "-1", "-1", kPastShare},
      {"JvSisan", "ShoukyakuJishiritu", "1000", "1000", kPastShare},
      {"JvSisan", "ShoukyakuJishiritu", "101", "101", kPastShare},
      {"JvSisan", "ShoukyakuJishiritu", "100.5", "100.5", "not an integer but a fraction"},
      {"JvSisan", "ZanzonInputRitu", "-1", "-1", kPastShare},
      {"JvSisan", "ZanzonInputRitu", "101", "101", kPastShare},
      {"JvSisan", "ShoukyakukanouInputRitu", "1000", "1000", kPastShare},
      {"JvSisan", "ShoukyakukanouInputRitu", "-2147483648", "-2147483648", kPastShare},
      {"JvSisan", "ShoukyakuJishiritu", "0"},
      {"JvSisan", "ShoukyakuJishiritu", "100"},
      {"JvSisan", "ZanzonInputRitu", "100"},
      {"JvSisan", "ShoukyakukanouInputRitu", "0"},
  };
  const CatalogDataSet dataSet = SampleDataSet(home, "SAMPLE_HOUJIN");
  const std::filesystem::path file = DataSetPath(home / "server", dataSet.DataName);
  const std::filesystem::path kept = home / "kept.sqlite";
  std::filesystem::copy_file(file, kept, std::filesystem::copy_options::overwrite_existing);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + "." + c.column + " = " + c.value);
    const std::string row = "rowid = (SELECT min(rowid) FROM " + std::string(c.table) +
                            " WHERE Q7DataKey = " + std::to_string(dataSet.DataKey) + ")";
    ASSERT_TRUE(damaged_table::Exec(file, "UPDATE " + std::string(c.table) + " SET " + c.column +
                                              " = " + c.value + " WHERE " + row));
    try {
      LoadSampleDataSet(home, "SAMPLE_HOUJIN");
      EXPECT_EQ(c.shown, nullptr) << "the load went on";
    } catch (CJVException& e) {
      if (c.shown == nullptr) {
        ADD_FAILURE() << e.GetMessage();
      } else {
        EXPECT_EQ(e.GetMessage(), "[" + std::string(c.table) +
                                      "] READ ERROR: " + RowName(file, c.table, row) + c.column +
                                      " = " + c.shown + ": " + c.why);
      }
    }
    std::filesystem::copy_file(kept, file, std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace
