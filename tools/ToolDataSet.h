#pragma once
// What the data-set tools share: the home of --home, the data set by its database name on the
// home's local server, and how a program exception is reported.
#include <stdlib.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "data/JVData.h"
#include "data/base/JVException.h"
#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/DamagedFile.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/datamanager/UnusableFiles.h"
#include "platform/files/OpenFailures.h"
#include "schedules/settings/JVHoujinzei.h"

// Points $QUENBY_HOME (where the data manager and the registry look) at the home when one is
// given, then finds the data set; on failure says so on standard error as the tool.
inline std::optional<CatalogDataSet> FindLocalDataSet(const std::string& homeOption,
                                                      const std::string& database,
                                                      const char* tool) {
  if (!homeOption.empty()) {
    std::error_code ec;
    const std::filesystem::path home = std::filesystem::absolute(homeOption, ec);
    setenv("QUENBY_HOME", (ec ? std::filesystem::path(homeOption) : home).c_str(), 1);
  }
  const std::optional<std::filesystem::path> server = ResolveServerFolder("(local)");
  if (server) {
    // The first when several data sets share the name.
    for (CatalogDataSet& dataSet : Catalog::ListDataSets(*server)) {
      if (dataSet.DatabaseName == database) return std::move(dataSet);
    }
  }
  // A catalogue that cannot be read lists no data set: say why instead.
  if (const std::string unusable = server ? UnusableCatalogue(*server) : std::string();
      !unusable.empty()) {
    std::cerr << tool << ": cannot read the catalogue of the local server: " << unusable << "\n";
    return std::nullopt;
  }
  std::cerr << tool << ": no data set \"" << ShownPath(database) << "\" on the local server"
            << (server ? " (" + server->string() + ")" : std::string()) << "\n";
  return std::nullopt;
}

// The exception's message and its trace, one entry a line; then each file the run could not
// open on the way, with the system's reason.
inline void PrintProgramException(const char* tool, const CJVException& e) {
  std::cerr << tool << ": " << e.GetMessage() << "\n";
  for (int i = 0; i < e.GetTraceCount(); ++i) {
    const TraceEntry& entry = e.GetTraceAt(i);
    std::cerr << "  at " << entry.className << "::" << entry.method << "\n";
  }
  for (const OpenFailure& failure : TakeOpenFailures()) {
    std::cerr << tool << ": cannot open " << ShownPath(failure.path.string()) << ": "
              << failure.reason << "\n";
  }
}

// A load of the data set that failed, on standard error as the tool. When the load refused
// what a file holds, the failure names the file: the catalogue or the data set is damaged and
// cannot be read, that file and what was refused. Otherwise the program's exception, then
// which file of the data set could not be used and why, when one of them cannot.
inline void SayLoadFailure(const char* tool, const CJVException& e, const CatalogDataSet& dataSet) {
  const std::optional<std::filesystem::path> server = ResolveServerFolder("(local)");
  if (const std::string& damaged = e.GetDamagedFile(); !damaged.empty()) {
    const DamagedFile file = NameDamagedFile(damaged, server, dataSet.DataName);
    const std::string what = file.catalogue
                                 ? std::string("the catalogue")
                                 : "the data set \"" + ShownPath(dataSet.DatabaseName) + "\"";
    CJVException named = e;
    named.SetMessage(what + " is damaged and cannot be read: " + ShownPath(file.path.string()) +
                     ": " + e.GetMessage());
    PrintProgramException(tool, named);
    return;
  }
  PrintProgramException(tool, e);
  if (!server) return;
  std::string unusable = UnusableCatalogue(*server);
  if (unusable.empty()) unusable = UnusableDataSetFile(*server, dataSet.DataName);
  if (unusable.empty()) return;
  std::cerr << tool << ": the data set \"" << ShownPath(dataSet.DatabaseName)
            << "\" cannot be used: " << unusable << "\n";
}

// A data set without its schedule-settings row loads with the settings' defaults (output case
// 0 on most forms: no totals); the schedules then built are not what the user chose, so the
// tool says so on standard error.
inline void WarnMissingScheduleSettings(const char* tool, const CJVData& data) {
  if (data.GetHoujinzei()->HasStoredRow()) return;
  std::cerr << tool
            << ": the data set holds no schedule settings (JvHoujinzei); their defaults were "
               "used\n";
}
