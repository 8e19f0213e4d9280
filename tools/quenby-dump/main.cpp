// quenby-dump: loads one data set of a home through the program's own load pass (the data
// lock, the client information, every table, the asset calculations) and prints every record
// of every table, one JSON object a line.

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "data/JVData.h"
#include "data/base/JVException.h"
#include "data/store/JVDB.h"
#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/text/ShownPath.h"
#include "schedules/settings/BepInfoBlock.h"
#include "tools/ToolDataSet.h"
#include "tools/ToolMain.h"
#include "tools/ToolPassword.h"
#include "tools/quenby-dump/DumpLines.h"
#include "tools/quenby-dump/DumpRows.h"
#include "tools/quenby-dump/DumpTables.h"
#include "tools/quenby-dump/LineSink.h"

namespace {

// Printed to standard output with status 0 for --help or -h, and to standard error after the
// message of any argument error, with status 2.
constexpr char kUsage[] =
    "usage: quenby-dump [--home DIR] [--password-stdin] DATABASE [--hold SECONDS] [--rows]\n"
    "                   [--lines] [--form CODE]...\n"
    "\n"
    "Loads the data set that the home's local server knows by the database name DATABASE\n"
    "as the program does (taking its lock) and prints every record of every table as one\n"
    "JSON object a line: \"table\" names the table, the other keys are the record's fields.\n"
    "Dates are yyyymmdd numbers. The individual number and the PDF password are never\n"
    "printed.\n"
    "\n"
    "  --home DIR       the home (default: $QUENBY_HOME, else ~/.local/share/quenby)\n"
    "  --hold SECONDS   keep the data set locked this long after printing\n"
    "  --rows           instead of the records, build the schedules of the data set's\n"
    "                   edition and print each form (\"table\":\"Beppyou\") followed by\n"
    "                   its rows (\"table\":\"BeppyouItem\"), fields under their item codes\n"
    "  --lines          build the page data of all fifteen forms as the export does and\n"
    "                   print each form of the data set's edition with its line count\n"
    "                   (and its rows, with --rows) followed by its lines\n"
    "                   (\"table\":\"LineData\"), items under their item codes\n"
    "  --form CODE      with --rows or --lines: only this form (a schedule code such as\n"
    "                   160109), of whatever edition; may be repeated\n"
    "  --password-stdin read the data set's password from the first line of standard\n"
    "                   input; a data set locked by its password is refused without it\n"
    "  --help           show this text\n"
    "\n"
    "Each option but --form is given once.\n"
    "Exit status: 0 done, 1 the load was refused or failed, a schedule could not be built or\n"
    "standard output could not be written, 2 bad arguments, no such data set, or a data set\n"
    "locked by its password without the right password.\n";

// Filled by Parse. The defaults mean no hold and the plain table dump; a database name left empty
// is refused once every argument is read.
struct Options {
  std::string home;  // empty: the home $QUENBY_HOME or the default names
  std::string database;
  // Seconds from --hold, checked to lie from 0 to 86400; 0 skips the wait, and the lock is
  // released as soon as printing ends.
  double hold = 0;
  bool rows = false;
  bool lines = false;
  // Codes in the order given. Repeats are kept, since --form is the one option exempt from the
  // given-twice check.
  std::vector<int> forms;
  bool passwordStdin = false;
};

// The schedule codes --form accepts, as a text for the message.
std::string FormCodes() {
  std::string codes;
  // The separator is added only once codes already holds a code, so the text has no leading space.
  for (int code : kBeppyouKubunOrder) codes += (codes.empty() ? "" : " ") + std::to_string(code);
  return codes;
}

// The options, or a message saying what is wrong with them.
bool Parse(int argc, char** argv, Options* options, std::string* error) {
  // Every "--" argument seen so far, so that a second occurrence is refused; --form is never
  // entered here.
  std::set<std::string> given;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Checked before the duplicate test, so a trailing "--home" reads as "needs a value". This
    // check also keeps argv[++i] below within argc.
    if ((arg == "--home" || arg == "--hold" || arg == "--form") && i + 1 >= argc) {
      *error = arg + " needs a value";
      return false;
    }
    // One value an option, but --form, which adds a form each time.
    if (arg.starts_with("--") && arg != "--form" && !given.insert(arg).second) {
      *error = arg + " is given twice";
      return false;
    }
    if (arg == "--home") {
      options->home = argv[++i];
      if (options->home.empty()) {
        *error = "--home needs a folder";
        return false;
      }
    } else if (arg == "--hold") {
      const std::string value = argv[++i];
      char* end = nullptr;
      const double seconds = std::strtod(value.c_str(), &end);
      // strtod must consume the whole text: "90s" stops at 's' and is refused. The negated range
      // test also refuses NaN, because every comparison with NaN is false.
      if (value.empty() || *end != '\0' || !(seconds >= 0 && seconds <= 86400)) {
        *error =
            "--hold needs a number of seconds from 0 to 86400, not \"" + ShownPath(value) + "\"";
        return false;
      }
      options->hold = seconds;
    } else if (arg == "--password-stdin") {
      options->passwordStdin = true;
    } else if (arg == "--rows") {
      options->rows = true;
    } else if (arg == "--lines") {
      options->lines = true;
    } else if (arg == "--form") {
      const std::string value = argv[++i];
      // The value is compared with each code's decimal text exactly, so "0160109" or "+160109"
      // matches no code.
      const auto known = std::find_if(kBeppyouKubunOrder.begin(), kBeppyouKubunOrder.end(),
                                      [&](int code) { return std::to_string(code) == value; });
      if (known == kBeppyouKubunOrder.end()) {
        *error = "unknown form \"" + ShownPath(value) + "\"; the forms are " + FormCodes();
        return false;
      }
      // The stored value is the table's own int, not a second parse of the text.
      options->forms.push_back(*known);
    } else if (arg.starts_with("--")) {
      *error = "unknown option \"" + ShownPath(arg) + "\"";
      return false;
    } else if (options->database.empty()) {
      options->database = arg;
    } else {
      *error = "one database name only, not also \"" + ShownPath(arg) + "\"";
      return false;
    }
  }
  if (options->database.empty()) {
    *error = "no database name";
    return false;
  }
  // --form only narrows --rows or --lines, so on its own it is an error rather than silently
  // ignored.
  if (!options->forms.empty() && !options->rows && !options->lines) {
    *error = "--form goes with --rows or --lines";
    return false;
  }
  return true;
}

