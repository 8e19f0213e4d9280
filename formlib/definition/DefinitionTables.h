#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The keyword tables of the definition file: each word stands for a number. Words are
// compared exactly.
struct DefinitionWord {
  std::string_view word;
  int value;
};
using WordTable = std::span<const DefinitionWord>;

// The value of the word, or nothing when the table does not hold it.
std::optional<int> FindWord(WordTable table, std::string_view word);
// The value of the word, or the fallback.
inline int LookupWord(WordTable table, std::string_view word, int fallback) {
  return FindWord(table, word).value_or(fallback);
}
// The word of a value (the first row holding it), for dumps; empty when none.
std::string_view WordOf(WordTable table, int value);

namespace vell_words {
extern const WordTable kUnit;         // other word: 2
extern const WordTable kAnchor;       // other word: 0
extern const WordTable kLineStyle;    // other word: 2
extern const WordTable kLineWidth;    // other word: 10
extern const WordTable kFigureHatch;  // brush hatch style of a figure
extern const WordTable kFigureShade;  // brush shade of a figure
extern const WordTable kCircleType;   // other word: -1
extern const WordTable kSwitch;       // other word: -1
extern const WordTable kUnder;        // other word: 0
extern const WordTable kOver;         // other word: 0
extern const WordTable kStruck;       // other word: 0
extern const WordTable kJunc;         // other word: -1
extern const WordTable kArrangement;  // other word: -1
extern const WordTable kMark;         // other word: 0
extern const WordTable kSyousuBlank;  // other word: 0
extern const WordTable kFieldBrush;   // other word: brush unchanged
extern const WordTable kFlagMark;     // other word: 0
}  // namespace vell_words

// The SIZE word of a fixed text: height and width percentages; false for another word.
bool LookupTextSize(std::string_view word, int* height, int* width);
// A face name from a FONTNAME value: a word of the table or a name in double quotes (its
// quotes removed); any other word gives the default face. Vertical writing puts "@" first.
std::string FontFaceOf(std::string_view value, bool vertical);
// A character set: a word of the table, a value of decimal digits from 0 to 255, else 128.
int CharSetOf(std::string_view value);
