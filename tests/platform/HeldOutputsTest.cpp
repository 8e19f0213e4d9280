// The outputs of a run take their places together: whatever step of the placing an ending
// signal comes at, or fails, the run ends with every output new (and the stale file beside
// them gone) or every one as it was, and no temporary file is left. So on every file system:
// one that exchanges two names, one that only links a second name, and one that does
// neither and has no unnamed files either (FAT, most FUSE file systems).
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>

#include "platform/files/AtomicFile.h"
#include "platform/files/HeldOutputs.h"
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

// How the child places its outputs.
struct Placing {
  int raiseAt = 0;  // the step at which SIGTERM is raised, counted over the stage hook (each
                    // output's last check) and the folder syncs; 0 for none
  bool said = true;
  // The N-th rename (or folder sync) fails with `error`, as strace's injection makes it; 0 for
  // none. Every rename counts, a put-back's too.
  int failRenameAt = 0;
  int failSyncAt = 0;
  int error = 0;
  bool exchange = true;  // whether the file system can exchange two names
  bool links = true;     // whether it can give a file a second name
  // The N-th rename or link of the placing meets an ending: what the ending signal's handler
  // does is done right there, and the process ends. 0 for none.
  int endAt = 0;
  int modeError = 0;  // what the file's chmod answers; 0: the system's own answer
  // What the removal of each earlier file answers, once its output took its place; 0: the
  // system's own answer. ENOENT: it was gone meanwhile.
  int removeError = 0;
  // Where the child writes each file Place says was left: target, hidden file and errno.
  fs::path report;
  AtomicFile::Temporary temporary = AtomicFile::Temporary::kUnnamed;
  uid_t user = 0;  // another user to place them as; 0 for the test's own
  gid_t group = 0;
};

// Why the child could not be run as the other user: the test's folder is out of that user's
// reach.
constexpr int kUnreachable = 4;

Placing g_placing;
int g_steps = 0;
int g_renames = 0;
int g_syncs = 0;
int g_calls = 0;

// How the child ends when an ending met it at a rename or a link.
constexpr int kEnded = 5;

// The ending signal's handler, at the N-th rename or link.
void EndingAtCall() {
  if (++g_calls != g_placing.endAt) return;
  AtomicFile::RemovePendingTemporaries();
  _exit(kEnded);
}

void Step() {
  if (++g_steps == g_placing.raiseAt) raise(SIGTERM);
}

void OnStage(AtomicFile::Stage stage, const fs::path&) {
  if (stage == AtomicFile::Stage::kReplacing) Step();
}

int SyncAndStep(int folder) {
  Step();
  if (++g_syncs == g_placing.failSyncAt) {
    errno = g_placing.error;
    return -1;
  }
  return fsync(folder);
}

int FailingRename(int folder, const char* from, const char* to, unsigned flags) {
  Step();
  EndingAtCall();
  if (!g_placing.exchange && flags != 0) {
    errno = EINVAL;
    return -1;
  }
  if (++g_renames == g_placing.failRenameAt) {
    errno = g_placing.error;
    return -1;
  }
  return renameat2(folder, from, folder, to, flags);
}

// FAT answers a hard link with EPERM.
int LinkOrNot(int folder, const char* from, const char* to) {
  Step();
  EndingAtCall();
  if (!g_placing.links) {
    errno = EPERM;
    return -1;
  }
  return linkat(folder, from, folder, to, 0);
}

int RemoveOrNot(int folder, const char* name) {
  if (g_placing.removeError == ENOENT) unlinkat(folder, name, 0);
  if (g_placing.removeError != 0) {
    errno = g_placing.removeError;
    return -1;
  }
  return unlinkat(folder, name, 0);
}

int ModeOrNot(int file, mode_t mode) {
  if (g_placing.modeError != 0) {
    errno = g_placing.modeError;
    return -1;
  }
  return fchmod(file, mode);
}

