#pragma once
// What the end-to-end suites share: a scratch home, runtime folder and shots folder for one
// run of the real programs, started through the shell.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TestHome.h"

struct Result {
  std::string out;
  int status = -1;
};

inline std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A scratch home, runtime folder and shots folder for one run.
struct E2eRun : ::testing::Test {
  E2eRun() {
    // The programs run here keep some memory of the libraries under them (fontconfig, the
    // session bus Qt asks under an X display) for their whole life; a leak check that is
    // already set up by the caller is kept. The count of what was suppressed stays off
    // standard error, which a run without a failure leaves empty.
    setenv("LSAN_OPTIONS", "suppressions=" QUENBY_LEAK_SUPPRESSIONS ":print_suppressions=0", 0);
    root = FreshTestHome();
    std::filesystem::create_directories(root / "run");
    std::filesystem::permissions(root / "run", std::filesystem::perms::owner_all);
  }
  Result Run(const std::string& command, const std::string& environment = "") {
    const std::string line = "env " + environment +
                             " XDG_RUNTIME_DIR=" + Quote((root / "run").string()) +
                             " QUENBY_HOME=" + Quote((root / "home").string()) +
                             " QUENBY_PILOT_SHOTS=" + Quote((root / "shots").string()) + " " +
                             command + " 2>" + Quote((root / "err").string());
    Result result;
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[256];
    while (fgets(buffer, sizeof(buffer), pipe) != nullptr) result.out += buffer;
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  }
  std::string Caller(const std::string& program, const std::string& options) {
    return std::string(QUENBY_CALLER_PROGRAM) + " --program " + program + " " + options;
  }
  std::string Errors() { return ReadFile(root / "err"); }
  std::string Shot(const char* name) {
    return ReadFile(root / "shots" / (std::string(name) + ".txt"));
  }

  std::filesystem::path root;
};

// The tools beside the test programs.
inline std::string Tool(const char* name) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" /
          name)
      .string();
}
