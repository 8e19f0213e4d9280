#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/sys/SystemInfo.h"
#include "support/FailingFolderSync.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

using Temporary = AtomicFile::Temporary;
constexpr Temporary kBoth[] = {Temporary::kUnnamed, Temporary::kNamed};

const char* KindName(Temporary kind) { return kind == Temporary::kNamed ? "named" : "unnamed"; }

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void Put(const fs::path& path, const std::string& bytes, mode_t mode) {
  std::ofstream(path, std::ios::binary) << bytes;
  chmod(path.c_str(), mode);
}

mode_t ModeOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// More than the write buffer, so the file is written before Commit.
std::string LargeContent() {
  std::string text;
  while (text.size() < 3u << 20) text += "<LINE>" + std::to_string(text.size()) + "</LINE>\r\n";
  return text;
}

class AtomicFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = FreshTestHome() / "out";
    fs::create_directory(folder);
    target = folder / "export.xml";
  }
  // A target holding the old bytes.
  void PutOld() { Put(target, "old bytes", 0640); }
  // The old target is as it was, and nothing else is in its folder.
  void ExpectOldTargetAlone() {
    EXPECT_EQ(Read(target), "old bytes");
    EXPECT_EQ(FilesIn(folder), std::set<std::string>{"export.xml"});
  }

  fs::path folder, target;
};

class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : old_(umask(mask)) {}
  ~ScopedUmask() { umask(old_); }

 private:
  mode_t old_;
};

TEST_F(AtomicFileTest, CommitReplacesTheTargetWithItsMode) {
  struct Case {
    mode_t umask;
    mode_t oldMode;  // 0: no target yet
    mode_t mode;
  };
  const std::string content = LargeContent() + "last";
  for (Temporary kind : kBoth) {
    for (const Case& c :
         {Case{022, 0, 0644}, Case{077, 0, 0600}, Case{022, 0600, 0600}, Case{077, 0664, 0664}}) {
      SCOPED_TRACE(std::string(KindName(kind)) + " umask " + std::to_string(c.umask) + " old " +
                   std::to_string(c.oldMode));
      fs::remove(target);
      if (c.oldMode != 0) Put(target, "old bytes", c.oldMode);
      ScopedUmask mask(c.umask);
      {
        AtomicFile file(target, kind);
        ASSERT_TRUE(file.Write(content.substr(0, 1000)));
        ASSERT_TRUE(file.Write(content.substr(1000)));
        EXPECT_EQ(fs::exists(target), c.oldMode != 0);
        if (c.oldMode != 0) {
          EXPECT_EQ(Read(target), "old bytes");
        }
        EXPECT_EQ(FilesIn(folder).size(), (c.oldMode != 0) + (kind == Temporary::kNamed));
        ASSERT_TRUE(file.Commit()) << GetSystemErrorText(file.Error());
        EXPECT_EQ(file.Error(), 0);
      }
      EXPECT_EQ(Read(target), content);
      EXPECT_EQ(ModeOf(target), c.mode);
      EXPECT_EQ(FilesIn(folder), std::set<std::string>{"export.xml"});
    }
  }
}

TEST_F(AtomicFileTest, RefusesBeforeWritingAnything) {
  fs::create_directory(folder / "sub");
  struct Case {
    fs::path target;
    int error;
  };
  for (Temporary kind : kBoth) {
    for (const Case& c : {Case{folder / "missing" / "export.xml", ENOENT},
                          Case{folder / "sub", EISDIR}, Case{folder / "sub" / "", EISDIR}}) {
      SCOPED_TRACE(std::string(KindName(kind)) + " " + c.target.string());
      AtomicFile file(c.target, kind);
      EXPECT_EQ(file.Error(), c.error);
      EXPECT_FALSE(file.Write("bytes"));
      EXPECT_FALSE(file.Commit());
      EXPECT_EQ(file.Error(), c.error);
      EXPECT_FALSE(GetSystemErrorText(file.Error()).empty());
      EXPECT_EQ(FilesIn(folder), std::set<std::string>{"sub"});
      EXPECT_TRUE(FilesIn(folder / "sub").empty());
    }
  }
}

