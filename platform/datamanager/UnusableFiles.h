#pragma once
// Why a program (the wizard or a tool) cannot use the files of the local server: the
// program's own messages ("[JvKanyosaki] READ ERROR", no data set) say what failed, not which
// file or why. The data
// manager writes beside its files as it reads them (the journal and the data lock), so every
// folder on the way must be writable and every file readable and writable.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/sys/SystemInfo.h"
#include "platform/text/ShownPath.h"

// 0 when the tool may use the path as a folder (want_folder) or a data file, else the
// system's reason.
inline int ToolPathError(const std::filesystem::path& path, bool wantFolder) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return errno;
  if (wantFolder != S_ISDIR(st.st_mode)) return wantFolder ? ENOTDIR : EISDIR;
  if (!wantFolder && !S_ISREG(st.st_mode)) return EINVAL;
  if (access(path.c_str(), wantFolder ? W_OK | X_OK : R_OK | W_OK) != 0) return errno;
  return 0;
}

// The first path of the list the tool cannot use, as "<path>: <the system's reason>"; empty
// when it can use them all.
inline std::string UnusableToolPath(
    std::initializer_list<std::pair<std::filesystem::path, bool>> paths) {
  for (const auto& [path, folder] : paths) {
    if (const int error = ToolPathError(path, folder); error != 0) {
      return ShownPath(path.string()) + ": " + GetSystemErrorText(error);
    }
  }
  return {};
}

// Why the file cannot be read as a database that holds the table, as "<path>: <reason>"
// (the system's reason where there is one, else SQLite's: "file is not a database", "no such
// table: ..."); empty when it can.
inline std::string UnreadableDatabase(const std::filesystem::path& file, const std::string& table) {
  std::string reason;
  struct stat st {};
  if (stat(file.c_str(), &st) == 0 && st.st_size == 0) {
    reason = "the file is empty (0 bytes), not a database";
  } else {
    sqlite3* db = nullptr;
    int status = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (status == SQLITE_OK) {
      sqlite3_busy_timeout(db, 2000);
      status = sqlite3_exec(db, ("SELECT 1 FROM " + table + " LIMIT 1").c_str(), nullptr, nullptr,
                            nullptr);
    }
    if (status != SQLITE_OK) {
      const int error = db != nullptr ? sqlite3_system_errno(db) : 0;
      const std::string said = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(status);
      reason = error != 0 ? GetSystemErrorText(error) + " (" + said + ")" : said;
    }
    sqlite3_close(db);
  }
  return reason.empty() ? std::string() : ShownPath(file.string()) + ": " + reason;
}

// The server's folder and its catalogue, then the list of its data sets: a column missing, or
// an entry that holds a value that is not of its column.
inline std::string UnusableCatalogue(const std::filesystem::path& server) {
  if (std::string text = UnusableToolPath({{server, true}, {CatalogPath(server), false}});
      !text.empty()) {
    return text;
  }
  if (std::string text = UnreadableDatabase(CatalogPath(server), "XoDataManage"); !text.empty()) {
    return text;
  }
  std::string unreadable;
  Catalog::ListDataSets(server, &unreadable);
  return unreadable.empty() ? std::string()
                            : ShownPath(CatalogPath(server).string()) + ": " + unreadable;
}

// What a load of the data set uses besides the catalogue: the folder of the data locks (made
// when missing), the data sets' folder and the data set's file.
inline std::string UnusableDataSetFile(const std::filesystem::path& server,
                                       const std::string& dataName) {
  const std::filesystem::path file = DataSetPath(server, dataName);
  std::error_code ec;
  if (std::filesystem::exists(server / "locks", ec)) {
    if (std::string text = UnusableToolPath({{server / "locks", true}}); !text.empty()) return text;
  }
  if (std::string text = UnusableToolPath({{file.parent_path(), true}, {file, false}});
      !text.empty()) {
    return text;
  }
  // The table a load reads first.
  return UnreadableDatabase(file, "JvKanyosaki");
}
