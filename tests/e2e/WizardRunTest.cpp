// The real programs as separate processes: quenby-pilot drives the wizard, quenby-caller
// plays the calling program over its socket.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TestHome.h"

namespace {

struct Result {
  std::string out;
  int status = -1;
};

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A scratch home, runtime folder and shots folder for one run.
struct E2eRun : ::testing::Test {
  E2eRun() {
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

constexpr char kExportHeading[] = "エクスポートは次の手順で行われます。";
constexpr char kImportHeading[] = "インポートは次の手順で行われます。";

TEST_F(E2eRun, PilotCancelsTheWizardStartedByHand) {
  const Result result = Run(QUENBY_PILOT_PROGRAM, "QUENBY_PILOT=cancel");
  EXPECT_EQ(result.status, 0) << Errors();
  const std::string intro = Shot("intro");
  EXPECT_NE(intro.find(kExportHeading), std::string::npos) << intro;
  EXPECT_EQ(intro.find(kImportHeading), std::string::npos);
  EXPECT_EQ(ReadFile(root / "shots" / "boxes.txt"), "");
}

TEST_F(E2eRun, CallerHearsTheCancelOfALinkedRun) {
  const std::string path = (root / "a,b.xml").string();
  const Result result =
      Run(Caller(QUENBY_PILOT_PROGRAM, "--path " + Quote(path)), "QUENBY_PILOT=cancel");
  EXPECT_EQ(result.status, 0) << Errors();
  EXPECT_EQ(result.out, "ENABLE 0\nPOST 200 2 1\nFOREGROUND\nENABLE 1\nexit 0\n") << Errors();
  const std::string intro = Shot("intro");
  EXPECT_NE(intro.find(kImportHeading), std::string::npos) << intro;
  EXPECT_EQ(intro.find(kExportHeading), std::string::npos);
}

TEST_F(E2eRun, CallerOfAnotherFunctionIsEnabledAgainWithoutAMessage) {
  const Result result = Run(Caller(QUENBY_PILOT_PROGRAM, "--function 1"), "QUENBY_PILOT=cancel");
  EXPECT_EQ(result.out, "ENABLE 0\nENABLE 1\nexit 0\n") << Errors();
}

TEST_F(E2eRun, HandleOfNoListenerCostsNothing) {
  const Result result =
      Run(Caller(QUENBY_PILOT_PROGRAM, "--line 999999,200,2,x.xml"), "QUENBY_PILOT=cancel");
  EXPECT_EQ(result.out, "exit 0\n") << Errors();
}

TEST_F(E2eRun, ProgramWithoutADisplayTellsTheCallerAndEndsWithTwo) {
  const Result result =
      Run(Caller(QUENBY_PROGRAM, ""), "-u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_EQ(result.out, "POST 200 2 2\nFOREGROUND\nENABLE 1\nexit 2\n") << Errors();
  EXPECT_NE(Errors().find("no display"), std::string::npos);
}

TEST_F(E2eRun, CallerRefusesAFolderOthersCanWrite) {
  std::filesystem::create_directories(root / "run" / "quenby");
  chmod((root / "run" / "quenby").c_str(), 0777);
  const Result result = Run(Caller(QUENBY_PROGRAM, ""));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(Errors().find("refusing"), std::string::npos);
}

}  // namespace
