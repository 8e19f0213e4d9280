#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "data/assets/AssetCodes.h"
#include "data/assets/IkkatuGoukeiData.h"
#include "data/assets/JVIkkatuGoukei.h"
#include "data/assets/JVShougakuSisan.h"
#include "data/assets/JVSisan.h"
#include "data/assets/ShougakuSisanData.h"
#include "data/assets/SisanData.h"
#include "data/client/JVKanyosaki.h"
#include "data/codes/SisanSyuruiData.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/text/Cp932.h"
#include "platform/text/Utf8.h"
#include "schedules/ScheduleDataSet.h"
#include "support/SampleHome.h"

namespace {

// Codes a kind table may hold that a plain joining of kind and asset codes mixes up: empty,
// the grand total's spelling, multi-byte and half-width ones, ones CP932 lacks or holds as
// another's bytes (𠮷 and 𩸽 are written as "？"), and, as each kind's copies get them below,
// codes that begin other codes and codes equal to others.
const char* const kBaseCodes[] = {"",  "8",  "80", "総計", "総", "機械",
                                  "ｷ", "B0", "1",  "~",    "𠮷", "？"};

// The ends of the internal codes of one kind's family (each begins with the family's number):
// first three that CP932 cannot tell apart, then ends that begin others and an ASCII "?".
const char* const kNaibuEnds[] = {"𠮷", "𩸽", "？", "𠮷0", "", "?"};

// Asset codes and sub-numbers that a joined or converted key mixes up: codes that begin
// others (a sub-number would continue them), codes CP932 cannot tell apart (𠮷, 𩸽 and "？";
// "¥" and "\\"), and sub-numbers empty, of one and of two digits.
const char* const kAssetCodes[] = {"1001",   "10010",  "100101", "100",   "1001𠮷",
                                   "1001𩸽", "1001？", "1001?",  "1001¥", "1001\\"};
const char* const kSubNumbers[] = {"", "01", "1", "10"};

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

// The forms without totals: their rows sorted, nothing more.
struct PlainForm {
  const char* name;
  CJVBeppyou* (*builder)(CJVData&);
  bool lumpSum;  // the lump-sum years; else the small-amount assets
};

const PlainForm kPlainForms[] = {
    {"16(6) H18 small-amount", [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1606H18(); },
     false},
    {"16(7) H19 small-amount", [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1607H19(); },
     false},
    {"16(6) lump-sum", [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1606(); }, true},
    {"16(7) H18 lump-sum", [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1607H18(); }, true},
    {"16(8) H19 lump-sum", [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1608H19(); }, true},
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
// after it, or the same code again), an internal code of the family's number and an end of
// its own (see kNaibuEnds) and a name of its own; the kind's fixed and small-amount assets are
// spread over the three at random. A last kind without assets, coded "総計", sets the code
// length. Answers the names of the kinds.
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
    // Half the families take only ends that CP932 cannot tell apart.
    std::vector<std::string> ends(
        std::begin(kNaibuEnds),
        std::begin(kNaibuEnds) + (random() % 2 == 0 ? 3 : std::size(kNaibuEnds)));
    std::shuffle(ends.begin(), ends.end(), random);
    std::vector<std::string> family;
    for (int m = 0; m < 3; ++m) family.push_back(StrFormat("%03zu", i) + ends[m]);
    const int copies = static_cast<int>(random() % 3);
    family.resize(1 + copies);
    const int first = static_cast<int>(random() % 3);
    for (int c = 1; c <= copies; ++c) {
      sql += "CREATE TEMP TABLE copy AS SELECT * FROM JvSisanSyurui" + where +
             " AND SisanSyuruiNaibuCode=" + Quoted(kinds[i]) + ";";
      sql += StrFormat("UPDATE copy SET SisanSyuruiNaibuCode=%s, DataCounter=%d, Code=%s, Name=%s;",
                       Quoted(family[c]).c_str(), ++counter, Quoted(codes[(first + c) % 3]).c_str(),
                       Quoted(name()).c_str());
      sql += "INSERT INTO JvSisanSyurui SELECT * FROM copy; DROP TABLE copy;";
    }
    for (const char* table : {"JvSisan", "JvShougakuSisan"}) {
      for (const std::string& asset :
           Column(file, std::string("SELECT SisanNaibuCode FROM ") + table + where +
                            " AND SisanSyuruiNaibuCode=" + Quoted(kinds[i]))) {
        sql += std::string("UPDATE ") + table +
               " SET SisanSyuruiNaibuCode=" + Quoted(family[random() % family.size()]) + where +
               " AND SisanNaibuCode=" + Quoted(asset) + ";";
      }
    }
    sql += "UPDATE JvSisanSyurui SET SisanSyuruiNaibuCode=" + Quoted(family[0]) +
           ", Code=" + Quoted(codes[first]) + ", Name=" + Quoted(name()) + where +
           " AND SisanSyuruiNaibuCode=" + Quoted(kinds[i]) + ";";
  }
  sql += "CREATE TEMP TABLE copy AS SELECT * FROM JvSisanSyurui" + where + " LIMIT 1;";
  sql += StrFormat(
      "UPDATE copy SET SisanSyuruiNaibuCode='99999998', DataCounter=%d, Code='総計', Name=%s;",
      ++counter, Quoted(name()).c_str());
  sql += "INSERT INTO JvSisanSyurui SELECT * FROM copy; DROP TABLE copy; COMMIT;";
  EXPECT_TRUE(ExecSql(file, sql));
  return names;
}

