/*
 * Checks that a program write to the machine file keeps what a person typed there by hand. Lines
 * the parser cannot understand must come out byte for byte, and the parse of the rewritten file
 * must equal the old parse plus the new value. Each unreadable line is reported once on stderr
 * with the file path and its line number, and temporary files left in the registry folder are
 * removed. Every test starts from a fresh test home with one registry object made from instance id
 * 1 and initialized with flag 0, so its writes go to the machine file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "platform/registry/RegistryStore.h"
#include "platform/registry/TraxRegKey.h"
#include "support/TestHome.h"

namespace {

// Section prefix for the "MORVA"/"Vi13" area: the key "Data" is the section kArea + "Data" in the
// file, as the expected parse below builds it.
const std::string kArea = "SOFTWARE\\Velquor\\Ostra\\MORVA\\Vi13\\";

// unique_ptr deleter that gives the object back through Release() instead of delete.
struct Releaser {
  void operator()(TraxRegKey* object) const { object->Release(); }
};

std::filesystem::path MachineFile() {
  return RegistryFilePath(RegistryFolder(), RegistryRoot::kMachine);
}

// Binary mode, so carriage returns and stray bytes reach the comparisons unchanged.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Searching again from at + 1 counts overlapping matches: "aaa" holds "aa" twice.
size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A person has edited machine.reg by hand; the program then writes a value of its own.
class RegistryHandEditTest : public ::testing::Test {
 protected:
  // The home is made fresh before the object exists, so Initialize sees an empty registry folder;
  // an ASSERT failure here skips the test body.
  void SetUp() override {
    FreshTestHome();
    TraxRegKey* object = nullptr;
    ASSERT_EQ(TraxRegKeyCreateInstance(1, &object), 1);
    registry_.reset(object);
    ASSERT_EQ(registry_->Initialize(0, "MORVA", "Vi13", 0), 1);
  }

  std::unique_ptr<TraxRegKey, Releaser> registry_;
};

TEST_F(RegistryHandEditTest, LinesNotUnderstoodSurviveAWriteOfAnotherValueInPlace) {
  const std::string data = "[" + kArea + "Data]\n\"OwnerName\"=text:\"Owner\"\n";
  const std::string brokenSection = "[" + kArea + "WinInf\n\"Mode\"=dword:7\n";
  const std::string garbage = "This is no registry file.\n\tNor this ]]] [[[\n";
  constexpr char kBinary[] = "\x00\xff\xfe\x01\n[\x01\x80\r\n\x7f no line end";
  // Giving the length keeps every byte of the array, including any zero byte that would end a C
  // string, and drops only the terminator.
  const std::string binary(kBinary, sizeof(kBinary) - 1);
  struct Case {
    std::string what;
    std::string text;               // the file as the person left it
    std::vector<std::string> kept;  // runs of it that must come out as they are
  };
  // A kept run spans neighbouring lines where order matters: in "line without '='" the OwnerName
  // line must still be followed directly by the bad line, so the new Zeta value has to go after
  // both.
  const std::vector<Case> cases = {
      // The new value sorts into Data, which the broken section line follows.
      {"broken section line", data + brokenSection + "[" + kArea + "X]\n", {brokenSection}},
      {"line without '='",
       data + "\"no equals sign\"\n\"Zone\"=dword:1\n",
       {"\"OwnerName\"=text:\"Owner\"\n\"no equals sign\"\n"}},
      {"bad typed values",
       data + "\"Count\"=dword:12abc\r\n  \"Blob\"=binary:00\n",
       {"\"OwnerName\"=text:\"Owner\"\n\"Count\"=dword:12abc\r\n  \"Blob\"=binary:00\n"}},
      {"garbage", garbage, {garbage}},
      {"binary bytes", binary, {binary}},
      {"values before any section", "\"Orphan\"=dword:1\n" + data, {"\"Orphan\"=dword:1\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteText(MachineFile(), c.text);
    ASSERT_EQ(registry_->SetValue("Data", "new", "Zeta"), 1);
    std::string written = ReadText(MachineFile());
    for (const std::string& run : c.kept) {
      EXPECT_NE(written.find(run), std::string::npos) << "missing:\n"
                                                      << run << "\nin:\n"
                                                      << written;
    }
    std::string text;
    EXPECT_EQ(registry_->GetValue("Data", &text, "Zeta"), 1);
    EXPECT_EQ(text, "new");
    // Every read answers as it did before the write, save for the new value.
    RegistryFile expected = RegistryFile::Parse(c.text);
    expected.SetValue(kArea + "Data", "Zeta", RegistryValue::Text("new"));
    EXPECT_TRUE(RegistryFile::Parse(written) == expected);
  }
}

TEST_F(RegistryHandEditTest, ALineNotUnderstoodIsNamedOnceOnTheErrorStream) {
  WriteText(MachineFile(),
            "[" + kArea + "WinInf\n\"Mode\"=dword:7\n[" + kArea + "Data]\n\"Bad\"=dword:x\n");
  testing::internal::CaptureStderr();
  ASSERT_EQ(registry_->SetValue("Data", 1, "A"), 1);
  ASSERT_EQ(registry_->SetValue("Data", 2, "B"), 1);
  int number = 0;
  EXPECT_EQ(registry_->GetValue("Data", &number, "B"), 1);
  std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(CountOf(told, "\n"), 2u) << told;
  EXPECT_EQ(CountOf(told, MachineFile().string()), 2u) << told;
  EXPECT_EQ(CountOf(told, "line 1:"), 1u) << told;
  EXPECT_EQ(CountOf(told, kArea + "WinInf\n"), 1u) << told;
  EXPECT_EQ(CountOf(told, "line 4:"), 1u) << told;
  EXPECT_EQ(CountOf(told, "\"Bad\"=dword:x\n"), 1u) << told;
  EXPECT_EQ(CountOf(told, "Mode"), 0u) << told;  // unread only because of the line above it
}

// A stale name is a dot, a root file name, a dot and six letters or digits. The others miss by one
// length, a hyphen, the leading dot or the base name, and a directory that matches the pattern is
// also kept.
TEST_F(RegistryHandEditTest, AWriteRemovesTheTemporaryFilesAKilledWriterLeft) {
  const std::filesystem::path folder = RegistryFolder();
  const std::vector<std::string> stale = {".machine.reg.a1B2c3", ".user.reg.ZZZZZZ"};
  const std::vector<std::string> others = {".machine.reg.a1B2c",  ".machine.reg.a1B2c3d",
                                           ".machine.reg.a1-2c3", "machine.reg.a1B2c3",
                                           ".other.reg.a1B2c3",   "notes.txt"};
  for (const auto& names : {stale, others}) {
    for (const std::string& name : names) WriteText(folder / name, "half a file");
  }
  std::filesystem::create_directory(folder / ".machine.reg.Folder");
  // One write to the machine file also clears the user file's leftover.
  ASSERT_EQ(registry_->SetValue("Data", 1, "A"), 1);
  for (const std::string& name : stale) EXPECT_FALSE(std::filesystem::exists(folder / name));
  for (const std::string& name : others) EXPECT_TRUE(std::filesystem::exists(folder / name));
  EXPECT_TRUE(std::filesystem::exists(folder / ".machine.reg.Folder"));
}

}  // namespace
