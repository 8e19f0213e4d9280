/*
 * Checks how CJVSisanSyurui loads and saves its default tables in the registry. RoadDefault reads
 * a table, SetDefault writes the whole table back, and CJVRegist's OriginalDefault writes the
 * built-in rows. Kind 1 uses the Houjin key and the kinds 2 and 3 used here use the Kojin key.
 * Each table holds a count under Number, a code length under Digit and one subkey per row named by
 * Row. Every test starts from a fresh test home. Number and Text each read one value through their
 * own CJVRegist, so the checks see what was stored, not what a table holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/base/JVRegist.h"
#include "data/codes/JVSisanSyurui.h"
#include "platform/registry/RegistryStore.h"
#include "platform/text/Format.h"
#include "support/TestHome.h"
#include "support/Thrown.h"

namespace {

const std::string kHoujin = "Environment\\SisanSyurui\\Houjin";
const std::string kKojin = "Environment\\SisanSyurui\\Kojin";

// Entries come innermost first, as the expected traces show: SetCodeLength before RoadDefault,
// GetValue before RoadDefault.
std::vector<std::string> Trace(const CJVException& e) {
  std::vector<std::string> entries;
  for (int i = 0; i < e.GetTraceCount(); ++i) {
    entries.push_back(e.GetTraceAt(i).className + "::" + e.GetTraceAt(i).method);
  }
  return entries;
}

std::vector<std::string> Codes(const CJVSisanSyurui& table) {
  std::vector<std::string> codes;
  for (int i = 0; i < table.GetDataCount(); ++i) codes.push_back(table.GetDataFromIndex(i)->Code);
  return codes;
}

// Row(kKojin, 1) gives kKojin followed by \#0001; the row number is zero-padded to four digits.
std::string Row(const std::string& table, int row) { return table + StrFormat("\\#%04d", row); }

int Number(const std::string& key, const std::string& name) {
  CJVRegist regist("MORVA", "Vi13", 0);
  int value = -1;
  regist.GetValue(key, &value, name);
  return value;
}

std::string Text(const std::string& key, const std::string& name) {
  CJVRegist regist("MORVA", "Vi13", 0);
  std::string value;
  regist.GetValue(key, &value, name);
  return value;
}

// The record's fields in the order and form of a registry row.
std::vector<SisanSyuruiValue> AsRegistryRow(const SisanSyuruiData& d) {
  // Gives sixteen values in the order of SisanSyuruiValueNames. Text fields carry their text with
  // number 0, and numeric fields an empty text. The PRFlag fields are not part of a row.
  const std::vector<std::string>& n = SisanSyuruiValueNames();
  return {{n[0], true, d.Code, 0},
          {n[1], true, d.Name, 0},
          {n[2], false, "", d.BunriuKubun},
          {n[3], false, "", d.Shoukyakukubun},
          {n[4], false, "", d.ShoukyakuHouhou},
          {n[5], false, "", d.JhokyakuHouhou},
          {n[6], false, "", d.ZanzonWariai},
          {n[7], false, "", d.KanouGendogaku},
          {n[8], false, "", d.ShoukyakuSisanSyurui},
          {n[9], true, d.HanbaikanrihiBunsi, 0},
          {n[10], true, d.HanbaikanrihiBunbo, 0},
          {n[11], true, d.SeizougenkaBunsi, 0},
          {n[12], true, d.SeizougenkaBunbo, 0},
          {n[13], true, d.EigyougaihiyouBunsi, 0},
          {n[14], true, d.EigyougaihiyouBunbo, 0},
          {n[15], false, "", d.SeibutuKubun}};
}

void ExpectSameRow(const std::vector<SisanSyuruiValue>& got,
                   const std::vector<SisanSyuruiValue>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    // Each value is compared as text, with a number going through to_string. The size check comes
    // first, so the loop never indexes past the shorter row.
    EXPECT_EQ(got[i].isText ? got[i].text : std::to_string(got[i].number),
              want[i].isText ? want[i].text : std::to_string(want[i].number))
        << what << " " << want[i].name;
  }
}

class SisanSyuruiDefault : public ::testing::Test {
 protected:
  void SetUp() override { FreshTestHome(); }
};

// For each kind the built-in rows load in the order of BuiltInSisanSyurui. Row n gets internal
// code n in eight digits, so the third row gets 00000003.
TEST_F(SisanSyuruiDefault, BuiltInRowsLoadInCodeOrder) {
  for (int kind : {1, 2}) {
    CJVRegist("MORVA", "Vi13", 1).OriginalDefault(kind);
    CJVSisanSyurui table;
    table.RoadDefault(kind);
    ASSERT_EQ(table.GetDataCount(), 14) << kind;
    EXPECT_EQ(table.GetCodeLength(), 2);
    const std::vector<DefaultSisanSyuruiRow>& rows = BuiltInSisanSyurui();
    for (size_t i = 0; i < rows.size(); ++i) {
      const SisanSyuruiData& record = *table.GetDataFromIndex(static_cast<int>(i));
      ExpectSameRow(AsRegistryRow(record), SisanSyuruiRowValues(rows[i], kind),
                    StrFormat("kind %d row %zu", kind, i + 1));
      EXPECT_EQ(record.NaibuCode, StrFormat("%08zu", i + 1));
    }
  }
}

TEST_F(SisanSyuruiDefault, SavedTableLoadsBack) {
  CJVRegist("MORVA", "Vi13", 0).OriginalDefault(2);
  CJVRegist("MORVA", "Vi13", 0).OriginalDefault(1);
  CJVSisanSyurui saved;
  // Length 3 is set before the inserts so the three-character codes fit within the bounds 2 to 4.
  saved.SetCodeLength(3);
  for (const char* code : {"B10", "001", "A20"}) saved.Insert(code, std::string("種類") + code);
  SisanSyuruiData* a20 = saved.GetData("A20");
  a20->BunriuKubun = 3;
  a20->Shoukyakukubun = 2;
  a20->ShoukyakuHouhou = 7;
  a20->JhokyakuHouhou = 2;
  a20->ZanzonWariai = 5;
  a20->KanouGendogaku = 95;
  a20->ShoukyakuSisanSyurui = 6;
  a20->HanbaikanrihiBunsi = "000050.00";
  a20->HanbaikanrihiBunbo = "000100.00";
  a20->SeizougenkaBunsi = "000050.00";
  a20->SeizougenkaBunbo = "000100.00";
  a20->EigyougaihiyouBunbo = "000100.00";
  a20->SeibutuKubun = 1;
  saved.SetDefault(2);

  EXPECT_EQ(Number(kKojin, "Number"), 3);
  EXPECT_EQ(Number(kKojin, "Digit"), 3);
  EXPECT_EQ(Text(Row(kKojin, 1), "Code"), "B10");  // array order, not code order
  // Row 3 is A20. Its Shoukyakukubun is stored under a name that ends in a TAB.
  EXPECT_EQ(Number(Row(kKojin, 3), "SyoukyakuKubun\t"), 2);
  CJVRegist regist("MORVA", "Vi13", 0);
  EXPECT_EQ(regist.IsExistValue(Row(kKojin, 4), "Code"), 0);  // the old rows are gone
  EXPECT_EQ(Number(kHoujin, "Number"), 14);                   // the other table stays

  CJVSisanSyurui loaded;
  loaded.RoadDefault(2);
  // Loading sorts by code and takes Digit back as the code length. Each of the sixteen row values
  // then matches the saved record.
  EXPECT_EQ(Codes(loaded), (std::vector<std::string>{"001", "A20", "B10"}));
  EXPECT_EQ(loaded.GetCodeLength(), 3);
  for (const std::string& code : Codes(loaded)) {
    ExpectSameRow(AsRegistryRow(*loaded.GetData(code)), AsRegistryRow(*saved.GetData(code)), code);
  }
}

TEST_F(SisanSyuruiDefault, EmptyTableSavesNothing) {
  CJVRegist("MORVA", "Vi13", 0).OriginalDefault(1);
  CJVSisanSyurui table;
  // With no records, SetDefault throws before writing. The fourteen built-in rows from
  // OriginalDefault(1) stay, ending with D0 in row 14.
  CJVException e = Thrown([&] { table.SetDefault(1); });
  EXPECT_EQ(e.GetMessage(), "NOT EXIST SISANDATA");
  EXPECT_EQ(Trace(e), std::vector<std::string>{"CJVSisanSyurui::SetDefault()"});
  EXPECT_EQ(Number(kHoujin, "Number"), 14);
  EXPECT_EQ(Text(Row(kHoujin, 14), "Code"), "D0");
}

// A kind the table holds keeps its record and name; the registry gives the rest. A value
// named without the TAB of "SyoukyakuKubun\t" is another value, so the field reads 0; a
// share text longer than its field is cut.
TEST_F(SisanSyuruiDefault, RowsFillHeldKindsAndMissingValuesReadZero) {
  {
    CJVRegist regist("MORVA", "Vi13", 0);
    // A hand-made table of two rows. Only the values written here exist; every other value of each
    // row is absent.
    regist.SetValue(kHoujin, 2, "Number");
    regist.SetValue(kHoujin, 2, "Digit");
    regist.SetValue(Row(kHoujin, 1), std::string("00"), "Code");
    regist.SetValue(Row(kHoujin, 1), std::string("建物"), "Name");
    regist.SetValue(Row(kHoujin, 1), 4, "SisanBunruiKubun");
    regist.SetValue(Row(kHoujin, 2), std::string("50"), "Code");
    regist.SetValue(Row(kHoujin, 2), 1, "SyoukyakuKubun");
    regist.SetValue(Row(kHoujin, 2), 9, "SinkokuSyurui");
    regist.SetValue(Row(kHoujin, 2), std::string("000100.0000"), "HanbaikanrihiNum");
  }
  CJVSisanSyurui table;
  table.Insert("00", "自社の建物");
  // Set to 33 so the check below shows the held record's fields overwritten from the row.
  table.GetData("00")->ZanzonWariai = 33;
  table.RoadDefault(1);
  EXPECT_EQ(Codes(table), (std::vector<std::string>{"00", "50"}));
  const SisanSyuruiData& held = *table.GetData("00");
  EXPECT_EQ(held.Name, "自社の建物");
  EXPECT_EQ(held.NaibuCode, "00000001");
  EXPECT_EQ(held.BunriuKubun, 4);
  EXPECT_EQ(held.ZanzonWariai, 0);
  const SisanSyuruiData& added = *table.GetData("50");
  EXPECT_EQ(added.Name, "");
  EXPECT_EQ(added.Shoukyakukubun, 0);
  // The registry value SinkokuSyurui fills ShoukyakuSisanSyurui.
  EXPECT_EQ(added.ShoukyakuSisanSyurui, 9);
  EXPECT_EQ(added.HanbaikanrihiBunsi, "000100.00");
}

// A default table that cannot be read is rebuilt with the built-in rows and the error goes
// on; what was inserted before the failure stays in the table.
TEST_F(SisanSyuruiDefault, BrokenTableIsRebuilt) {
  struct Case {
    const char* what;
    int kind;
    std::string table;
    int digit;  // 0: none written
    const char* code;
    bool textShare;  // "ZanzonWariai" written as a text
    std::string message;
    std::vector<std::string> trace;
    std::vector<std::string> kept;
  };
  // The two length cases fail before any row is inserted, so nothing is kept. A missing Digit is
  // reported as length 0. For a0 the table keeps A0, while the lookup in RoadDefault fails in
  // GetDataPtr. A ZanzonWariai written as text fails on reading row 1 after its code 10 was
  // already inserted.
  const std::vector<Case> cases = {
      {"digit too large",
       1,
       kHoujin,
       5,
       "00",
       false,
       "CODE LENGTH ERROR([5])<<HIGH[4] LOW[2]>>",
       {"CJVSisanSyurui::SetCodeLength()", "CJVSisanSyurui::RoadDefault()"},
       {}},
      {"digit missing",
       2,
       kKojin,
       0,
       "00",
       false,
       "CODE LENGTH ERROR([0])<<HIGH[4] LOW[2]>>",
       {"CJVSisanSyurui::SetCodeLength()", "CJVSisanSyurui::RoadDefault()"},
       {}},
      {"lower-case code",
       1,
       kHoujin,
       2,
       "a0",
       false,
       "LOOKUP ERROR",
       {"CJVSisanSyurui::GetDataPtr()", "CJVSisanSyurui::RoadDefault()"},
       {"A0"}},
      {"number stored as text",
       3,
       kKojin,
       2,
       "10",
       true,
       "[GetValue(KeyName = " + Row(kKojin, 1) + ")(ValueName = ZanzonWariai)] ERROR",
       {"CJVRegist::GetValue()", "CJVSisanSyurui::RoadDefault()"},
       {"10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset for each case, because each case leaves a rebuilt table behind in the registry.
    FreshTestHome();
    {
      CJVRegist regist("MORVA", "Vi13", 0);
      // A count of 16 with only rows 1 and 16 written makes row 16 a leftover. The rebuild must
      // remove it, as the empty code checked below shows.
      regist.SetValue(c.table, 16, "Number");
      if (c.digit != 0) regist.SetValue(c.table, c.digit, "Digit");
      regist.SetValue(Row(c.table, 1), std::string(c.code), "Code");
      if (c.textShare) regist.SetValue(Row(c.table, 1), std::string("10"), "ZanzonWariai");
      regist.SetValue(Row(c.table, 16), std::string("ZZ"), "Code");
    }
    CJVSisanSyurui table;
    CJVException e = Thrown([&] { table.RoadDefault(c.kind); });
    EXPECT_EQ(e.GetMessage(), c.message);
    EXPECT_EQ(Trace(e), c.trace);
    EXPECT_EQ(Codes(table), c.kept);

    // After the error, the registry holds the built-in table: count 14, length 2, row 1 code 00
    // with ZanzonWariai 10. A second load reads all fourteen rows without throwing.
    EXPECT_EQ(Number(c.table, "Number"), 14);
    EXPECT_EQ(Number(c.table, "Digit"), 2);
    EXPECT_EQ(Text(Row(c.table, 1), "Code"), "00");
    EXPECT_EQ(Number(Row(c.table, 1), "ZanzonWariai"), 10);
    EXPECT_EQ(Text(Row(c.table, 14), "Name"), "非償却資産");
    EXPECT_EQ(Text(Row(c.table, 16), "Code"), "");
    CJVSisanSyurui reread;
    reread.RoadDefault(c.kind);
    EXPECT_EQ(reread.GetDataCount(), 14);
  }
}

}  // namespace
