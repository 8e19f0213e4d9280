/*
 * Parses condition lines into a member, an operator and a value, turns them into PCCondition
 * records, and evaluates those records against the store's values. Text is compared with
 * Cp932Compare. Numbers are compared as exact decimals built by WrittenNumber, so a stored float
 * is judged by the number its shortest text writes. Run folds the further conditions into the
 * first one from left to right through their connectors.
 */
#include "formlib/values/CPCModeBranch.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "formlib/text/DefinitionText.h"
#include "formlib/values/CPCValControl.h"
#include "platform/number/Decimal.h"
#include "platform/text/Cp932.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The first occurrence of the operator at or after `from`, outside double quotes.
size_t FindOutsideQuotes(const std::string& text, const std::string& op, size_t from) {
  // The flag flips on every quote, so in `"a==b" == x` the first "==" is skipped; a quote left
  // open hides the rest of the text.
  bool quoted = false;
  for (size_t i = from; i < text.size(); ++i) {
    if (text[i] == '"') {
      quoted = !quoted;
      continue;
    }
    if (!quoted && text.compare(i, op.size(), op) == 0) return i;
  }
  return std::string::npos;
}

std::string FirstWord(const std::string& text, size_t from) {
  size_t start = from;
  while (start < text.size() && IsBlank(text[start])) ++start;
  size_t end = start;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  return text.substr(start, end - start);
}

template <class T>
int Compare(T left, T right, const std::string& op) {
  // Yields 1 or 0; an operator other than these four yields 0.
  if (op == "==") return left == right;
  if (op == "!=") return left != right;
  if (op == ">") return left > right;
  if (op == "<") return left < right;
  return 0;
}

// A stored value against the number as written, both exact decimals: a right side that is no
// number holds for no operator.
int CompareExact(const Decimal& left, const std::string& written, const std::string& op) {
  const std::optional<Decimal> right = WrittenNumber(written);
  if (!right) return 0;
  const std::strong_ordering order = left <=> *right;
  // The three-way order is mapped to -1, 0 or 1 and compared against 0. For example left 5,
  // written "3" and ">" give 1 > 0, which is true.
  return Compare(order < 0 ? -1 : order > 0 ? 1 : 0, 0, op);
}

// A stored float or double as the decimal its shortest round-trip text writes (0.1f is 0.1):
// the number the caller put. NaN is unordered, so only "!=" holds; an infinity lies beyond
// every number written.
template <class F>
int CompareFloating(F left, const std::string& written, const std::string& op) {
  // The written side is checked first, so a right side that is no number is false even for NaN
  // with "!=".
  if (!WrittenNumber(written)) return 0;
  if (std::isnan(left)) return op == "!=" ? 1 : 0;
  if (std::isinf(left)) return Compare(left > 0 ? 1 : -1, 0, op);
  char text[64];
  // to_chars with no format gives the shortest text that reads back to the same value, so 0.1f
  // becomes "0.1" and equals a written "0.1" exactly.
  const auto end = std::to_chars(text, text + sizeof text, left).ptr;
  const std::optional<Decimal> exact = WrittenNumber(std::string_view(text, end - text));
  return exact ? CompareExact(*exact, written, op) : 0;
}

// More whole digits than this lie beyond every stored value, fewer leading decimal zeros than
// this within its reach (a double's range is some 309 digits either way).
constexpr long long kBeyondDigits = 400;

}  // namespace

