// quenby-sample: creates a complete sample home (registry, local server with its catalogue,
// client data sets) from nothing, and prints the database names it created, one a line.

#include <signal.h>
#include <stdlib.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "data/base/JVException.h"
#include "platform/files/WriteFailures.h"
#include "platform/sys/StandardOutput.h"
#include "platform/text/ShownPath.h"
#include "tools/ToolMain.h"
#include "tools/quenby-sample/SampleHome.h"
#include "tools/quenby-sample/SampleStop.h"

namespace {

constexpr char kUsage[] =
    "usage: quenby-sample [--home DIR] [--assets N]\n"
    "\n"
    "Creates a sample home: registry settings, the local server with its catalogue and the\n"
    "data sets SAMPLE_HOUJIN, SAMPLE_KOJIN, SAMPLE_HOUJIN_H24 and SAMPLE_HOUJIN_H18, and prints\n"
    "their database names, one a line, once the home is complete: a home appears whole or\n"
    "not at all (it is built beside its folder, or beside its server in a folder that\n"
    "exists, and renamed into place). A home that already holds a server is refused and\n"
    "left as it is.\n"
    "\n"
    "  --home DIR   the home to create (default: $QUENBY_HOME, else ~/.local/share/quenby)\n"
    "  --assets N   also create SAMPLE_LARGE with N generated fixed assets (1 to 99999999);\n"
    "               a home that exists already is not added to: name a new home\n"
    "  --help       show this text\n"
    "\n"
    "Each option is given once. Exit status: 0 the home was made; 1 it was not (a home that\n"
    "holds a server, a file that could not be written, its names that could not be written\n"
    "to standard output, or an error); 2 bad arguments or a folder of the home that cannot\n"
    "be used.\n"
    "Ended by a signal, the tool leaves no new file and ends as the signal would.\n";

struct Options {
  std::string home;  // empty: the home $QUENBY_HOME or the default names
  long assets = 0;
};

// The options, or a message saying what is wrong with them.
bool Parse(int argc, char** argv, Options* options, std::string* error) {
  std::set<std::string> given;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--home" || arg == "--assets") && i + 1 >= argc) {
      *error = arg + " needs a value";
      return false;
    }
    if (arg.starts_with("--") && !given.insert(arg).second) {
      *error = arg + " is given twice";
      return false;
    }
    if (arg == "--home") {
      options->home = argv[++i];
      if (options->home.empty()) {
        *error = "--home needs a folder";
        return false;
      }
    } else if (arg == "--assets") {
      const std::string value = argv[++i];
      char* end = nullptr;
      const long n = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || n < 1 || n > 99999999) {
        *error = "--assets needs a number from 1 to 99999999, not \"" + ShownPath(value) + "\"";
        return false;
      }
      options->assets = n;
    } else {
      *error = "unknown argument \"" + ShownPath(arg) + "\"";
      return false;
    }
  }
  return true;
}

int Main(int argc, char** argv) {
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
    std::cerr << "quenby-sample: " << error << "\n\n" << kUsage;
    return 2;
  }
  // Everything below (registry, server folder) finds the home through $QUENBY_HOME.
  if (!options.home.empty()) {
    // The registry keeps the home's folders, so they must not depend on where we run.
    std::error_code ec;
    const std::filesystem::path home = std::filesystem::absolute(options.home, ec);
    setenv("QUENBY_HOME", (ec ? std::filesystem::path(options.home) : home).c_str(), 1);
  }
  // A stop signal ends the build at its next step, and the tool then ends by it with nothing
  // left behind.
  CatchStopSignals();
  try {
    const bool made = CreateSampleHome(options.assets, [](const std::vector<std::string>& names) {
      for (const std::string& name : names) std::cout << name << "\n";
      return StandardStreamsWritten();
    });
    // The lost words are said as the program ends.
    if (!made) return 1;
  } catch (const HomeInUse& e) {
    std::cerr << "quenby-sample: " << e.what() << "; it is left as it is. "
              << (options.assets > 0 ? "--assets makes SAMPLE_LARGE in a new home only: " : "")
              << "name a new or empty folder with --home\n";
    return 1;
  } catch (const SampleStopped& e) {
    EndBySignal(e.Signal);
  } catch (const CJVException& e) {
    std::cerr << "quenby-sample: cannot write the registry: " << e.GetMessage() << "\n";
    for (const WriteFailure& failure : TakeWriteFailures()) {
      std::cerr << "quenby-sample: " << ShownPath(failure.path.string()) << ": " << failure.reason
                << "\n";
    }
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "quenby-sample: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return ToolMain(
      "quenby-sample", [&] { return Main(argc, argv); }, ToolEnding::kOwn);
}
