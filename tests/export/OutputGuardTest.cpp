// The wizard's words for an export file refused as an input of the run: each path once, and
// the input folder that a name belongs to named as such.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "export/OutputGuard.h"
#include "platform/files/RunInputs.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

TEST(OutputGuard, ANameInAnInputFolderNamesTheFolder) {
  const fs::path root = FreshTestHome();
  const fs::path folder = root / "registry";
  fs::create_directories(folder);
  std::ofstream(folder / "user.reg") << "x";
  const fs::path file = root / "machine.reg";
  ClearRunInputs();
  AddRunInputFolder(folder);
  AddRunInputFile(file);
  const std::string tail = "\n別のファイル名を指定してください。";
  const struct {
    fs::path output;
    std::string text;
  } cases[] = {
      {folder / "new.reg",
       "指定されたファイルはこの処理で読み込むフォルダにあるため、エクスポートファイルにできません"
       "。\n" +
           (folder / "new.reg").string() + "\n" + folder.string() + tail},
      {folder / "user.reg",
       "指定されたファイルはこの処理で読み込むフォルダにあるため、エクスポートファイルにできません"
       "。\n" +
           (folder / "user.reg").string() + "\n" + folder.string() + tail},
      {file,
       "指定されたファイルはこの処理で読み込むファイルのため、エクスポートファイルにできません。"
       "\n" +
           file.string() + tail},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output.string());
    EXPECT_EQ(RefusedExportFileText(c.output), c.text);
  }
  ClearRunInputs();
}

}  // namespace
