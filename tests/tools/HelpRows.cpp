#include "HelpRows.h"

#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>

#include "support/BuiltTool.h"
#include "support/SampleHome.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

// What a row's command needs that no tool writes: the value of an option or an argument, by
// tool, command ("*": any) and the option's or the argument's name in the help.
struct KnownInput {
  const char* tool;
  const char* command;
  const char* name;
  RowArgument value;
};

const KnownInput kInputs[] = {
    {"quenby-export", "*", "--home", {"home", RowArgument::kInput}},
    {"quenby-dump", "*", "--home", {"home", RowArgument::kInput}},
    {"*", "*", "DATABASE", {"SAMPLE_HOUJIN"}},
    {"*", "*", "--print-forms", {"forms", RowArgument::kInput}},
    {"vellform", "fields", "DEFINITION", {"fields", RowArgument::kInput}},
    {"vellform", "*", "DEFINITION", {"spread", RowArgument::kInput}},
    {"vellform", "fields", "--form", {"FIELDS"}},
    {"vellform", "*", "SCRIPT", {"script", RowArgument::kInput}},
    {"quenby-caller", "*", "--program", {"/bin/true"}},
};

const KnownInput* FindInput(const std::string& tool, const std::string& command,
                            const std::string& name) {
  for (const KnownInput& input : kInputs) {
    if ((input.tool == tool || std::string(input.tool) == "*") &&
        (input.command == command || std::string(input.command) == "*") && input.name == name) {
      return &input;
    }
  }
  return nullptr;
}

// What an option cannot be used without, as the tool's refusal of it alone says: the options
// that go before it in the row, by tool, command and option.
struct OptionNeed {
  const char* tool;
  const char* command;
  const char* option;
  std::vector<const char*> words;
};

const OptionNeed kNeeds[] = {
    // Only a data-file job writes the data file.
    {"vellform", "run", "--ini", {"--type", "3"}},
};

// One option or argument of a command's usage.
struct HelpItem {
  std::string option;  // "--pdf"; empty for an argument
  std::string value;   // "FILE", the argument's word; empty for a flag
  bool required = false;
  std::string within;          // the option whose brackets enclose this one's
  bool standardInput = false;  // "< SCRIPT"
};

struct HelpCommand {
  std::string name;  // empty for a tool without commands
  std::vector<HelpItem> items;
};

std::string RunHelp(const std::string& tool) {
  const std::string command = ShellQuote(BuiltTool(tool)) + " --help 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string text;
  char buffer[4096];
  size_t got = 0;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
  return pclose(pipe) == 0 ? text : std::string();
}

// The help of the tool as it is built: every test program lists the rows at its start, and
// keeps the help of a build of the tool beside the test programs for the next.
std::string HelpText(const std::string& tool) {
  std::error_code ec;
  const fs::path built = BuiltTool(tool);
  const auto stamp = fs::last_write_time(built, ec).time_since_epoch().count();
  if (ec) return {};
  const fs::path kept =
      built.parent_path().parent_path() / "tests" / "help-of-tools" /
      (tool + "-" + std::to_string(stamp) + "-" + std::to_string(fs::file_size(built, ec)));
  if (std::ifstream in{kept}; in) return std::string(std::istreambuf_iterator<char>(in), {});
  const std::string text = RunHelp(tool);
  if (text.empty()) return text;
  fs::create_directories(kept.parent_path(), ec);
  const fs::path partial = kept.string() + "." + std::to_string(getpid());
  std::ofstream(partial) << text;
  fs::rename(partial, kept, ec);
  return text;
}

// The usage's words, brackets, "<" and "|" as tokens; a bracket inside a word ("ID[n]=TEXT")
// is part of it.
std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> tokens;
  std::string word;
  int inWord = 0;  // brackets open inside the word
  auto flush = [&] {
    if (!word.empty()) tokens.push_back(word);
    word.clear();
    inWord = 0;
  };
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      flush();
    } else if (c == '[' && !word.empty()) {
      ++inWord;
      word += c;
    } else if (c == ']' && inWord > 0) {
      --inWord;
      word += c;
    } else if (c == '[' || c == ']') {
      flush();
      tokens.emplace_back(1, c);
    } else {
      word += c;
    }
  }
  flush();
  return tokens;
}

