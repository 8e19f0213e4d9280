#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>

#include "data/assets/SisanData.h"
#include "data/codes/SisanSyuruiData.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/text/Cp932.h"
#include "platform/text/Utf8.h"
#include "schedules/ScheduleDataSet.h"
#include "support/SampleHome.h"

namespace {

// Codes a kind table may hold that a plain joining of kind and asset codes mixes up: empty,
// the grand total's spelling, multi-byte and half-width ones, and, as each kind's copies get
// them below, codes that begin other codes and codes equal to others.
const char* const kBaseCodes[] = {"", "8", "80", "総計", "総", "機械", "ｷ", "B0", "1", "~"};

// How a form groups its rows by method in output cases 1 and 2: not at all, by the method of
// the source (before H19), or by the H19 group of the copy (method × 10, plus 1 before
// 2007-04-01).
enum class Grouping { kNone, kMethod, kShinkyu };

struct Form {
  const char* name;
  int kubun;
  CJVBeppyou* (*builder)(CJVData&);
  Grouping grouping;
  bool deferred;  // two lists, kind subtotals in the summary only
};

const Form kForms[] = {
    {"16(1)", BK_1601, [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1601(); },
     Grouping::kMethod, false},
    {"16(1) H18", BK_1601H18, [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1601H18(); },
     Grouping::kMethod, false},
    {"16(1) H19", BK_1601H19, [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1601H19(); },
     Grouping::kShinkyu, false},
    {"16(2)", BK_1602, [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1602(); },
     Grouping::kNone, false},
    {"16(2) H18", BK_1602H18, [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1602H18(); },
     Grouping::kNone, false},
    {"16(2) H19", BK_1602H19, [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1602H19(); },
     Grouping::kShinkyu, false},
    {"16(4) H19", BK_1604H19, [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1604H19(); },
     Grouping::kShinkyu, false},
    {"16(5)", BK_1605, [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1605(); },
     Grouping::kNone, true},
    {"16(5) H18", BK_1605H18, [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1605H18(); },
     Grouping::kNone, true},
    {"16(6) H19", BK_1606H19, [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1606H19(); },
     Grouping::kNone, true},
};

// The text values of the first column of a query.
std::vector<std::string> Column(const std::filesystem::path& file, const std::string& sql) {
  std::vector<std::string> out;
  std::shared_ptr<sqlite3> db = OpenSqliteFile(file.string(), false);
  sqlite3_stmt* stmt = nullptr;
  if (!db || sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot query: " << sql;
    return out;
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    out.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
  }
  sqlite3_finalize(stmt);
  return out;
}

std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

// Rewrites a data set's kind table: every kind gets up to two copies (class and settings as
// its own), each of the three a code made from one base code (the code, the code with "0"
// after it, or the same code again) and a name of its own; the kind's assets are spread over
// the three at random. A last kind without assets, coded "総計", sets the code length. Answers
// the names of the kinds.
std::set<std::string> SpreadKinds(const std::filesystem::path& file, long key, unsigned seed) {
  std::mt19937 random(seed);
  const std::string where = StrFormat(" WHERE Q7DataKey=%ld", key);
  const std::vector<std::string> kinds = Column(
      file, "SELECT SisanSyuruiNaibuCode FROM JvSisanSyurui" + where + " ORDER BY DataCounter");
  std::set<std::string> names;
  std::string sql = "BEGIN;";
  int counter = 100000;
  auto name = [&] {
    const std::string n = StrFormat("種類%03zu", names.size());
    names.insert(n);
    return n;
  };
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const std::string base = kBaseCodes[random() % std::size(kBaseCodes)];
    const std::string codes[] = {base, base + "0", base};
    std::vector<std::string> family = {kinds[i]};
    const int copies = static_cast<int>(random() % 3);
    const int first = static_cast<int>(random() % 3);
    sql += "UPDATE JvSisanSyurui SET Code=" + Quoted(codes[first]) + ", Name=" + Quoted(name()) +
           where + " AND SisanSyuruiNaibuCode=" + Quoted(kinds[i]) + ";";
    for (int c = 1; c <= copies; ++c) {
      const std::string naibu = StrFormat("%08d", 90000000 + static_cast<int>(i) * 10 + c);
      family.push_back(naibu);
      sql += "CREATE TEMP TABLE copy AS SELECT * FROM JvSisanSyurui" + where +
             " AND SisanSyuruiNaibuCode=" + Quoted(kinds[i]) + ";";
      sql += StrFormat(
          "UPDATE copy SET SisanSyuruiNaibuCode='%s', DataCounter=%d, Code=%s, Name=%s;",
          naibu.c_str(), ++counter, Quoted(codes[(first + c) % 3]).c_str(), Quoted(name()).c_str());
      sql += "INSERT INTO JvSisanSyurui SELECT * FROM copy; DROP TABLE copy;";
    }
    for (const std::string& asset :
         Column(file, "SELECT SisanNaibuCode FROM JvSisan" + where +
                          " AND SisanSyuruiNaibuCode=" + Quoted(kinds[i]))) {
      sql += "UPDATE JvSisan SET SisanSyuruiNaibuCode=" + Quoted(family[random() % family.size()]) +
             where + " AND SisanNaibuCode=" + Quoted(asset) + ";";
    }
  }
  sql += "CREATE TEMP TABLE copy AS SELECT * FROM JvSisanSyurui" + where + " LIMIT 1;";
  sql += StrFormat(
      "UPDATE copy SET SisanSyuruiNaibuCode='99999998', DataCounter=%d, Code='総計', Name=%s;",
      ++counter, Quoted(name()).c_str());
  sql += "INSERT INTO JvSisanSyurui SELECT * FROM copy; DROP TABLE copy; COMMIT;";
  EXPECT_TRUE(ExecSql(file, sql));
  return names;
}

