// Variable fields: the kind, the attribute keys of each kind, the place on the grid or the
// page, and a flag field's mark condition.
#include "formlib/definition/CPCCustFile.h"
#include "formlib/definition/DefinitionTables.h"
#include "formlib/definition/FigureLines.h"
#include "formlib/definition/NumberBounds.h"
#include "formlib/fields/CPCFieldKinds.h"
#include "formlib/job/CPCCust.h"
#include "formlib/text/DefinitionText.h"
#include "platform/print/PrnBitmap.h"

using namespace vell_words;

namespace {

// Splits a field line: every token but the last loses its blanks and tabs at both ends.
std::vector<std::string> FieldTokens(const std::string& line) {
  // SplitTokens is given "=", "," and newline as separators, so a line such as START=10,5 yields
  // the tokens START, 10 and 5.
  auto tokens = SplitTokens(line, "=,\n");
  // The last token keeps its blanks. The bound i + 1 < size also keeps an empty token list from
  // wrapping around in size_t.
  for (size_t i = 0; i + 1 < tokens.size(); ++i) tokens[i] = Trim(tokens[i]);
  return tokens;
}

// Marks a key that every field kind accepts. _setFieldAttributes skips a key whose kind is neither
// this nor the field's own.
constexpr int kAll = 0;
using number_bounds::kPlace;
// The keys of a field with the count of values they need and the kind they belong to.
struct FieldKey {
  const char* key;
  // The least number of value tokens the key needs. A line with fewer makes _setFieldAttributes
  // return 15.
  size_t values;
  int kind;  // kAll, or the one kind the key applies to
};
// Searched in order by FindFieldKey. A key missing here is not rejected: it becomes a code of a
// code field and is kept as WYSIWYG text.
constexpr FieldKey kFieldKeys[] = {{"ATR", 1, kAll},
                                   {"START", 2, kAll},
                                   {"STARTTYPE", 1, kAll},
                                   {"WIDTH", 2, kAll},
                                   {"WIDTHTYPE", 1, kAll},
                                   {"ARRAY", 1, kAll},
                                   {"XINC", 1, kAll},
                                   {"YINC", 1, kAll},
                                   {"XINCTYPE", 1, kAll},
                                   {"YINCTYPE", 1, kAll},
                                   {"PRIORITY", 1, kAll},
                                   {"FONTNAME", 1, kAll},
                                   {"FONTSIZE", 1, kAll},
                                   {"FONTTYPE", 1, kAll},
                                   {"FONTHIGHT", 1, kAll},
                                   {"FONTCOLOR", 1, kAll},
                                   {"CHARSET", 1, kAll},
                                   {"PROPORTIONAL", 1, kAll},
                                   {"WIDTHFIELD", 2, kAll},
                                   {"UNDER", 1, kAll},
                                   {"OVER", 1, kAll},
                                   {"STRUCK", 1, kAll},
                                   {"NET_KIND", 1, kAll},
                                   {"PAINTCOLOR", 1, kAll},
                                   {"MARK", 1, kAll},
                                   {"MASK", 1, kAll},
                                   {"TOP", 1, kAll},
                                   {"BOTTOM", 1, kAll},
                                   {"FILL", 1, kAll},
                                   {"SAME", 1, kAll},
                                   {"ARRANGEMENT", 1, kAll},
                                   {"CRAM", 1, kAll},
                                   {"LINE", 1, kAll},
                                   {"DIRECTION", 1, kAll},
                                   {"ELSE", 1, PC_FIELD_CODE},
                                   {"SYOUSU", 1, PC_FIELD_NUMBER},
                                   {"SYOUSU_BLANK", 1, PC_FIELD_NUMBER},
                                   {"MAEZERO", 1, PC_FIELD_NUMBER},
                                   {"CAMMA", 1, PC_FIELD_NUMBER},
                                   {"PLUS_HALF", 1, PC_FIELD_NUMBER},
                                   {"MINUS_HALF", 1, PC_FIELD_NUMBER},
                                   {"PLUS", 1, PC_FIELD_NUMBER},
                                   {"MINUS", 1, PC_FIELD_NUMBER},
                                   {"OVERFLOW", 1, PC_FIELD_NUMBER},
                                   {"ERROR", 1, PC_FIELD_NUMBER},
                                   {"NMARK", 1, PC_FIELD_NUMBER},
                                   {"POSITION", 1, PC_FIELD_NUMBER},
                                   {"BITMAP", 1, PC_FIELD_BITMAP}};

// Linear scan with exact, case-sensitive comparison. Returns nullptr for a key that is not in the
// table.
const FieldKey* FindFieldKey(const std::string& key) {
  for (const FieldKey& k : kFieldKeys) {
    if (key == k.key) return &k;
  }
  return nullptr;
}

// The place of a field or mark: START and WIDTH with their units.
struct Place {
  // Both units start as PRN_POS_HIMETRIC, and the place is 0,0 with zero size when no START or
  // WIDTH line is seen.
  int x = 0, y = 0, xUnit = PRN_POS_HIMETRIC, width = 0, height = 0, wUnit = PRN_POS_HIMETRIC;

