#include "data/RecordFields.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/regions/JvZeiHou3321.h"
#include "data/regions/JvZeiHou3321N.h"
#include "data/regions/JvZeimuShousho.h"
#include "data/regions/JvZeimuShoushoN.h"

namespace {

// What a field list visited: the names in order and the fields' addresses.
struct Visited {
  std::vector<std::string> names;
  std::set<const void*> addresses;
};

template <class Record>
Visited Visit(Record& record) {
  Visited visited;
  VisitFields(record, [&](std::string_view name, const auto& value) {
    visited.names.emplace_back(name);
    visited.addresses.insert(&value);
  });
  return visited;
}

// Converts to any member type, so that T{AnyField{}, ...} tells how many members an
// aggregate has: the braces take at most one initializer per member.
struct AnyField {
  template <class T>
  operator T() const;
};

template <class T, size_t N>
constexpr bool TakesInitializers() {
  return []<size_t... I>(std::index_sequence<I...>) {
    return requires { T{(static_cast<void>(I), AnyField{})...}; };
  }
  (std::make_index_sequence<N>{});
}

// The number of members of an aggregate (a base class counts as one).
template <class T, size_t Low = 0, size_t High = 512>
constexpr size_t MemberCount() {
  if constexpr (Low == High) {
    return Low;
  } else {
    constexpr size_t Mid = (Low + High + 1) / 2;
    if constexpr (TakesInitializers<T, Mid>()) {
      return MemberCount<T, Mid, High>();
    } else {
      return MemberCount<T, Low, Mid - 1>();
    }
  }
}

// Every field once: no name twice, no field twice.
void ExpectEachFieldOnce(const Visited& visited) {
  const std::set<std::string> names(visited.names.begin(), visited.names.end());
  EXPECT_EQ(names.size(), visited.names.size()) << "a name is visited twice";
  EXPECT_EQ(visited.addresses.size(), visited.names.size()) << "a field is visited twice";
}

// The aggregates: a field added to the struct and not to its list makes the counts differ.
TEST(RecordFields, AggregatesVisitEveryMember) {
  SisanData sisan;
  const Visited sisanFields = Visit(sisan);
  ExpectEachFieldOnce(sisanFields);
  EXPECT_EQ(sisanFields.names.size(), MemberCount<SisanData>());
  EXPECT_EQ(sisanFields.names.size(), 256u);

  IkkatuGoukeiData goukei;
  const Visited goukeiFields = Visit(goukei);
  ExpectEachFieldOnce(goukeiFields);
  EXPECT_EQ(goukeiFields.names.size(), MemberCount<IkkatuGoukeiData>());

  KomonsakiInfo info;
  const Visited infoFields = Visit(info);
  ExpectEachFieldOnce(infoFields);
  EXPECT_EQ(infoFields.names.size(), MemberCount<KomonsakiInfo>());

  // The client settings: its own members, of which six are sections flattened into theirs
  // (each section's base of shared subtotals counted as one member).
  KanyosakiData kanyosaki;
  const Visited kanyosakiFields = Visit(kanyosaki);
  ExpectEachFieldOnce(kanyosakiFields);
  constexpr size_t kSubtotals = MemberCount<PrintSubtotals>();
  constexpr size_t kSections =
      MemberCount<ShougakuInfoData>() + MemberCount<GetugakuInfoData>() +
      MemberCount<ShoukyakuYoteiInfoData>() + MemberCount<KicyuSyutokuInfoData>() +
      MemberCount<KicyuJyokyakukuInfoData>() + MemberCount<GensonInfoData>() + 6 * (kSubtotals - 1);
  EXPECT_EQ(kanyosakiFields.names.size(), MemberCount<KanyosakiData>() - 6 + kSections);
  EXPECT_EQ(kanyosakiFields.names[std::size(kanyosakiFields.names) - 1], "ZeimuDairiSheetFlag");
}

// Records with a record head are no aggregates: their counts are written here, the head's
// three fields included. Change a count together with the record and its list.
TEST(RecordFields, CodeRecordsVisitTheirKnownFieldCount) {
  CodeMasterData master;
  SisanSyuruiData syurui;
  ShougakuSisanData shougaku;
  IkkatuMeisaiData meisai;
  TiikiData tiiki;
  SisanRecord record;
  const std::pair<Visited, size_t> cases[] = {
      {Visit(master), 3 + 11},
      {Visit(syurui), 3 + 26},  // ValueSets mirrors ValueLists and is left out
      {Visit(shougaku), 3 + 68},
      {Visit(meisai), 3 + 25},
      {Visit(tiiki), 3 + 11 + MemberCount<SinkokushoData>() + MemberCount<TiikiPrintSettings>()},
      {Visit(record), 3 + MemberCount<SisanData>()},
  };
  for (const auto& [visited, count] : cases) {
    SCOPED_TRACE(visited.names.front() + " ... " + visited.names.back());
    ExpectEachFieldOnce(visited);
    EXPECT_EQ(visited.names.size(), count);
    EXPECT_EQ(visited.names[0], "Code");
  }
}

// The attachments visit their columns under the column names, then the print values.
TEST(RecordFields, AttachmentsVisitColumnsAndPrintValues) {
  CJvZeimuShousho shousho;
  const Visited shoushoFields = Visit(shousho);
  ExpectEachFieldOnce(shoushoFields);
  EXPECT_EQ(shoushoFields.names.size(), shousho.DataColumns().Columns().size() + 9 + 2);
  EXPECT_EQ(shoushoFields.names.back(), "Nendo1Print");

  CJvZeimuShoushoN shoushoN;
  const Visited shoushoNFields = Visit(shoushoN);
  ExpectEachFieldOnce(shoushoNFields);
  EXPECT_EQ(shoushoNFields.names.size(), shoushoN.DataColumns().Columns().size() + 6 + 2);

  CJvZeiHou3322 statement;  // section 1 of paragraph 2 shares the list of paragraph 1
  const Visited section1 = Visit(statement.Section1);
  ExpectEachFieldOnce(section1);
  EXPECT_EQ(section1.names.size(), statement.Section1.DataColumns().Columns().size() + 11);
  EXPECT_EQ(section1.names.back(), "IraiTel3Print");

  CJvZeiHou3321N statementN;
  const Visited section1N = Visit(statementN.Section1);
  EXPECT_EQ(section1N.names.size(), statementN.Section1.DataColumns().Columns().size() + 10);
  const Visited row = Visit(*statementN.Rows.front());
  EXPECT_EQ(row.names.size(), 5u + 3 * 24);
  EXPECT_EQ(row.names[5], "TuikaKisaiB1");
}

}  // namespace