// Gives the fixed and the small-amount assets codes and sub-numbers of kAssetCodes and
// kSubNumbers at random, each asset a code of its own (as the asset's code with its
// two-digit sub-number shows it); when the pairs run out, codes of "Z" and the asset's
// place.
void RecodeAssets(const std::filesystem::path& file, long key, unsigned seed) {
  std::mt19937 random(seed);
  const std::string where = StrFormat(" WHERE Q7DataKey=%ld", key);
  std::string sql = "BEGIN;";
  for (const char* table : {"JvSisan", "JvShougakuSisan"}) {
    std::set<std::string> taken;
    int place = 0;
    for (const std::string& asset :
         Column(file, std::string("SELECT SisanNaibuCode FROM ") + table + where)) {
      std::string code = StrFormat("Z%03d", place++), sub;
      for (int attempt = 0; attempt < 20; ++attempt) {
        const std::string c = kAssetCodes[random() % std::size(kAssetCodes)];
        const std::string n = kSubNumbers[random() % std::size(kSubNumbers)];
        if (taken.insert(AssetCode(c, n)).second) {
          code = c;
          sub = n;
          break;
        }
      }
      sql += std::string("UPDATE ") + table + " SET SisanCode=" + Quoted(code) +
             ", SisanBukatuCode=" + Quoted(sub) + where + " AND SisanNaibuCode=" + Quoted(asset) +
             ";";
    }
  }
  sql += "COMMIT;";
  EXPECT_TRUE(ExecSql(file, sql));
}

// The order of two texts the sort keeps: their CP932 bytes, and, between texts that CP932
// cannot tell apart, their own bytes.
int TextOrder(const std::string& a, const std::string& b) {
  const std::pair<std::string, std::string> x{Utf8ToCp932(a), a}, y{Utf8ToCp932(b), b};
  return x < y ? -1 : y < x ? 1 : 0;
}

// What names a detail row's record in a message.
std::string RecordName(const SisanData& d) { return "D " + d.SisanCode + "/" + d.SisanBukatuCode; }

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

// The places of the records in their tables: equal keys keep them.
std::map<const void*, int> Places(const CJVData& data) {
  std::map<const void*, int> places;
  const CJVSisan* sisan = data.GetSisan();
  for (int i = 0; i < sisan->GetDataCount(); ++i) places[sisan->GetDataFromIndex(i)] = i;
  const CJVShougakuSisan* small = data.GetShougakuSisan();
  for (int i = 0; i < small->GetDataCount(); ++i) places[small->GetDataFromIndex(i)] = i;
  const CJVIkkatuGoukei* years = data.GetIkkatuGoukei();
  for (int group : {1, 2}) {
    for (int i = 0; i < years->GetLastIndex(group); ++i) {
      places[years->GetDataPtrFromIndex(group, i)] = group * 100000 + i;
    }
  }
  return places;
}

// The first of two orders that tells them apart.
int Then(int first, int next) { return first != 0 ? first : next; }
int NumberOrder(long a, long b) { return (a > b) - (a < b); }

