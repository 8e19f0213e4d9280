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
// of it: a yen amount the engine computes with loads up to 2^53 in magnitude, a share of a
// whole in percent from 0 to 100, and a rate in percent (an increase, a special depreciation's
// rate) from 0 up; past them the load stops naming the asset, the column and the value. Each
// fits its column's type, so only these bounds refuse it.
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
const char kPastRate[] = "past the range 0..2147483647 of a rate in percent";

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

// What the load of a sample data set makes of the first row of an asset table with the SQL
// assignments `set`: the refusal's message ("" when it loads) and how the refusal names that
// row. The data set is given back as it was.
struct Load {
  std::string refusal;
  std::string row;
};

Load LoadWith(const std::filesystem::path& home, const std::string& name, const std::string& table,
              const std::string& set) {
  const CatalogDataSet dataSet = SampleDataSet(home, name);
  const std::filesystem::path file = DataSetPath(home / "server", dataSet.DataName);
  const std::filesystem::path kept = home / "kept.sqlite";
  std::filesystem::copy_file(file, kept, std::filesystem::copy_options::overwrite_existing);
  const std::string row = "rowid = (SELECT min(rowid) FROM " + table +
                          " WHERE Q7DataKey = " + std::to_string(dataSet.DataKey) + ")";
  Load load;
  load.row = RowName(file, table, row);
  if (!damaged_table::Exec(file, "UPDATE " + table + " SET " + set + " WHERE " + row)) {
    ADD_FAILURE() << "the update failed: " << set;
    return load;
  }
  try {
    LoadSampleDataSet(home, name);
  } catch (CJVException& e) {
    load.refusal = e.GetMessage();
  }
  std::filesystem::copy_file(kept, file, std::filesystem::copy_options::overwrite_existing);
  return load;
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
      // Rates in percent: an increase of -50 % would halve the limit it adds to.
      {"JvSisan", "ZoukaWriai", "-50", "-50", kPastRate},
      {"JvSisan", "ZoukaWriai", "-1", "-1", kPastRate},
      {"JvSisan", "TokubetuWariai", "-30", "-30", kPastRate},
      {"JvSisan", "ZoukaWriai", "0"},
      {"JvSisan", "ZoukaWriai", "125"},
      {"JvSisan", "TokubetuWariai", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + "." + c.column + " = " + c.value);
    const Load load =
        LoadWith(home, "SAMPLE_HOUJIN", c.table, std::string(c.column) + " = " + c.value);
    if (c.shown == nullptr) {
      EXPECT_EQ(load.refusal, "") << "the load stopped";
    } else {
      EXPECT_EQ(load.refusal, "[" + std::string(c.table) + "] READ ERROR: " + load.row + c.column +
                                  " = " + c.shown + ": " + c.why);
    }
  }
}

// A share stored as a numerator and a denominator text (the business share of an individual's
// asset, the shares of the depreciation charged to the three kinds of expense) put into the
// first row of an asset table of SAMPLE_KOJIN. A share is a part of the whole: a negative
// numerator or denominator, a numerator above its denominator, and a denominator of 0 (or none)
// under a numerator that is not 0 stop the load naming the asset, the column and its text.
// 0/0 and empty texts, which the data sets store for a share not given, load; so does a text
// that is no number, which the engine reads as 0.
struct FractionCase {
  const char* table;
  const char* stem;       // of the columns <stem>Bunsi and <stem>Bunbo
  const char* numerator;  // SQL literals
  const char* denominator;
  const char* refused = nullptr;  // "Bunsi" or "Bunbo", shown as stored; nullptr when it loads
  const char* why = nullptr;
};

const char kNegativeNumerator[] = "a negative numerator of a share";
const char kNegativeDenominator[] = "a negative denominator of a share";

