// The run's input list is whole: every file a program opens for reading outside the system's
// own folders, and standard input when it is a file, is one the list holds, so every writer's
// check knows it. Each program runs under a preload that records what it reads and, as the
// program ends, asks the program's own list (e2e/preload/RecordReads.c), with a user's font
// configuration and dialog settings in place. A reader that reads a file without naming it,
// itself or through a library, fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "E2eRun.h"
#include "XServer.h"
#include "support/FontCopies.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFormlib = fs::path(QUENBY_FIXTURES) / "formlib";

struct InputList : E2eRun {
  InputList() {
    EXPECT_EQ(Run(Quote(Tool("quenby-sample")) + " --home " + Quote((root / "home").string()) +
                  " >/dev/null")
                  .status,
              0)
        << Errors();
    // Definitions, bitmaps and scripts inside the watched folder, as a user keeps them.
    fs::create_directories(root / "forms");
    for (const char* name : {"fields.TPT", "spread.TPT", "sample.bmp"}) {
      fs::copy_file(kFormlib / name, root / "forms" / name);
    }
    fs::create_directories(root / "print-forms");
    const fs::path built = fs::path(Tool("quenby-export")).parent_path().parent_path() / "forms";
    for (const auto& entry : fs::directory_iterator(built)) {
      fs::copy_file(entry.path(), root / "print-forms" / entry.path().filename());
    }
    // A user's own configuration, as the libraries find it through $XDG_CONFIG_HOME or $HOME.
    for (const fs::path& config : {root / "config", root / "user" / ".config"}) {
      fs::create_directories(config / "fontconfig");
      std::ofstream(config / "fontconfig" / "fonts.conf")
          << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
             "<fontconfig><include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
             "</fontconfig>\n";
      std::ofstream(config / "QtProject.conf")
          << "[FileDialog]\nhistory=@Invalid()\nlastVisited=file://" << (root / "out").string()
          << "\nviewMode=Detail\n";
    }
    std::ofstream(root / "password.txt") << "no password is asked\n";
    fs::create_directories(root / "tmp");
    fs::create_directories(root / "out");
    std::ofstream(root / "script.txt") << "PutJuncMember KIND int 1\nPutFileMember TITLE 1 text T\n"
                                          "StartBlock BL_01\nPutData NAME text R1\nEndBlock\n";
  }

  // Runs the command under the recording preload; the files it read that the list misses.
  std::vector<std::string> Missing(const std::string& command, const std::string& more = "") {
    const fs::path log = root / "reads.log";
    fs::remove(log);
    const std::string environment =
        more + " HOME=" + Quote((root / "user").string()) +
        " XDG_CONFIG_HOME=" + Quote((root / "config").string()) +
        " TMPDIR=" + Quote((root / "tmp").string()) + " QUENBY_READS_LOG=" + Quote(log.string()) +
        " ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" LD_PRELOAD=" +
        QUENBY_RECORD_READS;
    const Result result = Run(command, environment);
    EXPECT_EQ(result.status, 0) << command << "\n" << Errors();
    const std::string report = ReadFile(log);
    EXPECT_NE(report.find("checked "), std::string::npos) << command << "\n" << report;
    EXPECT_EQ(report.find("too many files read"), std::string::npos) << report;
    // A run that read nothing of its own would show nothing.
    EXPECT_NE(report.find("read "), std::string::npos) << command << "\n" << report;
    std::vector<std::string> missing;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
      if (line.ends_with(" missing")) missing.push_back(line);
    }
    return missing;
  }

  std::string Home() { return Quote((root / "home").string()); }
  std::string In(const char* name) { return Quote((root / name).string()); }
};

using Reads = std::vector<std::string>;

TEST_F(InputList, TheExportNamesEveryFileItReads) {
  EXPECT_EQ(Missing(Quote(Tool("quenby-export")) + " --home " + Home() + " SAMPLE_HOUJIN " +
                    In("out/a.xml") + " >/dev/null"),
            Reads{});
  EXPECT_EQ(Missing(Quote(Tool("quenby-export")) + " --home " + Home() + " --print-pdf " +
                    In("out/a.pdf") + " --print-forms " + In("print-forms") + " SAMPLE_HOUJIN " +
                    In("out/b.xml") + " >/dev/null"),
            Reads{});
  // The forms installed beside the program, and a password file on standard input.
  EXPECT_EQ(Missing(Quote(Tool("quenby-export")) + " --home " + Home() + " --print-pdf " +
                    In("out/c.pdf") + " --password-stdin SAMPLE_HOUJIN " + In("out/c.xml") + " < " +
                    In("password.txt") + " >/dev/null"),
            Reads{});
}

