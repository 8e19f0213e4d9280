// A file a layer could not open is kept with the system's reason until the program says it,
// however the layer answers its caller.
#include "platform/files/OpenFailures.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "platform/datamanager/DTMObjects.h"
#include "platform/datastore/LastError.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

TEST(OpenFailures, AreTakenOnceInOrderAsPathAndReason) {
  TakeOpenFailures();
  NoteOpenFailure("/x/a.lock", EMFILE);
  NoteOpenFailure("/x/b.TPT", 0);
  EXPECT_EQ(TakeOpenFailuresText(), "/x/a.lock: Too many open files; /x/b.TPT: Input/output error");
  EXPECT_EQ(TakeOpenFailuresText(), "");
}

// Every descriptor up to a low limit in use, for the scope.
class NoDescriptorLeft {
 public:
  NoDescriptorLeft() {
    getrlimit(RLIMIT_NOFILE, &saved_);
    const rlimit low{64, saved_.rlim_max};
    setrlimit(RLIMIT_NOFILE, &low);
    for (int fd; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) held_.push_back(fd);
  }
  ~NoDescriptorLeft() {
    for (int fd : held_) close(fd);
    setrlimit(RLIMIT_NOFILE, &saved_);
  }

 private:
  rlimit saved_{};
  std::vector<int> held_;
};

// The data lock answers its caller with an error code only; the file and the reason are kept.
TEST(OpenFailures, TheDataLockNamesItsFileWhenNoDescriptorIsLeft) {
  const fs::path server = FreshTestHome() / "server";
  fs::create_directories(server / "locks");
  TakeOpenFailures();
  {
    NoDescriptorLeft full;
    EXPECT_EQ(TakeDataLock(server, 7), nullptr);
  }
  EXPECT_EQ(GetLastErrorCode(), kErrLockFile);
  EXPECT_EQ(TakeOpenFailuresText(),
            (server / "locks" / "7.lock").string() + ": Too many open files");
}

}  // namespace
