// What the vellform commands say when a user asks for what cannot be done: each names what is
// wrong, bad usage ends with 2, and no command aborts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/BuiltTool.h"
#include "support/Command.h"
#include "support/FileBytes.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFormlib = fs::path(QUENBY_FIXTURES) / "formlib";

// Runs vellform with the arguments and an empty script: its standard error (the sanitizer's
// notes left out), its standard output and its exit status.
std::string Vellform(const std::string& arguments) {
  const fs::path err = FreshTestHome() / "err.txt";
  const std::string out = CommandOutput("'" + BuiltTool("vellform").string() + "' " + arguments +
                                        " </dev/null 2>'" + err.string() + "'; echo \"exit $?\"");
  std::ifstream in(err);
  std::string said;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("vellform") || line.starts_with("usage") || line.starts_with("line ")) {
      said += line + "\n";
    }
  }
  return said + out;
}

std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

TEST(VellformTool, HelpListsEveryCommand) {
  const std::string help = Vellform("--help");
  for (const char* command :
       {"vellform sheet", "vellform check", "vellform run", "vellform fields"}) {
    EXPECT_NE(help.find(command), std::string::npos) << command;
  }
  EXPECT_TRUE(help.ends_with("exit 0\n")) << help;
}

// Every command shows its own help on standard output, exit status 0, wherever --help stands.
TEST(VellformTool, EveryCommandShowsItsHelp) {
  const std::string spread = Quote(kFormlib / "spread.TPT");
  for (const std::string command : {"sheet", "check", "run", "fields"}) {
    for (const std::string& arguments :
         {command + " --help", command + " " + spread + " --help", command + " -h"}) {
      const std::string help = Vellform(arguments);
      EXPECT_TRUE(help.starts_with("usage: vellform " + command + " ")) << help;
      EXPECT_TRUE(help.ends_with("exit 0\n")) << help;
    }
  }
}

// A definition that cannot be read is named with the system's reason before anything is
// printed, by every command that reads one.
TEST(VellformTool, ADefinitionThatCannotBeReadIsNamed) {
  const fs::path folder = FreshTestHome();
  const fs::path pdf = folder / "out.pdf";
  const struct {
    fs::path definition;
    const char* reason;
  } definitions[] = {{folder / "missing.TPT", "No such file or directory"},
                     {folder, "Is a directory"}};
  for (const auto& d : definitions) {
    const std::string said =
        "vellform: cannot read the definition " + d.definition.string() + ": " + d.reason + "\n";
    for (const std::string& command :
         {"check " + Quote(d.definition), "run " + Quote(d.definition),
          "fields " + Quote(d.definition) + " --form F --pdf " + Quote(pdf)}) {
      EXPECT_EQ(Vellform(command), said + "exit 2\n") << command;
    }
  }
  EXPECT_FALSE(fs::exists(pdf));
}