  // A START, STARTTYPE, WIDTH or WIDTHTYPE line (its values counted already): 1, or 14 for a
  // place outside its bound; 0 for another key.
  int Apply(const std::vector<std::string>& tokens, bool nest, bool* afterLines) {
    // The caller has already checked the count from kFieldKeys, so for START and WIDTH tokens[2]
    // exists.
    const std::string& key = tokens[0];
    if (key == "START") {
      // The row goes through StartRowOf, which in a nest window first drops a leading mark
      // character. y is set only when both the row and x were read.
      const std::optional<int> row = StartRowOf(tokens[2], nest, afterLines);
      if (!row || !ReadWithin(tokens[1], kPlace, x)) return 14;
      y = *row;
    } else if (key == "STARTTYPE") {
      // A unit word that is not in kUnit gives 2, the value of PRN_POS_HIMETRIC in that table.
      xUnit = LookupWord(kUnit, tokens[1], 2);
    } else if (key == "WIDTH") {
      // Both sizes must lie within kPlace. Returning 14 makes the caller stop reading the field.
      if (!ReadWithin(tokens[1], kPlace, width) || !ReadWithin(tokens[2], kPlace, height)) {
        return 14;
      }
    } else if (key == "WIDTHTYPE") {
      wUnit = LookupWord(kUnit, tokens[1], 2);
    } else {
      // 0 lets the caller go on to its own keys.
      return 0;
    }
    return 1;
  }
};

// Turns the collected START and WIDTH into a page position and size. The grid comes from the
// window's GetGrid(1), and is null without a window.
void PlaceOf(const Place& p, const CPCCustWindow* window, CPrnPos* pos, CPrnSize* size) {
  const PCGrid* grid = window ? window->GetGrid(1) : nullptr;
  // Having no window counts as a fixed window.
  const bool fix = window == nullptr || window->GetKind() == CPCCustWindow::Kind::kFix;
  // A fixed window with a measured width unit keeps the given units as they are. Otherwise START
  // and WIDTH are read as grid cells.
  if (fix && p.wUnit != PRN_LINE_CLM) {
    *pos = CPCCustFile::PointOf(p.x, p.y, p.xUnit, 0, grid);
    *size = CPrnSize(p.width, p.height, p.wUnit);
    return;
  }
  // In the cell case both corners go through PointOf in PRN_LINE_CLM, and xUnit and wUnit are
  // ignored. Example: START 2,3 with WIDTH 4,1 gives corners at cells (2,3) and (6,4); the size is
  // the distance between these two points.
  const CPrnPos cell = CPCCustFile::PointOf(p.x, p.y, PRN_LINE_CLM, 0, grid);
  // The sums are done in long long and clamped to 32 bits, so a large width cannot overflow int.
  const CPrnPos end = CPCCustFile::PointOf(ClampToLong32(static_cast<long long>(p.x) + p.width),
                                           ClampToLong32(static_cast<long long>(p.y) + p.height),
                                           PRN_LINE_CLM, 0, grid);
  *pos = cell;
  *size = CPrnSize(ClampToLong32(static_cast<long long>(end.GetX()) - cell.GetX()),
                   ClampToLong32(static_cast<long long>(end.GetY()) - cell.GetY()));
}

// The keys that set the field at once (ARRAY and the repeat keys); 0 when the key is not one
// of them, else 1 or 14.
int ApplyRepeatKey(CPCFieldChar* field, const std::string& key, const std::string& value, int set) {
  // The count is bounded by number_bounds::kArray, and a count below 1 is stored as 1, so ARRAY=0
  // gives an array of one.
  if (key == "ARRAY") {
    int count = 0;
    if (!ReadWithin(value, number_bounds::kArray, count)) return 14;
    field->SetArray(count < 1 ? 1 : count, set);
  } else if (key == "XINC" || key == "YINC") {
    int step = 0;
    if (!ReadWithin(value, kPlace, step)) return 14;
    if (key == "XINC") field->SetXInc(step, set);
    if (key == "YINC") field->SetYInc(step, set);
  } else if (key == "XINCTYPE") {
    field->SetXIncType(LookupWord(kUnit, value, 2), set);
  } else if (key == "YINCTYPE") {
    field->SetYIncType(LookupWord(kUnit, value, 2), set);
  } else if (key == "PRIORITY") {
    // Any value other than X or x gives priority 1.
    field->SetPriority(value == "X" || value == "x" ? 0 : 1, set);
  } else {
    return 0;
  }
  // Every setter above takes set, the state (1 or 2) the value belongs to.
  return 1;
}

}  // namespace