// The detail rows of a fixed-asset form in the order the test works out from their records:
// by method group when the form groups by method, by kind (its code, then its internal code)
// when it groups by kind, by acquisition date when the date order asks for it (2 newest
// first, 3 oldest first), by asset code, by sub-number, and, between equal keys, in the
// table's order.
std::vector<const BeppyouItem*> WorkedOrder(std::vector<const BeppyouItem*> rows, Grouping grouping,
                                            const OptionRow& optionA,
                                            const std::map<const void*, int>& places) {
  const bool byMethod = grouping != Grouping::kNone && optionA[7] == 1;
  auto kindText = [](const SisanSyuruiData* kind, bool naibu) {
    return kind == nullptr ? std::string() : naibu ? kind->NaibuCode : kind->Code;
  };
  auto order = [&](const BeppyouItem* x, const BeppyouItem* y) {
    const SisanData& a = SourceOf(*x);
    const SisanData& b = SourceOf(*y);
    int o = byMethod ? NumberOrder(GroupOf(*x, grouping), GroupOf(*y, grouping)) : 0;
    if (optionA[3] == 1) {
      o = Then(o, TextOrder(kindText(a.SisanSyuruiPtr, false), kindText(b.SisanSyuruiPtr, false)));
      o = Then(o, TextOrder(kindText(a.SisanSyuruiPtr, true), kindText(b.SisanSyuruiPtr, true)));
    }
    if (optionA[2] == 2 || optionA[2] == 3) {
      const int sign = optionA[2] == 2 ? -1 : 1;
      o = Then(o, sign * NumberOrder(a.SyutokuNengappi.YMD, b.SyutokuNengappi.YMD));
    }
    o = Then(o, TextOrder(a.SisanCode, b.SisanCode));
    o = Then(o, TextOrder(a.SisanBukatuCode, b.SisanBukatuCode));
    return Then(o, NumberOrder(places.at(x->MotoData), places.at(y->MotoData))) < 0;
  };
  std::sort(rows.begin(), rows.end(), order);
  return rows;
}

