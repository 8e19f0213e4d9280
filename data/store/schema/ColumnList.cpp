/*
 * Implements the column builder. Each method appends ColumnDef entries to columns_ in call order
 * and returns the list, so calls chain. Names composed at run time, the era-date parts and the
 * numbered runs, are copied into one shared set guarded by a lock, so the const char* each column
 * keeps outlives the temporary string it was built from.
 */
#include "data/store/schema/ColumnList.h"

#include <mutex>
#include <set>
#include <string>
#include <utility>

// A duplicate name finds the existing element, so equal names share one pointer. The set only ever
// grows, and its nodes never move, so every returned pointer stays valid.
const char* InternName(std::string name) {
  // Node-based, so a name keeps its address while others are added.
  static std::set<std::string, std::less<>> names;
  static std::mutex lock;
  // Serialises inserts when several threads build schemas at once.
  std::lock_guard<std::mutex> guard(lock);
  return names.insert(std::move(name)).first->c_str();
}

ColumnList& ColumnList::Key() { return Add("Q7DataKey", ColumnType::Int32); }

ColumnList& ColumnList::Counter() { return Add("DataCounter", ColumnType::Int32); }

ColumnList& ColumnList::Add(const char* name, ColumnType type, int width) {
  // A width is kept only for Text columns: Add("X", ColumnType::Byte, 8) stores width 0.
  columns_.push_back({name, type, type == ColumnType::Text ? width : 0});
  return *this;
}

ColumnList& ColumnList::Bytes(std::initializer_list<const char*> names) {
  for (const char* name : names) Add(name, ColumnType::Byte);
  return *this;
}

ColumnList& ColumnList::Longs(std::initializer_list<const char*> names) {
  for (const char* name : names) Add(name, ColumnType::Int32);
  return *this;
}

ColumnList& ColumnList::Doubles(std::initializer_list<const char*> names) {
  for (const char* name : names) Add(name, ColumnType::Double);
  return *this;
}

ColumnList& ColumnList::Dates(std::initializer_list<const char*> names) {
  for (const char* name : names) Add(name, ColumnType::Date);
  return *this;
}

ColumnList& ColumnList::Texts(std::initializer_list<const char*> names, int width) {
  for (const char* name : names) Add(name, ColumnType::Text, width);
  return *this;
}

ColumnList& ColumnList::EraDate(const char* stem) {
  const std::string s(stem);
  // EraDate("Teisyutu") gives TeisyutuGengou, TeisyutuYY, TeisyutuMM and TeisyutuDD, all Byte.
  for (const char* part : {"Gengou", "YY", "MM", "DD"}) {
    Add(InternName(s + part), ColumnType::Byte);
  }
  return *this;
}

ColumnList& ColumnList::Run(std::initializer_list<const char*> patterns, int first, int last,
                            ColumnType type, int width) {
  // Numbers form the outer loop and patterns the inner one, which is why several patterns
  // interleave. When first > last, nothing is added.
  for (int n = first; n <= last; ++n) {
    for (const char* pattern : patterns) {
      std::string name(pattern);
      // Only the first '#' is replaced: "NenbunOther#FromYY" with n = 2 gives
      // "NenbunOther2FromYY".
      const std::size_t hash = name.find('#');
      if (hash != std::string::npos) name.replace(hash, 1, std::to_string(n));
      Add(InternName(std::move(name)), type, width);
    }
  }
  return *this;
}