// Reads a field block up to !END, which _readModeBranch splits into the lines of the true and
// false branch. The kind comes from the ATR line of the true set, or of the false set when the
// true set is empty. The field is built from that kind, and then each non-empty set is applied as
// state 1 or 2.
int CPCCustFile::_readField(CPCCustWindow* window, const std::string& name,
                            std::unique_ptr<CPCFieldChar>& field, bool* afterLines) {
  CPCModeBranch branch;
  std::vector<std::string> trueSet, falseSet;
  int status = _readModeBranch("!END", branch, trueSet, falseSet);
  if (status != 1) return status;
  // kindSet is a reference, so erasing the ATR line below removes it from that set before its
  // attributes are applied.
  auto& kindSet = trueSet.empty() ? falseSet : trueSet;
  if (kindSet.empty()) return 14;
  int kind = 0;
  bool found = false;
  // Only the first ATR line counts. The erase invalidates the iterator, so the loop breaks at
  // once.
  for (auto it = kindSet.begin(); it != kindSet.end(); ++it) {
    const auto tokens = SplitTokens(*it, "=\n");
    if (tokens.size() >= 2 && Trim(tokens[0]) == "ATR") {
      if (!ReadWithin(tokens[1], number_bounds::kWord, kind)) return 14;
      kindSet.erase(it);
      found = true;
      break;
    }
  }
  if (!found) return 14;
  // When MakeField gives nothing for the kind, the result is 14.
  auto made = MakeField(kind);
  if (!made) return 14;
  made->SetAttribute(kind);
  made->SetID(name);
  // The branch receives the owner's value control before the field stores it.
  branch.SetValControl(owner_->GetValControl());
  made->SetModeBranch(branch);
  if (!trueSet.empty()) {
    // Only the true set reports afterLines. START rows of the false set are read with nullptr.
    status = _setFieldAttributes(window, made.get(), trueSet, 1, afterLines);
    if (status != 1) return status;
  }
  if (!falseSet.empty()) {
    status = _setFieldAttributes(window, made.get(), falseSet, 2, nullptr);
    if (status != 1) return status;
  }
  // The caller's pointer is replaced only on full success. On any failure it is left as it was.
  field = std::move(made);
  return 1;
}

