/*
 * Names in the run's input list what X clients read from the user's setup: the authority file,
 * resource defaults files, and each cursor theme's index file and cursors folder on the cursor
 * search path.
 */
#include "app/qt/XDisplayInputs.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/RunInputs.h"

namespace fs = std::filesystem;

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The folders the cursor library looks for themes in, "~" as the home.
std::vector<fs::path> CursorFolders(const fs::path& home) {
  // A set XCURSOR_PATH is used whole; otherwise the default list starts from XDG_DATA_HOME's
  // icons, or ~/.local/share/icons.
  std::string path = Environment("XCURSOR_PATH");
  if (path.empty()) {
    const std::string data = Environment("XDG_DATA_HOME");
    path = (data.empty() ? "~/.local/share" : data) +
           "/icons:~/.icons:/usr/share/icons:/usr/share/pixmaps";
  }
  std::vector<fs::path> folders;
  size_t start = 0;
  // Running while start equals the size handles a trailing colon: "a:" gives "a", then an empty
  // part that is dropped.
  while (start <= path.size()) {
    const size_t end = std::min(path.find(':', start), path.size());
    std::string folder = path.substr(start, end - start);
    if (folder.starts_with("~/")) folder = (home / folder.substr(2)).string();
    if (!folder.empty()) folders.emplace_back(folder);
    start = end + 1;
  }
  return folders;
}

}  // namespace

void DeclareXDisplayInputs() {
  const fs::path home = Environment("HOME");
  const std::string authority = Environment("XAUTHORITY");
  // An empty XAUTHORITY falls back to .Xauthority in the home folder.
  AddRunInputFile(authority.empty() ? home / ".Xauthority" : fs::path(authority));
  AddRunInputFile(home / ".Xdefaults");
  const std::string more = Environment("XENVIRONMENT");
  char host[HOST_NAME_MAX + 1] = {};
  if (!more.empty()) {
    AddRunInputFile(more);
  } else if (gethostname(host, sizeof host - 1) == 0) {
    AddRunInputFile(home / (".Xdefaults-" + std::string(host)));
  }
  // Every theme of each folder: which one is used, and the themes it inherits, the libraries
  // settle from resources and files of their own.
  for (const fs::path& folder : CursorFolders(home)) {
    // Errors go into ec instead of throwing, so a missing folder or a failed entry check is
    // skipped.
    std::error_code ec;
    for (const fs::directory_entry& theme : fs::directory_iterator(folder, ec)) {
      if (!theme.is_directory(ec)) continue;
      AddRunInputFile(theme.path() / "index.theme");
      AddRunInputFolder(theme.path() / "cursors");
    }
  }
}