int Main(int argc, char** argv) {
  // --help is scanned over all arguments before parsing, so it wins even beside bad arguments or
  // as another option's value.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
  }
  Options options;
  std::string error;
  if (!Parse(argc, argv, &options, &error)) {
    std::cerr << "quenby-dump: " << error << "\n\n" << kUsage;
    return 2;
  }
  const std::optional<CatalogDataSet> dataSet =
      FindLocalDataSet(options.home, options.database, "quenby-dump");
  // No matching data set gives status 2, as the usage text lists under "no such data set".
  if (!dataSet) {
    return 2;
  }
  // The password is confirmed before anything is loaded; a refusal also gives status 2.
  if (ConfirmToolPassword(*dataSet, options.passwordStdin, "quenby-dump") != 0) return 2;

  CJVData data;
  // Records build up in one buffer and reach stdout in pieces of about 1 MiB, the default chunk.
  LineSink sink(stdout);
  try {
    // CreateClass comes first, because GetDB is used right after it. The key and the server,
    // database and data names are set before ReadData(1) performs the load.
    data.CreateClass();
    data.GetDB()->SetDataKey(dataSet->DataKey);
    data.GetDB()->SetDBInfo("(local)", dataSet->DatabaseName, dataSet->DataName);
    data.ReadData(1);
    if (options.rows || options.lines) WarnMissingScheduleSettings("quenby-dump", data);
    // --lines takes precedence over --rows; when both are given, rows go into the line dump as its
    // extra flag.
    if (options.lines) {
      DumpLines(data, sink, options.forms, options.rows);
    } else if (options.rows) {
      DumpRows(data, sink, options.forms);
    } else {
      DumpTables(data, sink);
    }
  } catch (const CJVException& e) {
    // Each error path first hands over the lines already buffered, so records printed before the
    // failure still reach stdout; Finish's result is not checked here.
    sink.Finish();
    SayLoadFailure("quenby-dump", e, *dataSet);
    return 1;
  } catch (const std::bad_alloc&) {
    sink.Finish();
    // Rethrown so that ToolMain, not this function, reports running out of memory.
    throw;  // said as memory that ran out (RunGuarded)
  } catch (const std::exception& e) {
    sink.Finish();
    std::cerr << "quenby-dump: " << e.what() << "\n";
    return 1;
  }
  // Standard output that could not be written is named at the end, with its reason.
  if (!sink.Finish()) return 1;
  if (options.hold > 0) {
    // Said once everything is printed, so a watcher knows the lock is held from here on.
    std::cerr << "quenby-dump: holding the data set for " << options.hold << " seconds"
              << std::endl;
    // duration<double> keeps fractional seconds, so --hold 0.5 waits half a second.
    std::this_thread::sleep_for(std::chrono::duration<double>(options.hold));
  }
  // Reached only after every record is printed, the sink is finished and any hold is over.
  data.GetDB()->ReleaseLock();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Main runs inside ToolMain under the tool's name, and ToolMain's result is the process status.
  return ToolMain("quenby-dump", [&] { return Main(argc, argv); });
}