TEST_F(InputList, EachVellformCommandNamesEveryFileItReads) {
  const std::string vellform = Quote(Tool("vellform"));
  EXPECT_EQ(Missing(vellform + " run " + In("forms/spread.TPT") + " --pdf " + In("out/run.pdf") +
                    " --png-dir " + In("out/pages") + " < " + In("script.txt") + " >/dev/null"),
            Reads{});
  EXPECT_EQ(Missing(vellform + " run " + In("forms/spread.TPT") + " --type 3 --ini " +
                    In("out/run.ini") + " < " + In("script.txt") + " >/dev/null"),
            Reads{});
  EXPECT_EQ(Missing(vellform + " fields " + In("forms/fields.TPT") + " --form FIELDS --pdf " +
                    In("out/fields.pdf") + " --png " + In("out/fields.png") + " >/dev/null"),
            Reads{});
  EXPECT_EQ(Missing(vellform + " sheet --pdf " + In("out/sheet.pdf") + " --dpi 20 --png " +
                    In("out/sheet.png") + " >/dev/null"),
            Reads{});
  EXPECT_EQ(Missing(vellform + " check " + In("forms/fields.TPT") + " >/dev/null"), Reads{});
}

// A user's font folder ($XDG_DATA_HOME/fonts) of links to font files kept elsewhere, the
// installed files of those fonts set aside: the files the prints open are where the links
// lead, and each run names them.
TEST_F(InputList, AFontReachedThroughALinkIsNamed) {
  const fs::path config = root / "config" / "fontconfig" / "fonts.conf";
  MakeFontCopies(root / "kept", root / "data" / "fonts", config, root / "cache");
  const std::string fonts =
      "XDG_DATA_HOME=" + Quote((root / "data").string()) + " FONTCONFIG_FILE=" + Quote(config);
  const std::string vellform = Quote(Tool("vellform"));
  for (const std::string& command : {
           Quote(Tool("quenby-export")) + " --home " + Home() + " --forms 1 --print-pdf " +
               In("out/a.pdf") + " SAMPLE_HOUJIN " + In("out/a.xml"),
           vellform + " run " + In("forms/spread.TPT") + " --pdf " + In("out/run.pdf") + " < " +
               In("script.txt"),
           vellform + " sheet --pdf " + In("out/sheet.pdf"),
           std::string(QUENBY_PILOT_PROGRAM),
       }) {
    EXPECT_EQ(Missing(command + " >/dev/null",
                      fonts + " QUENBY_PILOT=finish QUENBY_PILOT_OUT=" + In("out/wizard.xml")),
              Reads{});
  }
}

// Under X the wizard also reads the display's authority file ($XAUTHORITY), the user's X
// resources and cursor themes (one of the user's own, inheriting one of the data folder): it
// names them too.
TEST_F(InputList, TheWizardUnderXNamesEveryFileItReads) {
  XServer display;
  if (!display.Start()) GTEST_SKIP() << "no Xvfb to run the wizard on";
  std::ofstream(root / "xauthority") << "";
  std::ofstream(root / "user" / ".Xdefaults") << "Xcursor.theme: mine\n";
  fs::create_directories(root / "user" / ".icons" / "mine" / "cursors");
  std::ofstream(root / "user" / ".icons" / "mine" / "index.theme")
      << "[Icon Theme]\nInherits=default\n";
  fs::create_directories(root / "data" / "icons" / "default");
  std::ofstream(root / "data" / "icons" / "default" / "index.theme")
      << "[Icon Theme]\nInherits=Adwaita\n";
  EXPECT_EQ(Missing(QUENBY_PILOT_PROGRAM,
                    "QT_QPA_PLATFORM=xcb DISPLAY=" + display.Name() + " XAUTHORITY=" +
                        In("xauthority") + " XDG_DATA_HOME=" + Quote((root / "data").string()) +
                        " QUENBY_PILOT=finish QUENBY_PILOT_OUT=" + In("out/x.xml")),
            Reads{});
  EXPECT_TRUE(fs::exists(root / "out" / "x.xml")) << Errors();
}

TEST_F(InputList, TheWizardsFinishNamesEveryFileItReads) {
  EXPECT_EQ(
      Missing(QUENBY_PILOT_PROGRAM, "QUENBY_PILOT=finish QUENBY_PILOT_OUT=" + In("out/wizard.xml")),
      Reads{});
  EXPECT_TRUE(fs::exists(root / "out" / "wizard.xml")) << Errors();
  EXPECT_EQ(Missing(std::string(QUENBY_CALLER_PROGRAM) + " --program " + QUENBY_PILOT_PROGRAM +
                        " --path " + In("out/linked.xml"),
                    "QUENBY_PILOT=finish"),
            Reads{});
  EXPECT_TRUE(fs::exists(root / "out" / "linked.xml")) << Errors();
}

}  // namespace