// Applies the lines of one state to a field. Repeat keys, WIDTHFIELD, the brush, ELSE, BITMAP, the
// half keys and the number keys go to the field at once. Place, font, rule lines, arrangement and
// format are collected in locals and written together only after every line has been read. A
// failure midway therefore leaves those untouched, but earlier direct settings stay.
int CPCCustFile::_setFieldAttributes(CPCCustWindow* window, CPCFieldChar* field,
                                     const std::vector<std::string>& lines, int set,
                                     bool* afterLines) {
  const int kind = field->GetAttribute();
  const bool nest = window != nullptr && window->GetKind() == CPCCustWindow::Kind::kNest;
  CPCRuleline rule;
  CPCArrangement arrangement;
  CPCFont font;
  CPCFormat format;
  Place place;
  // number is null for every other kind, so the number keys below reach only a number field.
  auto* number = kind == PC_FIELD_NUMBER ? static_cast<CPCNumberField*>(field) : nullptr;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Lines after !END are ignored.
    if (line == "!END") break;
    if (StartsWith(line, "$IF")) {
      // Only a flag field may hold a $IF block. For any other kind the result is 14.
      if (kind != PC_FIELD_FLAG) return 14;
      CPCModeBranch mark;
      mark.SetJunc(1);
      mark.SetValControl(owner_->GetValControl());
      std::vector<std::string> markTrue, markFalse;
      size_t at = i;
      // Reads the block starting at index at, moving at past it, and splits the block into the
      // lines of its true and false branch.
      int status = _readIfBlockFromLines(lines, at, mark, markTrue, markFalse);
      if (status != 1) return status;
      static_cast<CPCFlgField*>(field)->SetFlagCondition(mark, set);
      // The true-branch lines are applied as state 1 and the false-branch lines as state 2. The
      // false branch runs only when the true branch succeeded.
      status = ApplyMarkLines(window, field, markTrue, set, 1);
      if (status == 1) status = ApplyMarkLines(window, field, markFalse, set, 2);
      if (status != 1) return status;
      // at - 1 is stored because the loop's ++i then resumes exactly at index at.
      i = at - 1;
      continue;
    }
    const auto tokens = FieldTokens(line);
    if (tokens.empty()) continue;
    const std::string& key = tokens[0];
    const size_t n = tokens.size() - 1;
    const FieldKey* known = FindFieldKey(key);
    if (known == nullptr) {
      // For a code field an unknown key is a code: the key and its first value go to AddCode, and
      // a key with no value gives 15.
      if (kind == PC_FIELD_CODE) {
        if (n < 1) return 15;
        static_cast<CPCCodeField*>(field)->AddCode(key, tokens[1], set);
      }
      // Every unknown line, whether the field is a code field or not, is also kept whole as
      // WYSIWYG information.
      field->SetWysiwygInfo(line);
      continue;
    }
    // A known key of another kind is skipped silently, for example SYOUSU on a code field.
    if (known->kind != kAll && known->kind != kind) continue;
    if (n < known->values) return 15;
    const std::string& v = tokens[1];
    // Keys are tried in a fixed order: repeat keys, then place keys, then the chain below. Each
    // helper returns 0 when the key is not one of its own.
    const int repeat = ApplyRepeatKey(field, key, v, set);
    if (repeat == 14) return 14;
    if (repeat == 1) continue;
    const int placed = place.Apply(tokens, nest, afterLines);
    if (placed == 14) return 14;
    // This branch is empty because Place already stored the value.
    if (placed == 1) {
    } else if (key == "FONTNAME") {
      font.SetFace(FontFaceOf(v, false));
    } else if (key == "FONTSIZE") {
      int size = 0;
      if (!ReadWithin(v, number_bounds::kWord, size)) return 14;
      font.SetSize(size);
    } else if (key == "FONTTYPE") {
      font.SetSizeUnit(LookupWord(kUnit, v, 2));
    } else if (key == "FONTHIGHT") {
      int height = -1;
      // PRN_FIELD_HIGHT is accepted without a number and keeps the height at -1.
      if (v != "PRN_FIELD_HIGHT" && !ReadWithin(v, kPlace, height)) return 14;
      font.SetHeight(height);
    } else if (key == "FONTCOLOR") {
      font.SetColor(ColourOf(v));
    } else if (key == "CHARSET") {
      font.SetCharSet(CharSetOf(v));
    } else if (key == "PROPORTIONAL") {
      // The switch words give 0 or 1, and any other word gives -1.
      font.SetProportional(LookupWord(kSwitch, v, -1));
    } else if (key == "WIDTHFIELD") {
      // Both the column count and the row count are bounded by kFieldCells.
      int columns = 0, rows = 0;
      if (!ReadWithin(v, number_bounds::kFieldCells, columns) ||
          !ReadWithin(tokens[2], number_bounds::kFieldCells, rows)) {
        return 14;
      }
      field->SetFieldSize(CSize{columns, rows}, set);
    } else if (key == "UNDER") {
      rule.SetUnder(LookupWord(kUnder, v, 0));
    } else if (key == "OVER") {
      rule.SetOver(LookupWord(kOver, v, 0));
    } else if (key == "STRUCK") {
      rule.SetStruck(LookupWord(kStruck, v, 0));
    } else if (key == "NET_KIND") {
      // A brush word that is not in kFieldBrush leaves the brush unchanged.
      if (auto brush = FindWord(kFieldBrush, v)) field->SetCustBrush(*brush, set);
    } else if (key == "PAINTCOLOR") {
      field->SetCustBrushColor(ColourOf(v), set);
    } else if (key == "MARK") {
      format.SetMark(LookupWord(kMark, v, 0));
    } else if (key == "MASK") {
      // Only the exact word PRN_ON turns the mask on.
      format.SetMask(v == "PRN_ON" ? 1 : 0);
    } else if (key == "TOP") {
      format.SetTop(v);
    } else if (key == "BOTTOM") {
      format.SetBottom(v);
    } else if (key == "FILL") {
      format.SetFill(v);
    } else if (key == "SAME") {
      format.SetSame(v);
    } else if (key == "ARRANGEMENT") {
      arrangement.SetArrangement(LookupWord(kArrangement, v, -1));
    } else if (key == "CRAM" || key == "LINE") {
      int value = 0;
      // CRAM=PRN_OFF needs no number and leaves cram unset. Any other CRAM value, and every LINE
      // value, must be a number within kWord, so CRAM=3 sets 3.
      if (!(key == "CRAM" && v == "PRN_OFF") && !ReadWithin(v, number_bounds::kWord, value)) {
        return 14;
      }
      if (key == "CRAM" && v != "PRN_OFF") arrangement.SetCram(value);
      if (key == "LINE") arrangement.SetLine(value);
    } else if (key == "DIRECTION") {
      arrangement.SetDirection(LookupWord(kSwitch, v, -1));
    } else if (key == "ELSE") {
      // kFieldKeys restricts ELSE to code fields, so the cast matches the field.
      static_cast<CPCCodeField*>(field)->SetElse(v, set);
    } else if (key == "BITMAP") {
      // BITMAP reaches here only for a bitmap field. Its name is also declared as an input.
      static_cast<CPCBitmapField*>(field)->SetBitmapName(v, set);
      DeclareBitmapInput(v);
    } else if (key == "PLUS_HALF") {
      field->SetPlusHalf(LookupWord(kSwitch, v, -1), set);
    } else if (key == "MINUS_HALF") {
      field->SetMinusHalf(LookupWord(kSwitch, v, -1), set);
    } else if (number != nullptr) {
      // The number values of this state are edited in place through the reference.
      PCNumberValues& nv = number->Number(set);
      if (key == "SYOUSU") {
        // PRN_OFF leaves syousu unchanged.
        if (v != "PRN_OFF" && !ReadWithin(v, number_bounds::kFieldCells, nv.syousu)) return 14;
      } else if (key == "SYOUSU_BLANK") {
        nv.syousuBlank = LookupWord(kSyousuBlank, v, 0);
      } else if (key == "MAEZERO") {
        nv.maezero = LookupWord(kSwitch, v, -1);
      } else if (key == "CAMMA") {
        nv.camma = LookupWord(kSwitch, v, -1);
      } else if (key == "PLUS") {
        nv.plus = v;
      } else if (key == "MINUS") {
        nv.minus = v;
      } else if (key == "OVERFLOW") {
        nv.overflow = v;
      } else if (key == "ERROR") {
        nv.error = v;
      } else if (key == "NMARK") {
        nv.nmark = LookupWord(kMark, v, 0);
      } else if (key == "POSITION") {
        // Any other word leaves position unchanged.
        if (v == "PRN_TOP") nv.position = 0;
        if (v == "PRN_BOTTOM") nv.position = 1;
      }
    }
  }
  // Every place of the field lays out its columns and lines: the cells of one field are
  // bounded, so that a page of its values stays small.
  const PCFieldValues& sized = field->GetValues(set);
  // The product is taken in long long so it cannot overflow. Example: 100 columns, 50 lines and an
  // array of 10 give 50000, which is then compared with kMaxFieldCells.
  if (static_cast<long long>(sized.columns) * sized.lines * field->GetArray(set) >
      number_bounds::kMaxFieldCells) {
    return 14;
  }
  if (kind == PC_FIELD_FLAG) return 1;  // its place comes from its mark lines
  // A negative font size, or one above 100000 HIMETRIC, gives 14.
  if (FontSizeOutOfRange(font.GetSize(), font.GetSizeUnit())) return 14;
  CPrnPos pos;
  CPrnSize size;
  PlaceOf(place, window, &pos, &size);
  field->SetFieldPos(pos, size, set);
  field->SetRuleLine(rule, set);
  field->SetArrangement(arrangement, set);
  field->SetFont(font, set);
  field->SetFormat(format, set);
  return 1;
}

