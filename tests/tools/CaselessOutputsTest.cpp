// The tools on a folder that ignores the case of names and gives each spelling of a name an
// identity of its own (exFAT through FUSE, played by a preloaded library): an output
// whose name opens an input of the run, or the file of another output of it, in other case is
// refused with exit status 2 before anything is written; one whose name opens an earlier
// output in other case replaces it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/BuiltTool.h"
#include "support/FileBytes.h"
#include "support/SampleHome.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

// The folder of a row: a sample home, a definition with its bitmap, a job script, a forms
// folder for the export's print and an empty folder c; all of it on the caseless folder.
struct Fixture {
  fs::path root, home;
};

Fixture MakeFixture() {
  Fixture f;
  f.home = MakeSampleHome();
  f.root = fs::canonical(f.home.parent_path());
  f.home = f.root / f.home.filename();
  const fs::path formlib = fs::path(QUENBY_FIXTURES) / "formlib";
  for (const char* name : {"spread.TPT", "sample.bmp"})
    fs::copy_file(formlib / name, f.root / name);
  std::ofstream(f.root / "short.txt") << "PutJuncMember KIND int 1\nPutFileMember TITLE 1 text T\n"
                                         "StartBlock BL_01\nPutData NAME text R1\nEndBlock\n";
  fs::create_directories(f.root / "forms");
  fs::copy_file(fs::path(QUENBY_FIXTURES) / "schedules" / "list5.TPT",
                f.root / "forms" / "6119.TPT");
  fs::create_directories(f.root / "c");
  return f;
}

using EntryMap = std::map<std::string, std::string>;

// Every entry under the folder: a file by its bytes, a folder as such.
EntryMap Entries(const fs::path& folder) {
  EntryMap entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    entries[name] = entry.is_directory() ? "<folder>" : FileBytes(entry.path());
  }
  return entries;
}

// The entries that differ: gone, new, or with other bytes.
std::string Changes(const EntryMap& before, const EntryMap& after) {
  std::string changes;
  for (const auto& [name, bytes] : before) {
    const auto now = after.find(name);
    if (now == after.end())
      changes += " gone: " + name;
    else if (now->second != bytes)
      changes += " rewritten: " + name;
  }
  for (const auto& [name, bytes] : after) {
    if (!before.count(name)) changes += " new: " + name;
  }
  return changes;
}

std::string Vellform(const std::string& arguments) {
  return Quote(BuiltTool("vellform")) + " " + arguments;
}

std::string Export(const Fixture& f, const std::string& arguments) {
  return Quote(BuiltTool("quenby-export")) + " --home " + Quote(f.home) + " " + arguments;
}

// The exit status of the command, run in the fixture's folder with the folder caseless (the
// library loads before the sanitizers' runtime, which is told so).
int RunCaseless(const Fixture& f, const std::string& command, std::string* err) {
  const fs::path errFile = FreshTestHome() / "err.txt";
  const std::string line = "cd " + Quote(f.root) + " && QUENBY_CASELESS_FOLDER=" + Quote(f.root) +
                           " LD_PRELOAD=" QUENBY_CASELESS_NAMES
                           " ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\"; export "
                           "QUENBY_CASELESS_FOLDER LD_PRELOAD ASAN_OPTIONS; timeout -s KILL 120 " +
                           command + " >/dev/null 2>" + Quote(errFile);
  const int status = std::system(line.c_str());
  *err = FileBytes(errFile);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Row {
  const char* name;
  std::string (*command)(const Fixture& f);
  const char* said;  // what the refusal names: the file the output is, as the folder holds it
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const Row kRefused[] = {
    {"TheDefinition",
     [](const Fixture&) { return Vellform("run spread.TPT --pdf SPREAD.TPT < short.txt"); },
     "a file this run reads (spread.TPT)"},
    {"ItsBitmap",
     [](const Fixture&) { return Vellform("run spread.TPT --pdf SAMPLE.BMP < short.txt"); },
     "sample.bmp)"},
    {"TheScriptOnStandardInput",
     [](const Fixture&) { return Vellform("run spread.TPT --pdf SHORT.TXT < short.txt"); },
     "short.txt)"},
    {"TheDefinitionGivenInOtherCase",
     [](const Fixture&) { return Vellform("run SPREAD.tpt --pdf spread.TPT < short.txt"); },
     "a file this run reads (SPREAD.tpt)"},
    // Named through its folders in other case too, by an absolute path.
    {"TheDataSet",
     [](const Fixture& f) {
       return Export(f,
                     "SAMPLE_HOUJIN " + Quote(f.home / "SERVER" / "Data" / "sample_houjin.SQLITE"));
     },
     "data/SAMPLE_HOUJIN.sqlite)"},
    {"AnotherOutputOfTheSheet",
     [](const Fixture&) { return Vellform("sheet --pdf S.PDF --dpi 20 --png s.pdf"); },
     "another output of this run (s.pdf)"},
    {"AnotherOutputOfTheExport",
     [](const Fixture& f) {
       return Export(f,
                     "--forms 1 --print-pdf c/Out.XML --print-forms forms SAMPLE_HOUJIN c/out.xml");
     },
     "another output of this run (c/"},
};

class CaselessOutputs : public testing::TestWithParam<Row> {};

TEST_P(CaselessOutputs, ANameThatOpensAnInputOrAnotherOutputIsRefused) {
  const Fixture f = MakeFixture();
  ASSERT_TRUE(fs::exists(f.home / "server" / "data" / "SAMPLE_HOUJIN.sqlite"));
  const EntryMap before = Entries(f.root);
  std::string err;
  EXPECT_EQ(RunCaseless(f, GetParam().command(f), &err), 2) << err;
  EXPECT_NE(err.find(GetParam().said), std::string::npos) << err;
  EXPECT_EQ(Changes(before, Entries(f.root)), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, CaselessOutputs, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<Row>& info) {
                           return std::string(info.param.name);
                         });

// An earlier output is no input: the new PDF takes its place, one file of that name.
TEST(CaselessOutputsEarlier, AnEarlierOutputInOtherCaseIsReplaced) {
  const Fixture f = MakeFixture();
  std::ofstream(f.root / "OUT.PDF") << "an earlier run's PDF";
  EntryMap before = Entries(f.root);
  before.erase("OUT.PDF");
  std::string err;
  ASSERT_EQ(RunCaseless(f, Vellform("run spread.TPT --pdf out.pdf < short.txt"), &err), 0) << err;
  EntryMap after = Entries(f.root);
  std::vector<std::string> pdfs;
  for (const auto& [name, bytes] : after) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    if (lower == "out.pdf") pdfs.push_back(name);
  }
  ASSERT_EQ(pdfs.size(), 1u) << err;
  EXPECT_TRUE(after[pdfs[0]].starts_with("%PDF")) << pdfs[0];
  after.erase(pdfs[0]);
  EXPECT_EQ(Changes(before, after), "");
}

}  // namespace
