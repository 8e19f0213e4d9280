#include "export/OutputGuard.h"

#include <sys/stat.h>

#include <algorithm>

#include "data/JVData.h"
#include "data/store/JVDB.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/sys/FollowLinks.h"

namespace fs = std::filesystem;

namespace {

// A name as a writer meets it: where its links end, and that file when it exists.
struct Resolved {
  fs::path Name;  // the resolved folder and the last name
  bool Exists = false;
  dev_t Device = 0;
  ino_t Inode = 0;
};

Resolved Resolve(const fs::path& path) {
  const fs::path file = FollowSymbolicLinks(path);
  std::error_code ec;
  Resolved resolved;
  fs::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const fs::path canonical = fs::weakly_canonical(folder, ec);
  resolved.Name = (ec ? fs::absolute(folder, ec) : canonical) / file.filename();
  struct stat st {};
  if (stat(file.c_str(), &st) == 0) {
    resolved.Exists = true;
    resolved.Device = st.st_dev;
    resolved.Inode = st.st_ino;
  }
  return resolved;
}

bool SameFile(const Resolved& a, const Resolved& b) {
  if (a.Exists && b.Exists) return a.Device == b.Device && a.Inode == b.Inode;
  return a.Name == b.Name;
}

// Whether a resolved name lies in the folder or is the folder itself.
bool Inside(const fs::path& name, const fs::path& folder) {
  auto [end, at] = std::mismatch(folder.begin(), folder.end(), name.begin(), name.end());
  return end == folder.end();
}

// Every file under the folder met by its device and inode: another name for one of them.
bool LinksIntoFolder(const Resolved& output, const fs::path& folder) {
  if (!output.Exists) return false;
  std::error_code ec;
  fs::recursive_directory_iterator it(folder,
                                      fs::directory_options::skip_permission_denied |
                                          fs::directory_options::follow_directory_symlink,
                                      ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    struct stat st {};
    if (stat(it->path().c_str(), &st) == 0 && st.st_dev == output.Device &&
        st.st_ino == output.Inode) {
      return true;
    }
  }
  return false;
}

}  // namespace

OutputCheck CheckOutput(const fs::path& output, const RunInputs& inputs,
                        const std::vector<fs::path>& otherOutputs) {
  const Resolved target = Resolve(output);
  if (!inputs.ServerFolder.empty()) {
    if (!inputs.DataSetFile.empty() && SameFile(target, Resolve(inputs.DataSetFile))) {
      return {OutputClash::kDataSet, inputs.DataSetFile};
    }
    const fs::path catalogue = CatalogPath(inputs.ServerFolder);
    if (SameFile(target, Resolve(catalogue))) return {OutputClash::kCatalogue, catalogue};
    const Resolved folder = Resolve(inputs.ServerFolder);
    // The data sets' folder may be a link out of the server's folder.
    const Resolved dataFolder = Resolve(DataSetPath(inputs.ServerFolder, "x").parent_path());
    if (Inside(target.Name, folder.Name) || Inside(target.Name, dataFolder.Name) ||
        LinksIntoFolder(target, folder.Name)) {
      return {OutputClash::kDataFolder, inputs.ServerFolder};
    }
  }
  for (const fs::path& other : otherOutputs) {
    if (SameFile(target, Resolve(other))) return {OutputClash::kOtherOutput, other};
  }
  return {};
}

RunInputs InputsOfData(const CJVData& data) {
  std::string server, database, dataName;
  data.GetDB()->GetDBInfo(&server, &database, &dataName);
  RunInputs inputs;
  if (const std::optional<fs::path> folder = ResolveServerFolder(server)) {
    inputs.ServerFolder = *folder;
    if (IsValidDataName(dataName)) inputs.DataSetFile = DataSetPath(*folder, dataName);
  }
  return inputs;
}

std::string RefusedExportFileText(const fs::path& output, const CJVData& data) {
  const OutputCheck check = CheckOutput(output, InputsOfData(data));
  if (check.Clash == OutputClash::kNone) return {};
  const char* what = check.Clash == OutputClash::kDataSet     ? "顧問先データのファイル"
                     : check.Clash == OutputClash::kCatalogue ? "データ管理の台帳"
                                                              : "データ管理のフォルダー";
  return std::string("指定されたファイルは") + what +
         "のため、エクスポートファイルにできません。\n" + output.string() + "\n" +
         check.Input.string() + "\n別のファイル名を指定してください。";
}
