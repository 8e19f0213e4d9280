// The definition files of the schedule forms, read and run by the form library's own tool: each
// reads whole, carries a field for every member its page data puts, and its sample job puts
// exactly the members its block lays out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/BuiltTool.h"
#include "support/Command.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

const fs::path kForms = fs::path(QUENBY_TESTS_DIR).parent_path() / "schedules" / "forms";
const fs::path kSamples = fs::path(QUENBY_FIXTURES) / "schedules";

using Members = std::set<std::string>;

// Item codes written as runs a thousand apart: "10005000-10007000 10053000" stands for
// 10005000, 10006000, 10007000 and 10053000.
Members Codes(const std::string& runs) {
  Members codes;
  std::istringstream in(runs);
  for (std::string run; in >> run;) {
    const size_t dash = run.find('-');
    const int first = std::stoi(run.substr(0, dash));
    const int last = dash == std::string::npos ? first : std::stoi(run.substr(dash + 1));
    for (int code = first; code <= last; code += 1000) codes.insert(std::to_string(code));
  }
  return codes;
}

struct FormDefinition {
  std::string formNo;
  Members lineItems;    // the members of one page-data line, block BL_01
  Members pageMembers;  // the members of the page, the FIX window
  Members list2Items;   // two-list forms: the members of the second list's block, BL_02
};

// The members of the page: edition caption, client, business year and the period's months.
Members PageMembers(const char* remark1, const char* remark2) {
  return {"10003000", "10004200", "10001200", "10001400", "10001600", "10001800", "10002200",
          "10002400", "10002600", "10002800", "10067000", remark1,    remark2};
}

// 16(1) H19: rows (1) to (44) with the months texts beside rows (24) and (27).
const FormDefinition k6119{"6119",
                           Codes("10005000-10011000 10014000-10017000 10019000 10029000-10031000 "
                                 "10033000-10046000 10053000-10066000 10068000-10077000 10085000"),
                           PageMembers("10051000", "10052000"),
                           {}};

// 16(2) H19: rows (1) to (48) with the months texts beside rows (24), (25) and (31).
const FormDefinition k6219{
    "6219",
    Codes("10005000-10007000 10008100 10009000-10011000 10014000-10020000 10022000 "
          "10028000-10029000 10034000 10036000-10049000 10056000-10066000 10068000-10085000"),
    PageMembers("10054000", "10055000"),
    {}};

// The page members of the forms without the period's months and remark lines.
const Members kPlainPage{"10003000", "10004200", "10001200", "10001400", "10001600",
                         "10001800", "10002200", "10002400", "10002600", "10002800"};

// 16(6) H19: the equal-amortisation list in rows (1) to (12), the list amortised at once in
// rows (13) to (17).
const FormDefinition k6619{"6619", Codes("10005000-10006000 10005500 10007000 10010000-10019000"),
                           kPlainPage, Codes("10020000-10025000 10020500")};

// 16(8) H19: a lump-sum year's start, end or current-year mark in row (1), rows (2) to (10).
const FormDefinition k6819{
    "6819", Codes("10006200 10007000 10008200 10009000-10017000"), kPlainPage, {}};

// 16(4) H19: rows (1) to (40), without the period's months or the remark lines.
const FormDefinition k6419{"6419",
                           Codes("10005000-10011000 10013000-10018000 10020200 10020400 "
                                 "10029000-10031000 10033000-10046000 10053000 10068000 "
                                 "10075000-10077000"),
                           kPlainPage,
                           {}};

// 16(7) H19: fifteen assets a page, the kind, structure and detail on three lines each, and
// the total of their costs on the page.
Members SmallAmountPage() {
  Members members = kPlainPage;
  members.insert("10018000");
  return members;
}
const FormDefinition k6719{"6719", Codes("10005000-10017000"), SmallAmountPage(), {}};

std::string Check(const FormDefinition& form) {
  return CommandOutput("'" + BuiltTool("vellform").string() + "' check '" +
                       (kForms / (form.formNo + ".TPT")).string() + "' 2>/dev/null");
}

// The field names of one window of the dump: the lines "    field NAME kind N" after the
// window's own line, up to the next window or form.
Members WindowFields(const std::string& dump, const std::string& window) {
  Members fields;
  std::istringstream in(dump);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("    "))
      inside = line == "  " + window || line.starts_with("  " + window + " ");
    if (inside && line.starts_with("    field ")) {
      fields.insert(line.substr(10, line.find(' ', 10) - 10));
    }
  }
  return fields;
}

// The members that a job of print type 3 wrote for the block: the keys BLOCK[n].MEMBER.
Members BlockMembersWritten(const fs::path& ini, const std::string& block) {
  Members members;
  std::ifstream in(ini, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    const size_t dot = line.find("].");
    if (!line.starts_with(block + "[") || dot == std::string::npos) continue;
    members.insert(line.substr(dot + 2, line.find('=', dot) - dot - 2));
  }
  return members;
}

Members Missing(const Members& wanted, const Members& present) {
  Members missing;
  for (const std::string& name : wanted) {
    if (!present.contains(name)) missing.insert(name);
  }
  return missing;
}

void PrintTo(const FormDefinition& form, std::ostream* out) { *out << form.formNo; }

class ScheduleForm : public ::testing::TestWithParam<FormDefinition> {};

TEST_P(ScheduleForm, ReadsWholeWithAFieldForEveryMemberOfItsPageData) {
  const std::string dump = Check(GetParam());
  ASSERT_TRUE(dump.ends_with("status 1\n"))
      << dump.substr(dump.size() > 200 ? dump.size() - 200 : 0);
  EXPECT_EQ(Missing(GetParam().lineItems, WindowFields(dump, "spread BL_01")), Members{});
  EXPECT_EQ(Missing(GetParam().pageMembers, WindowFields(dump, "fix")), Members{});
  EXPECT_EQ(Missing(GetParam().list2Items, WindowFields(dump, "spread BL_02")), Members{});
}

TEST_P(ScheduleForm, SampleJobPutsExactlyTheMembersOfTheBlock) {
  const FormDefinition& form = GetParam();
  const fs::path ini = FreshTestHome() / "sample.ini";
  const std::string out = CommandOutput(
      "'" + BuiltTool("vellform").string() + "' run '" +
      (kForms / (form.formNo + ".TPT")).string() + "' --type 3 --ini '" + ini.string() + "' < '" +
      (kSamples / (form.formNo + "-sample.txt")).string() + "' 2>/dev/null");
  ASSERT_TRUE(out.starts_with("EndPcust 1 ")) << out;
  const std::string dump = Check(form);
  EXPECT_EQ(BlockMembersWritten(ini, "BL_01"), WindowFields(dump, "spread BL_01"));
  EXPECT_EQ(BlockMembersWritten(ini, "BL_02"), WindowFields(dump, "spread BL_02"));
}

INSTANTIATE_TEST_SUITE_P(Forms, ScheduleForm,
                         ::testing::Values(k6119, k6219, k6419, k6619, k6719, k6819),
                         [](const auto& info) { return "Form" + info.param.formNo; });

}  // namespace
