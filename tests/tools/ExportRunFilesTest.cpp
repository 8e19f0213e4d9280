// The files of a quenby-export run beyond its own folders: the password file on standard
// input, the user's font configuration and the forms installed beside the program are files
// the run reads, so no output takes their place; and a run that fails, whatever fails (a
// print, standard output), changes no output of an earlier run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/BuiltTool.h"
#include "support/FileBytes.h"
#include "support/SampleHome.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

std::string Q(const fs::path& path) { return "'" + path.string() + "'"; }

struct ExportResult {
  int status = -1;
  std::string err;
};

// A copy of the program with its forms beside it, as installed (so that nothing of the build
// is ever written), a sample home and a user's font configuration.
class ExportRunFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = MakeSampleHome();
    ASSERT_FALSE(home_.empty());
    root_ = home_.parent_path();
    fs::create_directories(root_ / "program" / "tools");
    fs::copy_file(BuiltTool("quenby-export"), Program());
    fs::copy(BuiltTool("quenby-export").parent_path().parent_path() / "forms",
             root_ / "program" / "forms", fs::copy_options::recursive);
    fs::create_directories(root_ / "config" / "fontconfig");
    std::ofstream(FontsConf())
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
           "<fontconfig><include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
           "</fontconfig>\n";
    std::ofstream(root_ / "password.txt") << "a password\n";
  }

  fs::path Program() const { return root_ / "program" / "tools" / "quenby-export"; }
  fs::path FontsConf() const { return root_ / "config" / "fontconfig" / "fonts.conf"; }

  // The program run on the home with the arguments; `redirect` gives standard input and
  // output (standard output defaults to /dev/null).
  ExportResult Export(const std::string& args, const std::string& redirect = ">/dev/null") const {
    const fs::path err = root_ / "err.txt";
    const std::string command = "HOME=" + Q(root_) + " XDG_CONFIG_HOME=" + Q(root_ / "config") +
                                " " + Q(Program()) + " --home " + Q(home_) + " " + args + " " +
                                redirect + " 2>" + Q(err);
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(err)};
  }

  fs::path home_, root_;
};

TEST_F(ExportRunFiles, AFileTheRunReadsOutsideItsFoldersIsNoOutput) {
  const fs::path form = root_ / "program" / "forms" / "6219.TPT";
  const fs::path password = root_ / "password.txt";
  const fs::path pdf = root_ / "out.pdf", xml = root_ / "out.xml";
  const struct {
    std::string args, redirect;
    fs::path target;
  } cases[] = {
      // The program's own forms, with or without a print.
      {"SAMPLE_HOUJIN " + Q(form), "", form},
      {"--forms 1 --print-pdf " + Q(form) + " SAMPLE_HOUJIN " + Q(xml), "", form},
      // The password file on standard input.
      {"--password-stdin SAMPLE_HOUJIN " + Q(password), "<" + Q(password), password},
      // The user's font configuration, which the print reads.
      {"--forms 1 --print-pdf " + Q(FontsConf()) + " SAMPLE_HOUJIN", "", FontsConf()},
      {"--forms 1 --print-pdf " + Q(pdf) + " SAMPLE_HOUJIN " + Q(FontsConf()), "", FontsConf()},
  };
  for (const auto& c : cases) {
    const std::string before = FileBytes(c.target);
    const ExportResult run = Export(c.args, c.redirect + " >/dev/null");
    EXPECT_EQ(run.status, 2) << c.args << ": " << run.err;
    EXPECT_NE(run.err.find("nothing is written over it"), std::string::npos) << run.err;
    EXPECT_TRUE(FileBytes(c.target) == before) << c.target;
    EXPECT_FALSE(fs::exists(xml) || fs::exists(pdf)) << c.args;
  }
}

TEST_F(ExportRunFiles, AFailedRunChangesNoEarlierOutput) {
  const fs::path pdf = root_ / "e.pdf", xml = root_ / "e.xml";
  // Every form: the notes of those not exported go to standard output.
  const std::string outputs = "--print-pdf " + Q(pdf);
  // Definitions that cannot be used: the print fails after the export file was made.
  const fs::path broken = root_ / "broken-forms";
  fs::create_directories(broken);
  for (const auto& entry : fs::directory_iterator(root_ / "program" / "forms")) {
    std::ofstream(broken / entry.path().filename()) << "not a definition\n";
  }
  const struct {
    const char* what;
    std::string args, redirect;
  } cases[] = {
      {"a print that fails", "--print-forms " + Q(broken), ">/dev/null"},
      {"standard output that cannot be written", "", ">/dev/full"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Export(outputs + " SAMPLE_HOUJIN " + Q(xml)).status, 0);
    // Marked, so that one written again with the same bytes shows.
    for (const fs::path& file : {pdf, xml}) std::ofstream(file, std::ios::app) << "earlier\n";
    const std::string pdfBefore = FileBytes(pdf), xmlBefore = FileBytes(xml);
    const ExportResult run =
        Export(outputs + " " + c.args + " SAMPLE_HOUJIN " + Q(xml), c.redirect);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(FileBytes(xml) == xmlBefore);
    EXPECT_TRUE(FileBytes(pdf) == pdfBefore);
  }
  // A new export file, too, is written only when the run is done.
  const fs::path fresh = root_ / "fresh.xml";
  EXPECT_EQ(Export("SAMPLE_HOUJIN " + Q(fresh), ">/dev/full").status, 1);
  EXPECT_FALSE(fs::exists(fresh));
}

// An empty value is no option left out: --home "" (a script's unset variable) does not fall
// back to $QUENBY_HOME.
TEST_F(ExportRunFiles, AnEmptyHomeIsRefused) {
  const fs::path out = root_ / "out.xml";
  const std::string command = "QUENBY_HOME=" + Q(home_) + " " + Q(Program()) +
                              " --home '' SAMPLE_HOUJIN " + Q(out) + " >/dev/null 2>" +
                              Q(root_ / "err.txt");
  const int status = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
  EXPECT_EQ(FileBytes(root_ / "err.txt").rfind("quenby-export: --home needs a folder\n", 0), 0u)
      << FileBytes(root_ / "err.txt");
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
