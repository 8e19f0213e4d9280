// The run's input list and the writer's check against it: an input is met by every name that
// leads to it, a new name in an input folder too, and the file checked is the file replaced
// even when the target's folder is swapped for a link between the check and the write.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/files/AtomicFile.h"
#include "platform/files/RunInputs.h"
#include "platform/registry/RegistryStore.h"
#include "platform/registry/TraxRegKey.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void Put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class RunInputsTest : public testing::Test {
 protected:
  void SetUp() override {
    ClearRunInputs();
    root_ = FreshTestHome();
    data_ = root_ / "server" / "data";
    fs::create_directories(data_);
    input_ = data_ / "SET.sqlite";
    Put(input_, "the data set");
    fs::create_directories(root_ / "w" / "d");
    AddRunInputFolder(data_);
  }
  void TearDown() override {
    AtomicFile::SetStageHook(nullptr);
    ClearRunInputs();
  }

  // Writes the target; true when the file took its place.
  static bool Write(const fs::path& target, fs::path* input = nullptr) {
    AtomicFile file(target);
    const bool written = file.Write("<?xml") && file.Commit();
    if (input != nullptr) *input = file.Input();
    return written;
  }

  fs::path root_, data_, input_;
};

TEST_F(RunInputsTest, AnInputIsMetByEveryNameThatLeadsToIt) {
  const fs::path other = root_ / "registry" / "user.reg";
  fs::create_directories(other.parent_path());
  Put(other, "registry");
  AddRunInputFile(other);
  fs::create_directories(root_ / "links");
  fs::create_symlink(input_, root_ / "links" / "link.xml");
  fs::create_hard_link(input_, root_ / "links" / "hard.xml");
  fs::create_hard_link(other, root_ / "links" / "hard.reg");
  fs::create_directory_symlink(data_, root_ / "links" / "folder");
  const struct {
    fs::path target;
    fs::path input;
  } cases[] = {
      {input_, input_},
      {root_ / "links" / "link.xml", input_},
      {root_ / "links" / "hard.xml", input_},
      {data_ / ".." / "data" / "SET.sqlite", input_},
      {root_ / "links" / "folder" / "SET.sqlite", input_},
      // A new name in an input folder, by its own name and through a linked folder.
      {data_ / "new.xml", data_ / "new.xml"},
      {root_ / "links" / "folder" / "new.xml", data_ / "new.xml"},
      {other, other},
      {root_ / "links" / "hard.reg", other},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OutputOverInput(c.target), c.input) << c.target;
    fs::path refused;
    EXPECT_FALSE(Write(c.target, &refused)) << c.target;
    EXPECT_EQ(refused, c.input) << c.target;
  }
  EXPECT_EQ(Read(input_), "the data set");
  EXPECT_EQ(Read(other), "registry");
  EXPECT_FALSE(fs::exists(data_ / "new.xml"));

  // A name beside them is written; an input that is not there yet is met by its name.
  EXPECT_EQ(OutputOverInput(root_ / "w" / "d" / "out.xml"), std::nullopt);
  EXPECT_TRUE(Write(root_ / "w" / "d" / "out.xml"));
  AddRunInputFile(root_ / "registry" / "machine.reg");
  EXPECT_EQ(OutputOverInput(root_ / "registry" / "machine.reg"),
            root_ / "registry" / "machine.reg");
  // The other output of the run, by another name.
  EXPECT_EQ(
      OutputOverInput(root_ / "w" / "d" / "out.xml", {root_ / "w" / "d" / ".." / "d" / "out.xml"}),
      root_ / "w" / "d" / ".." / "d" / "out.xml");
}

// An input folder is not read when it is named, but when a writer asks: a file that comes into
// it later is met too, by a hard link elsewhere as by its own name.
TEST_F(RunInputsTest, AFileThatComesIntoAnInputFolderLaterIsMet) {
  Put(data_ / "LATER.sqlite", "a later data set");
  fs::create_hard_link(data_ / "LATER.sqlite", root_ / "w" / "d" / "hard.xml");
  EXPECT_EQ(OutputOverInput(root_ / "w" / "d" / "hard.xml"), data_ / "LATER.sqlite");
  EXPECT_EQ(OutputOverInput(data_ / "LATER.sqlite"), data_ / "LATER.sqlite");
  EXPECT_FALSE(Write(root_ / "w" / "d" / "hard.xml"));
  EXPECT_EQ(Read(data_ / "LATER.sqlite"), "a later data set");
}