// Accepts an optional sign, digits with at most one point, an optional exponent, and nothing else:
// leading blanks, a lone "." or a second point give nullopt. Example: "-0.0250e2" keeps digits
// "250" with 4 decimals and exponent 2, so scale is 2 and the value is -2.5.
std::optional<Decimal> WrittenNumber(std::string_view text) {
  size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  // The significant digits, and how many of the digits read stand after the point.
  std::string digits;
  long long decimals = 0;
  bool point = false, any = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    any = true;
    if (point) ++decimals;
    // Leading zeros are dropped from digits but still counted in decimals, so digits.size() counts
    // significant digits only.
    if (!digits.empty() || c != '0') digits += c;
  }
  if (!any) return std::nullopt;
  long long exponent = 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    bool down = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) down = text[at++] == '-';
    const size_t first = at;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
      // Past a billion the exponent is beyond every bound below; it stops growing there.
      if (exponent < 1000000000) exponent = exponent * 10 + (text[at] - '0');
    }
    if (at == first) return std::nullopt;
    if (down) exponent = -exponent;
  }
  if (at != text.size()) return std::nullopt;
  // An all-zero number such as "-0.00" returns the default Decimal, with the sign dropped.
  if (digits.empty()) return Decimal();
  // The value is digits / 10^scale; it has `whole` digits before the point.
  long long scale = decimals - exponent;
  const long long whole = static_cast<long long>(digits.size()) - scale;
  // Huge and tiny values are pinned: "1e500" becomes 10^400 and "1e-500" becomes 10^-401, which
  // still order correctly against any stored double and against zero.
  if (whole > kBeyondDigits) {
    const std::string beyond = "1" + std::string(kBeyondDigits, '0');
    return Decimal::FromParts(negative, BigUnsigned::FromDigits(beyond), 0);
  }
  if (whole < -kBeyondDigits) {
    return Decimal::FromParts(negative, BigUnsigned::FromDigits("1"), kBeyondDigits + 1);
  }
  // A negative scale turns into trailing zeros, so "12e3" becomes digits "12000" at scale 0.
  if (scale < 0) {
    digits.append(static_cast<size_t>(-scale), '0');
    scale = 0;
  }
  return Decimal::FromParts(negative, BigUnsigned::FromDigits(digits), static_cast<int>(scale));
}

// The word before the first blank, the condition word, is skipped. The function always returns 1,
// and member, op and value stay empty when there is no blank, no operator or no value.
int ParseCondition(const std::string& text, std::string& member, std::string& op,
                   std::string& value) {
  member.clear();
  op.clear();
  value.clear();
  const size_t blank = text.find_first_of(" \t");
  if (blank == std::string::npos) return 1;
  // The member word ends at a blank or where an operator begins.
  size_t start = blank;
  while (start < text.size() && IsBlank(text[start])) ++start;
  size_t end = start;
  while (end < text.size() && !IsBlank(text[end]) && std::strchr("=!<>", text[end]) == nullptr) {
    ++end;
  }
  static const char* const kOperators[] = {"==", "!=", ">", "<"};
  size_t at = std::string::npos;
  std::string found;
  // Operators are tried in this list order, each searched from the end of the member word. The
  // first operator found anywhere wins, not the leftmost one.
  for (const char* candidate : kOperators) {
    at = FindOutsideQuotes(text, candidate, end);
    if (at != std::string::npos) {
      found = candidate;
      break;
    }
  }
  if (found.empty()) return 1;
  const size_t after = at + found.size();
  std::string parsedValue;
  const size_t q1 = text.find('"', after);
  const size_t q2 = text.rfind('"');
  // A quoted value runs from the first quote after the operator to the last quote in the line,
  // with the quotes kept, so `name == "A B"` gives `"A B"`. Otherwise the first word without
  // blanks is taken.
  if (q1 != std::string::npos && q2 != std::string::npos && q2 > q1) {
    parsedValue = text.substr(q1, q2 - q1 + 1);
  } else {
    parsedValue = FirstWord(text, after);
  }
  if (parsedValue.empty()) return 1;
  member = text.substr(start, end - start);
  op = found;
  value = parsedValue;
  return 1;
}

PCCondition CPCModeBranch::MakeCondition(const std::string& member, const std::string& op,
                                         const std::string& value) {
  PCCondition c;
  // For "qty[3]" the member is "qty" and the index "3", the final character being dropped as the
  // closing bracket; "qty[" keeps an empty index.
  const size_t bracket = member.find('[');
  if (bracket == std::string::npos) {
    c.member = member;
  } else {
    c.member = member.substr(0, bracket);
    if (member.size() >= bracket + 2)
      c.index = member.substr(bracket + 1, member.size() - bracket - 2);
  }
  c.op = op;
  if (!value.empty() && value.front() == '"') {
    // The quotes are stripped and the condition is marked STRING. Evaluate compares marked values
    // only with text members and unmarked values only with numbers.
    c.value = value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string();
    c.stringMark = "STRING";
  } else {
    c.value = value;
  }
  return c;
}

