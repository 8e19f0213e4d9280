// No run writes over a file it reads. Every writer of the programs meets every kind of file
// its run reads (a registry file, a file of the program folder, the data set, the catalogue,
// another file of the server, a definition, a bitmap, the script, the other output), each
// reached by its own name, a symbolic link, a hard link and a path through "..": the run is
// refused with exit status 2 and both files named, nothing is written, and the input keeps
// every byte.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/datamanager/Catalog.h"
#include "support/BuiltTool.h"
#include "support/FileBytes.h"
#include "support/SampleHome.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

const fs::path kFormlib = fs::path(QUENBY_FIXTURES) / "formlib";

struct ShellRun {
  int status = -1;
  std::string err;
};

ShellRun Shell(const std::string& command) {
  const fs::path err = FreshTestHome() / "err.txt";
  const int status =
      std::system(("timeout -s KILL 120 " + command + " >/dev/null 2>" + Quote(err)).c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(err)};
}

// The files of one writer's run: the home of the export, a folder of definitions, bitmaps and
// a script, and the run's other output (which an earlier run left).
struct Files {
  fs::path home, forms, script, other;
};

// A writer: its command for a target, and the files its run reads, by kind.
struct Writer {
  const char* name;
  bool exports;  // runs on a sample home
  std::function<std::string(const Files&, const fs::path& target)> command;
  std::vector<std::string> inputs;  // the kinds below that its run reads
};

// Where each kind of input lies.
fs::path InputOf(const std::string& kind, const Files& f) {
  static const std::map<std::string, std::function<fs::path(const Files&)>> kPlaces = {
      {"registry", [](const Files& f) { return f.home / "registry" / "machine.reg"; }},
      {"program", [](const Files& f) { return f.home / "program" / "VI13.EXE.version"; }},
      {"data set",
       [](const Files& f) { return f.home / "server" / "data" / "SAMPLE_HOUJIN.sqlite"; }},
      {"catalogue", [](const Files& f) { return f.home / "server" / "catalog.sqlite"; }},
      {"server file",
       [](const Files& f) { return f.home / "server" / "data" / "SAMPLE_KOJIN.sqlite"; }},
      {"definition", [](const Files& f) { return f.forms / "spread.TPT"; }},
      {"fields definition", [](const Files& f) { return f.forms / "fields.TPT"; }},
      {"print definition", [](const Files& f) { return f.forms / "6119.TPT"; }},
      {"bitmap", [](const Files& f) { return f.forms / "sample.bmp"; }},
      {"script", [](const Files& f) { return f.script; }},
      {"other output", [](const Files& f) { return f.other; }},
  };
  return kPlaces.at(kind)(f);
}

std::string Vellform(const std::string& arguments) {
  return Quote(BuiltTool("vellform")) + " " + arguments;
}

std::string Export(const Files& f, const std::string& arguments) {
  return Quote(BuiltTool("quenby-export")) + " --home " + Quote(f.home) + " " + arguments;
}

const std::vector<std::string> kExportInputs = {
    "registry",       "program",          "data set", "catalogue",   "server file",
    "print definition", "bitmap",         "other output"};
const std::vector<std::string> kRunInputs = {"definition", "bitmap", "script"};

const Writer kWriters[] = {
    {"ExportFile", true,
     [](const Files& f, const fs::path& target) {
       return Export(f, "--forms 1 --print-pdf " + Quote(f.other) + " --print-forms " +
                            Quote(f.forms) + " SAMPLE_HOUJIN " + Quote(target));
     },
     kExportInputs},
    {"ExportPdf", true,
     [](const Files& f, const fs::path& target) {
       return Export(f, "--forms 1 --print-pdf " + Quote(target) + " --print-forms " +
                            Quote(f.forms) + " SAMPLE_HOUJIN " + Quote(f.other));
     },
     kExportInputs},
    {"RunPdf", false,
     [](const Files& f, const fs::path& target) {
       return Vellform("run " + Quote(f.forms / "spread.TPT") + " --pdf " + Quote(target) + " < " +
                       Quote(f.script));
     },
     kRunInputs},
    {"DataFile", false,
     [](const Files& f, const fs::path& target) {
       return Vellform("run " + Quote(f.forms / "spread.TPT") + " --type 3 --ini " +
                       Quote(target) + " < " + Quote(f.script));
     },
     kRunInputs},
    {"FieldsPdf", false,
     [](const Files& f, const fs::path& target) {
       return Vellform("fields " + Quote(f.forms / "fields.TPT") + " --form FIELDS --pdf " +
                       Quote(target) + " --png " + Quote(f.other));
     },
     {"fields definition", "bitmap", "other output"}},
    {"FieldsPng", false,
     [](const Files& f, const fs::path& target) {
       return Vellform("fields " + Quote(f.forms / "fields.TPT") + " --form FIELDS --pdf " +
                       Quote(f.other) + " --dpi 20 --png " + Quote(target));
     },
     {"fields definition", "bitmap", "other output"}},
    {"SheetPdf", false,
     [](const Files& f, const fs::path& target) {
       return Vellform("sheet --pdf " + Quote(target) + " --dpi 20 --png " + Quote(f.other));
     },
     {"other output"}},
    {"SheetPng", false,
     [](const Files& f, const fs::path& target) {
       return Vellform("sheet --pdf " + Quote(f.other) + " --dpi 20 --png " + Quote(target));
     },
     {"other output"}},
};