// A writer that owns its input rewrites it.
TEST_F(RunInputsTest, TheWriterOfItsOwnInputRewritesIt) {
  AtomicFile file(input_, AtomicFile::Temporary::kUnnamed, AtomicFile::InputRule::kOwnInput);
  ASSERT_TRUE(file.Write("new") && file.Commit()) << file.ErrorText();
  EXPECT_EQ(Read(input_), "new");
}

fs::path g_swapped, g_linkTo;

// Puts a link to g_linkTo where the folder g_swapped was (which moves aside).
void Swap(AtomicFile::Stage, const fs::path&) {
  fs::rename(g_swapped, g_swapped.string() + ".old");
  fs::create_directory_symlink(g_linkTo, g_swapped);
}

void SwapWhenOpening(AtomicFile::Stage stage, const fs::path& target) {
  if (stage == AtomicFile::Stage::kOpening) Swap(stage, target);
}

void SwapWhenReplacing(AtomicFile::Stage stage, const fs::path& target) {
  if (stage == AtomicFile::Stage::kReplacing) Swap(stage, target);
}

// The target's folder swapped for a link to the data folder after a caller's check: the
// writer checks the folder it opens, and refuses.
TEST_F(RunInputsTest, AFolderSwappedBeforeTheWriterOpensItIsChecked) {
  const fs::path target = root_ / "w" / "d" / "SET.sqlite";
  ASSERT_EQ(OutputOverInput(target), std::nullopt);
  g_swapped = root_ / "w" / "d";
  g_linkTo = data_;
  AtomicFile::SetStageHook(SwapWhenOpening);
  fs::path refused;
  EXPECT_FALSE(Write(target, &refused));
  EXPECT_EQ(refused, input_);
  EXPECT_EQ(Read(input_), "the data set");
}

// Swapped after the writer opened it: the file goes into the folder that was checked, held
// open since, and the data folder is untouched.
TEST_F(RunInputsTest, AFolderSwappedAfterTheWriterOpenedItChangesNothing) {
  const fs::path target = root_ / "w" / "d" / "SET.sqlite";
  g_swapped = root_ / "w" / "d";
  g_linkTo = data_;
  AtomicFile::SetStageHook(SwapWhenReplacing);
  EXPECT_TRUE(Write(target));
  EXPECT_EQ(Read(input_), "the data set");
  EXPECT_EQ(Read(root_ / "w" / "d.old" / "SET.sqlite"), "<?xml");
}

// An input put in the target's place while the file is written is refused at the rename.
TEST_F(RunInputsTest, AnInputPutInTheTargetsPlaceIsRefusedAtTheRename) {
  static fs::path target, input;
  target = root_ / "w" / "d" / "out.xml";
  input = input_;
  AtomicFile::SetStageHook([](AtomicFile::Stage stage, const fs::path&) {
    if (stage == AtomicFile::Stage::kReplacing) fs::create_hard_link(input, target);
  });
  fs::path refused;
  EXPECT_FALSE(Write(target, &refused));
  EXPECT_EQ(refused, input_);
  EXPECT_EQ(Read(input_), "the data set");
}

// The registry writes its file as every other file is written: a link stays a link and the
// file it leads to gets the new text.
TEST(RegistryWrite, ALinkedRegistryFileStaysALink) {
  const fs::path home = FreshTestHome();
  const fs::path dotfiles = home / "dotfiles" / "user.reg";
  fs::create_directories(dotfiles.parent_path());
  fs::create_directories(RegistryFolder());
  Put(dotfiles, "");
  fs::permissions(dotfiles, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
  const fs::path user = RegistryFilePath(RegistryFolder(), RegistryRoot::kUser);
  fs::create_symlink("../dotfiles/user.reg", user);
  TraxRegKey* object = nullptr;
  ASSERT_EQ(TraxRegKeyCreateInstance(1, &object), 1);
  ASSERT_EQ(object->Initialize(0, "MORVA", "Vi13", 1), 1);
  EXPECT_EQ(object->SetValue("K", "linked", "N"), 1);
  object->Release();
  EXPECT_TRUE(fs::is_symlink(user));
  EXPECT_EQ(fs::read_symlink(user), "../dotfiles/user.reg");
  EXPECT_NE(Read(dotfiles).find("linked"), std::string::npos) << Read(dotfiles);
  struct stat st {};
  ASSERT_EQ(stat(dotfiles.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

}  // namespace
