// NEST forms printed through the job API: records on the line grid, page breaks, held-back
// levels, rule lines, and the records of a data-file job.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../JobFiles.h"
#include "platform/print/CPrnStringElement.h"
#include "platform/print/PrnOutput.h"
#include "support/Command.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRow = 400;  // YWIDTH of the test forms, 0.01 mm

// A level whose before lines show the member NAME at column 1 and whose after lines show
// "end" at column 1 (when it has after lines); `extra` adds definition lines.
std::string Level(int number, int before, int after, const std::string& extra = "") {
  std::string text =
      "#RECORDMEMBER\nLEVEL=" + std::to_string(number) + "\nLINE=" + std::to_string(before) + "," +
      std::to_string(after) + "\n" + extra +
      "%DATAMEMBER\n!NAME\nATR=1\nSTART=1,B0\nWIDTH=8,1\nWIDTHFIELD=8,1\n!END\n%END\n";
  if (after > 0) text += "%STRING\nSTART=1,A0\nVALUE=end\nFONTSIZE=300\n%END\n";
  return text + "#END\n";
}

std::string NestForm(int rep, int nextPage, const std::string& levels,
                     const std::string& head = "") {
  return "FORMATKIND=NEST\nPAPER=PRN_A4Y\n" + head +
         "&FIX\n%STRING\nSTART=1000,1000\nVALUE=fix\n%END\n&END\n&BLOCK NEST_01\nREP=" +
         std::to_string(rep) + "\nNEXTPAGE=" + std::to_string(nextPage) +
         "\nBLOCKSTART=1000,3000\nXWIDTH=1000\nYWIDTH=400\n" + levels + "&END\n";
}

class NestJob : public ::testing::Test {
 protected:
  void SetUp() override {
    pdf_ = FreshFolder() / "nest.pdf";
    SetPdfOutputPath(pdf_);
  }
  void TearDown() override { SetPdfOutputPath({}); }

  void Start(const fs::path& definition) {
    ASSERT_EQ(StartJob(job_, definition, 2), 1);
    job_.GetPrnDoc()->KeepPages(true);
  }
  void Record(const std::string& name) {
    EXPECT_EQ(job_.StartRecord(), 1) << name;
    EXPECT_EQ(job_.PutData("NAME", name.c_str()), 1);
    EXPECT_EQ(job_.EndRecord(), 1) << name;
  }
  const std::vector<std::shared_ptr<CPrnPage>>& Kept() const {
    return job_.GetPrnDoc()->GetKeptPages();
  }
  // How many texts of the kept pages equal `text`.
  size_t Count(const std::string& text) const {
    size_t n = 0;
    for (const auto& page : Kept()) {
      for (const PageText& t : PageTexts(*page)) n += t.text == text ? 1 : 0;
    }
    return n;
  }
  // The page (from 0) and grid row of a text relative to the text `origin` of page 0.
  std::pair<int, int> Where(const std::string& text, const std::string& origin) const {
    const PageText o = FindText(*Kept().at(0), origin);
    for (size_t p = 0; p < Kept().size(); ++p) {
      for (const PageText& t : PageTexts(*Kept()[p])) {
        if (t.text == text) return {static_cast<int>(p), (t.y - o.y) / kRow};
      }
    }
    ADD_FAILURE() << "no text " << text;
    return {-1, -1};
  }

  CPCCust job_;
  fs::path pdf_;
};

TEST_F(NestJob, TheThirtyFirstRecordBreaksThePageAndStartsOnRowZero) {
  Start(FormFixtures() / "nest.TPT");
  ASSERT_EQ(job_.StartLevel(1), 1);
  for (int i = 1; i <= 30; ++i) Record("N");
  EXPECT_TRUE(Kept().empty());
  Record("N");
  EXPECT_EQ(Kept().size(), 1u);
  ASSERT_EQ(job_.EndLevel(), 1);
  int pages = 0;
  ASSERT_EQ(job_.EndPcust(&pages), 1);
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(PdfPageCount(pdf_.string()), 2);
  // Each record's before lines start with "科目" on their first row.
  std::vector<int> rows[2];
  const int top = FindText(*Kept().at(0), "科目").y;
  for (int p = 0; p < 2; ++p) {
    for (const PageText& t : PageTexts(*Kept().at(p))) {
      if (t.text == "科目") rows[p].push_back((t.y - top) / kRow);
    }
  }
  ASSERT_EQ(rows[0].size(), 30u);
  EXPECT_EQ(rows[0].back(), 58);
  EXPECT_EQ(rows[1], std::vector<int>{0});
}