bool IsWord(const std::string& token) {
  return token != "[" && token != "]" && token != "<" && token != "|" && token != "...";
}

void ParseUsage(const std::string& text, HelpCommand& command) {
  std::vector<std::string> brackets;  // the first option in each open bracket
  bool standardInput = false;
  const std::vector<std::string> tokens = Tokens(text);
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string& token = tokens[i];
    if (token == "[") {
      brackets.emplace_back();
    } else if (token == "]") {
      if (!brackets.empty()) brackets.pop_back();
    } else if (token == "<") {
      standardInput = true;
    } else if (IsWord(token)) {
      HelpItem item;
      item.required = brackets.empty();
      item.within = brackets.size() >= 2 ? brackets[brackets.size() - 2] : "";
      item.standardInput = standardInput;
      standardInput = false;
      if (token.starts_with("-")) {
        item.option = token;
        if (!brackets.empty() && brackets.back().empty()) brackets.back() = token;
        if (i + 1 < tokens.size() && IsWord(tokens[i + 1]) && !tokens[i + 1].starts_with("-")) {
          item.value = tokens[++i];
        }
      } else {
        item.value = token;
        // A lower-case word stands for a group the help explains elsewhere ("conditions").
        if (std::islower(static_cast<unsigned char>(token[0]))) continue;
      }
      command.items.push_back(item);
    }
  }
}

// The option table of a help: "  --home DIR   the home", "  --final, --interim   the kind".
void ParseOptionTable(const std::string& text, HelpCommand& command) {
  static const std::regex line(
      R"(^  (--?[a-z][-a-z]*(?:, --?[a-z][-a-z]*)*)(?: ([^a-z ][^ ]*|[a-z]+\|[^ ]+))? )");
  std::istringstream lines(text);
  std::string text_line;
  while (std::getline(lines, text_line)) {
    std::smatch match;
    if (!std::regex_search(text_line, match, line)) continue;
    std::istringstream names(match[1].str());
    std::string name;
    while (std::getline(names, name, ',')) {
      if (name.starts_with(" ")) name.erase(0, 1);
      bool known = false;
      for (const HelpItem& item : command.items) known = known || item.option == name;
      if (!known) command.items.push_back({name, match[2].str(), false, "", false});
    }
  }
}

// The commands of a tool's help: its usage lines ("usage: TOOL [COMMAND] ..." and those that
// follow up to an empty line, each "TOOL COMMAND" starting a command) and its option table.
std::vector<HelpCommand> ParseHelp(const std::string& tool, const std::string& help) {
  std::vector<HelpCommand> commands;
  std::istringstream lines(help);
  std::string line;
  bool inUsage = false;
  std::string usage;
  auto finish = [&] {
    if (!commands.empty()) ParseUsage(usage, commands.back());
    usage.clear();
  };
  while (std::getline(lines, line)) {
    if (line.starts_with("usage: ")) inUsage = true;
    if (!inUsage) continue;
    if (line.find_first_not_of(' ') == std::string::npos) break;
    std::istringstream words(line.starts_with("usage: ") ? line.substr(7) : line);
    std::string first, second;
    words >> first >> second;
    if (first == tool) {
      finish();
      HelpCommand command;
      const bool named = !second.empty() && std::all_of(second.begin(), second.end(), [](char c) {
        return std::islower(static_cast<unsigned char>(c));
      });
      if (named) command.name = second;
      commands.push_back(command);
      const size_t after = line.find(named ? second : first) + (named ? second : first).size();
      usage += line.substr(after) + " ";
    } else {
      usage += line + " ";
    }
  }
  finish();
  if (commands.size() == 1) ParseOptionTable(help, commands.front());
  return commands;
}

std::string Camel(const std::string& text) {
  std::string name;
  bool up = true;
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      up = true;
      continue;
    }
    name += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    up = false;
  }
  return name;
}