// Applies the lines of one branch of a flag field's mark condition. Only place keys, repeat keys
// and FLG are read. FLG sets the true mark for state 1 and the false mark for any other state. The
// rectangle is stored for that state.
int CPCCustFile::ApplyMarkLines(CPCCustWindow* window, CPCFieldChar* field,
                                const std::vector<std::string>& lines, int set, int state) {
  auto* flag = static_cast<CPCFlgField*>(field);
  const bool nest = window != nullptr && window->GetKind() == CPCCustWindow::Kind::kNest;
  Place place;
  for (const std::string& line : lines) {
    const auto tokens = FieldTokens(line);
    if (tokens.empty()) continue;
    const std::string& key = tokens[0];
    const size_t n = tokens.size() - 1;
    // START and WIDTH need two values, and every other accepted key needs one.
    const size_t needed = key == "START" || key == "WIDTH" ? 2 : 1;
    static const char* const kMarkKeys[] = {"START",    "STARTTYPE", "WIDTH",    "WIDTHTYPE",
                                            "ARRAY",    "XINC",      "XINCTYPE", "YINC",
                                            "YINCTYPE", "PRIORITY",  "FLG"};
    bool accepted = false;
    for (const char* k : kMarkKeys) accepted = accepted || key == k;
    if (!accepted) continue;
    if (n < needed) return 15;
    const std::string& v = tokens[1];
    const int repeat = ApplyRepeatKey(field, key, v, set);
    if (repeat == 14) return 14;
    if (repeat == 1) continue;
    // Passing nullptr means a mark's START in a nest window does not report afterLines.
    const int placed = place.Apply(tokens, nest, nullptr);
    if (placed == 14) return 14;
    if (placed == 1) {
    } else if (key == "FLG") {
      // A word that is not in kFlagMark gives 0, the value of PRN_OFF.
      const int mark = LookupWord(kFlagMark, v, 0);
      if (state == 1) {
        flag->SetTrueMark(mark, set);
      } else {
        flag->SetFalseMark(mark, set);
      }
    }
  }
  // The rectangle is set even when no place line was seen; it is then at 0,0 with zero size.
  CPrnPos pos;
  CPrnSize size;
  PlaceOf(place, window, &pos, &size);
  flag->SetFlagRect(pos, size, set, state);
  return 1;
}
