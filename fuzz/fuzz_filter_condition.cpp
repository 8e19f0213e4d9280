// Builds the data list's condition from arbitrary filter conditions and typed texts. Whatever
// the client code, name and comment texts hold, they end up only inside the condition's
// quoted literals: the condition has the same form as with plain placeholder texts, each
// literal reads back as its typed text with the wildcards the kind asks for, and the list's
// own query accepts it. When only the text conditions are set, the list keeps exactly the data
// sets whose code, name or comment holds the typed text literally.
//
// The input is thirteen bytes of kinds and dates, then the client text and the comment text,
// separated by 0xFF.
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/select/FilterData.h"
#include "fuzz/FuzzUtf8.h"
#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/DataListQuery.h"

namespace {

void Expect(bool condition) {
  if (!condition) __builtin_trap();
}

// The data sets of the list the condition runs on: texts full of LIKE's and SQL's own
// characters, a comment left out.
struct Listed {
  long key;
  const char* code;
  const char* name;
  const char* comment;  // "" is stored as not entered
};
constexpr Listed kListed[] = {
    {1, "A%1", "100%_株式会社", "50% off"},
    {2, "A_1", "O'Neil商事", "it's"},
    {3, "A\\1", "ｶﾌﾞｼｷ\\ｶﾞｲｼｬ", "back\\slash"},
    {4, "abc", "Abc工業", ""},
    {5, "x'); --", "①②", "%_"},
    {6, "ABC%", "名前", "a''b"},
};

std::filesystem::path* g_home = nullptr;

void RemoveHome() {
  std::error_code ec;
  if (g_home != nullptr) std::filesystem::remove_all(*g_home, ec);
}

// The condition with every quoted literal cut out, and the literals read back.
struct Split {
  std::string form;
  std::vector<std::string> literals;
};

Split SplitLiterals(const std::string& condition) {
  Split split;
  for (size_t at = 0; at < condition.size();) {
    if (condition[at] != '\'') {
      split.form += condition[at++];
      continue;
    }
    std::string literal;
    ++at;
    for (;;) {
      Expect(at < condition.size());  // every literal is closed
      if (condition[at] == '\'') {
        if (at + 1 < condition.size() && condition[at + 1] == '\'') {
          literal += '\'';
          at += 2;
          continue;
        }
        ++at;
        break;
      }
      literal += condition[at++];
    }
    split.form += "''";
    split.literals.push_back(std::move(literal));
  }
  return split;
}

// A LIKE pattern of "\" escapes read back: leading and trailing wildcards and the literal
// text between them; nullopt when a wildcard or "\" stands unescaped inside.
struct Pattern {
  bool leading = false;
  bool trailing = false;
  std::string text;
};

std::optional<Pattern> ReadPattern(std::string_view like) {
  Pattern p;
  if (!like.empty() && like.front() == '%') {
    p.leading = true;
    like.remove_prefix(1);
  }
  for (size_t at = 0; at < like.size(); ++at) {
    const char c = like[at];
    if (c == '\\') {
      if (at + 1 == like.size()) return std::nullopt;
      const char next = like[++at];
      if (next != '\\' && next != '%' && next != '_') return std::nullopt;
      p.text += next;
    } else if (c == '%' && at + 1 == like.size()) {
      p.trailing = true;
    } else if (c == '%' || c == '_') {
      return std::nullopt;
    } else {
      p.text += c;
    }
  }
  return p;
}

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Whether the stored text matches a kind of text condition: 1 starts with, 2 contains, 3 does
// not contain (the list's LIKE ignores the case of ASCII letters).
bool Matches(int kind, const std::string& stored, const std::string& typed) {
  const std::string s = Lower(stored), t = Lower(typed);
  if (kind == 1) return s.starts_with(t);
  const bool contains = s.find(t) != std::string::npos;
  return kind == 2 ? contains : !contains;
}

// The data keys the list keeps when only the text conditions are set.
std::set<long> Expected(const FilterClientConditions& c) {
  std::set<long> keys;
  for (const Listed& row : kListed) {
    const bool clientSet =
        !c.KomonsakiText.empty() && c.KomonsakiKubun >= 1 && c.KomonsakiKubun <= 3;
    if (clientSet &&
        !Matches(c.KomonsakiKubun, c.KomonsakiItem == 1 ? row.name : row.code, c.KomonsakiText)) {
      continue;
    }
    const std::string comment = row.comment;
    const bool none = comment.empty();
    const int kind = c.CommentText.empty() && c.CommentKubun != 3 ? 0 : c.CommentKubun;
    if ((kind == 1 || kind == 2) && (none || !Matches(kind, comment, c.CommentText))) continue;
    if (kind == 3 && !none) continue;
    if (kind == 4 && !none && !Matches(3, comment, c.CommentText)) continue;
    keys.insert(row.key);
  }
  return keys;
}

FilterClientConditions Conditions(const uint8_t* data, size_t size, size_t& used) {
  uint8_t b[13] = {};
  used = std::min<size_t>(size, sizeof b);
  std::copy(data, data + used, b);
  FilterClientConditions c;
  c.KomonsakiKubun = b[0] % 5;
  c.KomonsakiItem = b[1] % 3;
  c.NendoKubun = b[2] % 6;
  c.NendoFrom = WarekiYMD{0, 4, b[3] % 64, b[4] % 14, b[5] % 33};
  c.NendoTo = WarekiYMD{0, 4, b[6] % 64, b[7] % 14, b[8] % 33};
  c.HojinKojin = b[9] % 4;
  c.CommentKubun = b[10] % 6;
  c.CarryingOutKubun = b[11] % 4;
  c.CompletionKubun = (b[12] % 6) - 1;
  c.ReadOnlyKubun = (b[12] / 6) % 4;
  c.FixedFilter = (b[9] & 0x80) != 0 ? "HojinKojinKubun = 1" : "";
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/fuzz-filter-XXXXXX";
  if (mkdtemp(pattern) == nullptr) std::abort();
  g_home = new std::filesystem::path(pattern);
  atexit(RemoveHome);
  setenv("QUENBY_HOME", pattern, 1);
  const std::filesystem::path server = *g_home / "server";
  if (!Catalog::Create(server)) std::abort();
  for (const Listed& row : kListed) {
    CatalogDataSet set;
    set.DatabaseName = "FUZZ" + std::to_string(row.key);
    set.DataName = set.DatabaseName;
    set.DataKey = row.key;
    set.KomonsakiCode = row.code;
    set.KomonsakiName = row.name;
    set.Comment = row.comment;
    set.JigyonendoFrom = "2006-04-01";
    set.JigyonendoTo = "2007-03-31";
    if (Catalog::AddDataSet(server, set).empty()) std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t used = 0;
  FilterClientConditions c = Conditions(data, size, used);
  const std::string_view texts(reinterpret_cast<const char*>(data) + used, size - used);
  const size_t cut = texts.find('\xFF');
  c.KomonsakiText = std::string(texts.substr(0, cut));
  if (cut != std::string_view::npos) c.CommentText = std::string(texts.substr(cut + 1));

  // The same conditions with placeholder texts: "x" for the client, "y" for the comment.
  FilterClientConditions plain = c;
  if (!plain.KomonsakiText.empty()) plain.KomonsakiText = "x";
  if (!plain.CommentText.empty()) plain.CommentText = "y";

  const std::string condition = BuildFilterCondition(c);
  const Split typed = SplitLiterals(condition);
  const Split placeholder = SplitLiterals(BuildFilterCondition(plain));
  Expect(typed.form == placeholder.form);
  Expect(typed.literals.size() == placeholder.literals.size());
  for (size_t i = 0; i < typed.literals.size(); ++i) {
    const std::optional<Pattern> shape = ReadPattern(placeholder.literals[i]);
    const bool client = shape && shape->text == "x";
    const bool comment = shape && shape->text == "y";
    if (!client && !comment) {
      // A literal the program made itself (a date) is not touched by the texts.
      Expect(typed.literals[i] == placeholder.literals[i]);
      continue;
    }
    const std::optional<Pattern> read = ReadPattern(typed.literals[i]);
    Expect(read && read->leading == shape->leading && read->trailing == shape->trailing);
    Expect(read->text == (client ? c.KomonsakiText : c.CommentText));
  }

  DataListQuery query;
  query.ServerName = "(local)";
  query.AllDatabases = true;
  query.Condition = condition;
  std::vector<DataListRow> rows;
  // A NUL cannot stand in an SQL text: the list refuses the whole condition rather than run
  // a part of it.
  const bool nul = condition.find('\0') != std::string::npos;
  Expect(TraxDTMQueryDataList(query, &rows) == (nul ? 0 : 1));
  if (nul) return 0;

  const bool onlyTexts = c.NendoKubun == 0 || c.NendoKubun == 5;
  if (onlyTexts && (c.HojinKojin == 0 || c.HojinKojin == 3) && c.FixedFilter.empty() &&
      (c.CarryingOutKubun == 0 || c.CarryingOutKubun == 3) && c.CompletionKubun == -1 &&
      (c.ReadOnlyKubun == 0 || c.ReadOnlyKubun == 3) && IsStrictUtf8(c.KomonsakiText) &&
      IsStrictUtf8(c.CommentText)) {
    std::set<long> kept;
    for (const DataListRow& row : rows) kept.insert(row.DataKey);
    Expect(kept == Expected(c));
  }
  return 0;
}
