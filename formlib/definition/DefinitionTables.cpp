/*
 * Maps the words of the definition file to numbers. FindWord and WordOf scan a span of word-value
 * rows in order, use exact matches, and let the first matching row win. vell_words holds the
 * tables as constexpr arrays behind WordTable spans, and callers pass them to LookupWord with
 * their own fallback. The remaining functions decode single values: a text size word into
 * percentages, a FONTNAME value into a face name, and a CHARSET value into a character set number.
 */
#include "formlib/definition/DefinitionTables.h"

#include <cstdlib>

// Compares the words exactly, so FindWord(kSwitch, "PRN_ON") gives 1 while "prn_on" gives nothing.
// An empty table also gives nothing.
std::optional<int> FindWord(WordTable table, std::string_view word) {
  for (const auto& row : table) {
    if (row.word == word) return row.value;
  }
  return std::nullopt;
}

// Reverse lookup by value, taking the first row in table order. For example, WordOf(kLineWidth,
// 20) gives PRN_MIDDLE. The result is an empty view when no row holds the value.
std::string_view WordOf(WordTable table, int value) {
  for (const auto& row : table) {
    if (row.value == value) return row.word;
  }
  return {};
}

namespace vell_words {
namespace {
// The rows sit in an unnamed namespace and are reached only through the spans below. They have
// static storage, so the spans stay valid for the whole run.
constexpr DefinitionWord kUnitRows[] = {{"PRN_POS_HIMETRIC", 2},  {"PRN_POS_TWIPS", 3},
                                        {"PRN_POS_HIENGLISH", 4}, {"PRN_POS_LOMETRIC", 5},
                                        {"PRN_POS_LOENGLISH", 6}, {"PRN_LINE_CLM", 7}};
constexpr DefinitionWord kAnchorRows[] = {
    {"PAGE_TOP_LEFT", 0},  {"PAGE_TOP_CENTER", 1},  {"PAGE_TOP_RIGHT", 2},
    {"PAGE_MID_LEFT", 4},  {"PAGE_MID_CENTER", 8},  {"PAGE_MID_RIGHT", 16},
    {"PAGE_BOT_LEFT", 32}, {"PAGE_BOT_CENTER", 64}, {"PAGE_BOT_RIGHT", 128}};
// The fallback 2 that callers pass for STYLE keys equals the value of PRN_SOLID here.
constexpr DefinitionWord kLineStyleRows[] = {{"PRN_NULL", 1},       {"PRN_SOLID", 2},
                                             {"PRN_DASH", 3},       {"PRN_DOUBLE", 4},
                                             {"PRN_DASH_SMALL", 5}, {"PRN_DASH_BIG", 6}};
constexpr DefinitionWord kLineWidthRows[] = {
    {"PRN_THIN", 10}, {"PRN_MIDDLE", 20}, {"PRN_THICK", 40}};
constexpr DefinitionWord kFigureHatchRows[] = {{"PRN_HS_BDIAGONAL", 3},  {"PRN_HS_CROSS", 4},
                                               {"PRN_HS_DIAGCROSS", 5},  {"PRN_HS_FDIAGONAL", 2},
                                               {"PRN_HS_HORIZONTAL", 0}, {"PRN_HS_VERTICAL", 1}};
constexpr DefinitionWord kFigureShadeRows[] = {
    {"PRN_SHADE_NO", 0},       {"PRN_SHADE_DARK", 75},    {"PRN_SHADE_NORMAL", 50},
    {"PRN_SHADE_LIGHT", 25},   {"PRN_SHADE_LIGHT20", 20}, {"PRN_SHADE_LIGHT15", 15},
    {"PRN_SHADE_LIGHT10", 10}, {"PRN_SHADE_LIGHT5", 5},   {"PRN_SHADE_MAX", 100}};
constexpr DefinitionWord kCircleTypeRows[] = {{"PRN_CIRCLE", 1}, {"PRN_CHORD", 2}, {"PRN_ARC", 3}};
// kSwitch and kJunc hold the same rows. Callers pass -1 for an unknown word.
constexpr DefinitionWord kSwitchRows[] = {{"PRN_OFF", 0}, {"PRN_ON", 1}};
// The PRN_OFF row in kUnder, kOver and kStruck gives 0, the same number that callers use as the
// fallback.
constexpr DefinitionWord kUnderRows[] = {{"PRN_UNDER_LINE", 4},
                                         {"PRN_UNDER_LINE2", 8},
                                         {"PRN_FIELD_UNDER_LINE", 0x200000},
                                         {"PRN_FIELD_UNDER_LINE2", 0x400000},
                                         {"PRN_OFF", 0}};
constexpr DefinitionWord kOverRows[] = {
    {"PRN_OVER_LINE", 2}, {"PRN_FIELD_OVER_LINE", 0x100000}, {"PRN_OFF", 0}};
constexpr DefinitionWord kStruckRows[] = {
    {"PRN_STRUCK_OUT", 0x20}, {"PRN_FIELD_STRUCK_OUT", 0x800000}, {"PRN_OFF", 0}};
constexpr DefinitionWord kArrangementRows[] = {
    {"PRN_RIGHT", 0}, {"PRN_LEFT", 1}, {"PRN_CENTER", 2}, {"PRN_EQUALITY", 3}};
constexpr DefinitionWord kMarkRows[] = {
    {"PRN_OFF", 0}, {"PRN_FIELD", 1}, {"PRN_STRING", 2}, {"PRN_FILL", 3}};
constexpr DefinitionWord kSyousuBlankRows[] = {
    {"PRN_OFF", 0}, {"PRN_BLANK", 1}, {"PRN_SUPLESS", 2}};
// Used for NET_KIND of a variable field. The same hatch and shade words map to different numbers
// here than in kFigureHatch and kFigureShade, so the result depends on which table is passed.
constexpr DefinitionWord kFieldBrushRows[] = {{"PRN_HS_BDIAGONAL", 1},
                                              {"PRN_HS_CROSS", 2},
                                              {"PRN_HS_DIAGCROSS", 4},
                                              {"PRN_HS_FDIAGONAL", 8},
                                              {"PRN_HS_HORIZONTAL", 16},
                                              {"PRN_HS_VERTICAL", 32},
                                              {"PRN_SHADE_NO", 0},
                                              {"PRN_SHADE_DARK", 64},
                                              {"PRN_SHADE_NORMAL", 128},
                                              {"PRN_SHADE_LIGHT", 256},
                                              {"PRN_SHADE_LIGHT20", 0x2000000},
                                              {"PRN_SHADE_LIGHT15", 0x2000040},
                                              {"PRN_SHADE_LIGHT10", 0x2000080},
                                              {"PRN_SHADE_LIGHT5", 0x2000100},
                                              {"PRN_SHADE_MAX", 0x2000200},
                                              {"PRN_FIELD_BDIAGONAL", 0x200},
                                              {"PRN_FIELD_CROSS", 0x400},
                                              {"PRN_FIELD_DIAGCROSS", 0x800},
                                              {"PRN_FIELD_FDIAGONAL", 0x1000},
                                              {"PRN_FIELD_HORIZONTAL", 0x2000},
                                              {"PRN_FIELD_VERTICAL", 0x4000},
                                              {"PRN_FIELD_DARK", 0x8000},
                                              {"PRN_FIELD_NORMAL", 0x10000},
                                              {"PRN_FIELD_LIGHT", 0x20000},
                                              {"PRN_FIELD_LIGHT20", 0x1010000},
                                              {"PRN_FIELD_LIGHT15", 0x1020000},
                                              {"PRN_FIELD_LIGHT10", 0x1040000},
                                              {"PRN_FIELD_LIGHT5", 0x1080000},
                                              {"PRN_FIELD_MAX", 0x1100000}};
// Words that also appear in other tables, such as PRN_CIRCLE or PRN_DOUBLE, are looked up only in
// the table that is passed.
constexpr DefinitionWord kFlagMarkRows[] = {
    {"PRN_CIRCLE", 1}, {"PRN_ELLIPSE", 10}, {"PRN_SINGLE", 11}, {"PRN_DOUBLE", 4},
    {"PRN_RETEN", 12}, {"PRN_BATU", 13},    {"PRN_OFF", 0}};
constexpr DefinitionWord kJuncRows[] = {{"PRN_OFF", 0}, {"PRN_ON", 1}};
}  // namespace

// Each span takes its size from its array, so it covers every row.
const WordTable kUnit = kUnitRows;
const WordTable kAnchor = kAnchorRows;
const WordTable kLineStyle = kLineStyleRows;
const WordTable kLineWidth = kLineWidthRows;
const WordTable kFigureHatch = kFigureHatchRows;
const WordTable kFigureShade = kFigureShadeRows;
const WordTable kCircleType = kCircleTypeRows;
const WordTable kSwitch = kSwitchRows;
const WordTable kUnder = kUnderRows;
const WordTable kOver = kOverRows;
const WordTable kStruck = kStruckRows;
const WordTable kJunc = kJuncRows;
const WordTable kArrangement = kArrangementRows;
const WordTable kMark = kMarkRows;
const WordTable kSyousuBlank = kSyousuBlankRows;
const WordTable kFieldBrush = kFieldBrushRows;
const WordTable kFlagMark = kFlagMarkRows;
}  // namespace vell_words

