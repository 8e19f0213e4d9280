/*
 * Tests the per-form settings blocks that MakeBepInfo builds from a form code. Each known code
 * gives a class of family A, B or C, and any other code gives null. SetOutputCaseOptions copies a
 * group's table rows into the block's option rows only when the block has been read (ReadFlag 1)
 * and its OutputCase is 1 to 5; any other case leaves every row zero. The subtotal switch
 * OutputSisanSyurui can change one word of the first OptionA row. The helpers Rows and
 * SetSisanSyurui hide the A/B split behind dynamic_cast, so one loop can check every family.
 */
#include "schedules/settings/JVBepInfo.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "schedules/settings/JVBepInfoForms.h"

namespace {

// The option rows of a block, whatever its family: A gives {OptionA, OptionB}, B gives
// {OptionA list 0, OptionA list 1, OptionB list 0, OptionB list 1}, C nothing.
std::vector<OptionRow> Rows(CJVBepInfo& info) {
  // A is tried before B, and a family C block matches neither and gets an empty vector; the size
  // check and the row loops rely on that.
  if (auto* a = dynamic_cast<CJVBepInfoA*>(&info)) {
    return {a->GetDataA()->OptionA, a->GetDataA()->OptionB};
  }
  if (auto* b = dynamic_cast<CJVBepInfoB*>(&info)) {
    const BepInfoBlockB& d = *b->GetDataB();
    // Family B holds two lists per option, and the tables expect both lists to get the same row,
    // so the order is a, a, b, b.
    return {d.OptionA[0], d.OptionA[1], d.OptionB[0], d.OptionB[1]};
  }
  return {};
}

// Both casts are tried and at most one succeeds; for a family C block, which has no switch field,
// the call changes nothing.
void SetSisanSyurui(CJVBepInfo& info, int value) {
  if (auto* a = dynamic_cast<CJVBepInfoA*>(&info)) a->GetDataA()->OutputSisanSyurui = value;
  if (auto* b = dynamic_cast<CJVBepInfoB*>(&info)) b->GetDataB()->OutputSisanSyurui = value;
}

// Twenty words written out; "zero" for a row of zeros.
OptionRow Row(const std::string& words) {
  OptionRow row{};
  // "zero" skips parsing and leaves all kOptionWords words at 0.
  if (words == "zero") return row;
  std::istringstream in(words);
  int count = 0;
  while (count < kOptionWords && in >> row[count]) ++count;
  EXPECT_EQ(count, kOptionWords) << words;
  return row;
}

TEST(JVBepInfo, EachFormCodeMakesItsOwnClass) {
  struct Case {
    int code;
    const char* name;
    char family;
  };
  // The family is tied to the code, not the form number, so 160609 is family B while 160600 and
  // 160608 are family C.
  const Case cases[] = {
      {160100, "CJVBepInfo1601", 'A'},    {160200, "CJVBepInfo1602", 'A'},
      {160500, "CJVBepInfo1605", 'B'},    {160600, "CJVBepInfo1606", 'C'},
      {160108, "CJVBepInfo1601H18", 'A'}, {160208, "CJVBepInfo1602H18", 'A'},
      {160508, "CJVBepInfo1605H18", 'B'}, {160608, "CJVBepInfo1606H18", 'C'},
      {160708, "CJVBepInfo1607H18", 'C'}, {160109, "CJVBepInfo1601H19", 'A'},
      {160209, "CJVBepInfo1602H19", 'A'}, {160409, "CJVBepInfo1604H19", 'A'},
      {160609, "CJVBepInfo1606H19", 'B'}, {160709, "CJVBepInfo1607H19", 'C'},
      {160809, "CJVBepInfo1608H19", 'C'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CJVBepInfo> info = MakeBepInfo(c.code);
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->GetRuntimeClassName(), c.name);
    EXPECT_EQ(info->GetFamily(), c.family);
    EXPECT_EQ(info->GetKubun(), c.code);
    // A has two rows, B has four and C has none, which matches what Rows returns for each.
    EXPECT_EQ(Rows(*info).size(), c.family == 'A' ? 2u : c.family == 'B' ? 4u : 0u);
    // A newly built block starts unread.
    EXPECT_EQ(info->GetData()->ReadFlag, 0);
  }
  // The rejected codes include 160000 and 900000, which CJVHoujinzei treats as special keys, and
  // codes one step away from real ones (160300, 160110).
  for (int code : {0, 160000, 900000, 160300, 160110, 123456}) {
    EXPECT_EQ(MakeBepInfo(code), nullptr) << code;
  }
}

TEST(JVBepInfo, OptionRowsFollowTheTableOfTheGroup) {
  struct Group {
    const char* name;
    std::vector<int> codes;
    const char* rows[5][2];  // OptionA, OptionB of cases 1 to 5
  };
  const Group groups[] = {
      {"1601",
       {BK_1601, BK_1601H18, BK_1601H19, BK_1604H19},
       {{"0 1 1 1 0 1 0 1 1 1 1 1 1 0 0 2 0 0 0 0", "1 1 1 1 0 1 0 0 1 1 0 1 1 0 1 2 0 0 0 0"},
        {"1 1 1 1 1 1 0 1 1 1 1 0 0 0 0 2 0 0 0 0", "zero"},
        {"1 1 1 1 1 1 0 1 1 1 2 0 1 0 0 2 0 0 0 0", "zero"},
        {"1 1 1 1 1 1 0 1 1 1 2 0 0 1 0 2 0 0 0 0", "zero"},
        {"1 1 1 1 1 1 0 1 1 1 2 0 0 0 1 2 1 1 0 0", "zero"}}},
      {"1602H19",
       {BK_1602H19},
       {{"0 1 1 1 0 1 0 1 1 1 1 1 1 0 0 0 0 0 0 0", "1 1 1 1 0 1 0 0 1 1 0 1 1 0 1 2 0 0 0 0"},
        {"1 1 1 1 1 1 0 1 1 1 1 0 0 0 0 2 0 0 0 0", "zero"},
        {"1 1 1 1 1 1 0 1 1 1 2 0 1 0 0 2 0 0 0 0", "zero"},
        {"1 1 1 1 1 1 0 1 1 1 2 0 0 1 0 2 0 0 0 0", "zero"},
        {"1 1 1 1 1 1 0 1 1 1 2 0 0 0 1 2 1 1 0 0", "zero"}}},
      {"1602",
       {BK_1602, BK_1602H18},
       {{"0 1 1 1 0 1 0 0 0 0 1 1 1 0 0 0 0 0 0 0", "1 1 0 0 0 1 0 0 1 1 0 1 1 0 1 0 0 0 0 0"},
        {"1 1 1 1 1 1 0 0 0 0 1 0 0 0 0 2 0 0 0 0", "zero"},
        {"1 1 1 1 1 1 0 0 0 0 2 0 1 0 0 2 0 0 0 0", "zero"},
        {"1 1 1 1 1 1 0 0 0 0 2 0 0 1 0 2 0 0 0 0", "zero"},
        {"1 1 1 1 1 1 0 0 0 0 2 0 0 0 1 2 1 1 0 0", "zero"}}},
      {"family B",
       {BK_1605, BK_1605H18, BK_1606H19},
       {{"0 1 1 1 0 1 0 0 0 0 1 0 0 0 0 0 0 0 0 0", "1 1 1 1 0 1 0 0 1 1 0 1 1 0 1 2 0 0 0 0"},
        {"1 1 1 1 1 0 0 0 0 0 1 0 0 0 0 2 0 0 0 0", "zero"},
        {"1 1 1 1 1 0 0 0 0 0 2 0 0 0 0 2 0 0 0 0", "zero"},
        {"1 1 1 1 1 0 0 0 0 0 2 0 0 1 0 2 0 0 0 0", "zero"},
        {"1 1 1 1 1 0 0 0 0 0 2 0 0 0 1 2 1 0 0 0", "zero"}}},
  };
  for (const Group& group : groups) {
    for (int code : group.codes) {
      // Cases 0 and 6 are outside the table, so they must give all-zero rows; this shows that only
      // cases 1 to 5 fill anything.
      for (int outputCase = 0; outputCase <= 6; ++outputCase) {
        SCOPED_TRACE(testing::Message() << group.name << " " << code << " case " << outputCase);
        std::unique_ptr<CJVBepInfo> info = MakeBepInfo(code);
        // Without ReadFlag 1 the rows stay empty, as ABlockNeverReadHasNoOptionRows shows.
        info->GetData()->ReadFlag = 1;
        info->GetData()->OutputCase = outputCase;
        // With the subtotal switch on, the rows are the table's as they stand.
        SetSisanSyurui(*info, 1);
        info->SetOutputCaseOptions();
        // This guard also keeps outputCase - 1 from indexing rows at -1 or 5.
        const bool listed = outputCase >= 1 && outputCase <= 5;
        const OptionRow a = listed ? Row(group.rows[outputCase - 1][0]) : OptionRow{};
        const OptionRow b = listed ? Row(group.rows[outputCase - 1][1]) : OptionRow{};
        // The groups list no family C code, so a block here is always A or B.
        const std::vector<OptionRow> expected = info->GetFamily() == 'A'
                                                    ? std::vector<OptionRow>{a, b}
                                                    : std::vector<OptionRow>{a, a, b, b};
        EXPECT_EQ(Rows(*info), expected);
      }
    }
  }
}

TEST(JVBepInfo, ABlockNeverReadHasNoOptionRows) {
  // ReadFlag keeps its constructed value of 0, so a listed case with the switch on still fills
  // nothing.
  for (int code : kBeppyouKubunOrder) {
    SCOPED_TRACE(code);
    std::unique_ptr<CJVBepInfo> info = MakeBepInfo(code);
    info->GetData()->OutputCase = 2;
    SetSisanSyurui(*info, 1);
    info->SetOutputCaseOptions();
    for (const OptionRow& row : Rows(*info)) EXPECT_EQ(row, OptionRow{});
  }
}

// Word 5 of the first OptionA row holds the kind subtotal. In the detail cases it stays 1 only
// when the switch is 1: for example, 1602H19 in case 4 with the switch at 2 gives 0. The summary
// (case 1) keeps its table's 1 whatever the switch is.
TEST(JVBepInfo, KindSubtotalsOfTheDetailListsFollowTheSwitch) {
  struct Case {
    int code;
    int outputCase;
    int sisanSyurui;
    int optionA5;
  };
  const Case cases[] = {
      {BK_1601, 2, 0, 0},
      {BK_1601, 2, 1, 1},
      {BK_1601H19, 5, 0, 0},
      {BK_1602H18, 3, 0, 0},
      {BK_1602H19, 4, 2, 0},
      // The summary keeps its table's subtotal rows.
      {BK_1601, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " case " << c.outputCase);
    std::unique_ptr<CJVBepInfo> info = MakeBepInfo(c.code);
    info->GetData()->ReadFlag = 1;
    info->GetData()->OutputCase = c.outputCase;
    SetSisanSyurui(*info, c.sisanSyurui);
    info->SetOutputCaseOptions();
    // Index [0] is OptionA, which for family B is list 0.
    EXPECT_EQ(Rows(*info)[0][5], c.optionA5);
  }
}

TEST(JVBepInfo, SetDefaultGivesAReadBlockWithItsOptionRows) {
  struct Case {
    int code;
    int outputCase;
    int sisanSyurui;  // -1: family C has none
  };
  // In these cases the default is case 1 for family A, and case 2 for families B and C, with the
  // switch set to 1.
  const Case cases[] = {{BK_1601, 1, 1},    {BK_1602H19, 1, 1}, {BK_1605, 2, 1},
                        {BK_1606H19, 2, 1}, {BK_1606, 2, -1},   {BK_1608H19, 2, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::unique_ptr<CJVBepInfo> info = MakeBepInfo(c.code);
    info->SetDefault();
    EXPECT_EQ(info->GetData()->OutputCase, c.outputCase);
    EXPECT_EQ(info->GetData()->ReadFlag, 1);
    EXPECT_EQ(info->GetData()->NendoString, "平十二・四・一以後終了事業年度分");
    // Family C is skipped here because it has no switch field and no rows, so Rows(...)[0] would
    // be out of range.
    if (c.sisanSyurui < 0) continue;
    if (auto* a = dynamic_cast<CJVBepInfoA*>(info.get())) {
      EXPECT_EQ(a->GetDataA()->OutputSisanSyurui, c.sisanSyurui);
    } else {
      EXPECT_EQ(dynamic_cast<CJVBepInfoB*>(info.get())->GetDataB()->OutputSisanSyurui,
                c.sisanSyurui);
    }
    // The rows of the default case are in place (word 1 is set in every listed case).
    EXPECT_EQ(Rows(*info)[0][1], 1);
  }
}

}  // namespace