// A total row as the test expects it: a kind's name, or what a method total or the grand
// total is, and its summed amounts.
struct Total {
  std::string what;
  std::vector<double> amounts;
};

const SisanData& SourceOf(const BeppyouItem& row) {
  return static_cast<const SisanRecord*>(row.MotoData)->Data;
}

int GroupOf(const BeppyouItem& row, Grouping grouping) {
  switch (grouping) {
    case Grouping::kNone:
      return 0;
    case Grouping::kMethod:
      return SourceOf(row).ShoukyakuHouhou;
    case Grouping::kShinkyu:
      return row.Sisan->ShoukyakuHouhou * 10 + (row.Sisan->SyutokuNengappi.YMD < 20070401);
  }
  return 0;
}

// The list of the detail build as the test works it out from its detail rows: the details of
// each method group in one run, those of each kind within it in one run, kinds in the order
// of their codes; each kind's subtotal after its run (when the list shows them), the method
// total after each group (when there are two) and the grand total at the end, each the sum of
// the rows it totals. Detail rows are "D" with the row's summed amounts.
std::vector<Total> WorkedList(const std::vector<const BeppyouItem*>& details, Grouping grouping,
                              bool subtotals) {
  std::vector<Total> out;
  if (details.empty()) return out;
  const std::span<const int> slots = details.front()->Layout->SummedAmounts();
  auto amounts = [&](const BeppyouItem& row) {
    std::vector<double> a;
    for (int slot : slots) a.push_back(row.Amounts[slot]);
    return a;
  };
  auto add = [](std::vector<double>& sum, const std::vector<double>& a) {
    if (sum.empty()) sum.assign(a.size(), 0.0);
    for (std::size_t i = 0; i < a.size(); ++i) sum[i] += a[i];
  };
  std::set<int> groupsSeen;
  std::set<std::pair<int, const SisanSyuruiData*>> kindsSeen;
  std::vector<double> kindSum, groupSum, grandSum;
  std::vector<std::vector<double>> groupSums;
  for (std::size_t j = 0; j < details.size(); ++j) {
    const BeppyouItem& row = *details[j];
    const int group = GroupOf(row, grouping);
    const SisanSyuruiData* kind = SourceOf(row).SisanSyuruiPtr;
    const bool newGroup = j == 0 || GroupOf(*details[j - 1], grouping) != group;
    const bool newKind = newGroup || SourceOf(*details[j - 1]).SisanSyuruiPtr != kind;
    if (newGroup) {
      EXPECT_TRUE(groupsSeen.insert(group).second) << "method group " << group << " split";
      if (j > 0) {
        EXPECT_LT(GroupOf(*details[j - 1], grouping), group);
      }
    }
    if (newKind) {
      EXPECT_TRUE(kindsSeen.insert({group, kind}).second) << "kind " << kind->Name << " split";
      if (!newGroup) {
        EXPECT_LE(Cp932Compare(SourceOf(*details[j - 1]).SisanSyuruiPtr->Code, kind->Code), 0)
            << "kind " << kind->Name << " out of the order of codes";
      }
    }
    const std::vector<double> a = amounts(row);
    out.push_back({"D", a});
    add(kindSum, a);
    add(groupSum, a);
    add(grandSum, a);
    const bool last = j + 1 == details.size();
    const bool groupEnds = last || GroupOf(*details[j + 1], grouping) != group;
    if (groupEnds || SourceOf(*details[j + 1]).SisanSyuruiPtr != kind) {
      if (subtotals) out.push_back({kind->Name, kindSum});
      kindSum.clear();
    }
    if (groupEnds) {
      groupSums.push_back(groupSum);
      out.push_back({"method total", groupSum});
      groupSum.clear();
    }
  }
  // Method totals stand only between two groups of a form that groups by method.
  if (grouping == Grouping::kNone || groupSums.size() != 2) {
    std::erase_if(out, [](const Total& t) { return t.what == "method total"; });
  }
  out.push_back({"grand total", grandSum});
  return out;
}