TEST_F(NestJob, PuttingAMemberTwiceKeepsTheLaterValue) {
  Start(WriteForms({{"T", NestForm(10, 2, Level(1, 1, 0))}}));
  ASSERT_EQ(job_.StartLevel(1), 1);
  ASSERT_EQ(job_.StartRecord(), 1);
  ASSERT_EQ(job_.PutData("NAME", "first"), 1);
  ASSERT_EQ(job_.PutData("NAME", "later"), 1);
  ASSERT_EQ(job_.EndRecord(), 1);
  ASSERT_EQ(job_.EndLevel(), 1);
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  EXPECT_EQ(Count("later"), 1u);
  EXPECT_EQ(Count("first"), 0u);
}

TEST_F(NestJob, TheUnderLineIsABlankRunOnTheLastAfterRow) {
  Start(FormFixtures() / "nest.TPT");
  ASSERT_EQ(job_.StartLevel(1), 1);
  Record("A");
  ASSERT_EQ(job_.StartLevel(2), 1);
  Record("a1");
  ASSERT_EQ(job_.EndLevel(), 1);
  ASSERT_EQ(job_.EndLevel(), 1);
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  ASSERT_EQ(Kept().size(), 1u);
  const CPrnStringElement* under = nullptr;
  for (const auto& element : Kept()[0]->GetElements()) {
    const auto* s = dynamic_cast<const CPrnStringElement*>(element.get());
    if (s != nullptr && s->GetString() == "    ") under = s;
  }
  ASSERT_NE(under, nullptr);
  EXPECT_NE(under->GetAttribute() & 4, 0);
  // "小計" stands at column 1 of the level's only after row.
  const PageText total = FindText(*Kept()[0], "小計");
  EXPECT_EQ(under->GetPos().GetX() - total.x, 1000);
  EXPECT_EQ(under->GetPos().GetY(), total.y);
}

// The fixture's account lines show the name and the amount at a readable size: the name on
// the record's first row, the amount on its second.
TEST_F(NestJob, TheFixturesAccountPrintsItsNameAndAmount) {
  Start(FormFixtures() / "nest.TPT");
  ASSERT_EQ(job_.StartLevel(1), 1);
  ASSERT_EQ(job_.StartRecord(), 1);
  ASSERT_EQ(job_.PutData("NAME", "現金預金"), 1);
  ASSERT_EQ(job_.PutData("AMOUNT", 1234567L), 1);
  ASSERT_EQ(job_.EndRecord(), 1);
  ASSERT_EQ(job_.EndLevel(), 1);
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  ASSERT_EQ(Kept().size(), 1u);
  std::map<std::string, const CPrnStringElement*> shown;
  for (const auto& element : Kept()[0]->GetElements()) {
    const auto* s = dynamic_cast<const CPrnStringElement*>(element.get());
    if (s != nullptr) shown[s->GetString()] = s;
  }
  const PageText caption = FindText(*Kept()[0], "科目");
  for (const auto& [text, row] : {std::pair{"現金預金", 0}, std::pair{"1,234,567", 1}}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(shown.contains(text)) << JoinedTexts(*Kept()[0]);
    EXPECT_EQ(shown[text]->GetPoint().GetValue(), 300);
    EXPECT_EQ(shown[text]->GetPos().GetY() - caption.y, row * kRow);
  }
}