// The value of an item in a row: a known input, an output under the output folder, or none
// (a value the rows do not choose: a number, a name).
std::optional<RowArgument> Value(const std::string& tool, const HelpCommand& command,
                                 const HelpItem& item) {
  const std::string name = item.option.empty() ? item.value : item.option;
  if (const KnownInput* input = FindInput(tool, command.name, name)) return input->value;
  if (item.value == "DIR") return RowArgument{name.substr(2), RowArgument::kOutput};
  if (item.value == "FILE") {
    std::string file = name.substr(2);
    for (const char* kind : {"pdf", "png", "ini", "xml"}) {
      if (file.find(kind) != std::string::npos) file += std::string(".") + kind;
    }
    return RowArgument{file, RowArgument::kOutput};
  }
  if (item.option.empty() && item.value.find('.') != std::string::npos) {
    return RowArgument{item.value, RowArgument::kOutput};
  }
  return std::nullopt;
}

// Adds the item to the row; false when its value is one the rows do not choose.
bool Add(HelpRow& row, const std::string& tool, const HelpCommand& command, const HelpItem& item) {
  const std::optional<RowArgument> value =
      item.value.empty() ? std::nullopt : Value(tool, command, item);
  if (!item.value.empty() && !value) return false;
  if (item.standardInput) {
    row.in = value->word;
    return true;
  }
  if (!item.option.empty()) row.arguments.push_back({item.option});
  if (value) row.arguments.push_back(*value);
  if (item.value == "DATABASE") row.loadsDataSet = true;
  return true;
}

bool Chosen(const std::string& tool, const HelpCommand& command, const HelpItem& item) {
  if (item.option == "--help" || item.option == "-h" || item.value.empty()) return false;
  return Value(tool, command, item).has_value();
}

// The command with what every run of it needs: its required items, the known inputs outside
// any other option's brackets and the optional outputs that are arguments.
HelpRow Base(const std::string& tool, const HelpCommand& command) {
  HelpRow row{Camel(tool) + Camel(command.name), tool, {}, {}, false};
  if (!command.name.empty()) row.arguments.push_back({command.name});
  for (const HelpItem& item : command.items) {
    const std::string name = item.option.empty() ? item.value : item.option;
    const bool input = FindInput(tool, command.name, name) != nullptr && item.within.empty();
    const bool outputArgument = item.option.empty() && Chosen(tool, command, item);
    if (item.required || input || outputArgument) {
      if (!Add(row, tool, command, item)) row.arguments.push_back({"UNCHOSEN-" + item.value});
    }
  }
  return row;
}

// The base with an option: with the option that encloses it, and the known inputs it encloses.
HelpRow WithOption(const std::string& tool, const HelpCommand& command, const HelpItem& option) {
  HelpRow row = Base(tool, command);
  row.name += Camel(option.option);
  for (const HelpItem& item : command.items) {
    if (!item.option.empty() && item.option == option.within) Add(row, tool, command, item);
  }
  for (const OptionNeed& need : kNeeds) {
    if (need.tool == tool && need.command == command.name && need.option == option.option) {
      for (const char* word : need.words) row.arguments.push_back({word});
    }
  }
  Add(row, tool, command, option);
  for (const HelpItem& item : command.items) {
    if (item.within == option.option && FindInput(tool, command.name, item.option) != nullptr) {
      Add(row, tool, command, item);
    }
  }
  return row;
}

std::vector<HelpRow> MakeRows() {
  std::vector<HelpRow> rows;
  for (const std::string& tool : HelpTools()) {
    const std::string help = HelpText(tool);
    const std::vector<HelpCommand> commands = ParseHelp(tool, help);
    // A tool whose help cannot be read is a row that fails.
    if (commands.empty()) {
      rows.push_back({Camel(tool) + "HelpUnread", tool, {{"--help-unread"}}, {}, false});
      continue;
    }
    rows.push_back({Camel(tool) + "Help", tool, {{"--help"}}, {}, false});
    for (const HelpCommand& command : commands) {
      rows.push_back(Base(tool, command));
      for (const HelpItem& item : command.items) {
        if (item.required || item.option.empty() || item.option == "--help") continue;
        const bool flag = item.value.empty();
        const std::optional<RowArgument> value = flag ? std::nullopt : Value(tool, command, item);
        if (flag || (value && value->kind == RowArgument::kOutput)) {
          rows.push_back(WithOption(tool, command, item));
        }
      }
    }
  }
  return rows;
}