// The rows of a built list in the same terms: blank rows left out, a total named by its
// caption when it is a kind's name.
std::vector<Total> BuiltList(const CJVBeppyou& builder, int list,
                             const std::set<std::string>& kinds) {
  std::vector<Total> out;
  const std::vector<BeppyouItem*>& rows = builder.GetMeisaiArray(list);
  std::size_t lastTotal = rows.size();
  for (std::size_t j = 0; j < rows.size(); ++j) {
    if (rows[j]->ItemKubun == BeppyouItem::kGoukei) lastTotal = j;
  }
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const BeppyouItem& row = *rows[j];
    if (row.ItemKubun == BeppyouItem::kSpace) continue;
    Total t;
    for (int slot : row.Layout->SummedAmounts()) t.amounts.push_back(row.Amounts[slot]);
    // The deferred form's list 1 has name fields of its own.
    const std::string caption = TextOf(row, list == 1 ? 10020000 : 10005000);
    if (row.ItemKubun == BeppyouItem::kMeisai) {
      t.what = "D";
    } else if (kinds.count(caption) != 0) {
      t.what = caption;
    } else {
      t.what = j == lastTotal ? "grand total" : "method total";
    }
    out.push_back(std::move(t));
  }
  return out;
}

void ExpectSameList(const std::vector<Total>& built, const std::vector<Total>& worked) {
  std::vector<std::string> builtWhat, workedWhat;
  for (const Total& t : built) builtWhat.push_back(t.what);
  for (const Total& t : worked) workedWhat.push_back(t.what);
  ASSERT_EQ(builtWhat, workedWhat);
  for (std::size_t j = 0; j < built.size(); ++j) {
    ASSERT_EQ(built[j].amounts.size(), worked[j].amounts.size());
    for (std::size_t i = 0; i < built[j].amounts.size(); ++i) {
      EXPECT_DOUBLE_EQ(built[j].amounts[i], worked[j].amounts[i])
          << "row " << j << " (" << built[j].what << "), summed field " << i;
    }
  }
}