// In a child process: the outputs written and held, then placed, the stale page removed
// alongside. Answers how the child ended: exit 0 when all were placed, 1 when any failed.
int PlaceInChild(const fs::path& folder, const Placing& placing) {
  const pid_t child = fork();
  if (child == 0) {
    if (placing.user != 0 &&
        (setgroups(0, nullptr) != 0 || setgid(placing.group) != 0 || setuid(placing.user) != 0 ||
         access(folder.c_str(), W_OK | X_OK) != 0)) {
      _exit(kUnreachable);
    }
    RemoveTemporariesOnEndingSignals();
    g_placing = placing;
    AtomicFile::SetStageHook(&OnStage);
    AtomicFile::SetFolderSync(&SyncAndStep);
    AtomicFile::SetRenameCall(&FailingRename);
    AtomicFile::SetLinkCall(&LinkOrNot);
    AtomicFile::SetModeCall(&ModeOrNot);
    AtomicFile::SetRemoveCall(&RemoveOrNot);
    HeldOutputs held;
    for (const char* name : kOutputs) {
      // Dropped before the child ends, as a failed run drops it: its named file goes.
      const bool written = [&] {
        AtomicFile file(folder / name, placing.temporary);
        return file.Write("new") && file.Commit();
      }();
      if (!written) _exit(1);
    }
    HeldOutputs::Steps steps;
    steps.say = [said = placing.said] { return said; };
    steps.alongside = [&folder] { fs::remove(folder / kStale); };
    std::ofstream report;
    if (!placing.report.empty()) report.open(placing.report);
    for (const HeldOutputs::Placed& placed : held.Place(steps)) {
      if (placed.error != 0) _exit(1);
      const LeftBehindFile& left = placed.leftBehind;
      if (!left.hidden.empty()) {
        report << std::quoted(left.target.string()) << ' ' << std::quoted(left.hidden.string())
               << ' ' << left.error << '\n';
      }
    }
    report.close();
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

// The file systems the outputs are placed on.
struct FileSystem {
  const char* name;
  bool exchange, links;
  AtomicFile::Temporary temporary;
};
constexpr FileSystem kFileSystems[] = {
    {"exchanging names", true, true, AtomicFile::Temporary::kUnnamed},
    {"linking names", false, true, AtomicFile::Temporary::kUnnamed},
    {"without exchange, links or unnamed files", false, false, AtomicFile::Temporary::kNamed},
};

// Three outputs: three last checks, their renames and links, three folder syncs, and a step
// past them; the temporary files unnamed until their last check, or named from the start; on
// each file system.
TEST_F(HeldOutputsTest, ASignalAtAnyStepLeavesAllNewOrAllAsTheyWere) {
  for (const FileSystem& system : kFileSystems)
    for (const auto temporary : {AtomicFile::Temporary::kUnnamed, AtomicFile::Temporary::kNamed})
      for (int step = 1; step <= 16; ++step) {
      SCOPED_TRACE("signal at step " + std::to_string(step) + ", " + system.name +
                   (temporary == AtomicFile::Temporary::kNamed ? ", named" : ", unnamed"));
      SetUp();
      const int status = PlaceInChild(folder_, {.raiseAt = step,
                                                .exchange = system.exchange,
                                                .links = system.links,
                                                .temporary = temporary});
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
  const int status = PlaceInChild(folder_, {.said = false});
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_TRUE(FolderBytes(folder_) == old_);
}

// Whatever rename or folder sync of the placing fails, with the error a sticky folder (EPERM)
// or a failing disk (EIO) answers, on a file system that can exchange two names and on one
// that cannot, and on one that can neither exchange nor link: every output new, or every one
// as it was and the run failed; never a mix, and no temporary file left. Three outputs make
// three renames and three syncs, or six renames where each earlier file is moved aside
// first; putting back makes more renames.
TEST_F(HeldOutputsTest, AFailingRenameOrSyncLeavesAllNewOrAllAsTheyWere) {
  for (const FileSystem& system : kFileSystems)
    for (const int error : {EPERM, EIO})
      for (const bool sync : {false, true})
        for (int n = 1; n <= (sync ? 7 : 13); ++n) {
          SCOPED_TRACE(std::string(sync ? "folder sync " : "rename ") + std::to_string(n) +
                       " fails with " + strerrorname_np(error) + ", " + system.name);
          SetUp();
          Placing placing{.error = error,
                          .exchange = system.exchange,
                          .links = system.links,
                          .temporary = system.temporary};
          (sync ? placing.failSyncAt : placing.failRenameAt) = n;
          const int status = PlaceInChild(folder_, placing);
          ASSERT_TRUE(WIFEXITED(status));
          const std::map<std::string, std::string> after = FolderBytes(folder_);
          if (WEXITSTATUS(status) == 0) {
            EXPECT_TRUE(after == new_) << "exit 0 with an output not new, or a file left";
          } else {
            EXPECT_EQ(WEXITSTATUS(status), 1);
            EXPECT_TRUE(after == old_) << "failed with an output changed, or a file left";
          }
        }
}

// In a sticky folder such as /tmp another user's file may be written but not replaced by
// this one: the placing finds that before any output takes its place, so the run fails with
// every one as it was. Run as a user other than root, whom the folder's rule binds.
TEST_F(HeldOutputsTest, AnotherUsersFileInAStickyFolderPlacesNone) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "only root can give a file to another user, as the sticky folder needs";
  }
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr || nobody->pw_uid == 0) GTEST_SKIP() << "no user nobody to run as";
  // The folder is root's and open to all, as /tmp; the outputs are the other user's own but
  // one, root's, which root left writable by all.
  ASSERT_EQ(chmod(folder_.parent_path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(folder_.c_str(), 01777), 0);
  for (const auto& entry : fs::directory_iterator(folder_)) {
    ASSERT_EQ(chown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  }
  ASSERT_EQ(chown((folder_ / kOutputs[1]).c_str(), 0, 0), 0);
  ASSERT_EQ(chmod((folder_ / kOutputs[1]).c_str(), 0666), 0);
  const int status = PlaceInChild(folder_, {.user = nobody->pw_uid, .group = nobody->pw_gid});
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kUnreachable) {
    GTEST_SKIP() << "user nobody cannot reach the test's folder " << folder_;
  }
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_TRUE(FolderBytes(folder_) == old_) << "an output changed, or a file left";
}

// Where the file system has no unnamed files, each output waits under a name of its own until
// the run ends: a signal while more of them wait than a small table would hold leaves none.
TEST_F(HeldOutputsTest, ASignalWhileManyNamedOutputsWaitLeavesNone) {
  const pid_t child = fork();
  if (child == 0) {
    RemoveTemporariesOnEndingSignals();
    HeldOutputs held;
    for (int page = 1; page <= 20; ++page) {
      char name[32];
      std::snprintf(name, sizeof name, "page-%04d.png", page);
      AtomicFile file(folder_ / name, AtomicFile::Temporary::kNamed);
      if (!file.Write("new") || !file.Commit()) _exit(1);
    }
    raise(SIGTERM);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_TRUE(FolderBytes(folder_) == old_) << "an output changed, or a file left";
}

// An ending that meets the placing at any rename or link (the handler's work done right
// there, as on a thread the holds do not stop) finds every earlier file by a noted name:
// every output as it was, or every one new, and no temporary file left.
TEST_F(HeldOutputsTest, AnEndingAtAnyRenameOrLinkLeavesAllNewOrAllAsTheyWere) {
  for (const FileSystem& system : kFileSystems)
    for (int n = 1; n <= 10; ++n) {
      SCOPED_TRACE("ending at rename or link " + std::to_string(n) + ", " + system.name);
      SetUp();
      const int status = PlaceInChild(folder_, {.exchange = system.exchange,
                                                .links = system.links,
                                                .endAt = n,
                                                .temporary = system.temporary});
      ASSERT_TRUE(WIFEXITED(status));
      const std::map<std::string, std::string> after = FolderBytes(folder_);
      EXPECT_TRUE(after == old_ || after == new_) << "a mix, or a file left";
      if (WEXITSTATUS(status) == 0) EXPECT_TRUE(after == new_);
    }
}

// A file system that keeps no modes (FAT through FUSE answers ENOSYS, others EOPNOTSUPP or
// EPERM) cannot give the program's own new file its mode: the outputs take their places
// with the mode the file system gives. Any other failure of it fails the run.
TEST_F(HeldOutputsTest, AModeTheFileSystemDoesNotKeepPlacesTheOutputs) {
  const struct {
    int error;
    int status;
  } cases[] = {{ENOSYS, 0}, {EOPNOTSUPP, 0}, {EPERM, 0}, {EIO, 1}};
  for (const FileSystem& system : kFileSystems)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string("chmod fails with ") + strerrorname_np(c.error) + ", " +
                   system.name);
      SetUp();
      const int status = PlaceInChild(folder_, {.exchange = system.exchange,
                                                .links = system.links,
                                                .modeError = c.error,
                                                .temporary = system.temporary});
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), c.status);
      EXPECT_TRUE(FolderBytes(folder_) == (c.status == 0 ? new_ : old_));
    }
}

