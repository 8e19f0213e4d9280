/*
 * Writes one client's whole data set into an SQLite file. It opens or creates the file and runs
 * the schema statements, then writes the catalogue row, print settings, code tables, kinds,
 * regions with their attachments, assets and schedule settings inside a single transaction.
 * Internal codes are given by row position, in the same way ClientIndex numbers them, so rows that
 * point at one another agree. A runtime_error raised along the way is reworded to name the file
 * and, where it can be found, the system's reason.
 */
#include "tools/quenby-sample/DataSetWriter.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/store/Schema.h"
#include "platform/sys/SystemInfo.h"
#include "platform/text/ShownPath.h"
#include "tools/quenby-sample/AssetRows.h"
#include "tools/quenby-sample/ClientIndex.h"
#include "tools/quenby-sample/SampleStop.h"
#include "tools/quenby-sample/SettingsRows.h"
#include "tools/quenby-sample/TableWriter.h"

namespace {

// Used as the unique_ptr deleter, so the connection is closed on every exit, including a throw.
struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

// The handle is owned before the result code is checked, because sqlite3_open_v2 can hand back a
// handle even when it fails; that handle still needs closing and supplies the error message.
Db OpenDataSet(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Db owned(db);
  if (rc != SQLITE_OK) {
    throw std::runtime_error(file.string() + ": " + (db ? sqlite3_errmsg(db) : "cannot open"));
  }
  return owned;
}

// Throws logic_error for a table name that the schema does not define.
TableWriter Writer(sqlite3* db, const char* table) {
  const TableDef* def = FindTable(table);
  if (def == nullptr) throw std::logic_error(std::string("no table ") + table);
  return TableWriter(db, *def);
}

// Writes a table that holds a single row of given cells.
void WriteRow(sqlite3* db, const char* table, const Cells& cells) {
  TableWriter w = Writer(db, table);
  w.Set(cells);
  w.Insert();
}

// Offices, departments and impairment groups share one shape.
void WriteCodeTable(sqlite3* db, const char* table, const char* naibuColumn,
                    const ClientSpec& client, const std::vector<CodeSpec>& rows) {
  TableWriter w = Writer(db, table);
  // The internal code comes from the row's position, exactly as ClientIndex numbers it, so asset
  // rows that refer to an office or department by that code find the row written here.
  for (size_t i = 0; i < rows.size(); ++i) {
    w.Set("Q7DataKey", client.dataKey);
    w.Set("DataCounter", static_cast<long>(i));
    w.Set("Code", rows[i].code);
    w.Set(naibuColumn, ClientIndex::NaibuCode(i));
    w.Set("Name", rows[i].name);
    w.Insert();
  }
}

void WriteKinds(sqlite3* db, const ClientSpec& client, const ClientIndex& index) {
  TableWriter w = Writer(db, "JvSisanSyurui");
  // The kind's depreciation and disposal methods are chosen by whether the client is a corporation
  // (kind 1) or an individual.
  const bool corporation = client.kind == 1;
  // Written in index order, so row i carries the internal code that KindCode returns for that
  // kind.
  for (size_t i = 0; i < index.Kinds().size(); ++i) {
    const DefaultSisanSyuruiRow& k = index.Kinds()[i];
    w.Set("Q7DataKey", client.dataKey);
    w.Set("DataCounter", static_cast<long>(i));
    w.Set("SisanSyuruiNaibuCode", ClientIndex::NaibuCode(i));
    w.Set("Code", k.code);
    w.Set("Name", k.name);
    w.Set("BunriuKubun", k.sisanBunruiKubun);
    w.Set("Shoukyakukubun", k.syoukyakuKubun);
    w.Set("ShoukyakuHouhou", corporation ? k.syoukyakuHouhouHoujin : k.syoukyakuHouhouKojin);
    w.Set("JhokyakuHouhou", corporation ? k.jokyakuHouhouHoujin : k.jokyakuHouhouKojin);
    w.Set("ZanzonWariai", k.zanzonWariai);
    w.Set("KanouGendogaku", k.gendoWariai);
    w.Set("ShoukyakuSisanSyurui", k.sinkokuSyurui);
    w.Set("SeizougenkaBunsi", k.seizougenkaNum);
    w.Set("SeizougenkaBunbo", k.seizougenkaDen);
    w.Set("HanbaikanrihiBunsi", k.hanbaikanrihiNum);
    w.Set("HanbaikanrihiBunbo", k.hanbaikanrihiDen);
    w.Set("EigyougaihiyouBunsi", k.eigyougaihiyouNum);
    w.Set("EigyougaihiyouBunbo", k.eigyougaihiyouDen);
    w.Set("SeibutuKubun", k.seibutuKubun);
    w.Insert();
  }
}

// A region's print options start as the program's defaults for a new region.
const Cells kRegionDefaults = {
    {"KazeiSinkokuNendo", 1},
    {"KazeiChouboHyouka", 1},
    {"KazeiKetteikagaku", 1},
    {"KazeiKazeihyoujyungaku", 1},
    {"KazeiGoukeiKirisute", 1},
    {"KazeiGoukeiZero", 0},
    {"MeisaiGengouHyouji", 1},
    {"MeisaiZanzonrituHyouji", 2},
    {"MeisaiSinkokuNendo", 1},
    {"MeisaiSisanCode", 1},
    {"MeisaiSisanName", 1},
    {"MeisaiMeishouKubun", 1},
    {"MeisaiSuuryou", 1},
    {"MeisaiSuuryouKubun", 1},
    {"MeisaiKagaku", 1},
    {"MeisaiKazeiRitu", 1},
    {"MeisaiKazeiGaku", 1},
    {"MeisaiTekiyou", 1},
    {"HonKubun", 1},
};

// The attachment rows of one region, each table's rows numbered from 0.
void WriteAttachments(sqlite3* db, const ClientSpec& client, const RegionSpec& region,
                      const std::string& naibuCode) {
  // Keeps one counter per table name, so each attachment table numbers its own rows from 0 even
  // when tables alternate: tables A, B, A get 0, 0, 1.
  std::map<std::string, long> counters;
  for (const AttachmentSpec& row : region.attachments) {
    TableWriter w = Writer(db, row.table.c_str());
    w.Set("Q7DataKey", client.dataKey);
    w.Set("TiikiNaibuCode", naibuCode);
    w.Set("DataCounter", counters[row.table]++);
    w.Set("Code", region.code);
    w.Set(row.cells);
    w.Insert();
  }
}

void WriteRegions(sqlite3* db, const ClientSpec& client) {
  TableWriter w = Writer(db, "JvTiiki");
  for (size_t i = 0; i < client.regions.size(); ++i) {
    const RegionSpec& region = client.regions[i];
    w.Set("Q7DataKey", client.dataKey);
    w.Set("DataCounter", static_cast<long>(i));
    w.Set("TiikiNaibuCode", ClientIndex::NaibuCode(i));
    w.Set("Code", region.code);
    w.Set("Name", region.name);
    // The defaults are set first and the region's own cells after them, so the region can override
    // any default.
    w.Set(kRegionDefaults);
    w.Set(region.cells);
    w.Insert();
    // Each region's attachments follow its row and carry the same internal code.
    WriteAttachments(db, client, region, ClientIndex::NaibuCode(i));
  }
}

void WriteAssets(sqlite3* db, const ClientSpec& client, const ClientIndex& index,
                 const AssetGenerator& moreAssets) {
  TableWriter sisan = Writer(db, "JvSisan");
  OpeningValues opening(client, index);
  // `n` keeps counting from the listed assets into the generated ones, so their internal codes
  // continue without clashing.
  long n = 0;
  for (const AssetSpec& asset : client.assets) {
    WriteAssetRow(sisan, client, index, opening, asset, n++);
  }
  AssetSpec next;
  while (moreAssets && moreAssets(next)) WriteAssetRow(sisan, client, index, opening, next, n++);

  TableWriter shougaku = Writer(db, "JvShougakuSisan");
  // Each asset table numbers its rows from 0 again.
  n = 0;
  for (const SmallAssetSpec& asset : client.smallAssets) {
    WriteSmallAssetRow(shougaku, client, index, asset, n++);
  }
  TableWriter meisai = Writer(db, "JvIkkatuMeisai");
  n = 0;
  for (const LumpSpec& asset : client.lumpAssets) WriteLumpRow(meisai, client, index, asset, n++);
  TableWriter goukei = Writer(db, "JvIkkatuGoukei");
  WriteLumpTotals(goukei, client);
}

// The system's reason of a failed write of the file: SQLite's record of it, else what the
// file's folder and the process's limit show (SQLite keeps no errno for a short write): the
// file-size limit reached by the file or its journal, no room left on the disk.
int WriteErrorOf(sqlite3* db, const std::filesystem::path& file) {
  // An error code that SQLite recorded is preferred; otherwise the file's size and the disk are
  // checked.
  if (const int error = sqlite3_system_errno(db); error != 0) return error;
  return LikelyWriteError(file);
}

void WriteDataSetTables(sqlite3* db, const ClientSpec& client, const AssetGenerator& moreAssets) {
  // The schema is created before BEGIN, so the tables exist even if the row writes fail.
  for (const std::string& sql : CreateSchemaSql()) ExecSql(db, sql);
  // No COMMIT runs when a row write throws, so the data set's rows are kept only when every write
  // succeeds.
  ExecSql(db, "BEGIN");
  const ClientIndex index(client);
  WriteRow(db, "JvKanyosaki", ClientSettings(client));
  for (const TableRow& row : PrintSettings(client)) WriteRow(db, row.table, row.cells);
  WriteCodeTable(db, "JvHonsiten", "HonsitenNaibuCode", client, client.offices);
  WriteCodeTable(db, "JvBumon", "BumonNaibuCode", client, client.departments);
  WriteCodeTable(db, "JvGensonGroup", "GensonGroupNaibuCode", client,
                 client.impairmentGroups);
  WriteKinds(db, client, index);
  WriteRegions(db, client);
  WriteAssets(db, client, index, moreAssets);
  WriteRow(db, "JvHoujinzei", ScheduleSettings(client));
  ExecSql(db, "COMMIT");
}

}  // namespace