// Options of a run that cannot go together are refused once, before the job, with what is
// wrong; nothing is printed.
TEST(VellformTool, RunRefusesBadOptions) {
  const fs::path folder = FreshTestHome();
  std::ofstream(folder / "file") << "a file";
  const std::string spread = Quote(kFormlib / "spread.TPT");
  const struct {
    std::string arguments;
    std::string said;
  } cases[] = {
      {"--pages 5-2", "--pages takes A-B, pages from 1, B not before A (or -1 for the rest): 5-2"},
      {"--pages 0-3", "--pages takes A-B, pages from 1, B not before A (or -1 for the rest): 0-3"},
      {"--pages 1-99999999999",
       "--pages takes A-B, pages from 1, B not before A (or -1 for the rest): 1-99999999999"},
      {"--type 3", "--type 3 writes the data file: give it with --ini FILE"},
      {"--type 7", "--type takes a print type from 1 to 6: 7"},
      {"--first-page x", "--first-page takes a number: x"},
      {"--frob 1", "unknown option --frob"},
      {"--pdf", "--pdf takes a value"},
      // An output the print type does not write.
      {"--type 3 --ini x.ini --png-dir pages",
       "--type 3 writes no pages: --png-dir cannot be used with it"},
      {"--ini x.ini", "only --type 3 writes the data file: --ini cannot be used without it"},
      // An empty file or folder, such as an unset variable gives, is no option left out.
      {"--pdf ''", "--pdf needs a file"},
      {"--type 3 --ini ''", "--ini needs a file"},
      {"--png-dir ''", "--png-dir needs a folder"},
      // An option taken once is not silently given its last value.
      {"--pdf a.pdf --pdf b.pdf", "--pdf is given twice"},
      {"--type 2 --type 3", "--type is given twice"},
      {"--png-dir a --png-dir b", "--png-dir is given twice"},
      // A value is echoed as a path is shown: no control character reaches the terminal.
      {"'--fr\x1b[2Job'", "unknown option --fr\\x1b[2Job"},
      {"--type '7\n'", "--type takes a print type from 1 to 6: 7\\n"},
  };
  for (const auto& c : cases) {
    const std::string said = Vellform("run " + spread + " " + c.arguments);
    EXPECT_TRUE(said.starts_with("vellform: " + c.said + "\n")) << said;
    EXPECT_TRUE(said.ends_with("exit 2\n")) << said;
    EXPECT_EQ(said.find("->"), std::string::npos) << said;
  }
  // A PNG folder that is a file cannot be made: named with the reason, never an abort.
  const fs::path file = folder / "file";
  for (const fs::path& pages : {file, file / "below"}) {
    const std::string said = Vellform("run " + spread + " --png-dir " + Quote(pages));
    EXPECT_TRUE(said.starts_with("vellform: cannot make the folder " + pages.string() + ": "))
        << said;
    EXPECT_TRUE(said.ends_with("exit 2\n")) << said;
  }
}

// A number is read whole: one beyond the int range is not taken for what it wraps to.
TEST(VellformTool, PageCommandsRefuseBadOptions) {
  const std::string pdf = Quote(FreshTestHome() / "out.pdf");
  const std::string fields = "fields " + Quote(kFormlib / "fields.TPT") + " --form FIELDS ";
  const struct {
    std::string arguments;
    std::string said;
  } cases[] = {
      {"sheet --pdf " + pdf + " --dpi 4294967396", "--dpi takes a number from 1 to 2400"},
      {"sheet --pdf " + pdf + " --dpi 0", "--dpi takes a number from 1 to 2400"},
      {"sheet --png", "--png takes a value"},
      {"sheet", "no --pdf FILE given"},
      {fields + "--pdf " + pdf + " --member NOEQUALS",
       "--member takes ID=TEXT or ID[n]=TEXT: NOEQUALS"},
      {fields, "fields takes a DEFINITION, --form NAME and --pdf FILE"},
      {"check --frob", "unknown argument --frob"},
      {"frob", "unknown command frob"},
      {"sheet --pdf ''", "--pdf needs a file"},
      {"sheet --pdf " + pdf + " --png ''", "--png needs a file"},
      {fields + "--pdf " + pdf + " --png ''", "--png needs a file"},
      {"sheet --pdf " + pdf + " --pdf " + pdf, "--pdf is given twice"},
      {"sheet --pdf " + pdf + " --dpi 20 --dpi 30", "--dpi is given twice"},
      {fields + "--form OTHER --pdf " + pdf, "--form is given twice"},
      {"'fr\tob'", "unknown command fr\\tob"},
  };
  for (const auto& c : cases) {
    const std::string said = Vellform(c.arguments);
    EXPECT_TRUE(said.starts_with("vellform: " + c.said + "\nusage:")) << said;
    EXPECT_TRUE(said.ends_with("exit 2\n")) << said;
  }
}

// A proof sheet whose PNG cannot be written writes no PDF either, so an earlier run's PDF
// stays: the PNG is named with the reason, and the exit status is 1.
TEST(VellformTool, SheetWritesBothFilesOrNeither) {
  const fs::path folder = FreshTestHome();
  const fs::path pdf = folder / "sheet.pdf", png = folder / "no-such" / "x.png";
  std::ofstream(pdf) << "earlier";
  EXPECT_EQ(Vellform("sheet --pdf " + Quote(pdf) + " --dpi 20 --png " + Quote(png)),
            "vellform: " + png.string() + " could not be written: No such file or directory\n" +
                "exit 1\n");
  EXPECT_EQ(FileBytes(pdf), "earlier");
}

}  // namespace