// Once an output took its place, its earlier file is removed; where that fails (a failing
// disk answers EIO), the earlier file stays beside it under its hidden name: the outputs are
// new all the same and the run succeeds, and Place names each file left with the reason, on
// every file system. An earlier file that was gone meanwhile (ENOENT) is no failure.
TEST_F(HeldOutputsTest, AnEarlierFileThatCannotBeRemovedIsLeftAndNamed) {
  for (const FileSystem& system : kFileSystems)
    for (const int error : {EIO, ENOENT}) {
      SCOPED_TRACE(std::string("removal fails with ") + strerrorname_np(error) + ", " +
                   system.name);
      SetUp();
      const fs::path report = folder_.parent_path() / "left.txt";
      const int status = PlaceInChild(folder_, {.exchange = system.exchange,
                                                .links = system.links,
                                                .removeError = error,
                                                .report = report,
                                                .temporary = system.temporary});
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 0);
      std::map<std::string, std::string> expected = new_;
      std::ifstream in(report);
      std::string target, hidden;
      int said = 0;
      int left = 0;
      while (in >> std::quoted(target) >> std::quoted(hidden) >> said) {
        ++left;
        EXPECT_EQ(said, EIO);
        EXPECT_EQ(fs::path(hidden).parent_path(), folder_);
        EXPECT_TRUE(fs::path(hidden).filename().string().starts_with(
            "." + fs::path(target).filename().string() + "."))
            << hidden << " beside " << target;
        expected[fs::path(hidden).filename().string()] = "old";
      }
      EXPECT_EQ(left, error == EIO ? 3 : 0);
      EXPECT_TRUE(FolderBytes(folder_) == expected) << "an output not new, or a file not named";
    }
}

}  // namespace