// The rows of a form without totals, named by their records, in the order built and in the
// order the test works out: the small-amount assets by kind (an asset without one as the
// kind coded "@@@@@" cut to the kind codes' length, without an internal code), asset code and
// sub-number; the lump-sum years by their start and their group; equal keys in the table's
// order.
std::pair<std::vector<std::string>, std::vector<std::string>> PlainOrders(
    const CJVData& data, const CJVBeppyou& builder, bool lumpSum,
    const std::map<const void*, int>& places) {
  std::vector<const BeppyouItem*> rows;
  for (const BeppyouItem* row : builder.GetMeisaiArray(0)) {
    if (row->ItemKubun == BeppyouItem::kMeisai) rows.push_back(row);
  }
  auto name = [&](const BeppyouItem* row) {
    if (lumpSum) {
      const auto& y = *static_cast<const IkkatuGoukeiData*>(row->MotoData);
      return StrFormat("D %d/%d", y.NendoFrom.YMD, y.ShoukyakuHousiki);
    }
    const auto& d = *static_cast<const ShougakuSisanData*>(row->MotoData);
    return "D " + d.SisanCode + "/" + d.SisanBukatuCode;
  };
  const std::string noKind = Cp932Cut("@@@@@", data.GetKanyosaki()->GetData()->SisanSyuruiLength);
  auto order = [&](const BeppyouItem* x, const BeppyouItem* y) {
    int o = 0;
    if (lumpSum) {
      const auto& a = *static_cast<const IkkatuGoukeiData*>(x->MotoData);
      const auto& b = *static_cast<const IkkatuGoukeiData*>(y->MotoData);
      o = Then(NumberOrder(a.NendoFrom.YMD, b.NendoFrom.YMD),
               NumberOrder(a.ShoukyakuHousiki, b.ShoukyakuHousiki));
    } else {
      const auto& a = *static_cast<const ShougakuSisanData*>(x->MotoData);
      const auto& b = *static_cast<const ShougakuSisanData*>(y->MotoData);
      auto code = [&](const ShougakuSisanData& d) {
        return d.SisanSyuruiPtr != nullptr ? d.SisanSyuruiPtr->Code : noKind;
      };
      auto naibu = [](const ShougakuSisanData& d) {
        return d.SisanSyuruiPtr != nullptr ? d.SisanSyuruiPtr->NaibuCode : std::string();
      };
      o = Then(TextOrder(code(a), code(b)), TextOrder(naibu(a), naibu(b)));
      o = Then(o, TextOrder(a.SisanCode, b.SisanCode));
      o = Then(o, TextOrder(a.SisanBukatuCode, b.SisanBukatuCode));
    }
    return Then(o, NumberOrder(places.at(x->MotoData), places.at(y->MotoData))) < 0;
  };
  std::vector<const BeppyouItem*> worked = rows;
  std::sort(worked.begin(), worked.end(), order);
  std::pair<std::vector<std::string>, std::vector<std::string>> out;
  for (const BeppyouItem* row : rows) out.first.push_back(name(row));
  for (const BeppyouItem* row : worked) out.second.push_back(name(row));
  return out;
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
    out.push_back({RecordName(SourceOf(row)), a});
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
      t.what = RecordName(SourceOf(row));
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

// How often the kinds and the assets of one list stood in the relations the test is about,
// over a run.
struct Coverage {
  int empty = 0, prefix = 0, equal = 0, multiByte = 0;
  // Kinds of one code whose internal codes CP932 cannot tell apart, or of which one begins
  // the other.
  int naibuAlike = 0, naibuPrefix = 0;
  // Assets of one kind whose codes CP932 cannot tell apart, or of which one begins the other,
  // or that their codes joined to their sub-numbers would put in the other order; assets with
  // a sub-number.
  int assetAlike = 0, assetPrefix = 0, misjoined = 0, subNumbers = 0;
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
        if (a->Code != b->Code) continue;
        naibuAlike += Utf8ToCp932(a->NaibuCode) == Utf8ToCp932(b->NaibuCode);
        naibuPrefix += a->NaibuCode != b->NaibuCode && b->NaibuCode.starts_with(a->NaibuCode);
      }
    }
    for (const BeppyouItem* x : details) {
      const SisanData& a = SourceOf(*x);
      subNumbers += !a.SisanBukatuCode.empty();
      for (const BeppyouItem* y : details) {
        const SisanData& b = SourceOf(*y);
        if (x == y || a.SisanSyuruiPtr != b.SisanSyuruiPtr || a.SisanCode == b.SisanCode) continue;
        assetAlike += Utf8ToCp932(a.SisanCode) == Utf8ToCp932(b.SisanCode);
        assetPrefix += b.SisanCode.starts_with(a.SisanCode);
      }
    }
  }
  // Neighbours of one kind, group and date part in the worked order that their codes joined
  // to their sub-numbers would put in the other order.
  void CountMisjoined(const std::vector<const BeppyouItem*>& worked, Grouping grouping,
                      const OptionRow& optionA) {
    const bool byDate = optionA[2] == 2 || optionA[2] == 3;
    for (std::size_t j = 1; j < worked.size(); ++j) {
      const SisanData& a = SourceOf(*worked[j - 1]);
      const SisanData& b = SourceOf(*worked[j]);
      misjoined += a.SisanSyuruiPtr == b.SisanSyuruiPtr &&
                   (!byDate || a.SyutokuNengappi.YMD == b.SyutokuNengappi.YMD) &&
                   GroupOf(*worked[j - 1], grouping) == GroupOf(*worked[j], grouping) &&
                   TextOrder(a.SisanCode + a.SisanBukatuCode, b.SisanCode + b.SisanBukatuCode) > 0;
    }
  }
};

// Builds the form in the output case, with the acquisition date in its sort keys as the
// date order says (1 none, 2 newest first, 3 oldest first).
void BuildCase(CJVData& data, const Form& form, int outputCase, int dateOrder) {
  HoujinzeiJyouken jyouken = *data.GetHoujinzei()->GetJyouken();
  jyouken.OutputSisanSyurui = 1;
  data.GetHoujinzei()->GetBlock(form.kubun)->OutputCase = outputCase;
  data.GetHoujinzei()->CalcJyouken(jyouken);
  if (form.deferred) {
    for (OptionRow& row : data.GetHoujinzei()->GetBlockB(form.kubun)->OptionA) row[2] = dateOrder;
  } else {
    data.GetHoujinzei()->GetBlockA(form.kubun)->OptionA[2] = dateOrder;
  }
  form.builder(data)->ReCalcData();
}

