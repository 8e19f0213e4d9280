#include "export/OutputGuard.h"

#include <optional>

#include "data/base/JVRegist.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/files/RunInputs.h"
#include "platform/registry/RegistryStore.h"
#include "platform/text/ShownPath.h"

namespace fs = std::filesystem;

void DeclareExportInputs() {
  AddRunInputFolder(RegistryFolder());
  // The server declares its own folders as it is found.
  ResolveServerFolder("(local)");
  if (const fs::path program = SourceProgramFile(); !program.empty()) {
    AddRunInputFolder(program.parent_path());
  }
  // The program's own installed files, read by every print of any run of it.
  AddRunInputFolder(InstalledFormsFolder());
}

fs::path InstalledFormsFolder() {
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "forms";
}

fs::path SourceProgramFile() {
  std::string folder;
  CJVRegist("MORVA", "Vi13", 1).GetValue("", &folder, "ProgramFolder");
  if (folder.empty()) return {};
  return fs::path(folder) / "VI13.EXE";
}

namespace {

constexpr char kRefusedFile[] =
    "指定されたファイルはこの処理で読み込むファイルのため、エクスポートファイルにできません。";
constexpr char kRefusedInFolder[] =
    "指定されたファイルはこの処理で読み込むフォルダにあるため、エクスポートファイルにできません。";
constexpr char kAnotherName[] = "\n別のファイル名を指定してください。";

bool NoName(const std::string&) { return false; }

}  // namespace

std::string RefusedExportFileText(const fs::path& output, const fs::path& input) {
  const std::string shown = ShownPath(output.string());
  if (output.lexically_normal() != input.lexically_normal()) {
    return kRefusedFile + ("\n" + shown + "\n" + ShownPath(input.string())) + kAnotherName;
  }
  // The input goes by the output's own name: a name in an input folder, which is named, or a
  // file of the list itself, said once.
  const fs::path folder = input.parent_path();
  if (RunInputNamedIn(folder, NoName)) {
    return kRefusedInFolder + ("\n" + shown + "\n" + ShownPath(folder.string())) + kAnotherName;
  }
  return kRefusedFile + ("\n" + shown) + kAnotherName;
}

std::string RefusedExportFileText(const fs::path& output) {
  const std::optional<fs::path> input = OutputOverInput(output);
  return input ? RefusedExportFileText(output, *input) : std::string();
}