// The first held-back record needs two rows (one before, one after line); a page holds 10.
TEST_F(NestJob, AHeldBackGroupStartsOnANewPageOnlyWhenAPageCanHoldIt) {
  const struct {
    const char* name;
    int before, after;
    std::pair<int, int> child;  // page and row of the first held-back record
  } cases[] = {
      {"fits on a new page", 1, 1, {1, 0}},
      {"taller than a page", 1, 10, {0, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPCCust job;
    ASSERT_EQ(
        StartJob(job,
                 WriteForms({{"T", NestForm(10, 2, Level(1, 1, 0) + Level(2, c.before, c.after))}}),
                 2),
        1);
    job.GetPrnDoc()->KeepPages(true);
    ASSERT_EQ(job.StartLevel(1), 1);
    for (int i = 1; i <= 9; ++i) {
      job.StartRecord();
      job.PutData("NAME", ("N" + std::to_string(i)).c_str());
      job.EndRecord();
    }
    ASSERT_EQ(job.StartLevel(2), 1);
    job.StartRecord();
    job.PutData("NAME", "child");
    job.EndRecord();
    ASSERT_EQ(job.EndLevel(), 1);
    ASSERT_EQ(job.StartRecord(), 1);  // prints the held-back group
    job.EndRecord();
    ASSERT_EQ(job.EndLevel(), 1);
    ASSERT_EQ(job.EndPcust(nullptr), 1);
    const auto& kept = job.GetPrnDoc()->GetKeptPages();
    const PageText origin = FindText(*kept.at(0), "N1");
    std::pair<int, int> at{-1, -1};
    for (size_t p = 0; p < kept.size(); ++p) {
      for (const PageText& t : PageTexts(*kept[p])) {
        if (t.text == "child") at = {static_cast<int>(p), (t.y - origin.y) / kRow};
      }
    }
    EXPECT_EQ(at, c.child);
  }
}

TEST_F(NestJob, EndLevelAtTheTopBreaksThePageWhenNextLineDoesNotFit) {
  const struct { int records, pages; } cases[] = {{5, 1}, {6, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.records);
    CPCCust job;
    ASSERT_EQ(
        StartJob(job, WriteForms({{"T", NestForm(10, 2, Level(1, 1, 0, "NEXTLINE=5\n"))}}), 2), 1);
    ASSERT_EQ(job.StartLevel(1), 1);
    for (int i = 0; i < c.records; ++i) {
      job.StartRecord();
      job.EndRecord();
    }
    ASSERT_EQ(job.EndLevel(), 1);
    int pages = 0;
    ASSERT_EQ(job.EndPcust(&pages), 1);
    EXPECT_EQ(pages, c.pages);
  }
}

TEST_F(NestJob, TheJobsPageBreakStartsTheNextRecordOnRowZero) {
  Start(WriteForms({{"T", NestForm(10, 2, Level(1, 1, 0))}}));
  ASSERT_EQ(job_.StartLevel(1), 1);
  Record("A");
  Record("B");
  ASSERT_EQ(job_.BreakPage(1), 1);
  Record("C");
  ASSERT_EQ(job_.EndLevel(), 1);
  int pages = 0;
  ASSERT_EQ(job_.EndPcust(&pages), 1);
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(Where("B", "A"), std::make_pair(0, 1));
  EXPECT_EQ(Where("C", "A"), std::make_pair(1, 0));
}

TEST_F(NestJob, ANestFormWithoutRecordsIsAbortedAndOneWithRecordsPrints) {
  for (const bool records : {false, true}) {
    SCOPED_TRACE(records);
    CPCCust job;
    ASSERT_EQ(StartJob(job, WriteForms({{"T", NestForm(10, 2, Level(1, 1, 0))}}), 2), 1);
    ASSERT_EQ(job.StartLevel(1), 1);
    if (records) {
      job.StartRecord();
      job.EndRecord();
      ASSERT_EQ(job.EndLevel(), 1);
    }
    ASSERT_EQ(job.EndPcust(nullptr), 1);
    EXPECT_EQ(job.GetPrnDoc()->IsAbort(), records ? 0 : 1);
  }
}

// With NEXTPAGE 0 every level is held back: no record of a lower level follows a top level,
// so its records print as it ends, over as many pages as they need; and so they do when the
// job ends with the level open.
TEST_F(NestJob, NextPageZeroHoldsEveryLevelBackUntilItEnds) {
  for (const bool endLevel : {true, false}) {
    SCOPED_TRACE(endLevel ? "EndLevel" : "EndPcust");
    CPCCust job;
    ASSERT_EQ(StartJob(job, WriteForms({{"T", NestForm(10, 0, Level(1, 1, 1))}}), 2), 1);
    job.GetPrnDoc()->KeepPages(true);
    ASSERT_EQ(job.StartLevel(1), 1);
    for (int i = 0; i < 25; ++i) {
      ASSERT_EQ(job.StartRecord(), 1);
      ASSERT_EQ(job.PutData("NAME", "held"), 1);
      ASSERT_EQ(job.EndRecord(), 1);
    }
    if (endLevel) ASSERT_EQ(job.EndLevel(), 1);
    int pages = 0;
    ASSERT_EQ(job.EndPcust(&pages), 1);
    size_t held = 0, ends = 0;
    for (const auto& page : job.GetPrnDoc()->GetKeptPages()) {
      for (const PageText& t : PageTexts(*page)) {
        held += t.text == "held";
        ends += t.text == "end";
      }
    }
    EXPECT_EQ(held, 25u);
    EXPECT_EQ(ends, 25u);
    EXPECT_EQ(pages, 5);  // two lines a record, ten a page
  }
}

// Level 2 is printed as it comes (NEXTPAGE 3): each of its records prints its after lines
// once, the last one when its level ends.
TEST_F(NestJob, EndLevelOfALowerLevelPrintsItsLastRecordOnce) {
  Start(WriteForms({{"T", NestForm(40, 3, Level(1, 1, 1) + Level(2, 1, 1))}}));
  for (const char* parent : {"A", "B"}) {
    ASSERT_EQ(job_.StartLevel(1), 1);
    Record(parent);
    ASSERT_EQ(job_.StartLevel(2), 1);
    Record(std::string(parent) + "1");
    Record(std::string(parent) + "2");
    ASSERT_EQ(job_.EndLevel(), 1);
  }
  ASSERT_EQ(job_.EndLevel(), 1);
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  for (const char* name : {"A", "A1", "A2", "B", "B1", "B2"}) EXPECT_EQ(Count(name), 1u) << name;
  EXPECT_EQ(Count("end"), 6u);
  // A2's after line, then A's, then B on the next row.
  EXPECT_EQ(Where("B", "A"), std::make_pair(0, 6));
}

TEST_F(NestJob, RecordCallsWithoutALevelAnswer13) {
  Start(WriteForms({{"T", NestForm(10, 2, Level(1, 1, 0))}}));
  ASSERT_EQ(job_.StartLevel(1), 1);
  Record("A");
  ASSERT_EQ(job_.EndLevel(), 1);
  EXPECT_EQ(job_.StartRecord(), 13);
  EXPECT_EQ(job_.EndRecord(), 13);

  CPCCust atRoot;
  ASSERT_EQ(StartJob(atRoot, WriteForms({{"T", NestForm(10, 2, Level(1, 1, 0))}}), 2), 1);
  ASSERT_EQ(atRoot.StartLevel(1), 1);
  EXPECT_EQ(atRoot.EndLevel(), 1);
  EXPECT_EQ(atRoot.EndLevel(), 13);
}

// A record's conditions test that record's values, also when its lines print held back.
TEST_F(NestJob, ConditionsSeeTheRecordsOwnValues) {
  const std::string marked =
      "%DATAMEMBER\n!NAME\nJUNC=PRN_ON\n$IF KIND == 1\n$TRUE\nATR=1\nSTART=1,B0\nWIDTH=8,1\n"
      "WIDTHFIELD=8,1\n$END\n$FALSE\nATR=1\nSTART=10,B0\nWIDTH=8,1\nWIDTHFIELD=8,1\n$END\n$ENDIF\n!"
      "END\n%END\n";
  const std::string levels = "#RECORDMEMBER\nLEVEL=1\nLINE=1,0\n" + marked +
                             "#END\n#RECORDMEMBER\nLEVEL=2\nLINE=1,0\n" + marked + "#END\n";
  Start(WriteForms({{"T", NestForm(40, 2, levels)}}));
  auto put = [&](const char* name, int kind) {
    ASSERT_EQ(job_.StartRecord(), 1);
    job_.PutData("NAME", name);
    if (kind != 0) job_.PutData("KIND", kind);
    ASSERT_EQ(job_.EndRecord(), 1);
  };
  ASSERT_EQ(job_.StartLevel(1), 1);
  put("P1", 1);
  put("P2", 0);
  ASSERT_EQ(job_.StartLevel(2), 1);
  put("C1", 2);
  put("C2", 1);
  ASSERT_EQ(job_.EndLevel(), 1);
  put("P3", 2);
  ASSERT_EQ(job_.EndLevel(), 1);
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  const CPrnPage& page = *Kept().at(0);
  const int marked_x = FindText(page, "P1").x;
  for (const char* name : {"C2"}) EXPECT_EQ(FindText(page, name).x, marked_x) << name;
  for (const char* name : {"P2", "P3", "C1"}) EXPECT_EQ(FindText(page, name).x, marked_x + 9000);
}

TEST_F(NestJob, EachRecordIsAnOccurrenceOfTheBlockInTheDataFile) {
  const fs::path ini = FreshFolder() / "nest.ini";
  job_.SetOutFilePath(ini.c_str());
  ASSERT_EQ(StartJob(job_, WriteForms({{"T", NestForm(10, 2, Level(1, 1, 0))}}), 3), 1);
  ASSERT_EQ(job_.StartLevel(1), 1);
  Record("A");
  Record("B");
  ASSERT_EQ(job_.EndLevel(), 1);
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  EXPECT_EQ(ReadFileBytes(ini),
            "[FixMember]\r\nPAGE[1]=\"1\"\r\n[BlockMember]\r\nNEST_01[1].NAME=\"A\"\r\n"
            "NEST_01[2].NAME=\"B\"\r\n");
}

}  // namespace
