/*
 * Builds and shows the message boxes about the data set. A failed load is explained by a damaged
 * file the exception names or, failing that, by probing the server's files; a lack of memory is
 * reported in a box that cannot stack on itself. Both messages name the data set's file as
 * ShownPath renders it. The held data set's name is a single static string: SetHeldDataSet writes
 * it, and the ShowOutOfMemoryBox that takes no argument reads it.
 */
#include "app/wizard/DataSetMessages.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>

#include "data/JVData.h"
#include "data/base/AppMessageBox.h"
#include "data/base/JVException.h"
#include "data/store/JVDB.h"
#include "platform/datamanager/DamagedFile.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/datamanager/UnusableFiles.h"
#include "platform/sys/SystemInfo.h"
#include "platform/text/ShownPath.h"

namespace {

constexpr char kDamagedText[] = "データセットが破損しているため、読み込めませんでした。";
constexpr char kDamagedCatalogueText[] =
    "データセットのカタログが破損しているため、読み込めませんでした。";
constexpr char kUnreadableText[] = "データセットを読み込めませんでした。";
constexpr char kOutOfMemoryText[] = "メモリが不足したため、処理を続けられませんでした。";

// A function-local static, created on first use and shared by every caller.
std::string& HeldDataSet() {
  static std::string held;
  return held;
}

}  // namespace

std::string ShownDataSetFile(const std::string& server, const std::string& dataName) {
  // An empty data name returns "" before any attempt to resolve the server.
  if (dataName.empty()) return {};
  const std::optional<std::filesystem::path> folder = ResolveServerFolder(server);
  return folder ? ShownPath(DataSetPath(*folder, dataName).string()) : std::string();
}

std::string ShownDataSetFile(const CJVData& data) {
  // Without a database there is no server or name to ask for, so there is no file to show.
  if (data.GetDB() == nullptr) return {};
  std::string server, database, dataName;
  data.GetDB()->GetDBInfo(&server, &database, &dataName);
  return ShownDataSetFile(server, dataName);
}

std::string LoadFailureText(const CJVException& failure, const std::string& server,
                            const std::string& dataName) {
  const std::optional<std::filesystem::path> folder = ResolveServerFolder(server);
  std::string text;
  // A file named by the exception comes first, and then nothing is probed.
  if (const std::string& damaged = failure.GetDamagedFile(); !damaged.empty()) {
    // The load refused what a file holds: that file is named, by the server's name for it.
    const DamagedFile file = NameDamagedFile(damaged, folder, dataName);
    text = std::string(file.catalogue ? kDamagedCatalogueText : kDamagedText) + "\n" +
           ShownPath(file.path.string());
  } else {
    // A file that cannot be used is found by trying the files the load uses.
    std::string unusable;
    if (folder) {
      // The catalogue is tried first, and the data set's file only when the catalogue is usable.
      // When the folder cannot be resolved, nothing is probed.
      unusable = UnusableCatalogue(*folder);
      if (unusable.empty()) unusable = UnusableDataSetFile(*folder, dataName);
    }
    // When no file proves unusable, the content itself failed and the text says the data set is
    // damaged; otherwise it says the data set could not be read.
    text = unusable.empty() ? kDamagedText : kUnreadableText;
    if (const std::string file = ShownDataSetFile(server, dataName); !file.empty()) {
      text += "\n" + file;
    }
    if (!unusable.empty()) text += "\n" + unusable;
  }
  // Every version ends with a blank line, a heading and then the exception's own message, indented
  // by four spaces.
  return text + "\n\n原因\n    " + failure.GetMessage();
}

void ShowLoadFailureBox(const CJVException& failure, const std::string& server,
                        const std::string& dataName) {
  AfxMessageBox(LoadFailureText(failure, server, dataName), MB_OK | MB_ICONSTOP);
}

void SetHeldDataSet(const std::string& shownFile) { HeldDataSet() = shownFile; }

std::string OutOfMemoryText(const std::string& shownFile) {
  std::string text = kOutOfMemoryText;
  if (!shownFile.empty()) text += "\n" + shownFile;
  // The system's text for ENOMEM is always added, with or without a file name.
  return text + "\n" + GetSystemErrorText(ENOMEM);
}

void ShowOutOfMemoryBox(const std::string& shownFile) noexcept {
  // Memory that runs out again while the box is up is not shown in a box over the box.
  static bool showing = false;
  if (!showing) {
    showing = true;
    try {
      AfxMessageBox(OutOfMemoryText(shownFile), MB_OK | MB_ICONSTOP);
      // The flag is cleared on the normal path and on the catch path alike, so a later failure can
      // show the box again.
      showing = false;
      return;
    } catch (...) {
      showing = false;
    }
  }
  // Reached when a box is already up, or when showing the box threw.
  std::fputs("quenby: memory ran out\n", stderr);
}

// Names whatever SetHeldDataSet last stored; after ReleaseClientData that is "", so no file is
// named.
void ShowOutOfMemoryBox() noexcept { ShowOutOfMemoryBox(HeldDataSet()); }