TEST(AmountAndShare, AShareAsAFractionLoadsOnlyAsAPartOfTheWhole) {
  const std::filesystem::path home = MakeSampleHome();
  ASSERT_FALSE(home.empty());
  const FractionCase cases[] = {
      // The business share: 150/100 would book an expense above the depreciation, -50/100 a
      // negative one.
      {"JvSisan", "JigyouSenyouWariai", "'150'", "'100'", "Bunsi",
       "greater than its denominator '100'"},
      {"JvSisan", "JigyouSenyouWariai", "'-50'", "'100'", "Bunsi", kNegativeNumerator},
      {"JvSisan", "JigyouSenyouWariai", "'-50'", "'-100'", "Bunsi", kNegativeNumerator},
      {"JvSisan", "JigyouSenyouWariai", "'50'", "'-100'", "Bunbo", kNegativeDenominator},
      {"JvSisan", "JigyouSenyouWariai", "'50'", "'0'", "Bunbo",
       "a denominator of 0 under the numerator '50'"},
      {"JvSisan", "JigyouSenyouWariai", "'1'", "''", "Bunbo",
       "a denominator of 0 under the numerator '1'"},
      {"JvSisan", "JigyouSenyouWariai", "'100.01'", "'100'", "Bunsi",
       "greater than its denominator '100'"},
      // The expense shares, as the kinds store them.
      {"JvSisan", "Hanbaikanrihi", "'000150.00'", "'000100.00'", "Bunsi",
       "greater than its denominator '000100.00'"},
      {"JvSisan", "Seizougenka", "'-00050.00'", "'000100.00'", "Bunsi", kNegativeNumerator},
      {"JvSisan", "Eigyougaihiyou", "'000000.00'", "'-00100.00'", "Bunbo", kNegativeDenominator},
      // The small-amount and the lump-sum assets hold the same shares.
      {"JvShougakuSisan", "JigyouSenyouWariai", "'3'", "'2'", "Bunsi",
       "greater than its denominator '2'"},
      {"JvShougakuSisan", "Hanbaikanrihi", "'50'", "'0'", "Bunbo",
       "a denominator of 0 under the numerator '50'"},
      {"JvIkkatuMeisai", "JigyouSenyouWariai", "'-1'", "'2'", "Bunsi", kNegativeNumerator},
      {"JvIkkatuMeisai", "Seizougenka", "'1'", "'-4'", "Bunbo", kNegativeDenominator},
      {"JvIkkatuMeisai", "Eigyougaihiyou", "'5'", "'4'", "Bunsi",
       "greater than its denominator '4'"},
      // The bounds, and the shares not given.
      {"JvSisan", "JigyouSenyouWariai", "'0'", "'0'"},
      {"JvSisan", "JigyouSenyouWariai", "''", "''"},
      {"JvSisan", "JigyouSenyouWariai", "NULL", "NULL"},
      {"JvSisan", "JigyouSenyouWariai", "'100'", "'100'"},
      {"JvSisan", "JigyouSenyouWariai", "'0'", "'100'"},
      {"JvSisan", "JigyouSenyouWariai", "''", "'100'"},
      {"JvSisan", "JigyouSenyouWariai", "'-0'", "'100'"},
      {"JvSisan", "Hanbaikanrihi", "'000100.00'", "'000100.00'"},
      {"JvSisan", "Seizougenka", "'000000.00'", "'000000.00'"},
      {"JvShougakuSisan", "JigyouSenyouWariai", "'1'", "'3'"},
      {"JvIkkatuMeisai", "Eigyougaihiyou", "''", "''"},
      {"JvIkkatuMeisai", "JigyouSenyouWariai", "'4'", "'4'"},
      {"JvSisan", "JigyouSenyouWariai", "'abc'", "'100'"},
  };
  for (const FractionCase& c : cases) {
    const std::string numerator = std::string(c.stem) + "Bunsi";
    const std::string denominator = std::string(c.stem) + "Bunbo";
    SCOPED_TRACE(std::string(c.table) + "." + c.stem + " = " + c.numerator + "/" + c.denominator);
    const Load load =
        LoadWith(home, "SAMPLE_KOJIN", c.table,
                 numerator + " = " + c.numerator + ", " + denominator + " = " + c.denominator);
    if (c.refused == nullptr) {
      EXPECT_EQ(load.refusal, "") << "the load stopped";
    } else {
      const bool onNumerator = std::string(c.refused) == "Bunsi";
      EXPECT_EQ(load.refusal, "[" + std::string(c.table) + "] READ ERROR: " + load.row +
                                  (onNumerator ? numerator : denominator) + " = " +
                                  (onNumerator ? c.numerator : c.denominator) + ": " + c.why);
    }
  }
}

}  // namespace
