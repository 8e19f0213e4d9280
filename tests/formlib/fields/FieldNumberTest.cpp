/*
 * Lays number fields out and checks the printed pieces each one returns. It covers a table of
 * digit, sign, fill, affix, decimal and error settings, then longs, blanks before a minus,
 * negatives that print as zero, and NaN and the infinities. Both helpers build the same field at
 * (1000, 2000) with 2 mm cells and a 3.5 mm font. LayOut returns each string element's text, x,
 * pitch and width scale, plus the overflow flag; PutAndLayOut returns only the texts. Each helper
 * puts the value, then calls _setcomparetable, and only then _makestring.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "formlib/fields/CPCFieldKinds.h"
#include "platform/print/CPrnStringElement.h"

namespace {

// One printed string element as the tests compare it. In the expected tables a full cell shows as
// pitch 200 with scale 100, and a half-width sign as pitch 100 with scale 50.
struct Out {
  std::string text;
  int x, pitch, widthScale;
};

// One row of the table: the field's width in cells, a setup that edits the field and its number
// settings, the value as text, the string elements expected in order, and the overflow flag
// expected, 1 when the overflow text replaced the figure.
struct NumberCase {
  const char* name;
  int columns;
  std::function<void(CPCNumberField&, PCNumberValues&)> setup;
  std::string value;
  std::vector<Out> expected;
  int overflow;
};

// A number field at (1000, 2000) of the given columns, 2 mm a cell, a 3.5 mm font, laid out
// once with the case's settings.
std::vector<Out> LayOut(const NumberCase& c, int& overflow) {
  CPCNumberField field;
  // The printed width is the columns times 200, one 2 mm cell each, so a 6-column case is 1200
  // wide and its cells start at 1000, 1200, 1400 and so on.
  field.SetFieldPos(CPrnPos(1000, 2000), CPrnSize(200 * c.columns, 500), 1);
  field.SetFieldSize(CSize{c.columns, 1}, 1);
  CPCFont font;
  font.SetSize(350);
  field.SetFont(font, 1);
  // setup runs before the value is put, so every format, arrangement or number setting it changes
  // is already in place when PutFileMemberData reads the text.
  c.setup(field, field.Number(1));
  field.PutFileMemberData(c.value, 1);
  field._setcomparetable(1);
  PrnElements elements;
  // _makestring is expected to answer 1 even in the error and overflow cases; only the elements it
  // adds differ.
  EXPECT_EQ(field._makestring(elements, 0), 1);
  overflow = field.GetOverflow();
  std::vector<Out> out;
  for (const auto& e : elements) {
    // A reference dynamic_cast throws std::bad_cast if a laid-out element is not a string element,
    // so such an element ends the test rather than being skipped.
    const auto& s = dynamic_cast<const CPrnStringElement&>(*e);
    out.push_back({s.GetString(), s.GetPos().GetX(), s.GetPitch().GetValue(), s.GetWSize()});
  }
  return out;
}

// Copies the field's arrangement, changes only its arrangement value and writes it back, leaving
// the other arrangement settings as they were.
void Arrange(CPCNumberField& f, int arrangement) {
  CPCArrangement a = f.GetArrangement(1);
  a.SetArrangement(arrangement);
  f.SetArrangement(a, 1);
}

// Copies the field's format, sets its mark to 2 and its TOP text, and writes it back; the number
// settings are untouched.
void Mark(CPCNumberField& f, const char* top) {
  CPCFormat format = f.GetFormat(1);
  format.SetMark(2);
  format.SetTop(top);
  f.SetFormat(format, 1);
}

TEST(FieldNumber, PreparesTheDigitsTheSignAndTheOverflow) {
  // Each case lays out a fresh field. In "too wide", for example, 1234567 has seven digits for six
  // cells, so the overflow text prints and the flag is 1.
  const NumberCase cases[] = {
      {"too wide",
       6,
       [](auto&, auto& n) { n.overflow = "######"; },
       "1234567",
       {{"######", 1000, 200, 100}},
       1},
      {"the sign takes a leading zero",
       5,
       [](auto&, auto& n) { n.maezero = 1, n.nmark = 2, n.position = 0; },
       "-12",
       {{"-0012", 1000, 200, 100}},
       0},
      {"the sign after",
       5,
       [](auto&, auto& n) { n.nmark = 2, n.position = 1; },
       "-12",
       {{"12-", 1000, 200, 100}},
       0},
      {"filled before the sign",
       8,
       [](CPCNumberField& f, auto& n) {
         // The fill comes from the format, not the number settings; with eight cells and "-12",
         // five stars come before the sign.
         n.nmark = 3;
         CPCFormat format = f.GetFormat(1);
         format.SetFill("*");
         f.SetFormat(format, 1);
       },
       "-12",
       {{"*****-12", 1000, 200, 100}},
       0},
      {"the sign before the right-aligned digits",
       6,
       [](auto&, auto& n) { n.nmark = 1; },
       "-12",
       {{"-   12", 1000, 200, 100}},
       0},
      {"no room for the sign",
       3,
       [](auto&, auto& n) { n.nmark = 2, n.overflow = "***"; },
       "-123",
       {{"***", 1000, 200, 100}},
       1},
      {"grouped with two decimals",
       14,
       [](CPCNumberField& f, auto& n) {
         // With 14 cells, the 12-character "1,234,567.50" starts two cells in, at 1000 + 2 * 200.
         n.camma = 1, n.syousu = 2;
         Arrange(f, 0);
       },
       "1234567.5",
       {{"1,234,567.50", 1000 + 2 * 200, 200, 100}},
       0},
      {"the plus at half width",
       6,
       [](auto&, auto& n) { n.plus = "＋", n.nmark = 2; },
       "500",
       {{"＋", 1000, 100, 50}, {"500", 1200, 200, 100}},
       0},
      {"no sign without a sign mark",
       6,
       [](auto&, auto& n) { n.plus = "＋"; },
       "500",
       {{"500", 1000, 200, 100}},
       0},
      // "円" ends in the byte of "~" in CP932; the placeholder is still the plus sign's.
      {"the placeholder after a TOP of 円",
       8,
       [](CPCNumberField& f, auto& n) {
         // "円" fills two cells, 1000 to 1400; the half-width plus takes the one cell at 1400, so
         // the digits start at 1600.
         n.plus = "＋", n.nmark = 2;
         Mark(f, "円");
       },
       "500",
       {{"円", 1000, 200, 100}, {"＋", 1400, 100, 50}, {"500", 1600, 200, 100}},
       0},
      {"trailing zeros go",
       8,
       [](auto&, auto& n) { n.syousu = 3, n.syousuBlank = 2; },
       "1.5",
       {{"1.5", 1000, 200, 100}},
       0},
      {"and the point after them",
       8,
       [](auto&, auto& n) { n.syousu = 3, n.syousuBlank = 2; },
       "5",
       {{"5", 1000, 200, 100}},
       0},
      // A text that is no number prints the ERROR text, by default nothing, never a 0.
      {"a text that is no number", 6, [](auto&, auto&) {}, "abc", {}, 0},
      {"digits with letters", 6, [](auto&, auto&) {}, "12abc", {}, 0},
      {"full-width digits", 6, [](auto&, auto&) {}, "１２３", {}, 0},
      {"an exponent", 6, [](auto&, auto&) {}, "1e3", {}, 0},
      {"commas out of their threes", 6, [](auto&, auto&) {}, "12,34", {}, 0},
      {"a comma among the decimals", 9, [](auto&, auto&) {}, "1,234.5,6", {}, 0},
      {"the ERROR text",
       6,
       [](auto&, auto& n) { n.error = "ERR"; },
       "12abc",
       {{"ERR", 1000, 200, 100}},
       0},
      // Grouped by "," in threes a text reads as its number.
      {"grouped in threes", 10, [](auto&, auto&) {}, "1,234,567", {{"1234567", 1000, 200, 100}}, 0},
      {"grouped, negative, with decimals",
       10,
       [](auto&, auto& n) { n.camma = 1, n.syousu = 1, n.nmark = 2; },
       "-12,345.5",
       {{"-12,345.5", 1000, 200, 100}},
       0},
      // The sign goes where the number layout put it, whatever the affixes and the fill hold.
      {"a TOP of the placeholder characters",
       8,
       [](CPCNumberField& f, auto& n) {
         // Neither the plus "ポ" nor the TOP "|~" moves the minus: the TOP takes 1000 to 1400, the
         // minus, set to "円", prints half width at 1400, and the digit follows at 1600.
         n.plus = "ポ", n.minus = "円", n.nmark = 2;
         Mark(f, "|~");
       },
       "-5",
       {{"|~", 1000, 200, 100}, {"円", 1400, 100, 50}, {"5", 1600, 200, 100}},
       0},
      {"a FILL of a placeholder character",
       8,
       [](CPCNumberField& f, auto& n) {
         // Of the eight cells the fill takes five, 1000 to 2000, the half-width minus one cell at
         // 2000, and "12" the rest from 2200.
         n.minus = "－", n.nmark = 3;
         CPCFormat format = f.GetFormat(1);
         format.SetFill("|");
         f.SetFormat(format, 1);
       },
       "-12",
       {{"|||||", 1000, 200, 100}, {"－", 2000, 100, 50}, {"12", 2200, 200, 100}},
       0},
      {"a BOTTOM of a placeholder character and no sign mark",
       8,
       [](CPCNumberField& f, auto& n) {
         n.plus = "＋";
         CPCFormat format = f.GetFormat(1);
         format.SetMark(2);
         format.SetBottom("~");
         f.SetFormat(format, 1);
       },
       "7",
       {{"7~", 1000, 200, 100}},
       0},
  };
  for (const NumberCase& c : cases) {
    int overflow = -1;
    const std::vector<Out> out = LayOut(c, overflow);
    EXPECT_EQ(overflow, c.overflow) << c.name;
    EXPECT_EQ(out.size(), c.expected.size()) << c.name;
    // When the element counts differ the element checks are skipped, so no index past the shorter
    // list is read.
    if (out.size() != c.expected.size()) continue;
    for (size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(out[i].text, c.expected[i].text) << c.name;
      EXPECT_EQ(out[i].x, c.expected[i].x) << c.name << " " << out[i].text;
      EXPECT_EQ(out[i].pitch, c.expected[i].pitch) << c.name << " " << out[i].text;
      EXPECT_EQ(out[i].widthScale, c.expected[i].widthScale) << c.name << " " << out[i].text;
    }
  }
}

// A number field of 30 columns, 2 mm a cell, a 3.5 mm font, set up and given its value by
// `put`, laid out once: the texts it prints.
std::vector<std::string> PutAndLayOut(const std::function<void(CPCNumberField&)>& put) {
  // Same build as LayOut but 30 cells wide, room for the longest grouped long below, and the
  // result of _makestring is not checked here.
  CPCNumberField field;
  field.SetFieldPos(CPrnPos(1000, 2000), CPrnSize(200 * 30, 500), 1);
  field.SetFieldSize(CSize{30, 1}, 1);
  CPCFont font;
  font.SetSize(350);
  field.SetFont(font, 1);
  put(field);
  field._setcomparetable(1);
  PrnElements elements;
  field._makestring(elements, 0);
  std::vector<std::string> texts;
  for (const auto& e : elements) {
    texts.push_back(dynamic_cast<const CPrnStringElement&>(*e).GetString());
  }
  return texts;
}

// A long keeps its 64 bits to the printed digits: through a double the last ones would change.
TEST(FieldNumber, ALongPrintsAllItsDigits) {
  // The first value already needs more than 32 bits; the second is the largest long. Grouping is
  // on, so the commas are removed before comparing with std::to_string.
  for (const long value : {5000000000L, std::numeric_limits<long>::max()}) {
    const std::vector<std::string> texts = PutAndLayOut([&](CPCNumberField& field) {
      field.Number(1).camma = 1;
      // An ASSERT inside the lambda returns only from the lambda, so PutAndLayOut still goes on to
      // lay the field out.
      ASSERT_EQ(field.PutFileMemberData(value, 1), 1);
    });
    ASSERT_EQ(texts.size(), 1u);
    std::string digits = texts[0];
    std::erase(digits, ',');
    EXPECT_EQ(digits, std::to_string(value));
  }
}

// The sign comes from the number as read: blanks before the minus, as "%6ld" writes them,
// change nothing of the printed figure.
TEST(FieldNumber, BlanksBeforeTheMinusKeepTheSign) {
  const struct {
    const char* name;
    std::function<void(CPCNumberField&, PCNumberValues&)> setup;
    std::string value;
    std::vector<Out> expected;
  } cases[] = {
      {"a plain minus",
       [](auto&, auto& n) { n.nmark = 2, n.position = 0; },
       "-1234",
       {{"-1234", 1000, 200, 100}}},
      {"the sign after, with a plus of its own",
       [](auto&, auto& n) { n.nmark = 2, n.position = 1, n.plus = "+", n.minus = "-"; },
       "-5",
       {{"5-", 1000, 200, 100}}},
      {"a minus of two bytes, grouped",
       [](auto&, auto& n) { n.nmark = 2, n.position = 0, n.minus = "△", n.camma = 1; },
       "-1,234",
       {{"△", 1000, 100, 50}, {"1,234", 1200, 200, 100}}},
      {"decimals",
       [](auto&, auto& n) { n.nmark = 2, n.syousu = 1; },
       "-0.5",
       {{"-0.5", 1000, 200, 100}}},
  };
  for (const auto& c : cases) {
    // Each case runs with none, one and three blanks before the value, in 12 cells, and must print
    // the same elements every time; pitch is not compared here.
    for (const std::string blanks : {"", " ", "   "}) {
      const NumberCase number{c.name, 12, c.setup, blanks + c.value, {}, 0};
      int overflow = -1;
      const std::vector<Out> out = LayOut(number, overflow);
      EXPECT_EQ(overflow, 0) << c.name;
      ASSERT_EQ(out.size(), c.expected.size()) << c.name << " [" << blanks << "]";
      for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].text, c.expected[i].text) << c.name << " [" << blanks << "]";
        EXPECT_EQ(out[i].x, c.expected[i].x) << c.name << " [" << blanks << "]";
        EXPECT_EQ(out[i].widthScale, c.expected[i].widthScale) << c.name << " [" << blanks << "]";
      }
    }
  }
}

// The sign follows the figure printed: a negative number that prints as zero, put as text or
// as a double, has no sign, whatever the decimals and the minus; one that prints a digit keeps
// it.
TEST(FieldNumber, AFigureThatPrintsAsZeroHasNoSign) {
  const struct {
    std::function<void(CPCNumberField&)> put;
    const char* name;
    const char* whole;     // printed without decimals
    const char* decimals;  // printed with two
  } cases[] = {
      {[](auto& f) { f.PutFileMemberData("-0", 1); }, "-0", "0", "0.00"},
      {[](auto& f) { f.PutFileMemberData("-0.0", 1); }, "-0.0", "0", "0.00"},
      {[](auto& f) { f.PutFileMemberData("-0.001", 1); }, "-0.001", "0", "0.00"},
      {[](auto& f) { f.PutFileMemberData("-0.4", 1); }, "-0.4", "0", "S0.40"},
      {[](auto& f) { f.PutFileMemberData(-0.0000001, 1); }, "double -1e-7", "0", "0.00"},
      {[](auto& f) { f.PutFileMemberData(-0.0, 1); }, "double -0.0", "0", "0.00"},
      {[](auto& f) { f.PutRecordMemberData(-0.004); }, "record -0.004", "0", "0.00"},
      {[](auto& f) { f.PutFileMemberData("-1.4", 1); }, "-1.4", "S1", "S1.40"},
      {[](auto& f) { f.PutFileMemberData("-0.01", 1); }, "-0.01", "0", "S0.01"},
  };
  // Every case runs with both minus texts and with 0 and 2 decimals, four runs each. The texts are
  // joined because a half-width minus such as "△" prints as an element apart from the digits.
  for (const char* minus : {"-", "△"}) {
    for (const int decimals : {0, 2}) {
      for (const auto& c : cases) {
        const std::vector<std::string> texts = PutAndLayOut([&](CPCNumberField& field) {
          field.Number(1).nmark = 2;
          field.Number(1).minus = minus;
          field.Number(1).syousu = decimals;
          c.put(field);
        });
        std::string joined;
        for (const std::string& t : texts) joined += t;
        std::string expected = decimals == 0 ? c.whole : c.decimals;
        // An expected text starting with S is signed, and the S becomes the minus under test. For
        // "-0.4" with two decimals and "△" the expected text is "△0.40"; with no decimals it is an
        // unsigned "0".
        if (expected.starts_with("S")) expected = minus + expected.substr(1);
        EXPECT_EQ(joined, expected) << c.name << " minus " << minus << " decimals " << decimals;
      }
    }
  }
}

// NaN and the infinities are no number: a number field prints its ERROR text for them, put as
// a float or a double, as a file member or a record member.
TEST(FieldNumber, NaNAndInfinitiesPrintTheErrorText) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::function<void(CPCNumberField&, double)> puts[] = {
      [](CPCNumberField& f, double v) { f.PutFileMemberData(v, 1); },
      [](CPCNumberField& f, double v) { f.PutFileMemberData(static_cast<float>(v), 1); },
      [](CPCNumberField& f, double v) { f.PutRecordMemberData(v); },
      [](CPCNumberField& f, double v) { f.PutRecordMemberData(static_cast<float>(v)); },
  };
  // Three values through four put paths make twelve layouts, each expected to give the single text
  // "ERR"; p names the put path in a failure message.
  for (const double value : {nan, inf, -inf}) {
    for (size_t p = 0; p < std::size(puts); ++p) {
      const std::vector<std::string> texts = PutAndLayOut([&](CPCNumberField& field) {
        field.Number(1).error = "ERR";
        puts[p](field, value);
      });
      EXPECT_EQ(texts, std::vector<std::string>{"ERR"}) << value << " put " << p;
    }
  }
}

}  // namespace
