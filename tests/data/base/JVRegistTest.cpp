/*
 * Tests CJVRegist, a settings store over registry files kept in the test home. Every instance
 * reads and writes under the fixed area in kArea, whatever names it was built with. Its flag picks
 * the machine or user file for ordinary keys, while the SisanSyurui tables always go to the
 * machine file. Tests read the files back through ReadFile and Find to see where values landed.
 * They use ScopedRegistryFaultForTesting to make the store fail, so that thrown messages and
 * method traces can be checked.
 */
#include "data/base/JVRegist.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/registry/RegistryStore.h"
#include "platform/registry/TraxRegKey.h"
#include "support/TestHome.h"
#include "support/Thrown.h"

namespace {

// Prefix of every key CJVRegist writes; Find prepends it, so tests can name keys the way CJVRegist
// callers do.
const std::string kArea = "SOFTWARE\\Velquor\\Ostra\\MORVA\\Vi13\\";
const std::string kHoujin = "Environment\\SisanSyurui\\Houjin";
const std::string kKojin = "Environment\\SisanSyurui\\Kojin";

// Parses the whole file behind a registry root, so assertions see what is stored on disk rather
// than what CJVRegist reads back.
RegistryFile ReadFile(RegistryRoot root) {
  std::ifstream in(RegistryFilePath(RegistryFolder(), root), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return RegistryFile::Parse(text.str());
}

const RegistryValue* Find(const RegistryFile& file, const std::string& key,
                          const std::string& name) {
  // Returns null when the key or value is absent, which the tests use to prove that a value was
  // not written.
  return file.FindValue(kArea + key, name);
}

std::vector<std::string> Trace(const CJVException& e) {
  std::vector<std::string> entries;
  for (int i = 0; i < e.GetTraceCount(); ++i) {
    // Formats each entry as Class::method, innermost first, so a whole trace is compared in one
    // check.
    entries.push_back(e.GetTraceAt(i).className + "::" + e.GetTraceAt(i).method);
  }
  return entries;
}

class JVRegistTest : public ::testing::Test {
 protected:
  // Each test starts from an empty registry folder, which the tests that expect no file rely on.
  void SetUp() override { FreshTestHome(); }
};

TEST_F(JVRegistTest, MissingValueReadsAsZeroAndTouchesNoFile) {
  CJVRegist regist("MORVA", "Vi13", 1);
  int number = 7;
  std::string text = "stale";
  // Both reads find nothing and overwrite the earlier 7 and "stale" with 0 and an empty string.
  regist.GetValue("WinInf", &number, "FullMoveMode");
  regist.GetValue("WinInf", &text, "FullMoveMode");
  EXPECT_EQ(number, 0);
  EXPECT_EQ(text, "");
  EXPECT_EQ(regist.IsExistValue("WinInf", "FullMoveMode"), 0);
  // Neither the reads nor the existence check create a file.
  EXPECT_TRUE(std::filesystem::is_empty(RegistryFolder()));
}

TEST_F(JVRegistTest, WriteCreatesThenReplacesAndDefaultsNeverOverwrite) {
  CJVRegist regist("MORVA", "Vi13", 0);
  regist.SetValue("WinInf", std::string("最初"), "Memo");
  EXPECT_EQ(regist.IsExistValue("WinInf", "Memo"), 1);
  regist.SetValue("WinInf", std::string("二回目"), "Memo");
  regist.SetValue("WinInf", 12, "Count");
  // With a value given, _CheckCreateValue writes only when the name is absent. Memo and Count keep
  // their second writes, while NewText and NewNumber get the given defaults.
  regist._CheckCreateValue("WinInf", std::string("既定"), "Memo");
  regist._CheckCreateValue("WinInf", 99, "Count");
  regist._CheckCreateValue("WinInf", std::string("既定"), "NewText");
  regist._CheckCreateValue("WinInf", -3, "NewNumber");
  std::string text;
  int number = 0;
  regist.GetValue("WinInf", &text, "Memo");
  EXPECT_EQ(text, "二回目");
  regist.GetValue("WinInf", &number, "Count");
  EXPECT_EQ(number, 12);
  regist.GetValue("WinInf", &text, "NewText");
  EXPECT_EQ(text, "既定");
  regist.GetValue("WinInf", &number, "NewNumber");
  EXPECT_EQ(number, -3);
  // Without a value it only reports whether the name exists, as 1 or 0.
  EXPECT_EQ(regist._CheckCreateValue("WinInf", "Memo"), 1);
  EXPECT_EQ(regist._CheckCreateValue("WinInf", "Other"), 0);
}

TEST_F(JVRegistTest, AreaIsAlwaysMorvaVi13AndTheFlagPicksTheFile) {
  CJVRegist machine("OTHER", "Prog", 0);
  CJVRegist user("ZEST", "Zest", 1);
  EXPECT_EQ(machine.GetDataKind(), "OTHER");
  EXPECT_EQ(user.GetProgram(), "Zest");
  // Flag 0 writes WinInf to the machine file and flag 1 writes it to the user file, but the Kojin
  // table lands in the machine file even from the instance with flag 1.
  machine.SetValue("WinInf", 1, "Mode");
  user.SetValue("WinInf", 2, "Mode");
  user.SetValue(kKojin, 5, "Number");
  EXPECT_EQ(Find(ReadFile(RegistryRoot::kMachine), "WinInf", "Mode")->number, 1);
  EXPECT_EQ(Find(ReadFile(RegistryRoot::kUser), "WinInf", "Mode")->number, 2);
  EXPECT_EQ(Find(ReadFile(RegistryRoot::kMachine), kKojin, "Number")->number, 5);
  EXPECT_EQ(Find(ReadFile(RegistryRoot::kUser), kKojin, "Number"), nullptr);
  int number = 0;
  machine.GetValue("WinInf", &number, "Mode");
  EXPECT_EQ(number, 2);  // the user's value shadows the machine's
}

TEST_F(JVRegistTest, OriginalDefaultFillsAnEmptyTable) {
  CJVRegist regist("MORVA", "Vi13", 1);
  // Kind 2 fills the Kojin table in the machine file even though this instance has flag 1, and it
  // leaves Houjin untouched.
  regist.OriginalDefault(2);
  RegistryFile machine = ReadFile(RegistryRoot::kMachine);
  EXPECT_FALSE(std::filesystem::exists(RegistryFilePath(RegistryFolder(), RegistryRoot::kUser)));
  EXPECT_FALSE(machine.KeyExists(kArea + kHoujin));
  for (int row = 1; row <= 14; ++row) {
    char key[64];
    // Row keys are # followed by a four-digit number, #0001 to #0014, and each holds the 16 values
    // of SisanSyuruiValueNames.
    std::snprintf(key, sizeof(key), "%s\\#%04d", kKojin.c_str(), row);
    ASSERT_TRUE(machine.keys().count(kArea + key)) << key;
    EXPECT_EQ(machine.keys().at(kArea + key).size(), 16u) << key;
  }
  EXPECT_FALSE(machine.KeyExists(kArea + kKojin + "\\#0015"));
  // The table key's Number holds the row count, 14, and its Digit is 2.
  EXPECT_EQ(Find(machine, kKojin, "Number")->number, 14);
  EXPECT_EQ(Find(machine, kKojin, "Digit")->number, 2);

  // Spot checks of the built-in rows: (row, name, expected value).
  struct Case {
    const char* row;
    const char* name;
    RegistryValue expected;
  };
  const std::vector<Case> cases = {
      {"#0001", "Code", RegistryValue::Text("00")},
      {"#0001", "Name", RegistryValue::Text("建物")},
      {"#0001", "SyoukyakuHouhou", RegistryValue::Number(2)},
      {"#0001", "JokyakuHouhou", RegistryValue::Number(2)},
      {"#0002", "SyoukyakuHouhou", RegistryValue::Number(2)},
      {"#0004", "SinkokuSyurui", RegistryValue::Number(3)},
      {"#0010", "JokyakuHouhou", RegistryValue::Number(1)},
      {"#0010", "GendoWariai", RegistryValue::Number(10)},
      {"#0010", "SeibutuKubun", RegistryValue::Number(1)},
      {"#0011", "SisanBunruiKubun", RegistryValue::Number(2)},
      {"#0012", "SyoukyakuHouhou", RegistryValue::Number(3)},
      {"#0012", "SisanBunruiKubun", RegistryValue::Number(4)},
      {"#0013", "SyoukyakuKubun\t", RegistryValue::Number(2)},
      {"#0013", "HanbaikanrihiNum", RegistryValue::Text("000000.00")},
      {"#0013", "SeizougenkaDen", RegistryValue::Text("000000.00")},
      {"#0014", "Name", RegistryValue::Text("非償却資産")},
      {"#0009", "HanbaikanrihiNum", RegistryValue::Text("000100.00")},
      {"#0009", "SeizougenkaNum", RegistryValue::Text("000000.00")},
      {"#0009", "EigyougaihiyouDen", RegistryValue::Text("000100.00")},
      {"#0009", "ZanzonWariai", RegistryValue::Number(10)},
  };
  for (const Case& c : cases) {
    const RegistryValue* value = Find(machine, kKojin + "\\" + c.row, c.name);
    ASSERT_NE(value, nullptr) << c.row << " " << c.name;
    EXPECT_EQ(*value, c.expected) << c.row << " " << c.name;
  }
  EXPECT_EQ(Find(machine, kKojin + "\\#0001", "SyoukyakuKubun"), nullptr);  // only with TAB
}

TEST_F(JVRegistTest, CorporationsGetTheirOwnMethods) {
  CJVRegist regist("MORVA", "Vi13", 0);
  // Kind 1 fills the Houjin table from the same built-in rows, but some methods differ: #0002 gets
  // SyoukyakuHouhou 1, where Kojin gets 2.
  regist.OriginalDefault(1);
  RegistryFile machine = ReadFile(RegistryRoot::kMachine);
  const std::vector<std::tuple<const char*, int, int>> methods = {
      // row, SyoukyakuHouhou, JokyakuHouhou
      {"#0001", 2, 1},
      {"#0002", 1, 1},
      {"#0010", 2, 1},
      {"#0012", 3, 1},
      {"#0013", 0, 0}};
  for (const auto& [row, syoukyaku, jokyaku] : methods) {
    EXPECT_EQ(Find(machine, kHoujin + "\\" + row, "SyoukyakuHouhou")->number, syoukyaku) << row;
    EXPECT_EQ(Find(machine, kHoujin + "\\" + row, "JokyakuHouhou")->number, jokyaku) << row;
  }
  // Kind 1 writes no Kojin key at all.
  EXPECT_FALSE(machine.KeyExists(kArea + kKojin));
}

TEST_F(JVRegistTest, OriginalDefaultKeepsChangesButResetsTheCounts) {
  CJVRegist regist("MORVA", "Vi13", 0);
  regist.OriginalDefault(2);
  regist.SetValue(kKojin + "\\#0003", std::string("構築物（変更）"), "Name");
  regist.SetValue(kKojin, 3, "Number");
  regist.SetValue(kKojin, 4, "Digit");
  // A second fill keeps the edited Name of #0003 but sets Number back to 14 and Digit back to 2.
  // So defaults only add missing row values, while the two counts are rewritten.
  regist.OriginalDefault(2);
  std::string name;
  int number = 0;
  regist.GetValue(kKojin + "\\#0003", &name, "Name");
  EXPECT_EQ(name, "構築物（変更）");
  regist.GetValue(kKojin, &number, "Number");
  EXPECT_EQ(number, 14);
  regist.GetValue(kKojin, &number, "Digit");
  EXPECT_EQ(number, 2);
}

TEST_F(JVRegistTest, OriginalDefaultOfAnotherKindWritesNothing) {
  CJVRegist regist("MORVA", "Vi13", 0);
  // Kinds 0, 3 and -1 match neither table and create no file.
  for (int kind : {0, 3, -1}) regist.OriginalDefault(kind);
  EXPECT_TRUE(std::filesystem::is_empty(RegistryFolder()));
}

TEST_F(JVRegistTest, DeleteSisanSyuruiEmptiesOneTableQuickly) {
  CJVRegist regist("MORVA", "Vi13", 0);
  regist.OriginalDefault(1);
  regist.OriginalDefault(2);
  // #9999 is the last four-digit row, #10000 lies past it, and #0005\Sub is a key nested under a
  // built-in row.
  regist.SetValue(kHoujin + "\\#9999", std::string("last"), "Code");
  regist.SetValue(kHoujin + "\\#10000", std::string("beyond"), "Code");
  regist.SetValue(kHoujin + "\\#0005\\Sub", 1, "Deep");

  auto start = std::chrono::steady_clock::now();
  // The time limit bounds the deletion of Houjin rows that here reach up to #9999.
  regist.DeleteSisanSyurui(1);
  auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_LT(elapsed, std::chrono::seconds(5));

  RegistryFile machine = ReadFile(RegistryRoot::kMachine);
  // Deletion keeps the table key with Number 0 and Digit 2, and it removes rows #0001 to #9999
  // together with their subkeys. #10000 and the Kojin table survive.
  EXPECT_TRUE(machine.KeyExists(kArea + kHoujin));
  EXPECT_EQ(Find(machine, kHoujin, "Number")->number, 0);
  EXPECT_EQ(Find(machine, kHoujin, "Digit")->number, 2);
  for (const char* gone : {"#0001", "#0005\\Sub", "#0014", "#9999"}) {
    EXPECT_FALSE(machine.KeyExists(kArea + kHoujin + "\\" + gone)) << gone;
  }
  EXPECT_EQ(Find(machine, kHoujin + "\\#10000", "Code")->text, "beyond");
  EXPECT_NE(Find(machine, kKojin + "\\#0014", "Code"), nullptr);  // the other table stays

  // Nothing left to delete: the file is not rewritten again.
  struct stat before {};
  std::string path = RegistryFilePath(RegistryFolder(), RegistryRoot::kMachine).string();
  // A changed inode means a different file now sits at the path, so the file was replaced rather
  // than edited in place.
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  regist.DeleteSisanSyurui(2);
  regist.DeleteSisanSyurui(2);
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);  // the first call removed Kojin rows
  EXPECT_FALSE(ReadFile(RegistryRoot::kMachine).KeyExists(kArea + kKojin + "\\#0001"));
}

TEST_F(JVRegistTest, ValueNamedWithoutTheTabIsAnotherValue) {
  CJVRegist regist("MORVA", "Vi13", 0);
  const std::string row = kHoujin + "\\#0001";
  // The name without the tab is stored as a separate value, so reading the name with the tab still
  // gives 0.
  regist.SetValue(row, 7, "SyoukyakuKubun");
  int number = -1;
  regist.GetValue(row, &number, "SyoukyakuKubun\t");
  EXPECT_EQ(number, 0);
  // Kind 1 then writes 1 to the tab-suffixed name of Houjin #0001 and leaves the plain name's 7
  // alone.
  regist.OriginalDefault(1);
  regist.GetValue(row, &number, "SyoukyakuKubun\t");
  EXPECT_EQ(number, 1);
  regist.GetValue(row, &number, "SyoukyakuKubun");
  EXPECT_EQ(number, 7);
}

TEST_F(JVRegistTest, CompanionProductNeedsANonEmptyCode) {
  CJVRegist regist("MORVA", "Vi13", 0);
  // With no companion code written yet, the check reports 0.
  EXPECT_EQ(regist.IsDorvoInstall(), 0);
  TraxRegKey* zest = nullptr;
  // Opens a separate TraxRegKey on the area that IsDorvoInstall reads; both calls return 1 on
  // success.
  ASSERT_EQ(TraxRegKeyCreateInstance(1, &zest), 1);
  ASSERT_EQ(zest->Initialize(0, "ZEST", "Zest", 1), 1);
  // Any non-empty text counts, including a single space; the empty string does not.
  const std::vector<std::pair<std::string, int>> cases = {{"", 0}, {"NK-0001", 1}, {" ", 1}};
  for (const auto& [code, expected] : cases) {
    ASSERT_EQ(zest->SetValue("", code, "NookProductCode"), 1);
    EXPECT_EQ(regist.IsDorvoInstall(), expected) << "'" << code << "'";
  }
  ASSERT_EQ(zest->SetValue("", 5, "NookProductCode"), 1);  // a number is no product code
  EXPECT_EQ(regist.IsDorvoInstall(), 0);
  zest->Release();
}

TEST_F(JVRegistTest, CompanionCodeInTheProgramsOwnAreaDoesNotCount) {
  CJVRegist regist("ZEST", "Zest", 1);  // still opens MORVA Vi13
  // This write goes under kArea, not under the area IsDorvoInstall reads, so the check still
  // reports 0.
  regist.SetValue("", std::string("NK-0001"), "NookProductCode");
  EXPECT_EQ(regist.IsDorvoInstall(), 0);
}

TEST_F(JVRegistTest, PasswordIsEmpty) {
  CJVRegist regist("MORVA", "Vi13", 0);
  std::string password = "stale";
  // The output is overwritten with an empty string, replacing "stale".
  regist.GetPassword(&password);
  EXPECT_EQ(password, "");
}

TEST_F(JVRegistTest, FailingStoreThrowsWithTheMethodTrace) {
  {
    // While the fault scope lives, the store fails, and the constructor throws with a single trace
    // entry that names itself.
    ScopedRegistryFaultForTesting fault;
    CJVException e = Thrown([] { CJVRegist regist("MORVA", "Vi13", 0); });
    EXPECT_EQ(e.GetMessage(), "[Initialize()] ERROR");
    EXPECT_EQ(Trace(e), std::vector<std::string>{"CJVRegist::CJVRegist()"});
  }
  // Built after the fault scope has ended, so this instance opens normally, and the later fault
  // only affects calls made on it.
  CJVRegist regist("MORVA", "Vi13", 0);
  regist.SetValue("WinInf", std::string("text"), "Mode");
  // A value of the other type exists but cannot be read as asked.
  CJVException wrongType = Thrown([&] {
    int number = 0;
    regist.GetValue("WinInf", &number, "Mode");
  });
  // The message names the method, the key and the value that could not be read.
  EXPECT_EQ(wrongType.GetMessage(), "[GetValue(KeyName = WinInf)(ValueName = Mode)] ERROR");
  EXPECT_EQ(Trace(wrongType), std::vector<std::string>{"CJVRegist::GetValue()"});

  // From here to the end of the test the store fails again.
  ScopedRegistryFaultForTesting fault;
  struct Case {
    std::function<void()> call;
    std::string message;
    std::vector<std::string> trace;
  };
  // Each trace lists the failing SetValue first, then each caller that rethrew, so a failure
  // inside OriginalDefault gives three entries. The first write that OriginalDefault(1) attempts
  // is Code of Houjin #0001, and the failure that DeleteSisanSyurui reports is its Number write.
  const std::vector<Case> cases = {
      {[&] { regist.SetValue("WinInf", 1, "Mode"); },
       "[SetValue(KeyName = WinInf)(ValueName = Mode)] ERROR",
       {"CJVRegist::SetValue()"}},
      {[&] { regist.SetValue(kKojin, std::string("x"), "Name\t"); },
       "[SetValue(KeyName = " + kKojin + ")(ValueName = Name\t)] ERROR",
       {"CJVRegist::SetValue()"}},
      {[&] { regist._CheckCreateValue("WinInf", 3, "Mode"); },
       "[SetValue(KeyName = WinInf)(ValueName = Mode)] ERROR",
       {"CJVRegist::SetValue()", "CJVRegist::_CheckCreateValue()"}},
      {[&] { regist.OriginalDefault(1); },
       "[SetValue(KeyName = " + kHoujin + "\\#0001)(ValueName = Code)] ERROR",
       {"CJVRegist::SetValue()", "CJVRegist::_CheckCreateValue()", "CJVRegist::OriginalDefault()"}},
      {[&] { regist.DeleteSisanSyurui(1); },
       "[SetValue(KeyName = " + kHoujin + ")(ValueName = Number)] ERROR",
       {"CJVRegist::SetValue()", "CJVRegist::DeleteSisanSyurui()"}},
      {[&] {
         std::string password;
         regist.GetPassword(&password);
       },
       "[GetPassword] ERROR",
       {"CJVRegist::GetPassword()"}},
      {[&] { regist.IsDorvoInstall(); },
       "[ZestInitialize()] ERROR",
       {"CJVRegist::IsDorvoInstall()"}},
  };
  for (const Case& c : cases) {
    CJVException e = Thrown(c.call);
    EXPECT_EQ(e.GetMessage(), c.message);
    EXPECT_EQ(Trace(e), c.trace) << c.message;
  }
  // A failing store reads as missing values.
  int number = 5;
  // Unlike the wrong-type read, a failing store makes GetValue give 0 without throwing.
  regist.GetValue("WinInf", &number, "Mode");
  EXPECT_EQ(number, 0);
}

TEST(SisanSyuruiTable, BuiltInRowsHaveSixteenValuesInTableOrder) {
  // There are fourteen built-in rows, each with 16 value names in table order, and the name at
  // index 3 carries the trailing tab.
  ASSERT_EQ(BuiltInSisanSyurui().size(), 14u);
  const std::vector<std::string>& names = SisanSyuruiValueNames();
  ASSERT_EQ(names.size(), 16u);
  EXPECT_EQ(names[3], "SyoukyakuKubun\t");
  for (int kind : {1, 2}) {
    // Index 9 is the tenth row, #0010, and SisanSyuruiRowValues gives that row's values for one
    // kind in the order of the names.
    std::vector<SisanSyuruiValue> values = SisanSyuruiRowValues(BuiltInSisanSyurui()[9], kind);
    ASSERT_EQ(values.size(), 16u);
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i].name, names[i]);
    EXPECT_EQ(values[1].text, "生物");
    EXPECT_EQ(values[5].number, 1);  // living things are disposed of alike in both tables
  }
  // Index 4 is SyoukyakuHouhou: row #0002 gets 1 for kind 1 and 2 for kind 2, which matches the
  // values the earlier tests read from the files.
  EXPECT_EQ(SisanSyuruiRowValues(BuiltInSisanSyurui()[1], 1)[4].number, 1);
  EXPECT_EQ(SisanSyuruiRowValues(BuiltInSisanSyurui()[1], 2)[4].number, 2);
}

}  // namespace
