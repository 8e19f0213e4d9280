// The outputs of a run take their places together: whatever step of the placing an ending
// signal comes at, the run ends with every output new (and the stale file beside them gone) or
// every one as it was, and no temporary file is left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/sys/AtomicFile.h"
#include "platform/sys/HeldOutputs.h"
#include "platform/sys/ProgramSignals.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

const char* const kOutputs[] = {"a.pdf", "page-0001.png", "page-0002.png"};
constexpr char kStale[] = "page-0003.png";

std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

// The step of the placing at which the child raises the signal, counted over the stage hook
// (each output's last check) and the folder syncs; 0 for none.
int g_raiseAt = 0;
int g_steps = 0;

void Step() {
  if (++g_steps == g_raiseAt) raise(SIGTERM);
}

void OnStage(AtomicFile::Stage stage, const fs::path&) {
  if (stage == AtomicFile::Stage::kReplacing) Step();
}

int SyncAndStep(int folder) {
  Step();
  return fsync(folder);
}

// In a child process: the outputs written and held, then placed, the stale page removed
// alongside; the signal raised at step `raiseAt`. Answers how the child ended.
int PlaceInChild(const fs::path& folder, int raiseAt, bool said = true) {
  const pid_t child = fork();
  if (child == 0) {
    RemoveTemporariesOnEndingSignals();
    g_raiseAt = raiseAt;
    AtomicFile::SetStageHook(&OnStage);
    AtomicFile::SetFolderSync(&SyncAndStep);
    HeldOutputs held;
    for (const char* name : kOutputs) {
      AtomicFile file(folder / name);
      if (!file.Write("new") || !file.Commit()) _exit(3);
    }
    HeldOutputs::Steps steps;
    steps.say = [said] { return said; };
    steps.alongside = [&folder] { fs::remove(folder / kStale); };
    for (const HeldOutputs::Placed& placed : held.Place(steps)) {
      if (placed.error != 0) _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

class HeldOutputsTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = FreshTestHome() / "out";
    fs::create_directory(folder_);
    for (const char* name : kOutputs) std::ofstream(folder_ / name) << "old";
    std::ofstream(folder_ / kStale) << "old";
    old_ = FolderBytes(folder_);
    for (const char* name : kOutputs) new_[name] = "new";
  }

  fs::path folder_;
  std::map<std::string, std::string> old_, new_;
};

// Three outputs: three last checks and three folder syncs, and a step past them.
TEST_F(HeldOutputsTest, ASignalAtAnyStepLeavesAllNewOrAllAsTheyWere) {
  for (int step = 1; step <= 7; ++step) {
    SCOPED_TRACE("signal at step " + std::to_string(step));
    SetUp();
    const int status = PlaceInChild(folder_, step);
    const std::map<std::string, std::string> after = FolderBytes(folder_);
    EXPECT_TRUE(after == old_ || after == new_) << "a mix, or a file left";
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0);
      EXPECT_TRUE(after == new_);
    } else {
      EXPECT_EQ(WTERMSIG(status), SIGTERM);
    }
  }
}

// What the run must say is said before the outputs take their places: when it cannot be
// said, none is placed and the stale page stays.
TEST_F(HeldOutputsTest, WhatCouldNotBeSaidPlacesNone) {
  const int status = PlaceInChild(folder_, 0, false);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_TRUE(FolderBytes(folder_) == old_);
}

}  // namespace