// A forms folder whose 16(1) H19 prints five lines a page.
fs::path FormsFolder(const fs::path& in) {
  const fs::path folder = in / "forms";
  fs::create_directories(folder);
  fs::copy_file(fs::path(QUENBY_FIXTURES) / "schedules" / "list5.TPT", folder / "6119.TPT",
                fs::copy_options::overwrite_existing);
  return folder;
}

// A job script in the input folder: seven rows of the list form of spread.TPT (two pages), or
// for a data file some kilobytes of members.
fs::path Script(const fs::path& in, bool dataFile) {
  std::string script;
  if (dataFile) {
    for (int i = 1; i <= 600; ++i) {
      script += "PutFileMember TITLE " + std::to_string(i) + " text 品目一覧表の見出し\n";
    }
  } else {
    script = "PutJuncMember KIND int 1\nPutFileMember TITLE 1 text T\n";
    for (int i = 1; i <= 7; ++i) {
      script += "StartBlock BL_01\nPutData NAME text R" + std::to_string(i) + "\nEndBlock\n";
    }
  }
  const fs::path file = in / (dataFile ? "data-script.txt" : "script.txt");
  std::ofstream(file) << script;
  return file;
}

}  // namespace

const std::vector<std::string>& HelpTools() {
  static const std::vector<std::string> tools = {"quenby-export", "quenby-dump", "quenby-sample",
                                                 "quenby-caller", "vellform"};
  return tools;
}

const std::vector<HelpRow>& HelpRows() {
  static const std::vector<HelpRow> rows = MakeRows();
  return rows;
}

fs::path RowInput(const std::string& key) {
  const fs::path formlib = fs::path(QUENBY_FIXTURES) / "formlib";
  if (key == "home") {
    static const fs::path home = MakeSampleHome();
    return home;
  }
  const auto inputs = [] {
    static const fs::path folder = FreshTestHome() / "row-inputs";
    fs::create_directories(folder);
    return folder;
  };
  if (key == "forms") return FormsFolder(inputs());
  if (key == "script" || key == "data-script") return Script(inputs(), key == "data-script");
  if (key == "spread") return formlib / "spread.TPT";
  if (key == "fields") return formlib / "fields.TPT";
  return "/no-such-input/" + key;
}

fs::path RowStandardInput(const HelpRow& row) {
  return row.in.empty() ? fs::path("/dev/null") : RowInput(row.in);
}

std::string ShellQuote(const fs::path& path) {
  std::string quoted = "'";
  for (char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string RowCommand(const HelpRow& row, const fs::path& out,
                       const std::map<std::string, fs::path>& inputs) {
  std::string command = "exec " + ShellQuote(BuiltTool(row.tool));
  for (const RowArgument& argument : row.arguments) {
    switch (argument.kind) {
      case RowArgument::kWord:
        command += " " + ShellQuote(argument.word);
        break;
      case RowArgument::kOutput:
        command += " " + ShellQuote(out / argument.word);
        break;
      case RowArgument::kInput:
        command += " " + ShellQuote(inputs.contains(argument.word) ? inputs.at(argument.word)
                                                                   : RowInput(argument.word));
        break;
    }
  }
  return command;
}

std::vector<fs::path> RowOutputs(const HelpRow& row, const fs::path& out) {
  std::vector<fs::path> outputs;
  for (const RowArgument& argument : row.arguments) {
    if (argument.kind == RowArgument::kOutput) outputs.push_back(out / argument.word);
  }
  return outputs;
}

void PrintTo(const HelpRow& row, std::ostream* out) { *out << row.name; }