// The kind and identity of a file, to tell that it is the same file, untouched.
struct Identity {
  mode_t mode = 0;
  ino_t inode = 0;
  dev_t device = 0;
  bool operator==(const Identity&) const = default;
};

Identity IdentityOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return {st.st_mode, st.st_ino, st.st_rdev};
}

// A socket bound at the path (left open for the test's life).
bool BindSocket(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.string().size() >= sizeof address.sun_path) return false;
  std::strcpy(address.sun_path, path.c_str());
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  return fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

// A FIFO, a device or a socket is not a file the safe replacement may take the place of: its
// readers and writers expect it. Refused before anything is written, and left as it was,
// also behind a symbolic link.
TEST_F(AtomicFileTest, ATargetThatIsNoRegularFileIsRefused) {
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  fs::create_symlink("fifo", folder / "to-fifo");
  // Each with the message that tells its user why.
  std::map<std::string, std::string> names = {{"fifo", "it is a FIFO, not a regular file"},
                                              {"to-fifo", "it is a FIFO, not a regular file"}};
  if (BindSocket(folder / "socket")) names["socket"] = "it is a socket, not a regular file";
  // Root may make a null device of its own; replacing that one would harm nothing.
  if (mknod((folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    names["null"] = "it is a character device, not a regular file";
  }
  const std::set<std::string> before = FilesIn(folder);
  for (Temporary kind : kBoth) {
    for (const auto& [name, text] : names) {
      SCOPED_TRACE(std::string(KindName(kind)) + " " + name);
      const Identity identity = IdentityOf(folder / name);
      AtomicFile file(folder / name, kind);
      EXPECT_EQ(file.Error(), EINVAL);
      EXPECT_EQ(GetSystemErrorText(file.Error()), "Invalid argument");
      EXPECT_EQ(file.ErrorText(), text);
      EXPECT_FALSE(file.Write("bytes"));
      EXPECT_FALSE(file.Commit());
      EXPECT_EQ(IdentityOf(folder / name), identity);
      EXPECT_EQ(FilesIn(folder), before);
    }
  }
}

// The system's own null device: refused at once. Nothing is written or committed here, so a
// faulty refusal could not replace it either.
TEST_F(AtomicFileTest, TheNullDeviceIsRefusedAndUntouched) {
  const Identity identity = IdentityOf("/dev/null");
  ASSERT_TRUE(S_ISCHR(identity.mode));
  for (Temporary kind : kBoth) {
    AtomicFile file("/dev/null", kind);
    EXPECT_EQ(file.Error(), EINVAL) << KindName(kind);
    EXPECT_EQ(file.ErrorText(), "it is a character device, not a regular file");
  }
  fs::create_symlink("/dev/null", target);
  AtomicFile linked(target);
  EXPECT_EQ(linked.Error(), EINVAL);
  EXPECT_EQ(IdentityOf("/dev/null"), identity);
}

// Once the file has taken the target's place it is written, even when the folder cannot be
// synced; that failure is told apart.
TEST_F(AtomicFileTest, AFolderThatCannotBeSyncedStillLeavesTheFileWritten) {
  const FailingFolderSync failing;
  for (Temporary kind : kBoth) {
    SCOPED_TRACE(KindName(kind));
    PutOld();
    AtomicFile file(target, kind);
    ASSERT_TRUE(file.Write("new bytes"));
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(file.Error(), 0);
    EXPECT_EQ(file.FolderSyncError(), EIO);
    EXPECT_EQ(Read(target), "new bytes");
    EXPECT_EQ(FilesIn(folder), std::set<std::string>{"export.xml"});
  }
}

TEST_F(AtomicFileTest, ReadOnlyTargetIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  Put(target, "old bytes", 0444);
  for (Temporary kind : kBoth) {
    AtomicFile file(target, kind);
    EXPECT_EQ(file.Error(), EACCES);
    EXPECT_FALSE(file.Write("new"));
    EXPECT_FALSE(file.Commit());
    ExpectOldTargetAlone();
  }
}

TEST_F(AtomicFileTest, ContentNotCommittedVanishes) {
  for (Temporary kind : kBoth) {
    SCOPED_TRACE(KindName(kind));
    PutOld();
    {
      AtomicFile file(target, kind);
      ASSERT_TRUE(file.Write(LargeContent()));
    }
    ExpectOldTargetAlone();
    fs::remove(target);
    {
      AtomicFile file(target, kind);
      ASSERT_TRUE(file.Write(LargeContent()));
    }
    EXPECT_TRUE(FilesIn(folder).empty());
  }
}

// Runs the body in a child process and answers its exit status (-signal when killed).
template <class Body>
int InChild(Body body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TEST_F(AtomicFileTest, WriteBeyondTheFileSizeLimitFails) {
  for (Temporary kind : kBoth) {
    SCOPED_TRACE(KindName(kind));
    PutOld();
    const int status = InChild([&] {
      signal(SIGXFSZ, SIG_IGN);
      rlimit limit{100000, 100000};
      setrlimit(RLIMIT_FSIZE, &limit);
      AtomicFile file(target, kind);
      const bool written = file.Write(LargeContent());
      if (file.Commit() || written) return 1;
      return file.Error() == EFBIG ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
    ExpectOldTargetAlone();
  }
}

// A killed process cannot remove a named file, so only the unnamed one is tried.
TEST_F(AtomicFileTest, KilledWhileWritingLeavesNothing) {
  PutOld();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    AtomicFile file(target);
    const std::string content = LargeContent();
    for (;;) {
      if (!file.Write(content)) _exit(1);
      if (write(ready[1], "w", 1) != 1) _exit(1);
    }
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  ExpectOldTargetAlone();
}

TEST_F(AtomicFileTest, SymbolicLinkKeepsPointingAtTheReplacedFile) {
  const fs::path real = FreshTestHome() / "real";
  fs::create_directory(real);
  for (Temporary kind : kBoth) {
    SCOPED_TRACE(KindName(kind));
    Put(real / "data.xml", "old", 0600);
    fs::remove(target);
    fs::create_symlink(fs::relative(real / "data.xml", folder), target);
    AtomicFile file(target, kind);
    ASSERT_TRUE(file.Write("new"));
    ASSERT_TRUE(file.Commit());
    EXPECT_TRUE(fs::is_symlink(target));
    EXPECT_EQ(fs::read_symlink(target), fs::relative(real / "data.xml", folder));
    EXPECT_EQ(Read(real / "data.xml"), "new");
    EXPECT_EQ(ModeOf(real / "data.xml"), 0600u);
    EXPECT_EQ(FilesIn(real), std::set<std::string>{"data.xml"});
    EXPECT_EQ(FilesIn(folder), std::set<std::string>{"export.xml"});
  }
}

// A name as long as the folder takes (255 bytes, cut from the middle of no character) is
// written with either temporary file, new and over an older file: the temporary file's name
// is cut to fit where the target's fits.
TEST_F(AtomicFileTest, ANameAsLongAsTheFolderTakesIsWritten) {
  std::string name;
  while (name.size() + 3 + 4 <= 255) name += "あ";
  name += std::string(255 - 4 - name.size(), 'x') + ".xml";
  ASSERT_EQ(name.size(), 255u);
  const fs::path longest = folder / name;
  for (Temporary kind : kBoth) {
    SCOPED_TRACE(KindName(kind));
    fs::remove(longest);
    for (const char* bytes : {"first", "second"}) {
      AtomicFile file(longest, kind);
      ASSERT_TRUE(file.Write(bytes)) << file.ErrorText();
      ASSERT_TRUE(file.Commit()) << file.ErrorText();
      EXPECT_EQ(Read(longest), bytes);
      EXPECT_EQ(FilesIn(folder), std::set<std::string>{name});
    }
  }
}

}  // namespace
