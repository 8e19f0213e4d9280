/*
 * Exercises the registry objects end to end against files in a fresh test home. TraxRegKey reads
 * and writes typed values in an area chosen by data kind and program, and VellRegKey deletes key
 * subtrees by root name. Open and OpenKeys make objects through their instance ids and hold them
 * in unique_ptrs that call Release. Results are checked by parsing the machine or user file
 * directly with RegistryFile. The tests cover which file a flag and key pick, user values
 * shadowing machine ones, type checks, permissions, outside edits, malformed files, injected
 * faults, deletion rules and two processes writing at once.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "platform/registry/RegistryStore.h"
#include "platform/registry/TraxRegKey.h"
#include "support/TestHome.h"

namespace {

const std::string kArea = "SOFTWARE\\Velquor\\Ostra\\MORVA\\Vi13\\";

// Skips a null pointer, so a holder whose creation failed can still be destroyed.
struct Releaser {
  template <typename T>
  void operator()(T* object) const {
    if (object != nullptr) object->Release();
  }
};
using Registry = std::unique_ptr<TraxRegKey, Releaser>;
using Keys = std::unique_ptr<VellRegKey, Releaser>;

// EXPECT rather than ASSERT because gtest's ASSERT cannot be used in a function that returns a
// value; a failure is recorded and the test goes on. Flag 0 writes to the machine file and flag 1
// to the user file, apart from the shared keys tested below.
Registry Open(int flag, const std::string& dataKind = "MORVA",
              const std::string& program = "Vi13") {
  TraxRegKey* object = nullptr;
  EXPECT_EQ(TraxRegKeyCreateInstance(1, &object), 1);
  Registry registry(object);
  EXPECT_EQ(registry->Initialize(0, dataKind, program, flag), 1);
  return registry;
}

// Instance id 2 makes the key object; SetOption(0) is expected to return 1 before it is used.
Keys OpenKeys() {
  VellRegKey* object = nullptr;
  EXPECT_EQ(VellRegKeyCreateInstance(2, &object), 1);
  EXPECT_EQ(object->SetOption(0), 1);
  return Keys(object);
}

std::filesystem::path FileOf(RegistryRoot root) { return RegistryFilePath(RegistryFolder(), root); }

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

RegistryFile ReadFile(RegistryRoot root) { return RegistryFile::Parse(ReadText(FileOf(root))); }

class RegistryKeyTest : public ::testing::Test {
 protected:
  // The returned home is kept so tests can delete it or put files into it.
  void SetUp() override { home_ = FreshTestHome(); }
  std::filesystem::path home_;
};

// Each factory accepts only its own id: a wrong id returns 0 and sets the output, here preloaded
// with a nonzero pointer, to null, and a null output pointer also returns 0.
TEST_F(RegistryKeyTest, ObjectsComeOnlyFromTheirInstanceIds) {
  TraxRegKey* registry = reinterpret_cast<TraxRegKey*>(1);
  EXPECT_EQ(TraxRegKeyCreateInstance(2, &registry), 0);
  EXPECT_EQ(registry, nullptr);
  VellRegKey* keys = reinterpret_cast<VellRegKey*>(1);
  EXPECT_EQ(VellRegKeyCreateInstance(1, &keys), 0);
  EXPECT_EQ(keys, nullptr);
  EXPECT_EQ(TraxRegKeyCreateInstance(1, nullptr), 0);
}

// Before Initialize every call returns 0, and flag 2 makes Initialize fail, so the later write
// fails too and no file appears.
TEST_F(RegistryKeyTest, EveryOperationFailsBeforeInitializeOrWithABadFlag) {
  TraxRegKey* object = nullptr;
  ASSERT_EQ(TraxRegKeyCreateInstance(1, &object), 1);
  Registry registry(object);
  std::string text;
  int number = 0;
  EXPECT_EQ(registry->SetValue("K", 1, "N"), 0);
  EXPECT_EQ(registry->GetValue("K", &number, "N"), 0);
  EXPECT_EQ(registry->GetPassword(&text), 0);
  EXPECT_EQ(registry->Initialize(0, "MORVA", "Vi13", 2), 0);
  EXPECT_EQ(registry->SetValue("K", "v", "N"), 0);
  EXPECT_FALSE(std::filesystem::exists(FileOf(RegistryRoot::kMachine)));
}

// Failed reads leave the outputs as they were and create neither folder nor file.
TEST_F(RegistryKeyTest, ReadingAMissingValueFailsAndCreatesNoFile) {
  Registry registry = Open(1);
  int number = 5;
  std::string text = "unchanged";
  EXPECT_EQ(registry->IsExistValue("WinInf", "FullMoveMode"), 0);
  EXPECT_EQ(registry->GetValue("WinInf", &number, "FullMoveMode"), 0);
  EXPECT_EQ(registry->GetValue("WinInf", &text, "FullMoveMode"), 0);
  EXPECT_EQ(number, 5);
  EXPECT_EQ(text, "unchanged");
  EXPECT_TRUE(std::filesystem::is_empty(RegistryFolder()));
}

// Flag 0 always picks the machine file. Flag 1 picks the user file unless the key lies under
// Environment\SisanSyurui, matched without regard to case, after a leading backslash and only as a
// whole component, so "SisanSyuruiX" stays in the user file.
TEST_F(RegistryKeyTest, FlagAndKeyChooseTheFile) {
  struct Case {
    int flag;
    std::string key;
    RegistryRoot expected;
  };
  const std::vector<Case> cases = {
      {0, "WinInf", RegistryRoot::kMachine},
      {1, "WinInf", RegistryRoot::kUser},
      {1, "", RegistryRoot::kUser},
      {1, "Environment", RegistryRoot::kUser},
      {1, "Environment\\SisanSyuruiX", RegistryRoot::kUser},
      {1, "Environment\\SisanSyurui", RegistryRoot::kMachine},
      {1, "Environment\\SisanSyurui\\Houjin\\#0001", RegistryRoot::kMachine},
      {1, "\\environment\\SISANSYURUI\\Kojin", RegistryRoot::kMachine},
      {0, "Environment\\SisanSyurui\\Kojin", RegistryRoot::kMachine},
  };
  for (const Case& c : cases) {
    FreshTestHome();
    Registry registry = Open(c.flag);
    ASSERT_EQ(registry->SetValue(c.key, 42, "Value"), 1) << c.key;
    RegistryRoot other =
        c.expected == RegistryRoot::kMachine ? RegistryRoot::kUser : RegistryRoot::kMachine;
    RegistryFile file = ReadFile(c.expected);
    const RegistryValue* written = file.FindValue(kArea + c.key, "Value");
    ASSERT_NE(written, nullptr) << "flag " << c.flag << " key " << c.key;
    EXPECT_EQ(written->number, 42);
    EXPECT_FALSE(std::filesystem::exists(FileOf(other))) << c.key;
    int number = 0;
    // An object opened with the other flag still finds the value, since a read looks in both
    // files.
    EXPECT_EQ(Open(1 - c.flag)->GetValue(c.key, &number, "Value"), 1) << c.key;
    EXPECT_EQ(number, 42);
  }
}

// Each pass rewrites the user file with Mode "user". For WinInf that value wins whichever object
// reads it, while under the shared key the machine value is read even through a flag-1 object.
TEST_F(RegistryKeyTest, UserValueShadowsMachineValueExceptInTheSharedTables) {
  std::filesystem::create_directories(RegistryFolder());
  for (std::string key : {"WinInf", "Environment\\SisanSyurui\\Houjin"}) {
    std::ofstream(FileOf(RegistryRoot::kUser))
        << "[" << kArea << key << "]\n\"Mode\"=text:\"user\"\n";
    Registry machine = Open(0);
    ASSERT_EQ(machine->SetValue(key, "machine", "Mode"), 1);
    std::string text;
    ASSERT_EQ(Open(1)->GetValue(key, &text, "Mode"), 1);
    EXPECT_EQ(text, key == "WinInf" ? "user" : "machine");
    ASSERT_EQ(machine->GetValue(key, &text, "Mode"), 1);
    EXPECT_EQ(text, key == "WinInf" ? "user" : "machine");  // a read looks in both files
  }
}

// An object for "ZEST"/"Zest" does not see MORVA's values. A typed read fails when the stored type
// differs, and a later write may replace a number with a text.
TEST_F(RegistryKeyTest, ValuesKeepTheirTypeAndAreasStayApart) {
  Registry morva = Open(1);
  Registry zest = Open(1, "ZEST", "Zest");
  ASSERT_EQ(morva->SetValue("", "Quenby", "ProgramTitle"), 1);
  ASSERT_EQ(morva->SetValue("WinInf", 3, "Count"), 1);
  std::string text;
  int number = 0;
  EXPECT_EQ(zest->IsExistValue("", "ProgramTitle"), 0);
  EXPECT_EQ(morva->GetValue("", &number, "ProgramTitle"), 0);  // a text is not a number
  EXPECT_EQ(morva->GetValue("WinInf", &text, "Count"), 0);
  EXPECT_EQ(morva->GetValue("WinInf", &number, "Count"), 1);
  EXPECT_EQ(number, 3);
  ASSERT_EQ(morva->SetValue("WinInf", "three", "Count"), 1);  // a write may change the type
  EXPECT_EQ(morva->GetValue("WinInf", &text, "Count"), 1);
  EXPECT_EQ(text, "three");
}

// GetPassword succeeds with an empty string, replacing the old content, and touches no file.
TEST_F(RegistryKeyTest, PasswordIsEmptyAndNeverStored) {
  Registry registry = Open(0);
  std::string password = "stale";
  EXPECT_EQ(registry->GetPassword(&password), 1);
  EXPECT_EQ(password, "");
  EXPECT_FALSE(std::filesystem::exists(FileOf(RegistryRoot::kMachine)));
}

// The home is deleted so the folder is created from scratch: it must be 0700 and both files 0600.
// After three writes exactly two .reg files remain, so no temporary file is left behind.
TEST_F(RegistryKeyTest, FilesAreOwnerOnlyAndNoTemporaryFileStays) {
  std::filesystem::remove_all(home_);
  Registry registry = Open(0);
  Registry user = Open(1);
  ASSERT_EQ(registry->SetValue("WinInf", 1, "A"), 1);
  ASSERT_EQ(user->SetValue("WinInf", 1, "A"), 1);
  ASSERT_EQ(registry->SetValue("WinInf", 2, "A"), 1);
  struct stat st {};
  ASSERT_EQ(stat(RegistryFolder().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  for (RegistryRoot root : {RegistryRoot::kMachine, RegistryRoot::kUser}) {
    ASSERT_EQ(stat(FileOf(root).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(RegistryFolder())) {
    EXPECT_TRUE(entry.path().extension() == ".reg") << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 2);
}

// The second read sees the outside value 2, so reads go back to the file. The next write merges
// into the current file content, keeping "Theirs" at 3.
TEST_F(RegistryKeyTest, ChangesMadeOutsideAreSeenAndKeptByTheNextWrite) {
  Registry registry = Open(0);
  ASSERT_EQ(registry->SetValue("WinInf", 1, "Mine"), 1);
  int number = 0;
  ASSERT_EQ(registry->GetValue("WinInf", &number, "Mine"), 1);
  // Another process rewrites the file in place.
  std::ofstream(FileOf(RegistryRoot::kMachine))
      << "[" << kArea << "WinInf]\n\"Mine\"=dword:2\n\"Theirs\"=dword:3\n";
  ASSERT_EQ(registry->GetValue("WinInf", &number, "Mine"), 1);
  EXPECT_EQ(number, 2);
  ASSERT_EQ(registry->SetValue("WinInf", 4, "Mine"), 1);
  RegistryFile file = ReadFile(RegistryRoot::kMachine);
  EXPECT_EQ(file.FindValue(kArea + "WinInf", "Theirs")->number, 3);
  EXPECT_EQ(file.FindValue(kArea + "WinInf", "Mine")->number, 4);
}

// The unreadable dword is dropped from reads, while writing a new value and reopening still keeps
// "Good" at 1.
TEST_F(RegistryKeyTest, MalformedFileKeepsItsGoodValues) {
  std::filesystem::create_directories(RegistryFolder());
  std::ofstream(FileOf(RegistryRoot::kMachine))
      << "[" << kArea << "WinInf]\n\"Good\"=dword:1\n\"Bad\"=dword:x\n[broken\n\"Lost\"=dword:2\n";
  Registry registry = Open(0);
  int number = 0;
  EXPECT_EQ(registry->GetValue("WinInf", &number, "Good"), 1);
  EXPECT_EQ(registry->IsExistValue("WinInf", "Bad"), 0);
  ASSERT_EQ(registry->SetValue("WinInf", 5, "New"), 1);
  Registry again = Open(0);
  EXPECT_EQ(again->GetValue("WinInf", &number, "Good"), 1);
  EXPECT_EQ(number, 1);
}

TEST_F(RegistryKeyTest, UnusableFolderOrFileFails) {
  {
    // The registry folder is a plain file: the home cannot hold the registry.
    std::ofstream(home_ / "registry") << "x";
    TraxRegKey* object = nullptr;
    ASSERT_EQ(TraxRegKeyCreateInstance(1, &object), 1);
    Registry registry(object);
    EXPECT_EQ(registry->Initialize(0, "MORVA", "Vi13", 0), 0);
  }
  FreshTestHome();
  Registry registry = Open(0);
  // A folder where the file should be can be neither read nor replaced.
  std::filesystem::create_directories(FileOf(RegistryRoot::kMachine) / "inside");
  int number = 0;
  EXPECT_EQ(registry->SetValue("WinInf", 1, "A"), 0);
  EXPECT_EQ(registry->GetValue("WinInf", &number, "A"), 0);
  EXPECT_EQ(OpenKeys()->DeleteKey("HKEY_LOCAL_MACHINE", kArea + "WinInf", 1), 0);
}

// While the fault object is in scope every operation returns 0, including Initialize of a new
// object, yet CreateInstance still succeeds. Once it ends, A still reads 1, so the failed write of
// 2 changed nothing.
TEST_F(RegistryKeyTest, FaultMakesEveryOperationFailButObjectsCanStillBeMade) {
  Registry registry = Open(0);
  ASSERT_EQ(registry->SetValue("WinInf", 1, "A"), 1);
  Keys keys = OpenKeys();
  {
    ScopedRegistryFaultForTesting fault;
    std::string text;
    int number = 0;
    EXPECT_EQ(registry->SetValue("WinInf", 2, "A"), 0);
    EXPECT_EQ(registry->SetValue("WinInf", "t", "B"), 0);
    EXPECT_EQ(registry->GetValue("WinInf", &number, "A"), 0);
    EXPECT_EQ(registry->IsExistValue("WinInf", "A"), 0);
    EXPECT_EQ(registry->GetPassword(&text), 0);
    EXPECT_EQ(keys->SetOption(0), 0);
    EXPECT_EQ(keys->DeleteKey("HKEY_LOCAL_MACHINE", kArea + "WinInf", 1), 0);
    TraxRegKey* object = nullptr;
    ASSERT_EQ(TraxRegKeyCreateInstance(1, &object), 1);
    EXPECT_EQ(object->Initialize(0, "MORVA", "Vi13", 0), 0);
    object->Release();
  }
  int number = 0;
  EXPECT_EQ(registry->GetValue("WinInf", &number, "A"), 1);
  EXPECT_EQ(number, 1);
}

// The root name chooses the file and is matched without regard to case. A last argument of 1
// deletes subkeys too, while 0 refuses a key that has them. An unknown root and "\\" are refused.
// The sibling "#00010", which shares the row's name as a prefix, and the parent survive.
TEST_F(RegistryKeyTest, DeleteKeyRemovesTheSubtreeFromItsRootsFileOnly) {
  Registry machine = Open(0);
  Registry user = Open(1);
  ASSERT_EQ(machine->SetValue("Environment\\SisanSyurui\\Houjin", 2, "Number"), 1);
  ASSERT_EQ(machine->SetValue("Environment\\SisanSyurui\\Houjin\\#0001", "00", "Code"), 1);
  ASSERT_EQ(machine->SetValue("Environment\\SisanSyurui\\Houjin\\#0001\\Sub", 1, "X"), 1);
  ASSERT_EQ(machine->SetValue("Environment\\SisanSyurui\\Houjin\\#00010", "01", "Code"), 1);
  ASSERT_EQ(user->SetValue("WinInf\\#0001", 1, "Mode"), 1);
  Keys keys = OpenKeys();
  const std::string row = kArea + "Environment\\SisanSyurui\\Houjin\\#0001";

  EXPECT_EQ(keys->DeleteKey("HKEY_CURRENT_USER", row, 1), 0);   // not in the user's file
  EXPECT_EQ(keys->DeleteKey("HKEY_LOCAL_MACHINE", row, 0), 0);  // has a subkey
  EXPECT_EQ(keys->DeleteKey("HKEY_CLASSES_ROOT", row, 1), 0);
  EXPECT_EQ(keys->DeleteKey("HKEY_LOCAL_MACHINE", "\\", 1), 0);
  EXPECT_EQ(machine->IsExistValue("Environment\\SisanSyurui\\Houjin\\#0001", "Code"), 1);

  EXPECT_EQ(keys->DeleteKey("HKEY_LOCAL_MACHINE", row, 1), 1);
  EXPECT_EQ(keys->DeleteKey("HKEY_LOCAL_MACHINE", row, 1), 0);
  RegistryFile file = ReadFile(RegistryRoot::kMachine);
  EXPECT_FALSE(file.KeyExists(row));
  EXPECT_FALSE(file.KeyExists(row + "\\Sub"));
  EXPECT_NE(file.FindValue(row + "0", "Code"), nullptr);
  EXPECT_NE(file.FindValue(kArea + "Environment\\SisanSyurui\\Houjin", "Number"), nullptr);

  // Flag 0 succeeds because WinInf\#0001 has no subkey, and its parent WinInf, which never held a
  // value of its own, still exists afterwards.
  EXPECT_EQ(keys->DeleteKey("hkey_current_user", kArea + "WinInf\\#0001", 0), 1);
  EXPECT_TRUE(ReadFile(RegistryRoot::kUser).KeyExists(kArea + "WinInf"));
}

// After 100 failed deletes the inode and modification time are unchanged, so the file was neither
// rewritten nor replaced.
TEST_F(RegistryKeyTest, DeletingAMissingKeyLeavesTheFileAlone) {
  Registry registry = Open(0);
  ASSERT_EQ(registry->SetValue("WinInf", 1, "A"), 1);
  struct stat before {};
  ASSERT_EQ(stat(FileOf(RegistryRoot::kMachine).c_str(), &before), 0);
  Keys keys = OpenKeys();
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(keys->DeleteKey("HKEY_LOCAL_MACHINE", kArea + "Missing\\" + std::to_string(i), 1), 0);
  }
  struct stat after {};
  ASSERT_EQ(stat(FileOf(RegistryRoot::kMachine).c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

// Parent and child each write 40 distinct names ("child0"… and "parent0"…) to the same key, and 80
// values afterwards show neither write lost the other's. The child reports a failed write through
// exit code 1 and leaves with _exit, so it runs no gtest teardown.
TEST_F(RegistryKeyTest, TwoProcessesWritingAtOnceLoseNothing) {
  Open(0);  // creates the folder
  pid_t child = fork();
  ASSERT_GE(child, 0);
  const char* who = child == 0 ? "child" : "parent";
  {
    Registry registry = Open(0);
    for (int i = 0; i < 40; ++i) {
      if (registry->SetValue("WinInf", i, who + std::to_string(i)) != 1 && child == 0) _exit(1);
    }
  }
  if (child == 0) _exit(0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  RegistryFile file = ReadFile(RegistryRoot::kMachine);
  EXPECT_EQ(file.keys().at(kArea + "WinInf").size(), 80u);
}

}  // namespace