void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

// How a target reaches its input.
struct Way {
  const char* name;
  std::function<fs::path(const fs::path& input, const fs::path& links)> target;
};

const Way kWays[] = {
    {"its name", [](const fs::path& input, const fs::path&) { return input; }},
    {"a link",
     [](const fs::path& input, const fs::path& links) {
       const fs::path link = links / ("link" + input.extension().string());
       fs::create_symlink(input, link);
       return link;
     }},
    {"a hard link",
     [](const fs::path& input, const fs::path& links) {
       const fs::path hard = links / ("hard" + input.extension().string());
       fs::create_hard_link(input, hard);
       return hard;
     }},
    {"a path through ..",
     [](const fs::path& input, const fs::path&) {
       return input.parent_path() / ".." / input.parent_path().filename() / input.filename();
     }},
};

// Every file under the folder with its bytes (the server's, the forms').
std::map<std::string, std::string> TreeBytes(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().string()] = FileBytes(entry.path());
  }
  return files;
}

class OutputOverInput : public testing::TestWithParam<Writer> {
 protected:
  void SetUp() override {
    const fs::path root = FreshTestHome();
    if (GetParam().exports) files_.home = MakeSampleHome();
    files_.forms = root / "forms";
    fs::create_directories(files_.forms);
    for (const char* name : {"spread.TPT", "fields.TPT", "sample.bmp"}) {
      fs::copy_file(kFormlib / name, files_.forms / name);
    }
    fs::copy_file(fs::path(QUENBY_FIXTURES) / "schedules" / "list5.TPT", files_.forms / "6119.TPT");
    files_.script = root / "script.txt";
    std::ofstream(files_.script) << "PutJuncMember KIND int 1\nPutFileMember TITLE 1 text T\n"
                                    "StartBlock BL_01\nPutData NAME text R1\nEndBlock\n";
    files_.other = root / "other" / "earlier.out";
    fs::create_directories(files_.other.parent_path());
    std::ofstream(files_.other) << "an earlier run's output";
    links_ = root / "links";
    fs::create_directories(links_);
  }

  // Everything the run could have touched.
  std::map<std::string, std::string> Everything() {
    std::map<std::string, std::string> all = TreeBytes(files_.forms);
    all.merge(TreeBytes(files_.other.parent_path()));
    all.merge(TreeBytes(links_));
    if (!files_.home.empty()) all.merge(TreeBytes(files_.home));
    return all;
  }

  Files files_;
  fs::path links_;
};

