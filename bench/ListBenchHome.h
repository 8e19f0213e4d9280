/*
 * ListBenchHome builds the catalogue in a fresh temporary folder, points QUENBY_HOME at it and
 * removes the folder when destroyed, so RunList must run while one is alive. Conditions gives the
 * default client filter with the same corporations-only fixed filter the client page sets.
 */
#pragma once
// A catalogue of 10,000 data sets (5,000 clients, two business years each) in one database,
// and the data list read on it, for the benches of the data selection.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/select/DJV9010.h"
#include "platform/datamanager/Catalog.h"
#include "platform/ui/DataListModel.h"

// Two business years per client make data keys 1 to 10,000.
constexpr int kClients = 5000;

inline std::string Code(int client) {
  char text[16];
  // Five digits with zero padding: 42 gives "00042".
  std::snprintf(text, sizeof text, "%05d", client);
  return text;
}

// Fills the catalogue in one transaction straight through SQL: AddDataSet per row would
// take minutes.
class ListBenchHome {
 public:
  // extraSql runs after the data sets, in the same transaction.
  explicit ListBenchHome(const std::string& extraSql = "") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quenby-bench-list-XXXXXX").string();
    // If the folder cannot be made, nothing is set up and the destructor removes nothing.
    if (mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    setenv("QUENBY_HOME", pattern.c_str(), 1);
    const std::filesystem::path server = folder_ / "server";
    Catalog::Create(server);
    // Key 1 goes through AddDataSet so the catalogue holds one row written by its own API; the
    // loop skips that key.
    CatalogDataSet first;
    first.DatabaseName = "BENCH";
    first.DataName = "bench";
    first.DataKey = 1;
    first.KomonsakiCode = Code(0);
    first.KomonsakiName = "株式会社ベンチ0";
    first.JigyonendoFrom = "2010-04-01";
    first.JigyonendoTo = "2011-03-31";
    Catalog::AddDataSet(server, first);
    Catalog::SetLoginState(server, 1);
    std::shared_ptr<sqlite3> db = Catalog::Open(server);
    std::string sql = "BEGIN;";
    for (int client = 0; client < kClients; ++client) {
      for (int year = 0; year < 2; ++year) {
        // Client 0, year 0 gives key 1 (skipped); client 4999, year 1 gives 10000.
        const long key = client * 2 + year + 1;
        if (key == 1) continue;
        const std::string k = std::to_string(key);
        // Keys rotate through CompletionFlag values 0 to 3, and every tenth client gets 2 rather
        // than 1 in the last JvDataManage column.
        sql +=
            "INSERT INTO XoDataManage (Q7DataKey, DatabaseName, DataName, ProductKind, "
            "Program, KomonsakiCode, XoEN16_KomonsakiName, CompletionFlag, DataUpdateDate) "
            "VALUES (" +
            k + ", 'BENCH', 'bench', 'MORVA', 'Vi13', '" + Code(client) + "', '株式会社ベンチ" +
            std::to_string(client) + "', " + std::to_string(key % 4) + ", '2013-05-01 09:30:00');";
        sql += "INSERT INTO JvDataManage VALUES (" + k + ", '" + std::to_string(2010 + year) +
               "-04-01', '" + std::to_string(2011 + year) + "-03-31', " +
               (client % 10 == 0 ? "2" : "1") + ");";
      }
    }
    // extraSql lands just before COMMIT, so it must be empty or end with ";".
    sql += extraSql + "COMMIT;";
    char* error = nullptr;
    // A failed script is only reported; the benches then run on whatever the catalogue holds.
    if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      std::fprintf(stderr, "bench catalogue: %s\n", error ? error : "?");
      sqlite3_free(error);
    }
  }
  ~ListBenchHome() {
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::filesystem::path folder_;
};

// Reads, converts and sorts the seven columns of the list under the filter.
inline void RunList(benchmark::State& state, const CTraxDTMDataListFilter& filter) {
  CDJV9010 dialog;
  dialog.SetOpenMode(2);
  DataListSetup setup = dialog.OnInitDialog();
  setup.server = "(local)";
  setup.filter = filter;
  size_t rows = 0;
  for (auto _ : state) {
    // Each iteration builds a fresh model, so reading, cell conversion and sorting are all timed.
    DataListModel model(setup);
    if (!model.Read(nullptr)) {
      state.SkipWithError("the list could not be read");
      return;
    }
    size_t bytes = 0;
    for (int row = 0; row < model.RowCount(); ++row) {
      // Summing the text sizes forces every cell of the seven columns to be converted;
      // DoNotOptimize keeps the loop from being dropped.
      for (int column = 0; column < 7; ++column) bytes += model.CellText(row, column).size();
    }
    model.SortByColumn(3);
    benchmark::DoNotOptimize(bytes);
    rows = model.RowCount();
  }
  // The peak resident size covers all iterations; ru_maxrss is read as kilobytes and divided by
  // 1024 for MB.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["max_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

inline FilterClientConditions Conditions() {
  FilterClientConditions c;
  // The defaults are filled first, then only the fixed filter is replaced.
  GetDefaultFilter(c);
  c.FixedFilter = "HojinKojinKubun = 1";
  return c;
}