// When a file-size limit is set, a file counts as too big if the data file, its -wal or its
// -journal is within 65536 bytes of that limit: a 950000-byte file under a 1000000-byte limit
// gives EFBIG. Failing that, no free blocks on the folder's disk gives ENOSPC, and anything else
// gives 0.
int LikelyWriteError(const std::filesystem::path& file) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    for (const char* suffix : {"", "-wal", "-journal"}) {
      struct stat st {};
      if (stat((file.string() + suffix).c_str(), &st) == 0 &&
          static_cast<rlim_t>(st.st_size) + 65536 > limit.rlim_cur) {
        return EFBIG;
      }
    }
  }
  struct statvfs disk {};
  if (statvfs(file.parent_path().c_str(), &disk) == 0 && disk.f_bavail == 0) return ENOSPC;
  return 0;
}

void WriteDataSet(const std::filesystem::path& file, const ClientSpec& client,
                  const AssetGenerator& moreAssets) {
  Db db = OpenDataSet(file);
  try {
    WriteDataSetTables(db.get(), client, moreAssets);
  } catch (const SampleStopped&) {
    throw;
  } catch (const std::runtime_error& e) {
    // A write that failed names the file and the system's reason (a full disk, a file-size
    // limit), with SQLite's own words after it.
    const int error = WriteErrorOf(db.get(), file);
    // With a known reason the message reads "file: reason (SQLite's text)"; without one it is
    // "file: SQLite's text".
    throw std::runtime_error(ShownPath(file.string()) + ": " +
                             (error != 0 ? GetSystemErrorText(error) + " (" + e.what() + ")"
                                         : std::string(e.what())));
  }
}