// How often the kinds of one list stood in the relations the test is about, over a run.
struct Coverage {
  int empty = 0, prefix = 0, equal = 0, multiByte = 0;
  void Count(const std::vector<const BeppyouItem*>& details) {
    std::set<const SisanSyuruiData*> kinds;
    for (const BeppyouItem* row : details) kinds.insert(SourceOf(*row).SisanSyuruiPtr);
    for (const SisanSyuruiData* a : kinds) {
      empty += a->Code.empty();
      multiByte += !IsAscii(a->Code);
      for (const SisanSyuruiData* b : kinds) {
        if (a == b) continue;
        equal += a->Code == b->Code;
        prefix += a->Code != b->Code && b->Code.starts_with(a->Code);
      }
    }
  }
};

void BuildCase(CJVData& data, const Form& form, int outputCase) {
  HoujinzeiJyouken jyouken = *data.GetHoujinzei()->GetJyouken();
  jyouken.OutputSisanSyurui = 1;
  data.GetHoujinzei()->GetBlock(form.kubun)->OutputCase = outputCase;
  data.GetHoujinzei()->CalcJyouken(jyouken);
  form.builder(data)->ReCalcData();
}

class BeppyouKindSubtotals : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { home_ = new std::filesystem::path(MakeSampleHome()); }
  static void TearDownTestSuite() {
    delete home_;
    home_ = nullptr;
  }
  static std::filesystem::path* home_;
};
std::filesystem::path* BeppyouKindSubtotals::home_ = nullptr;

// Kind tables whose codes are empty, begin other codes, equal other codes, spell "総計" or
// are multi-byte, with the sample's assets spread over them: on every form that keeps totals,
// in output cases 1 and 2, a kind's rows stay together, kinds follow their codes, and each
// kind's subtotal stands once per method group with the sum of exactly its rows; the method
// totals and the grand total are the sums of what they total.
TEST_F(BeppyouKindSubtotals, EachKindOnceWithTheSumOfItsRowsWhateverTheCodes) {
  ASSERT_FALSE(home_->empty());
  Coverage coverage;
  for (const char* name : {"SAMPLE_HOUJIN", "SAMPLE_HOUJIN_H24"}) {
    const CatalogDataSet dataSet = SampleDataSet(*home_, name);
    const std::filesystem::path file = DataSetPath(*home_ / "server", dataSet.DataName);
    const std::filesystem::path pristine = file.string() + ".pristine";
    std::filesystem::copy_file(file, pristine, std::filesystem::copy_options::overwrite_existing);
    for (unsigned seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(std::string(name) + " seed " + std::to_string(seed));
      std::filesystem::copy_file(pristine, file, std::filesystem::copy_options::overwrite_existing);
      const std::set<std::string> kinds = SpreadKinds(file, dataSet.DataKey, seed);
      std::unique_ptr<CJVData> data = LoadSampleDataSet(*home_, name);
      for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        CJVBeppyou* b = form.builder(*data);
        // The detail list gives the rows; the summary of the same selection keeps only the
        // totals of the same rows.
        BuildCase(*data, form, 2);
        std::vector<std::vector<Total>> summaries;
        for (int list = 0; list < b->GetListCount(); ++list) {
          SCOPED_TRACE(list);
          std::vector<const BeppyouItem*> details;
          for (const BeppyouItem* row : b->GetMeisaiArray(list)) {
            if (row->ItemKubun == BeppyouItem::kMeisai) details.push_back(row);
          }
          coverage.Count(details);
          ExpectSameList(BuiltList(*b, list, kinds),
                         WorkedList(details, form.grouping, !form.deferred));
          summaries.push_back(WorkedList(details, form.grouping, true));
          std::erase_if(summaries.back(), [](const Total& t) { return t.what == "D"; });
        }
        BuildCase(*data, form, 1);
        for (int list = 0; list < b->GetListCount(); ++list) {
          SCOPED_TRACE(list);
          ExpectSameList(BuiltList(*b, list, kinds), summaries[list]);
        }
      }
    }
  }
  // The tables did put such kinds side by side on the forms.
  EXPECT_GT(coverage.empty, 0);
  EXPECT_GT(coverage.prefix, 0);
  EXPECT_GT(coverage.equal, 0);
  EXPECT_GT(coverage.multiByte, 0);
}

}  // namespace