TEST_P(OutputOverInput, EveryInputIsRefusedWhateverNameLeadsToIt) {
  for (const std::string& kind : GetParam().inputs) {
    const fs::path input = InputOf(kind, files_);
    ASSERT_TRUE(fs::exists(input)) << input;
    for (const Way& way : kWays) {
      fs::remove_all(links_);
      fs::create_directories(links_);
      const fs::path target = way.target(input, links_);
      const std::map<std::string, std::string> before = Everything();
      const ShellRun run = Shell(GetParam().command(files_, target));
      const std::string where = kind + " by " + way.name + ": " + run.err;
      EXPECT_EQ(run.status, 2) << where;
      EXPECT_NE(run.err.find(target.string()), std::string::npos) << where;
      EXPECT_NE(run.err.find(input.filename().string()), std::string::npos) << where;
      EXPECT_NE(run.err.find("nothing is written over it"), std::string::npos) << where;
      EXPECT_TRUE(Everything() == before) << where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Writers, OutputOverInput, testing::ValuesIn(kWriters),
                         [](const testing::TestParamInfo<Writer>& info) {
                           return std::string(info.param.name);
                         });

// The pages of a run: a page file that is a link or a hard link to the definition, its
// bitmap or the script is refused before any page is written.
TEST(OutputOverInputPages, APageFileOverAnInputIsRefused) {
  const fs::path root = FreshTestHome();
  const fs::path forms = root / "forms", pages = root / "pages", script = root / "script.txt";
  fs::create_directories(forms);
  fs::create_directories(pages);
  for (const char* name : {"spread.TPT", "sample.bmp"}) fs::copy_file(kFormlib / name, forms / name);
  std::ofstream(script) << "StartBlock BL_01\nPutData NAME text R1\nEndBlock\n";
  for (const fs::path& input : {forms / "spread.TPT", forms / "sample.bmp", script}) {
    for (bool hard : {false, true}) {
      fs::remove(pages / "page-0001.png");
      if (hard) {
        fs::create_hard_link(input, pages / "page-0001.png");
      } else {
        fs::create_symlink(input, pages / "page-0001.png");
      }
      const std::string bytes = FileBytes(input);
      const ShellRun run = Shell(Vellform("run " + Quote(forms / "spread.TPT") + " --pdf " +
                                     Quote(root / "run.pdf") + " --png-dir " + Quote(pages) +
                                     " < " + Quote(script)));
      EXPECT_EQ(run.status, 2) << input << run.err;
      EXPECT_NE(run.err.find(pages.string()), std::string::npos) << run.err;
      EXPECT_EQ(FileBytes(input), bytes) << input;
      EXPECT_FALSE(fs::exists(root / "run.pdf"));
    }
  }
}

// Every entry under the folder: a file by its bytes, a link by where it leads.
std::map<std::string, std::string> EntriesUnder(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    if (entry.is_symlink()) {
      entries[name] = "-> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      entries[name] = FileBytes(entry.path());
    }
  }
  return entries;
}

// The pages of a run are outputs as its PDF is: a page file that leads to the PDF (by a link,
// also one to a PDF not yet written, or by a hard link), to another page (written before or
// not yet) or to the same file as another page is refused as another output of the run
// before anything is written, the page and the other output named.
TEST(OutputOverInputPages, APageFileOverAnotherOutputIsRefused) {
  const struct {
    const char* what;
    bool earlierPdf;
    std::vector<std::pair<std::string, std::string>> links;  // page, where it leads
    bool hard;            // the page a hard link to the PDF instead
    const char* refused;  // the page named
    const char* other;    // the other output named
  } cases[] = {
      {"a link to the PDF", true, {{"page-0002.png", "../r.pdf"}}, false, "page-0002.png",
       "r.pdf"},
      {"a link to the PDF not yet written", false, {{"page-0002.png", "../r.pdf"}}, false,
       "page-0002.png", "r.pdf"},
      {"a hard link to the PDF", true, {{"page-0001.png", ""}}, true, "page-0001.png", "r.pdf"},
      {"a link to an earlier page", true, {{"page-0002.png", "page-0001.png"}}, false,
       "page-0002.png", "page-0001.png"},
      {"a link to a page not yet written", true, {{"page-0001.png", "page-0002.png"}}, false,
       "page-0001.png", "page-0002.png"},
      {"two links to one file", true,
       {{"page-0001.png", "../elsewhere.png"}, {"page-0002.png", "../elsewhere.png"}}, false,
       "page-0001.png", "page-0002.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path root = FreshTestHome();
    const fs::path pages = root / "pages", script = root / "script.txt";
    fs::create_directories(pages);
    for (const char* name : {"spread.TPT", "sample.bmp"}) fs::copy_file(kFormlib / name, root / name);
    // Two pages.
    std::ofstream out(script);
    out << "PutJuncMember KIND int 1\nPutFileMember TITLE 1 text T\n";
    for (int row = 1; row <= 7; ++row) {
      out << "StartBlock BL_01\nPutData NAME text R" << row << "\nEndBlock\n";
    }
    out.close();
    if (c.earlierPdf) std::ofstream(root / "r.pdf") << "an earlier PDF";
    std::ofstream(root / "elsewhere.png") << "an earlier picture";
    if (c.links[0].first == "page-0002.png") std::ofstream(pages / "page-0001.png") << "page 1";
    for (const auto& [page, to] : c.links) {
      if (c.hard) {
        fs::create_hard_link(root / "r.pdf", pages / page);
      } else {
        fs::create_symlink(to, pages / page);
      }
    }
    const std::map<std::string, std::string> before = EntriesUnder(root);
    const ShellRun run = Shell(Vellform("run " + Quote(root / "spread.TPT") + " --pdf " +
                                        Quote(root / "r.pdf") + " --png-dir " + Quote(pages) +
                                        " < " + Quote(script)));
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("is another output of this run"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.refused), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.other), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nothing is written over it"), std::string::npos) << run.err;
    EXPECT_TRUE(EntriesUnder(root) == before);
  }
}

// Links under the server's folder that lead to the folder itself, to its parent or to "/"
// cost an export over an existing file nothing (no folder is walked), and a file beside the
// server is no file of it.
TEST(OutputOverInputServer, LinksUnderTheServerAreNotWalked) {
  const fs::path home = MakeSampleHome();
  const fs::path server = home / "server";
  fs::create_directories(server / "archive");
  fs::create_directory_symlink(".", server / "archive" / "a");
  fs::create_directory_symlink(".", server / "archive" / "b");
  fs::create_directory_symlink("/", server / "root-link");
  fs::create_directory_symlink("..", server / "loop");
  const fs::path beside = home / "beside.xml";
  std::ofstream(beside) << "old";
  const auto start = std::chrono::steady_clock::now();
  const ShellRun run =
      Shell(Quote(BuiltTool("quenby-export")) + " --home " + Quote(home) + " SAMPLE_HOUJIN " +
            Quote(beside));
  const auto seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(FileBytes(beside).starts_with("<?xml"));
  // A walk of "/" takes minutes; the whole export takes about a second.
  EXPECT_LT(seconds, 60.0);
  // Through the loop, the same file is still written: the name is beside the server.
  const ShellRun looped = Shell(Quote(BuiltTool("quenby-export")) + " --home " + Quote(home) +
                           " SAMPLE_HOUJIN " + Quote(server / "loop" / "beside.xml"));
  EXPECT_EQ(looped.status, 0) << looped.err;
}

}  // namespace
