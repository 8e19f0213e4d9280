/*
 * Tests how the region table reads, writes and fills the old and new attachment sets of each
 * region against a test data set. Each test seeds rows with FixtureRows, builds a table with
 * RegionTable for a form flag, calls Read and inspects the attachment pointers of TiikiData. Flag
 * 1 reads only the old tables, and 0 or 2 only the new ones. The write tests call Write and read
 * again through a second table, then compare both reads as text built from data columns.
 */
#include <gtest/gtest.h>

#include <array>

#include "TiikiFixture.h"
#include "platform/text/Format.h"

namespace {

using namespace tiiki_test;

// The values of a record's data columns, in column order.
std::string ColumnsText(FieldColumns columns) {
  // A column holds text when its text pointer is set and a number otherwise, and each value is
  // followed by a bar, so empty texts stay visible: a text "a" and a number 3 give "a|3|".
  std::string text;
  for (const FieldColumns::Column& c : columns.Columns()) {
    text += c.text != nullptr ? *c.text : std::to_string(*c.number);
    text += '|';
  }
  return text;
}

// Gives "none" for a null statement, otherwise one line for each of the three sections and then
// one line per row, in Rows order.
template <class Statement>
std::string StatementText(Statement* statement) {
  if (statement == nullptr) return "none";
  std::string text = ColumnsText(statement->Section1.DataColumns()) + "\n" +
                     ColumnsText(statement->Section2.DataColumns()) + "\n" +
                     ColumnsText(statement->Section3.DataColumns()) + "\n";
  for (auto& row : statement->Rows) text += ColumnsText(row->DataColumns()) + "\n";
  return text;
}

// Everything a region holds in its attachments.
std::string AttachmentsText(TiikiData& r) {
  // An absent shousho prints "none" and an absent statement prints "none" via StatementText, so a
  // missing attachment never compares equal to a blank one.
  return (r.ZeimuShoushoOld ? ColumnsText(r.ZeimuShoushoOld->DataColumns()) : "none") + "\n" +
         StatementText(r.ZeiHou3321Old.get()) + StatementText(r.ZeiHou3322Old.get()) +
         (r.ZeimuShoushoNew ? ColumnsText(r.ZeimuShoushoNew->DataColumns()) : "none") + "\n" +
         StatementText(r.ZeiHou3321New.get()) + StatementText(r.ZeiHou3322New.get());
}

// Collects the Aran of every row in Rows order, which lets tests check both the order of the rows
// and the padding.
template <class Statement>
std::vector<std::string> Arans(const Statement& statement) {
  std::vector<std::string> arans;
  for (const auto& row : statement.Rows) arans.push_back(row->Aran);
  return arans;
}

// Rows in all eighteen attachment tables for the region, each marked with its form.
void AddEveryAttachment(FixtureRows& rows, const std::string& naibuCode) {
  // An empty suffix makes *suffix the terminating zero, so "" marks the old tables and "N" the new
  // ones; statement values also end in "1" or "2" to tell the two statements apart.
  for (const char* suffix : {"", "N"}) {
    const std::string form = *suffix ? "new" : "old";
    const std::string n = suffix;
    rows.Attachment("JvZeimuShousho" + n, naibuCode, {{"Zeimusyo", form}})
        .Attachment("JvZeiHou33211" + n, naibuCode, {{"Zeimusyo", form + "1"}})
        .Attachment("JvZeiHou33212" + n, naibuCode, {{"Kubun1", form + "1"}})
        .Attachment("JvZeiHou33213" + n, naibuCode, {{"Jikou1", form + "1"}})
        .Attachment("JvZeiHou33214" + n, naibuCode, {{"Aran", form + "1"}})
        .Attachment("JvZeiHou33221" + n, naibuCode, {{"Zeimusyo", form + "2"}})
        .Attachment("JvZeiHou33222" + n, naibuCode, {{"Kubun1", form + "2"}})
        .Attachment("JvZeiHou33223" + n, naibuCode, {{"Shinsa1", form + "2"}})
        .Attachment("JvZeiHou33224" + n, naibuCode, {{"Aran", form + "2"}});
  }
}

// Each region holds one row per table, so a wrong form set would show up as a non-null pointer or
// a wrong mark; a single list row is read back as two, the second blank.
TEST(JVTiikiAttachments, EachFormSetReadsOnlyItsOwnTables) {
  TestDataSetSession s;
  {
    FixtureRows rows(s);
    // The region is looked up later by its code "01", while attachment rows match it by the
    // internal code "00000001".
    rows.Region(0, "00000001", "01");
    AddEveryAttachment(rows, "00000001");
  }
  for (int flag : {1, 0, 2}) {
    SCOPED_TRACE(flag);
    auto table = RegionTable(s, flag);
    table->Read(nullptr);
    TiikiData* r = table->GetData("01");
    if (flag == 1) {
      // ASSERT stops this pass before the dereferences below when an attachment is missing.
      ASSERT_TRUE(r->ZeimuShoushoOld && r->ZeiHou3321Old && r->ZeiHou3322Old);
      EXPECT_FALSE(r->ZeimuShoushoNew || r->ZeiHou3321New || r->ZeiHou3322New);
      EXPECT_EQ(r->ZeimuShoushoOld->Zeimusyo, "old");
      EXPECT_EQ(r->ZeiHou3321Old->Section1.Zeimusyo, "old1");
      EXPECT_EQ(r->ZeiHou3321Old->Section2.Kubun[0], "old1");
      EXPECT_EQ(r->ZeiHou3321Old->Section3.Jikou[0], "old1");
      EXPECT_EQ(Arans(*r->ZeiHou3321Old), (std::vector<std::string>{"old1", ""}));
      EXPECT_EQ(r->ZeiHou3322Old->Section1.Zeimusyo, "old2");
      EXPECT_EQ(r->ZeiHou3322Old->Section2.Kubun[0], "old2");
      EXPECT_EQ(r->ZeiHou3322Old->Section3.Shinsa[0], "old2");
      EXPECT_EQ(Arans(*r->ZeiHou3322Old), (std::vector<std::string>{"old2", ""}));
    } else {
      ASSERT_TRUE(r->ZeimuShoushoNew && r->ZeiHou3321New && r->ZeiHou3322New);
      EXPECT_FALSE(r->ZeimuShoushoOld || r->ZeiHou3321Old || r->ZeiHou3322Old);
      EXPECT_EQ(r->ZeimuShoushoNew->Zeimusyo, "new");
      EXPECT_EQ(r->ZeiHou3321New->Section1.Zeimusyo, "new1");
      EXPECT_EQ(r->ZeiHou3321New->Section2.Kubun[0], "new1");
      EXPECT_EQ(r->ZeiHou3321New->Section3.Jikou[0], "new1");
      EXPECT_EQ(Arans(*r->ZeiHou3321New), (std::vector<std::string>{"new1", ""}));
      EXPECT_EQ(r->ZeiHou3322New->Section1.Zeimusyo, "new2");
      EXPECT_EQ(r->ZeiHou3322New->Section2.Kubun[0], "new2");
      EXPECT_EQ(r->ZeiHou3322New->Section3.Shinsa[0], "new2");
      EXPECT_EQ(Arans(*r->ZeiHou3322New), (std::vector<std::string>{"new2", ""}));
    }
  }
}

// Rows for "00000009" match no region and are dropped; of two rows for one region, the later one
// is held; the row after Key(2) belongs to another data set, so region 02 gets no shousho.
TEST(JVTiikiAttachments, RowsPlaceByInternalCodeAndALaterRowWins) {
  TestDataSetSession s;
  FixtureRows(s)
      .Region(0, "00000001", "01")
      .Region(1, "00000002", "02")
      .Attachment("JvZeimuShousho", "00000009", {{"Zeimusyo", "nobody"}})
      .Attachment("JvZeimuShousho", "00000001", {{"Zeimusyo", "first"}})
      .Attachment("JvZeimuShousho", "00000001", {{"Zeimusyo", "second"}})
      .Attachment("JvZeiHou33221", "00000009", {{"Zeimusyo", "nobody"}})
      .Attachment("JvZeiHou33221", "00000002", {{"Zeimusyo", "first"}})
      .Attachment("JvZeiHou33221", "00000002", {{"Zeimusyo", "second"}})
      .Attachment("JvZeiHou33222", "00000002", {{"Kubun20", "k20"}})
      .Attachment("JvZeiHou33222", "00000009", {{"Kubun20", "other"}})
      .Key(2)
      .Attachment("JvZeimuShousho", "00000002", {{"Zeimusyo", "other data set"}});
  auto table = RegionTable(s, 1);
  table->Read(nullptr);
  EXPECT_EQ(table->GetData("01")->ZeimuShoushoOld->Zeimusyo, "second");
  EXPECT_FALSE(table->GetData("02")->ZeimuShoushoOld);
  // Region 01 has no rows in the paragraph-2 tables, so its statement stays null.
  EXPECT_FALSE(table->GetData("01")->ZeiHou3322Old);
  const CJvZeiHou3322& statement = *table->GetData("02")->ZeiHou3322Old;
  EXPECT_EQ(statement.Section1.Zeimusyo, "second");
  // Column names count from 1 and arrays from 0, so Kubun20 lands in Kubun[19].
  EXPECT_EQ(statement.Section2.Kubun[19], "k20");
  // Every part of a statement read by the table is bound to the session's database.
  EXPECT_EQ(statement.Section1.GetDB(), s.DB());
  for (const auto& row : statement.Rows) EXPECT_EQ(row->GetDB(), s.DB());
}

// Rows are ordered by DataCounter, not by the order stored, gaps in the counters are allowed, and
// blank rows pad the list to an even count of at least two: counters 5, 2 and 9 give "two",
// "five", "nine" and one blank.
TEST(JVTiikiAttachments, AdditionalEntryRowsComeInOrderPaddedToAnEvenCount) {
  struct Case {
    std::vector<std::pair<long, std::string>> stored;  // DataCounter, Aran
    std::vector<std::string> held;
  };
  const Case cases[] = {
      {{}, {"", ""}},
      {{{0, "a"}}, {"a", ""}},
      {{{1, "b"}, {0, "a"}}, {"a", "b"}},
      {{{5, "five"}, {2, "two"}, {9, "nine"}}, {"two", "five", "nine", ""}},
      {{{3, "d"}, {0, "a"}, {1, "b"}, {2, "c"}}, {"a", "b", "c", "d"}},
  };
  // The old paragraph-1 statement under data key 1, the new paragraph-2 one under key 2.
  TestDataSetSession s;
  {
    FixtureRows rows(s);
    for (long key : {1, 2}) {
      rows.Key(key);
      // Each region gets an empty head row so that its statement exists even when no list rows are
      // stored.
      const std::string head = key == 1 ? "JvZeiHou33211" : "JvZeiHou33221N";
      const std::string list = key == 1 ? "JvZeiHou33214" : "JvZeiHou33224N";
      for (size_t i = 0; i < std::size(cases); ++i) {
        // Case i becomes internal code "%08zu" and region code "%02zu" of i + 1, so case 0 is
        // "00000001" and "01".
        const std::string naibu = StrFormat("%08zu", i + 1);
        rows.Region(i, naibu, StrFormat("%02zu", i + 1)).Attachment(head, naibu);
        for (const auto& [counter, aran] : cases[i].stored) {
          rows.Attachment(list, naibu, {{"Aran", aran}}, counter);
        }
      }
    }
  }
  for (int flag : {1, 0}) {
    // The data key picks which of the two seeded sets Read sees, and it must match the form of the
    // table built next.
    s.DB()->SetDataKey(flag == 1 ? 1 : 2);
    auto table = RegionTable(s, flag);
    table->Read(nullptr);
    for (size_t i = 0; i < std::size(cases); ++i) {
      // GetDataFromIndex(i) gives the region added with index i above.
      TiikiData* r = table->GetDataFromIndex(i);
      const std::vector<std::string> held =
          flag == 1 ? Arans(*r->ZeiHou3321Old) : Arans(*r->ZeiHou3322New);
      EXPECT_EQ(held, cases[i].held) << "flag " << flag << " case " << i;
    }
  }
}

// One code holds quotes and printf conversions; the test checks that each of the two regions gets
// only its own rows.
TEST(JVTiikiAttachments, ACodeWithQuotesAndPercentSignsSelectsItsOwnRows) {
  const std::string odd = "1'%s%d'";
  TestDataSetSession s;
  {
    FixtureRows rows(s);
    rows.Region(0, odd, "01").Region(1, "1", "02");
    for (const std::string& naibu : {odd, std::string("1")}) {
      const std::string mark = naibu == odd ? "odd" : "plain";
      rows.Attachment("JvZeimuShoushoN", naibu, {{"Zeimusyo", mark}})
          .Attachment("JvZeiHou33211N", naibu, {{"Zeimusyo", mark}})
          .Attachment("JvZeiHou33212N", naibu, {{"Kubun26", mark}})
          .Attachment("JvZeiHou33213N", naibu, {{"SoudanYouhi25", mark}})
          .Attachment("JvZeiHou33214N", naibu, {{"Aran", mark + "2"}}, 2)
          .Attachment("JvZeiHou33214N", naibu, {{"Aran", mark + "1"}}, 1);
    }
  }
  auto table = RegionTable(s, 0);
  table->Read(nullptr);
  for (const char* code : {"01", "02"}) {
    const std::string mark = std::string(code) == "01" ? "odd" : "plain";
    TiikiData* r = table->GetData(code);
    EXPECT_EQ(r->ZeimuShoushoNew->Zeimusyo, mark);
    EXPECT_EQ(r->ZeiHou3321New->Section1.Zeimusyo, mark);
    EXPECT_EQ(r->ZeiHou3321New->Section2.Kubun[25], mark);
    EXPECT_EQ(r->ZeiHou3321New->Section3.SoudanYouhi[24], mark);
    EXPECT_EQ(Arans(*r->ZeiHou3321New), (std::vector<std::string>{mark + "1", mark + "2"}));
  }
}

// A blank statement holds two rows and the defaults below before anything is read.
TEST(JVTiikiAttachments, AStatementStartsBlankAndRereadsTheSameRows) {
  CJvZeiHou3321N fresh;
  EXPECT_EQ(fresh.Rows.size(), 2u);
  EXPECT_EQ(fresh.Section1.JigyoFromGengou, "4");
  EXPECT_EQ(fresh.Section1.JimuYoteiGengou, "4");
  EXPECT_EQ(fresh.Section1.SyomenTel1Flag, 0);
  CJvZeimuShoushoN shousho;
  EXPECT_EQ(shousho.TeisyutuGengou, "4");
  EXPECT_EQ(shousho.ZeiNen[2].JigyoToGengou, "4");
  EXPECT_EQ(shousho.GaitouZeimoku1, 1);
  EXPECT_EQ(shousho.GaitouZeimoku2, 0);

  TestDataSetSession s;
  FixtureRows(s)
      .Attachment("JvZeiHou33214", "00000001", {{"Aran", "a"}}, 0)
      .Attachment("JvZeiHou33214", "00000001", {{"Aran", "b"}}, 1)
      .Attachment("JvZeiHou33214", "00000001", {{"Aran", "c"}}, 2)
      .Attachment("JvZeiHou33214", "00000001", {{"Aran", "d"}}, 3);
  CJvZeiHou3321 statement;
  // ReadTiiki queries through the database set here, so SetDB comes first.
  statement.SetDB(s.DB());
  // The second pass must again give four rows, not eight: a read replaces the rows rather than
  // adding to them.
  for (int pass = 0; pass < 2; ++pass) {
    statement.ReadTiiki("01", "00000001", nullptr);
    EXPECT_EQ(Arans(statement), (std::vector<std::string>{"a", "b", "c", "d"})) << pass;
  }
}

// Region 01 carries a phone for the fill; region 03 has only a paragraph-2 statement, and in the
// new form also a shousho with YousikiVersion 300.
TEST(JVTiikiAttachments, WriteThenReadGivesTheSameAttachments) {
  for (int flag : {1, 0}) {
    SCOPED_TRACE(flag);
    const bool old = flag == 1;
    const std::string n = old ? "" : "N";
    TestDataSetSession s;
    {
      FixtureRows rows(s);
      rows.Region(0, "00000001", "01", {{"XoENEA_SyoyuuTel1", "03"}})
          .Region(1, "00000002", "02")
          .Region(2, "00000003", "03");
      for (const char* naibu : {"00000001", "00000002"}) {
        rows.Attachment("JvZeimuShousho" + n, naibu,
                        {{"Zeimusyo", "麹町"},
                         {"ZeimuZeirishi", 1LL},
                         {"XoENEA_IraiTel1", "own"},
                         {"Nendo1Flag", 1LL},
                         {"Nenbun3", "3"},
                         {"JimuKattko", "k"}});
      }
      rows.Attachment("JvZeiHou33211" + n, "00000001",
                      {{"Zeimoku", "法人税"},
                       {"IraiTel3Flag", 2LL},
                       {"ChouboSyoruiMei1_6", "元帳"},
                       {"Bikou6", "備考"},
                       {"JimuYoteiDD", "31"},
                       {"TeisyutuGengou", Cell::second_type(std::string())}})
          .Attachment("JvZeiHou33212" + n, "00000001", {{"HenkouRiyuu10", "r"}})
          .Attachment("JvZeiHou33213" + n, "00000001", {{"Sonota24", "s"}})
          .Attachment("JvZeiHou33214" + n, "00000001", {{"TuikaKisaiD20", "d"}}, 7)
          .Attachment("JvZeiHou33214" + n, "00000001", {{"Bran2dan", "b"}}, 3)
          .Attachment("JvZeiHou33214" + n, "00000001", {{"Cran", "c"}}, 5)
          .Attachment("JvZeiHou33221" + n, "00000003", {{"Zeimusyo", "z"}})
          .Attachment("JvZeiHou33223" + n, "00000003", {{"Shinsa24", "x"}});
      if (!old) {
        rows.Attachment("JvZeimuShoushoN", "00000003",
                        {{"YousikiVersion", 300LL}, {"NenbunOther4Nenbun", "4"}});
      }
    }
    // The other form's tables must not be touched: give them a row.
    const std::vector<std::string>& others = old ? NewAttachmentTables() : OldAttachmentTables();
    {
      FixtureRows rows(s);
      for (const std::string& other : others) rows.Attachment(other, "00000001");
    }
    std::string othersBefore;
    for (const std::string& other : others) othersBefore += TableText(s, other);

    auto table = RegionTable(s, flag);
    table->Read(nullptr);
    // The fill sets the phone the power of attorney writes for the client.
    for (const char* code : {"01", "02", "03"}) {
      if (old) {
        table->SetFormHeader(code, "SOZ070", 2008);
      } else {
        table->SetFormHeaderN(code, "SOZ070", 2008);
      }
    }
    table->Write(nullptr);

    std::string othersAfter;
    for (const std::string& other : others) othersAfter += TableText(s, other);
    EXPECT_EQ(othersAfter, othersBefore);
    // Old form: shousho rows for 01 and 02, one each with counter 0; the new form adds 03's.
    EXPECT_EQ(s.Count("SELECT COUNT(*) FROM JvZeimuShousho" + n + " WHERE DataCounter = 0"),
              old ? 2 : 3);
    // The three stored list rows (counters 7, 3, 5) are written back padded to four.
    EXPECT_EQ(s.Count("SELECT COUNT(*) FROM JvZeiHou33214" + n +
                      " WHERE TiikiNaibuCode = '00000001' AND Code = '01'"),
              4);
    // Written counters run from 0 with no gaps, so 3, 5 and 7 become 0 to 3.
    EXPECT_EQ(s.Count("SELECT SUM(DataCounter) FROM JvZeiHou33214" + n), 0 + 1 + 2 + 3);
    // Region 03 stored no paragraph-2 list rows, yet Write stores the two blank rows it held,
    // counters 0 and 1.
    EXPECT_EQ(s.Count("SELECT SUM(DataCounter) FROM JvZeiHou33224" + n), 0 + 1);
    EXPECT_EQ(s.Count("SELECT SUM(DataCounter) FROM JvZeiHou33211" + n), 0);

    auto again = RegionTable(s, flag);
    again->Read(nullptr);
    // The client's phone of a power of attorney is stored as printed: the region's phone for
    // the first region, whose phone flag was 0.
    TiikiData* first = again->GetData("01");
    EXPECT_EQ(
        old ? first->ZeimuShoushoOld->XoENEA_IraiTel1 : first->ZeimuShoushoNew->XoENEA_IraiTel1,
        "03");
    // Write stores the printed phone for parts that were not entered, so the first table's values
    // are brought to that before the two reads are compared.
    for (int i = 0; i < 3; ++i) {
      TiikiData* r = table->GetDataFromIndex(i);
      if (r->ZeimuShoushoOld)
        r->ZeimuShoushoOld->XoENEA_IraiTel1 = r->ZeimuShoushoOld->IraiTel1Print;
      if (r->ZeimuShoushoNew)
        r->ZeimuShoushoNew->XoENEA_IraiTel1 = r->ZeimuShoushoNew->IraiTel1Print;
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(AttachmentsText(*again->GetDataFromIndex(i)),
                AttachmentsText(*table->GetDataFromIndex(i)))
          << i;
    }
    if (!old) {
      // YousikiVersion is only checked in the new form.
      EXPECT_EQ(again->GetData("03")->ZeimuShoushoNew->YousikiVersion, 300);
    }
  }
}

// The client's phone a power of attorney writes back. The region's phone is 03-1111-2222;
// the attachment holds 011-222-333 with the flags of the case.
struct PhoneWriteCase {
  const char* name;
  // One flag per phone part; in the cases, 1 keeps the attachment's part and 0 or 2 takes the
  // region's.
  std::array<long long, 3> flags;
  bool fill;           // the form-header fill runs between the read and the write
  const char* edited;  // a new first part the user gives after the fill, or null
  std::array<const char*, 3> stored;
};

class PowerOfAttorneyPhone : public testing::TestWithParam<PhoneWriteCase> {};

// MixedAfterFill traces it: flags 1, 0, 2 keep "011" and take "1111" and "2222" from the region;
// without the fill, all parts flagged 1 keep "011", "222", "333".
TEST_P(PowerOfAttorneyPhone, KeepsEnteredPartsAndStoresOthersAsPrinted) {
  const PhoneWriteCase& c = GetParam();
  for (int form : {1, 0}) {
    SCOPED_TRACE(form);
    const std::string table = form == 1 ? "JvZeimuShousho" : "JvZeimuShoushoN";
    TestDataSetSession s;
    FixtureRows(s)
        .Region(0, "00000001", "01",
                {{"XoENEA_SyoyuuTel1", "03"},
                 {"XoENEA_SyoyuuTel2", "1111"},
                 {"XoENEA_SyoyuuTel3", "2222"}})
        .Attachment(table, "00000001",
                    {{"XoENEA_IraiTel1", "011"},
                     {"IraiTel1Flag", c.flags[0]},
                     {"XoENEA_IraiTel2", "222"},
                     {"IraiTel2Flag", c.flags[1]},
                     {"XoENEA_IraiTel3", "333"},
                     {"IraiTel3Flag", c.flags[2]}});
    auto regions = RegionTable(s, form);
    regions->Read(nullptr);
    if (c.fill) {
      if (form == 1) {
        regions->SetFormHeader("01", "SOZ070", 2008);
      } else {
        regions->SetFormHeaderN("01", "SOZ070", 2008);
      }
    }
    if (c.edited != nullptr) {
      TiikiData* r = regions->GetData("01");
      (form == 1 ? static_cast<IraiEntries&>(*r->ZeimuShoushoOld)
                 : static_cast<IraiEntries&>(*r->ZeimuShoushoNew))
          .XoENEA_IraiTel1 = c.edited;
    }
    regions->Write(nullptr);

    auto again = RegionTable(s, form);
    again->Read(nullptr);
    TiikiData* r = again->GetData("01");
    const IraiEntries& e = form == 1 ? static_cast<const IraiEntries&>(*r->ZeimuShoushoOld)
                                     : static_cast<const IraiEntries&>(*r->ZeimuShoushoNew);
    EXPECT_EQ(e.XoENEA_IraiTel1, c.stored[0]);
    EXPECT_EQ(e.XoENEA_IraiTel2, c.stored[1]);
    EXPECT_EQ(e.XoENEA_IraiTel3, c.stored[2]);
    // The flags themselves must also come back as stored.
    EXPECT_EQ(e.IraiTel1Flag, c.flags[0]);
    EXPECT_EQ(e.IraiTel3Flag, c.flags[2]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    JVTiikiAttachments, PowerOfAttorneyPhone,
    testing::Values(
        PhoneWriteCase{"EnteredWithoutFill", {1, 1, 1}, false, nullptr, {"011", "222", "333"}},
        PhoneWriteCase{"MixedAfterFill", {1, 0, 2}, true, nullptr, {"011", "1111", "2222"}},
        PhoneWriteCase{"EditedAfterFill", {1, 0, 1}, true, "099", {"099", "1111", "333"}}),
    [](const testing::TestParamInfo<PhoneWriteCase>& info) { return info.param.name; });

// A trigger makes the insert of a BAD value fail in one chosen table; afterwards the region table
// and every attachment table of both forms must hold exactly their earlier text.
TEST(JVTiikiAttachments, AFailedAttachmentWriteLeavesEveryTableAsItWas) {
  struct Case {
    int flag;
    const char* table;
    const char* column;
    const char* message;
  };
  const Case cases[] = {
      {1, "JvZeiHou33214", "Aran", "[JvZeiHou33214] WRITE ERROR"},
      {1, "JvZeimuShousho", "Zeimusyo", "[JvZeimuShousho] WRITE ERROR"},
      {0, "JvZeiHou33223N", "Shinsa1", "[JvZeiHou33223N] WRITE ERROR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    TestDataSetSession s;
    {
      FixtureRows rows(s);
      rows.Region(0, "00000001", "01").Region(1, "00000002", "02");
      AddEveryAttachment(rows, "00000001");
      AddEveryAttachment(rows, "00000002");
    }
    // RAISE(ABORT) fails only the insert whose column holds BAD, so every other row can be written
    // normally.
    s.Exec(
        StrFormat("CREATE TRIGGER forced BEFORE INSERT ON %s WHEN NEW.%s = 'BAD' "
                  "BEGIN SELECT RAISE(ABORT, 'forced'); END",
                  c.table, c.column));
    std::vector<std::string> tables = {"JvTiiki"};
    for (const auto* set : {&OldAttachmentTables(), &NewAttachmentTables()}) {
      tables.insert(tables.end(), set->begin(), set->end());
    }
    std::string before;
    for (const std::string& table : tables) before += TableText(s, table);

    auto regions = RegionTable(s, c.flag);
    regions->Read(nullptr);
    TiikiData* second = regions->GetData("02");
    if (c.flag == 1) {
      // In the old cases both values are set to BAD, but only the table with the trigger fails, so
      // the message names that table.
      second->ZeiHou3321Old->Rows.front()->Aran = "BAD";
      second->ZeimuShoushoOld->Zeimusyo = "BAD";
    } else {
      second->ZeiHou3322New->Section3.Shinsa[0] = "BAD";
    }
    // MessageOf gives the text of what the call throws, and an empty text when it throws nothing.
    EXPECT_EQ(MessageOf([&] { regions->Write(nullptr); }), c.message);
    std::string after;
    for (const std::string& table : tables) after += TableText(s, table);
    EXPECT_EQ(after, before);
  }
}

}  // namespace