void CPCModeBranch::SetFirstCondition(const std::string& member, const std::string& op,
                                      const std::string& value) {
  first_ = MakeCondition(member, op, value);
}

void CPCModeBranch::AddCondition(const std::string& member, const std::string& op,
                                 const std::string& value, const std::string& connector) {
  further_.push_back(MakeCondition(member, op, value));
  connectors_.push_back(connector);
}

int CPCModeBranch::Evaluate(const PCCondition& c, const std::string* fileMember,
                            int fileIndex) const {
  if (store_ == nullptr) return 0;
  // The index is the bracketed one read by ReadInt; otherwise fileIndex when the member is the
  // file member; otherwise 1.
  int index = 1;
  if (!c.index.empty()) {
    index = ReadInt(c.index);
  } else if (fileMember != nullptr && c.member == *fileMember) {
    index = fileIndex;
  }
  const int type = store_->FindMemberType(c.member, index);
  // A negative type means the member was not found, which counts as false.
  if (type < 0) return 0;
  const bool marked = c.stringMark == "STRING";
  const CPCFieldVal* stored = store_->GetCurrentValue();
  const std::string& bytes = stored->Bytes();
  switch (type) {
    case PC_VAL_TEXT: {
      if (!marked) return 0;
      const int order = Cp932Compare(bytes, c.value);
      return Compare(order, 0, c.op);
    }
    case PC_VAL_INT: {
      // The byte-size check keeps the memcpy from reading a value of another width.
      if (marked || bytes.size() != sizeof(std::int32_t)) return 0;
      std::int32_t left;
      std::memcpy(&left, bytes.data(), sizeof left);
      return CompareExact(Decimal(static_cast<long long>(left)), c.value, c.op);
    }
    case PC_VAL_LONG: {
      if (marked || bytes.size() != sizeof(std::int64_t)) return 0;
      std::int64_t left;
      std::memcpy(&left, bytes.data(), sizeof left);
      return CompareExact(Decimal(static_cast<long long>(left)), c.value, c.op);
    }
    case PC_VAL_SHORT: {
      if (marked || bytes.size() != sizeof(std::int16_t)) return 0;
      std::int16_t left;
      std::memcpy(&left, bytes.data(), sizeof left);
      return CompareExact(Decimal(static_cast<long long>(left)), c.value, c.op);
    }
    case PC_VAL_FLOAT: {
      if (marked || bytes.size() != sizeof(float)) return 0;
      float left;
      std::memcpy(&left, bytes.data(), sizeof left);
      return CompareFloating(left, c.value, c.op);
    }
    case PC_VAL_DOUBLE: {
      if (marked || bytes.size() != sizeof(double)) return 0;
      double left;
      std::memcpy(&left, bytes.data(), sizeof left);
      return CompareFloating(left, c.value, c.op);
    }
    default:
      return 0;
  }
}

int CPCModeBranch::Run(const std::string* fileMember, int fileIndex) const {
  // When junc_ is not 1, the branch counts as true without evaluating anything.
  if (junc_ != 1) return 1;
  int result = Evaluate(first_, fileMember, fileIndex);
  for (size_t i = 0; i < further_.size(); ++i) {
    const int next = Evaluate(further_[i], fileMember, fileIndex);
    // There is no precedence. An AND returns 0 at once unless both sides hold, so a later OR
    // cannot restore the result. An OR folds into the running result, and any other connector
    // leaves it as it was.
    if (connectors_[i] == "AND") {
      if (!(result == 1 && next == 1)) return 0;
    } else if (connectors_[i] == "OR") {
      result = (result == 1 || next == 1) ? 1 : 0;
    }
  }
  return result;
}

// With no file member, an unbracketed member is looked up at index 1.
int CPCModeBranch::IsTrue() const { return Run(nullptr, 0); }

int CPCModeBranch::IsTrueFileMember(const std::string& memberName, int index) const {
  return Run(&memberName, index);
}
