#pragma once
// The rows of the tools' ending and failure tables, made from what each tool's --help prints:
// every command of its usage, alone and with each of its flags and of its output options
// (an option whose value is a FILE or DIR that the test does not know as an input), and the
// help itself. A command or an option added to a tool's help is a row without anyone listing
// it.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// One argument of a row's command line.
struct RowArgument {
  enum Kind {
    kWord,    // as it is
    kOutput,  // a file or folder of that name under the run's output folder
    kInput,   // an input the test knows by that key (made when a run first needs it)
  };
  std::string word;
  Kind kind = kWord;
};

struct HelpRow {
  std::string name;  // the test's name: "VellformRunPngDir", "QuenbyExportHelp"
  std::string tool;  // "vellform"
  std::vector<RowArgument> arguments;
  std::string in;             // the input key of standard input's file; empty: /dev/null
  bool loadsDataSet = false;  // it names a DATABASE
};

// The tools of the project that print their usage with --help.
const std::vector<std::string>& HelpTools();

// The rows of every tool.
const std::vector<HelpRow>& HelpRows();

// The command of a row for sh: "exec 'TOOL' ARGS", the outputs under the folder, the inputs
// that the map names in its place ("home": a home of the test's).
std::string RowCommand(const HelpRow& row, const std::filesystem::path& out,
                       const std::map<std::string, std::filesystem::path>& inputs = {});

// The input a row names by its key: the sample home, a forms folder, a definition, a script.
std::filesystem::path RowInput(const std::string& key);

// The file of a row's standard input; "/dev/null" when it reads none.
std::filesystem::path RowStandardInput(const HelpRow& row);

// The paths of a row's outputs under the folder.
std::vector<std::filesystem::path> RowOutputs(const HelpRow& row, const std::filesystem::path& out);

void PrintTo(const HelpRow& row, std::ostream* out);

// Quoted for sh.
std::string ShellQuote(const std::filesystem::path& path);
