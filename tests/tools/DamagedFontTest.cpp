// A font file fontconfig still lists but damaged since it was listed (cut short, so that it no
// longer loads; its glyph table zeroed or its glyph locations overwritten, so that it loads
// but draws every character as nothing) fails every print before anything is written: the
// tool names the file and the reason, exits with 1, and every output of an earlier run stays
// as it was; it never prints a PDF without its text or its figures.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/BuiltTool.h"
#include "support/FileBytes.h"
#include "support/FontCopies.h"
#include "support/SampleHome.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

std::string Q(const fs::path& path) { return "'" + path.string() + "'"; }

struct Outcome {
  int status = -1;
  std::string err;
};

TEST(DamagedFont, EveryPrintFailsNamingTheFontAndKeepsTheEarlierOutputs) {
  const fs::path home = MakeSampleHome();
  ASSERT_FALSE(home.empty());
  const fs::path root = home.parent_path();
  const fs::path formlib = fs::path(QUENBY_FIXTURES) / "formlib";
  std::ofstream(root / "script.txt") << "PutJuncMember KIND int 1\nPutFileMember TITLE 1 text T\n"
                                        "StartBlock BL_01\nPutData NAME text R1\nEndBlock\n";
  const std::string vellform = Q(BuiltTool("vellform"));
  const struct {
    const char* what;
    std::string command;
    std::vector<std::string> outputs;  // in the case's folder
  } cases[] = {
      {"quenby-export",
       Q(BuiltTool("quenby-export")) + " --home " + Q(home) +
           " --forms 1 --print-pdf OUT/e.pdf SAMPLE_HOUJIN OUT/e.xml",
       {"e.pdf", "e.xml"}},
      {"vellform run",
       vellform + " run " + Q(formlib / "spread.TPT") + " --pdf OUT/r.pdf --png-dir OUT/pages <" +
           Q(root / "script.txt"),
       {"r.pdf", "pages/page-0001.png"}},
      {"vellform sheet",
       vellform + " sheet --pdf OUT/s.pdf --dpi 20 --png OUT/s.png",
       {"s.pdf", "s.png"}},
      {"vellform fields",
       vellform + " fields " + Q(formlib / "fields.TPT") + " --form FIELDS --pdf OUT/f.pdf",
       {"f.pdf"}},
  };
  const struct Damage {
    const char* what;
    std::string family;
    std::function<void(const fs::path&)> apply;
    std::string said;
  } damages[] = {
      {"cut short", "IPAMincho", CutFontFile, "cannot be loaded: "},
      {"glyph table zeroed", "IPAGothic",
       [](const fs::path& font) { ASSERT_TRUE(OverwriteFontTable(font, "glyf", 0)); },
       "cannot be used: the glyph of \"0\" (U+0030) "},
      {"glyph locations overwritten", "IPAPMincho",
       [](const fs::path& font) { ASSERT_TRUE(OverwriteFontTable(font, "loca", 0x7f)); },
       "cannot be used: the glyph of \"0\" (U+0030) "},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = root / ("case" + std::to_string(++n));
    const FontCopies fonts =
        MakeFontCopies(folder / "fonts", folder / "fonts", folder / "fonts.conf", folder / "cache");
    std::string command = c.command;
    for (size_t at; (at = command.find("OUT/")) != std::string::npos;) {
      command.replace(at, 3, (folder / "out").string());
    }
    const auto run = [&] {
      const fs::path err = folder / "err.txt";
      const int status = std::system(
          ("FONTCONFIG_FILE=" + Q(fonts.config) + " " + command + " >/dev/null 2>" + Q(err))
              .c_str());
      return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(err)};
    };
    fs::create_directories(folder / "out");
    const Outcome good = run();
    ASSERT_EQ(good.status, 0) << good.err;
    // Marked, so that one written again with the same bytes shows.
    std::vector<std::string> before;
    for (const std::string& output : c.outputs) {
      std::ofstream(folder / "out" / output, std::ios::app) << "earlier\n";
      before.push_back(FileBytes(folder / "out" / output));
    }
    for (const Damage& damage : damages) {
      SCOPED_TRACE(damage.what);
      const fs::path font = fonts.files.at(damage.family);
      const std::string sound = FileBytes(font);
      damage.apply(font);
      const Outcome damaged = run();
      EXPECT_EQ(damaged.status, 1) << damaged.err;
      EXPECT_NE(damaged.err.find(font.string() + " (" + damage.family + ") " + damage.said),
                std::string::npos)
          << damaged.err;
      for (size_t i = 0; i < c.outputs.size(); ++i) {
        EXPECT_TRUE(FileBytes(folder / "out" / c.outputs[i]) == before[i]) << c.outputs[i];
      }
      // Mended in place, so that fontconfig's cache of the folder still holds.
      std::ofstream(font, std::ios::binary) << sound;
    }
  }
}

}  // namespace
