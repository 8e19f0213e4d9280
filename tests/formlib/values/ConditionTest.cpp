#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "../DefinitionFiles.h"

#include "formlib/values/CPCModeBranch.h"
#include "formlib/values/CPCValControl.h"

namespace {

TEST(Condition, ParsesMemberOperatorAndValue) {
  const struct {
    const char* text;
    const char* member;
    const char* op;
    const char* value;
  } cases[] = {
      {" A == 1", "A", "==", "1"},
      {" A==1", "A", "==", "1"},
      {" COUNT[2] > 10", "COUNT[2]", ">", "10"},
      {" A >= 5", "A", ">", "="},  // no greater-or-equal: the value is the equals sign
      {" A != \"a==b\"", "A", "!=", "\"a==b\""},
      {" A == \"x y\" rest", "A", "==", "\"x y\""},
      {" NAME < abc def", "NAME", "<", "abc"},
      {" A ==", "", "", ""},
      {" A 1", "", "", ""},
      {"A==1", "", "", ""},  // the text starts at its first blank
  };
  for (const auto& c : cases) {
    std::string member, op, value;
    EXPECT_EQ(ParseCondition(c.text, member, op, value), 1);
    EXPECT_EQ(member, c.member) << c.text;
    EXPECT_EQ(op, c.op) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(Condition, SplitsTheIndexByCharacter) {
  CPCModeBranch branch;
  branch.SetFirstCondition("データ[2]", "==", "\"値\"");
  EXPECT_EQ(branch.GetFirst().member, "データ");
  EXPECT_EQ(branch.GetFirst().index, "2");
  EXPECT_EQ(branch.GetFirst().value, "値");
  EXPECT_EQ(branch.GetFirst().stringMark, "STRING");
}

class ConditionStore : public testing::Test {
 protected:
  // A branch of one condition written as in a definition ("$IF" text).
  int Test(const std::string& text) {
    CPCModeBranch branch;
    branch.SetJunc(1);
    std::string member, op, value;
    ParseCondition(text, member, op, value);
    branch.SetFirstCondition(member, op, value);
    branch.SetValControl(&store_);
    return branch.IsTrue();
  }
  CPCValControl store_;
};

TEST_F(ConditionStore, ComparesEachTypeWithItsOwnValues) {
  store_.PutJuncMember("T", "10");
  store_.PutJuncMember("J", "亜");
  store_.PutJuncMember("I", 7);
  store_.PutJuncMember("S", short{-2});
  store_.PutJuncMember("L", 100000L);
  store_.PutJuncMember("F", 1.5f);
  store_.PutJuncMember("D", 2.25);
  store_.PutFileMember("COUNT", 5, 2);
  const struct {
    const char* text;
    int answer;
  } cases[] = {
      {" T == 10", 0},      // a text against an unquoted value
      {" T == \"10\"", 1},  // against a quoted one: compared as text
      {" T < \"9\"", 1},    // byte order
      {" T > \"1\"", 1},    // a longer text after its start
      {" J > \"Ａ\"", 1},   // CP932 order (UTF-8 puts the full-width letter last)
      {" I == 7", 1},      {" I == \"7\"", 0},  // a number against a quoted value
      {" I > 6", 1},       {" S < -1", 1},        {" S == 65534", 0},  // never cut to 16 bits
      {" L == 100000", 1}, {" F == 1.5", 1},      {" D > 2.2", 1},
      {" D != 2.25", 0},   {" COUNT[2] == 5", 1}, {" COUNT == 5", 0},  // no index tests index 1
      {" NONE == 1", 0},   {" S >= -5", 0},  // a ">" test against "=", which reads as 0
  };
  for (const auto& c : cases) EXPECT_EQ(Test(c.text), c.answer) << c.text;
}

// A long above 32 bits compares with its own value, and so does the number it is tested
// against.
TEST_F(ConditionStore, ALongComparesWithAllItsBits) {
  store_.PutJuncMember("BIG", 5000000000L);
  store_.PutJuncMember("LOW", -5000000000L);
  const struct {
    const char* text;
    int answer;
  } cases[] = {
      {" BIG > 2147483647", 1},   {" BIG == 5000000000", 1},          {" BIG < 5000000001", 1},
      {" BIG > 4999999999", 1},   {" BIG == 2147483647", 0},          {" LOW < -2147483648", 1},
      {" LOW == -5000000000", 1}, {" BIG < 99999999999999999999", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(Test(c.text), c.answer) << c.text;
}

// The number a condition is tested against is read as written, whatever the stored type: one
// beyond the type's range is simply greater or less than every value of it, never cut or
// clamped into the range.
TEST_F(ConditionStore, TheNumberAsWrittenBeyondTheTypesRange) {
  store_.PutJuncMember("SH", short{5});
  store_.PutJuncMember("NEG", short{-25536});
  store_.PutJuncMember("I", 2147483647);
  store_.PutJuncMember("IN", -2147483647 - 1);
  store_.PutJuncMember("MX", 9223372036854775807L);
  store_.PutJuncMember("MN", -9223372036854775807L - 1);
  store_.PutJuncMember("F", 3.0e38f);
  const struct {
    const char* text;
    int answer;
  } cases[] = {
      {" SH < 40000", 1},
      {" SH == 65541", 0},
      {" SH > -65531", 1},
      {" NEG == 40000", 0},
      {" NEG < 40000", 1},
      {" NEG == -25536", 1},
      {" I == 99999999999", 0},
      {" I < 99999999999", 1},
      {" I < 2147483648", 1},
      {" I == 2147483647", 1},
      {" IN > -2147483649", 1},
      {" IN == -2147483648", 1},
      {" MX < 99999999999999999999", 1},
      {" MX < 9223372036854775808", 1},
      {" MX == 9223372036854775807", 1},
      {" MN > -9223372036854775809", 1},
      {" MN > -99999999999999999999", 1},
      {" MN == -9223372036854775808", 1},
      {" SH == 5abc", 0},  // no number holds for no operator (the reader refuses it)
      {" SH != abc", 0},
      {" F < 1e39", 1},
      {" F > -1e39", 1},
      {" F == 1e39", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Test(c.text), c.answer) << c.text;
}

// A decimal text as sign, significant digits and the power of ten of the first of them (the
// value is 0.DIGITS x 10^exponent); zero has no digits. Reads what the tests write and what
// std::to_chars writes.
struct Scientific {
  bool negative = false;
  std::string digits;
  long long exponent = 0;
};

Scientific ScientificOf(const std::string& text) {
  Scientific n;
  size_t at = 0;
  if (text[at] == '+' || text[at] == '-') n.negative = text[at++] == '-';
  long long whole = 0;  // digits before the point, leading zeros included
  bool point = false;
  long long leading = 0;  // zeros before the first significant digit
  for (; at < text.size() && text[at] != 'e' && text[at] != 'E'; ++at) {
    if (text[at] == '.') {
      point = true;
      continue;
    }
    if (!point) ++whole;
    if (n.digits.empty() && text[at] == '0') {
      ++leading;
      continue;
    }
    n.digits += text[at];
  }
  const long long power = at < text.size() ? std::stoll(text.substr(at + 1)) : 0;
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  if (n.digits.empty()) return {};
  n.exponent = whole - leading + power;
  return n;
}

// -1, 0 or 1 as the decimal texts order.
int CompareTexts(const std::string& left, const std::string& right) {
  const Scientific a = ScientificOf(left), b = ScientificOf(right);
  auto signOf = [](const Scientific& n) { return n.digits.empty() ? 0 : n.negative ? -1 : 1; };
  if (signOf(a) != signOf(b)) return signOf(a) < signOf(b) ? -1 : 1;
  if (signOf(a) == 0) return 0;
  int magnitude = 0;
  if (a.exponent != b.exponent) {
    magnitude = a.exponent < b.exponent ? -1 : 1;
  } else {
    const size_t n = std::max(a.digits.size(), b.digits.size());
    const std::string x = a.digits + std::string(n - a.digits.size(), '0');
    const std::string y = b.digits + std::string(n - b.digits.size(), '0');
    magnitude = x < y ? -1 : x > y ? 1 : 0;
  }
  return signOf(a) * magnitude;
}

template <class F>
std::string ShortestText(F value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// A condition compares the stored value with the number as written, exactly, whatever the
// stored type: random types, stored values and written numbers (decimals, exponents, values
// beyond the type's range, the stored value's own text nudged) against an exact comparison
// of the two decimal texts. A float or a double stands for the decimal of its shortest text.
TEST_F(ConditionStore, ComparesExactlyWithTheNumberWritten) {
  std::mt19937_64 random(50);
  auto below = [&](uint64_t n) { return random() % n; };
  auto digits = [&](size_t count) {
    std::string d;
    for (size_t i = 0; i < count; ++i) d += static_cast<char>('0' + below(10));
    return d;
  };
  const char* const ops[] = {"==", "!=", "<", ">"};
  for (int trial = 0; trial < 20000; ++trial) {
    CPCValControl store;
    std::string stored;
    switch (below(5)) {
      case 0: {
        const short v = below(2) ? static_cast<short>(below(41)) - 20 : static_cast<short>(random());
        store.PutJuncMember("X", v);
        stored = std::to_string(v);
        break;
      }
      case 1: {
        const int v = below(2) ? static_cast<int>(below(41)) - 20 : static_cast<int>(random());
        store.PutJuncMember("X", v);
        stored = std::to_string(v);
        break;
      }
      case 2: {
        const long v = below(3) == 0 ? static_cast<long>(below(41)) - 20
                       : below(2)    ? std::numeric_limits<long>::min() + static_cast<long>(below(3))
                                     : static_cast<long>(random());
        store.PutJuncMember("X", v);
        stored = std::to_string(v);
        break;
      }
      case 3: {
        const float v = below(2) ? (static_cast<float>(below(81)) - 40) / 8
                                 : std::bit_cast<float>(static_cast<uint32_t>(random()));
        if (!std::isfinite(v)) continue;
        store.PutJuncMember("X", v);
        stored = ShortestText(v);
        break;
      }
      default: {
        const double v = below(2) ? (static_cast<double>(below(81)) - 40) / 10
                                  : std::bit_cast<double>(random());
        if (!std::isfinite(v)) continue;
        store.PutJuncMember("X", v);
        stored = ShortestText(v);
        break;
      }
    }
    // The written number: the stored text itself, nudged in its last place or in a decimal
    // beyond it, or a random one.
    std::string written;
    switch (below(4)) {
      case 0:
        written = stored;
        break;
      case 1: {
        const size_t e = stored.find_first_of("eE");
        const std::string mantissa = stored.substr(0, e);
        const std::string power = e == std::string::npos ? "" : stored.substr(e);
        written = mantissa + (mantissa.find('.') == std::string::npos ? "." : "") +
                  digits(1 + below(3)) + power;
        break;
      }
      default: {
        const char* signs[] = {"", "-", "+"};
        written = signs[below(3)];
        const size_t whole = below(4) == 0 ? below(25) : below(3);
        written += whole == 0 && below(2) ? "" : digits(std::max<size_t>(whole, 1));
        if (below(2)) written += "." + digits(below(6));
        if (written.find_first_of("0123456789") == std::string::npos) written += "0";
        if (below(3) == 0) {
          const int sizes[] = {1, 2, 3, 400, 99999};
          written += std::string(below(2) ? "e" : "E") + (below(2) ? "-" : "") +
                     std::to_string(below(static_cast<uint64_t>(sizes[below(5)]) + 1));
        }
        break;
      }
    }
    const char* op = ops[below(4)];
    const int order = CompareTexts(stored, written);
    const int expected = std::string(op) == "==" ? order == 0
                         : std::string(op) == "!=" ? order != 0
                         : std::string(op) == "<"  ? order < 0
                                                   : order > 0;
    CPCModeBranch branch;
    branch.SetJunc(1);
    branch.SetFirstCondition("X", op, written);
    branch.SetValControl(&store);
    ASSERT_EQ(branch.IsTrue(), expected) << stored << " " << op << " " << written;
  }
}

// A right side that is neither quoted nor a decimal number is refused when the definition is
// read, with 14 at its line; every form of a number reads.
TEST(ConditionDefinition, ARightSideThatIsNoNumberIsRefusedAtItsLine) {
  const std::string item =
      "&FIX\n%STRING\nJUNC=PRN_ON\n$IF I == @\n$TRUE\nSTART=0,0\nVALUE=x\n$END\n$ENDIF\n%END\n"
      "&END\n";
  const std::string text = OneForm(item);
  const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + text.find('@'), '\n'));
  auto with = [&](const std::string& value) {
    std::string out = text;
    return out.replace(out.find('@'), 1, value);
  };
  for (const char* value : {"5,0", "0x10", "abc", "5abc", "1e", "1e+", "--1", "1.2.3", "=", ".",
                            "-", "nan", "inf", "1_000"}) {
    const DefinitionRead read = ReadDefinitionText(with(value));
    EXPECT_EQ(read.status, 14) << value;
    EXPECT_EQ(read.line, line) << value;
  }
  for (const char* value : {"5", "-5", "+5", "5.5", ".5", "5.", "1e3", "2.5E-7", "1e99999",
                            "007", "\"text\""}) {
    EXPECT_EQ(ReadDefinitionText(with(value)).status, 1) << value;
  }
}

TEST_F(ConditionStore, ChainsAndAndOrFromLeftToRight) {
  auto chain = [&](int a, int b, int c, const char* second, const char* third) {
    CPCValControl store;
    store.PutJuncMember("A", a);
    store.PutJuncMember("B", b);
    store.PutJuncMember("C", c);
    CPCModeBranch branch;
    branch.SetJunc(1);
    branch.SetFirstCondition("A", "==", "1");
    branch.AddCondition("B", "==", "1", second);
    branch.AddCondition("C", "==", "1", third);
    branch.SetValControl(&store);
    return branch.IsTrue();
  };
  EXPECT_EQ(chain(1, 0, 0, "OR", "AND"), 0);
  EXPECT_EQ(chain(0, 1, 1, "OR", "AND"), 1);
  EXPECT_EQ(chain(0, 1, 1, "AND", "OR"), 0);  // the AND ends the test before C
  EXPECT_EQ(chain(0, 0, 1, "OR", "OR"), 1);
}

TEST_F(ConditionStore, AFileMemberFieldTestsTheIndexBeingDrawn) {
  store_.PutFileMember("COUNT", 1, 1);
  store_.PutFileMember("COUNT", 20, 2);
  CPCModeBranch branch;
  branch.SetJunc(1);
  branch.SetFirstCondition("COUNT", ">", "10");
  branch.SetValControl(&store_);
  EXPECT_EQ(branch.IsTrueFileMember("COUNT", 1), 0);
  EXPECT_EQ(branch.IsTrueFileMember("COUNT", 2), 1);
  EXPECT_EQ(branch.IsTrueFileMember("OTHER", 2), 0);  // another field: index 1
  CPCModeBranch unconditional;
  EXPECT_EQ(unconditional.IsTrue(), 1);
}

}  // namespace