// The option row of a list of the form, as its last build read it.
const OptionRow& OptionsOf(CJVData& data, const Form& form, int list) {
  return form.deferred ? data.GetHoujinzei()->GetBlockB(form.kubun)->OptionA[list]
                       : data.GetHoujinzei()->GetBlockA(form.kubun)->OptionA;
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

// Kind tables whose codes are empty, begin other codes, equal other codes, spell "総計", are
// multi-byte or are written by CP932 as other codes are, with internal codes of one kind's
// family that begin one another or that CP932 cannot tell apart, and asset codes and
// sub-numbers of the same kinds, with the sample's assets spread over them: on every form
// that keeps totals, in output cases 1 and 2 and in each date order, the detail rows run in
// the order worked out from their records (a kind's rows together, kinds by their codes and
// internal codes, assets by code and sub-number), and each kind's subtotal stands once per
// method group with the sum of exactly its rows; the method totals and the grand total are the
// sums of what they total. The small-amount and lump-sum forms keep the order worked out for
// them.
TEST_F(BeppyouKindSubtotals, EachKindOnceWithTheSumOfItsRowsWhateverTheCodes) {
  ASSERT_FALSE(home_->empty());
  Coverage coverage;
  for (const char* name : {"SAMPLE_HOUJIN", "SAMPLE_HOUJIN_H24"}) {
    const CatalogDataSet dataSet = SampleDataSet(*home_, name);
    const std::filesystem::path file = DataSetPath(*home_ / "server", dataSet.DataName);
    const std::filesystem::path pristine = file.string() + ".pristine";
    std::filesystem::copy_file(file, pristine, std::filesystem::copy_options::overwrite_existing);
    for (unsigned seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(std::string(name) + " seed " + std::to_string(seed));
      std::filesystem::copy_file(pristine, file, std::filesystem::copy_options::overwrite_existing);
      const std::set<std::string> kinds = SpreadKinds(file, dataSet.DataKey, seed);
      RecodeAssets(file, dataSet.DataKey, seed);
      std::unique_ptr<CJVData> data = LoadSampleDataSet(*home_, name);
      ASSERT_NE(data, nullptr);
      const std::map<const void*, int> places = Places(*data);
      // Most runs without the date in the keys, where the asset codes meet most often.
      const int dateOrder = seed <= 4 ? 1 : static_cast<int>(seed) - 3;
      for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        CJVBeppyou* b = form.builder(*data);
        // The detail list gives the rows; the summary of the same selection keeps only the
        // totals of the same rows.
        BuildCase(*data, form, 2, dateOrder);
        std::vector<std::vector<Total>> summaries;
        for (int list = 0; list < b->GetListCount(); ++list) {
          SCOPED_TRACE(list);
          std::vector<const BeppyouItem*> details;
          for (const BeppyouItem* row : b->GetMeisaiArray(list)) {
            if (row->ItemKubun == BeppyouItem::kMeisai) details.push_back(row);
          }
          coverage.Count(details);
          details = WorkedOrder(details, form.grouping, OptionsOf(*data, form, list), places);
          coverage.CountMisjoined(details, form.grouping, OptionsOf(*data, form, list));
          ExpectSameList(BuiltList(*b, list, kinds),
                         WorkedList(details, form.grouping, !form.deferred));
          summaries.push_back(WorkedList(details, form.grouping, true));
          std::erase_if(summaries.back(), [](const Total& t) { return t.what.starts_with("D "); });
        }
        BuildCase(*data, form, 1, dateOrder);
        for (int list = 0; list < b->GetListCount(); ++list) {
          SCOPED_TRACE(list);
          ExpectSameList(BuiltList(*b, list, kinds), summaries[list]);
        }
      }
      for (const PlainForm& form : kPlainForms) {
        SCOPED_TRACE(form.name);
        CJVBeppyou* b = form.builder(*data);
        b->ReCalcData();
        const auto [built, worked] = PlainOrders(*data, *b, form.lumpSum, places);
        EXPECT_EQ(built, worked);
        EXPECT_FALSE(built.empty());
      }
    }
  }
  // The tables did put such kinds and assets side by side on the forms.
  EXPECT_GT(coverage.empty, 0);
  EXPECT_GT(coverage.prefix, 0);
  EXPECT_GT(coverage.equal, 0);
  EXPECT_GT(coverage.multiByte, 0);
  EXPECT_GT(coverage.naibuAlike, 0);
  EXPECT_GT(coverage.naibuPrefix, 0);
  EXPECT_GT(coverage.assetAlike, 0);
  EXPECT_GT(coverage.assetPrefix, 0);
  EXPECT_GT(coverage.misjoined, 0);
  EXPECT_GT(coverage.subNumbers, 0);
}

}  // namespace
