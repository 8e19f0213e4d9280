#include "tools/quenby-sample/SampleRegistry.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include "data/base/JVRegist.h"
#include "platform/registry/TraxRegKey.h"
#include "platform/sys/QuenbyHome.h"

namespace {

constexpr char kProgramTitle[] = "Quenby 法人税別表十六連携";
constexpr char kSourceVersion[] = "13.1.0";
// The product code the server product's installation leaves in its own registry area.
constexpr char kServerProductCode[] = "NK-SAMPLE-0001";

std::filesystem::path MakeFolder(const std::filesystem::path& folder) {
  if (!CreatePrivateFolder(folder)) throw std::runtime_error("cannot create " + folder.string());
  return folder;
}

}  // namespace

void WriteSampleRegistry(const std::filesystem::path& folder, const std::filesystem::path& home) {
  const std::filesystem::path version = MakeFolder(folder / "program") / "VI13.EXE.version";
  std::ofstream(version) << kSourceVersion << "\n";
  std::error_code ec;
  if (!std::filesystem::exists(version, ec))
    throw std::runtime_error("cannot write " + version.string());
  MakeFolder(folder / "export");
  const std::filesystem::path program = home / "program", exportFolder = home / "export";

  // What an installation sets for every user of the computer.
  CJVRegist machine("MORVA", "Vi13", 0);
  machine.SetValue("", kProgramTitle, "ProgramTitle");
  machine.SetValue("", program.string(), "ProgramFolder");
  machine.SetValue("", "", "CurrentFolder");
  machine.SetValue("Data", "sa", "OwnerName");
  machine.SetValue("Data", "(local)", "DefSelectServer");
  machine.OriginalDefault(1);
  machine.OriginalDefault(2);

  // What the user's own use of the program leaves.
  CJVRegist user("MORVA", "Vi13", 1);
  user.SetValue("Environment", exportFolder.string(), "ExportFolder");
  user.SetValue("WinInf", 1, "FullMoveMode");
  user.SetValue("WinInf", 0, "EnterMoveMode");

  // The server product is installed beside the program, so its business databases are
  // offered in the filter dialog.
  TraxRegKey* created = nullptr;
  TraxRegKeyCreateInstance(1, &created);
  std::unique_ptr<TraxRegKey, void (*)(TraxRegKey*)> server(
      created, [](TraxRegKey* key) { key->Release(); });
  if (!server || !server->Initialize(0, "ZEST", "Zest", 1) ||
      !server->SetValue("", kServerProductCode, "NookProductCode")) {
    throw std::runtime_error("cannot mark the server product as installed");
  }
}