// The outputs are written only on a match; otherwise the caller's values stay. For example,
// PRN_WIDTH gives height 100 and width 200.
bool LookupTextSize(std::string_view word, int* height, int* width) {
  static const struct {
    std::string_view word;
    int height, width;
  } kRows[] = {{"PRN_HIGHT", 200, 100},
               {"PRN_WIDTH", 100, 200},
               {"PRN_FOUR", 200, 200},
               {"PRN_NORMAL", 100, 100}};
  for (const auto& row : kRows) {
    if (row.word == word) {
      *height = row.height;
      *width = row.width;
      return true;
    }
  }
  return false;
}

std::string FontFaceOf(std::string_view value, bool vertical) {
  std::string face;
  // A quoted value needs at least two characters, so a lone double quote falls to the default
  // face. A value of "Arial" in double quotes gives Arial.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    face = std::string(value.substr(1, value.size() - 2));
  } else if (value == "GOTHIC") {
    face = "ＭＳ ゴシック";
  } else {
    face = "ＭＳ 明朝";  // MINCYOU and every other word
  }
  // For example, vertical GOTHIC gives "@" followed by the gothic face.
  return vertical ? "@" + face : face;
}

int CharSetOf(std::string_view value) {
  static constexpr DefinitionWord kRows[] = {{"PRN_ANSI_CHARSET", 0},
                                             {"PRN_DEFAULT_CHARSET", 1},
                                             {"PRN_SYMBOL_CHARSET", 2},
                                             {"PRN_SHIFTJIS_CHARSET", 128},
                                             {"PRN_OEM_CHARSET", 255}};
  // Table words are tried first, so PRN_SHIFTJIS_CHARSET gives 128.
  if (auto found = FindWord(kRows, value)) return *found;
  // More than three characters cannot be a number from 0 to 255, so such a value is rejected
  // before the loop, which also keeps number from overflowing.
  if (value.empty() || value.size() > 3) return 128;
  int number = 0;
  for (char c : value) {
    // Any character that is not a digit gives 128, as in "8a".
    if (c < '0' || c > '9') return 128;
    number = number * 10 + (c - '0');
  }
  // For example, "86" gives 86 and "300" gives 128.
  return number <= 255 ? number : 128;
}
