// Form bodies: the form's keys, its FIX window with figures and file-member fields, and its
// SPREAD and NEST blocks.
#include <algorithm>
#include <cstring>
#include <utility>

#include "formlib/definition/CPCCustFile.h"
#include "formlib/definition/DefinitionTables.h"
#include "formlib/definition/FigureLines.h"
#include "formlib/definition/NumberBounds.h"
#include "formlib/forms/CPCCustForm.h"
#include "formlib/job/CPCCust.h"
#include "formlib/text/DefinitionText.h"

using namespace vell_words;

namespace {

using number_bounds::kNestLines;
using number_bounds::kNestPage;
using number_bounds::kPlace;
// Bound on the span of each rule and band of a level: end minus start must stay below it, so
// starts 10 and ends 1009 pass (999) while 10 and 1010 fail with 14.
constexpr long long kMaxRuleCells = 1000;

// Reads each value of the tokens from `first` within the bound into `out` (as many as it
// holds); false when one lies outside.
bool ReadAllWithin(const std::vector<std::string>& tokens, size_t first, NumberBound bound,
                   int* out, size_t count) {
  // Stops at whichever comes first, `count` values or the last token, and leaves the slots after
  // the last token as they were; with OFFSET=10,20 and four slots, v[2] and v[3] keep their 0.
  for (size_t i = 0; i < count && first + i < tokens.size(); ++i) {
    if (!ReadWithin(tokens[first + i], bound, out[i])) return false;
  }
  return true;
}

// The cells one page of a SPREAD window lays out: every repetition of the block draws every
// cell of every field, and every rule of a field (under, over, struck) an element a cell more.
// The larger count of the two attribute sets.
long long PageCells(const CPCSpread& spread) {
  // Sets 1 and 2 are counted separately with each set's own values and repeats, and the larger
  // total is kept.
  long long most = 0;
  for (int set : {1, 2}) {
    long long cells = 0;
    for (const auto& field : spread.GetFields()) {
      const PCFieldValues& v = field->GetValues(set);
      const CPCRuleline rule = field->GetRuleLine(set);
      // Each rule kind that is set adds one more element per cell; for example 10 columns, 2
      // lines, array 3, under and over set: 10*2*3*(1+2) = 180 cells. An array of 0 counts as 1.
      const int rules = (rule.GetUnder() != 0) + (rule.GetOver() != 0) + (rule.GetStruck() != 0);
      cells += static_cast<long long>(v.columns) * v.lines * std::max(field->GetArray(set), 1) *
               (1 + rules);
    }
    const PCSpreadValues& repeats = spread.Values(set);
    // The field total is multiplied by the set's across and down repeats: 4 across and 5 down turn
    // 180 cells into 3600.
    most = std::max(most, static_cast<long long>(repeats.across) * repeats.down * cells);
  }
  return most;
}

// True for the bare word or the word followed by a space or tab, so "#RECORDMEMBER x" matches
// while "#RECORDMEMBERS" does not.
bool IsLine(const std::string& line, const char* word) {
  return line == word || (StartsWith(line, word) && line.size() > std::strlen(word) &&
                          (line[std::strlen(word)] == ' ' || line[std::strlen(word)] == '\t'));
}

// The opener must match exactly; any other line gives nullptr, which ReadFigure answers with 14.
std::unique_ptr<CPCFixedField> MakeFigure(const std::string& opener) {
  if (opener == "%BOX") return std::make_unique<CPCBoxFixedField>();
  if (opener == "%LINE") return std::make_unique<CPCLineFixedField>();
  if (opener == "%CIRCLE") return std::make_unique<CPCCircleFixedField>();
  if (opener == "%STRING") return std::make_unique<CPCStringFixedField>();
  if (opener == "%BITMAP") return std::make_unique<CPCBitmapFixedField>();
  return nullptr;
}

}  // namespace

// Anchors 4, 8 and 16 move the point down by half the cell's height, and 32, 64 and 128 by all of
// it. Anchors 1, 8 and 64 move it right by half the width, and 2, 16 and 128 by all of it. Anchor
// 0 or any other value stays at the cell's top-left. For example, a cell at top 1000 and left 500
// whose next position is 1600, 900 has height 600 and width 400, and anchor 16 gives x 900, y
// 1300.
CPrnPos CPCCustFile::PointOf(int x, int y, int unit, int anchor, const PCGrid* grid) {
  // For any unit but the row-and-column one, the values are returned as given; the anchor and grid
  // are ignored.
  if (unit != PRN_LINE_CLM) return CPrnPos(x, y, unit);
  const CPrnPos none;
  // Without a grid, the cell positions come from a default-constructed CPrnPos.
  const CPrnPos& g = grid ? grid->pos : none;
  const CPrnPos cell = g.GetGyouKeta(y, x);
  // The position at NextIndex of each index, minus the cell's own position, gives the cell's
  // height and width.
  const CPrnPos next = g.GetGyouKeta(NextIndex(y), NextIndex(x));
  // Sums are taken in long long and clamped to 32 bits only when the result is built.
  const long long top = cell.GetY(), left = cell.GetX();
  const long long height = next.GetY() - top, width = next.GetX() - left;
  long long py = top, px = left;
  if (anchor == 4 || anchor == 8 || anchor == 16) py = top + height / 2;
  if (anchor == 32 || anchor == 64 || anchor == 128) py = top + height;
  if (anchor == 1 || anchor == 8 || anchor == 64) px = left + width / 2;
  if (anchor == 2 || anchor == 16 || anchor == 128) px = left + width;
  return CPrnPos(ClampToLong32(px), ClampToLong32(py), PRN_POS_HIMETRIC);
}

// A hex colour is tried first; only a value that does not read as one is looked up by name in the
// owner's palette, into a COLORREF that starts at 0.
COLORREF CPCCustFile::ColourOf(const std::string& value) const {
  unsigned colour = 0;
  if (ReadHexColour(value, &colour)) return colour;
  COLORREF named = 0;
  owner_->GetColorPalette(value.c_str(), named);
  return named;
}

// The colour callback captures this, so a context must not be used after the CPCCustFile is gone.
DefinitionContext CPCCustFile::Context() const {
  DefinitionContext c;
  // The grid is always set 1's, even while set 2's attributes are applied.
  c.grid = window_ ? window_->GetGrid(1) : nullptr;
  c.nest = window_ != nullptr && window_->GetKind() == CPCCustWindow::Kind::kNest;
  c.colour = [this](const std::string& value) { return ColourOf(value); };
  return c;
}

// The form, window and nest pointers are reset first, so items of this body never attach to a
// window of a form read earlier.
int CPCCustFile::_readForm(CPCCustForm* form) {
  form_ = form;
  window_ = nullptr;
  nest_ = nullptr;
  if (!form->HasBody()) return 14;
  // The counter restarts at the body's recorded line, so an error reports the line in the file.
  lineCount_ = form->GetFileLine();
  if (!file_) return 14;
  // An earlier pass that read to the end leaves the stream's end and fail flags set; without
  // clearing them, the seek and every read after it would fail.
  file_->clear();
  file_->seekg(static_cast<std::streamoff>(form->GetFilePos()));
  filePos_ = form->GetFilePos();
  // Drops any macro expansion or comment block that was open where the previous read stopped.
  currentMacro_ = -1;
  inComment_ = false;

  // Kind stays 0 until a FORMATKIND names a known kind, so a &BLOCK above FORMATKIND is read with
  // kind 0: its record members fail with 14, and its field lines are only collected.
  unsigned kind = 0;
  // Paper size and offset are gathered over the whole body and applied once, at /END; an absent
  // size stays 0.
  int paperLength = 0, paperWidth = 0, offType = PRN_POS_HIMETRIC;
  int offset[4] = {0, 0, 0, 0};
  std::string line;
  for (;;) {
    if (_getLine(line) != 1) return 14;
    if (line == "/END") break;
    // A section header, figure or field line here is out of place; "/END" was checked just above.
    if (!line.empty() && std::strchr("/%!", line[0]) != nullptr) return 14;
    if (line == "&FIX") {
      const int status = _readFixWindow();
      if (status != 1) return status;
      continue;
    }
    const auto tokens = SplitTokens(line, " =,\n");
    // Tokens split on spaces, '=' and ','; a key without a value fails with 15.
    if (tokens.size() < 2) return 15;
    const std::string& key = tokens[0];
    if (key == "&BLOCK") {
      const int status = _readBlock(kind, tokens[1]);
      if (status != 1) return status;
    } else if (key == "FORMATKIND") {
      // An unknown kind name leaves the kind already set.
      const unsigned named = tokens[1] == "NEST"     ? PC_FORM_NEST
                             : tokens[1] == "SPREAD" ? PC_FORM_SPREAD
                             : tokens[1] == "FIX"    ? PC_FORM_FIX
                                                     : 0;
      if (named != 0) {
        kind = named;
        form->SetFormatKind(named);
      }
    } else if (key == "PAPER") {
      // The name kept is the value after its first four characters, so a value of exactly four
      // characters gives an empty name.
      if (tokens[1].size() < 4) return 15;
      form->SetPaperName(tokens[1].substr(4));
    } else if (key == "PAPERLENGTH" || key == "PAPERWIDTH") {
      const std::optional<int> size = ReadWithin(tokens[1], number_bounds::kPaper);
      if (!size) return 14;
      (key == "PAPERLENGTH" ? paperLength : paperWidth) = *size;
    } else if (key == "OFFSET") {
      // At least two values are needed. A third and fourth default to the first and second, so
      // OFFSET=10,20,30 gives 10, 20, 30, 20. Values past the fourth are ignored.
      if (tokens.size() < 3) return 14;
      int v[4] = {0, 0, 0, 0};
      if (!ReadAllWithin(tokens, 1, kPlace, v, 4)) return 14;
      offset[0] = v[0];
      offset[1] = v[1];
      offset[2] = tokens.size() >= 4 ? v[2] : v[0];
      offset[3] = tokens.size() >= 5 ? v[3] : v[1];
    } else if (key == "OFFTYPE") {
      offType = LookupWord(kUnit, tokens[1], 2);
    } else if (key == "NODATA") {
      const std::optional<int> noData = ReadWithin(tokens[1], number_bounds::kWord);
      if (!noData) return 14;
      form->SetNoData(static_cast<unsigned>(*noData));
    } else {
      // Any other key, known or not, is passed whole to SetWysiwygInfo rather than failing.
      form->SetWysiwygInfo(line);
    }
  }
  form->SetPaperSize(paperWidth, paperLength);
  form->SetOffSet(offset[0], offset[1], offset[2], offset[3], offType);
  // A form without a FIX window has nowhere to carry the sample text.
  if (samplePrint_ != 0 && form->GetBaseWindow() != nullptr) return _makeSampleField();
  return 1;
}

// Set 1 is applied even when no line is in it, so the window always gets a block start. Set 2 is
// applied only when the condition produced lines for it.
int CPCCustFile::ApplyBlockLines(CPCCustWindow* window, const std::vector<std::string>& lines) {
  CPCModeBranch branch;
  std::vector<std::string> trueSet, falseSet;
  int status = _readModeBranchFromLines(lines, branch, trueSet, falseSet);
  if (status != 1) return status;
  branch.SetValControl(owner_->GetValControl());
  window->SetModeBranch(branch);
  status = _setBlockAttributes(window, trueSet, 1);
  if (status == 1 && !falseSet.empty()) status = _setBlockAttributes(window, falseSet, 2);
  return status;
}

int CPCCustFile::_setBlockAttributes(CPCCustWindow* window, const std::vector<std::string>& lines,
                                     int set) {
  auto* spread =
      window->GetKind() == CPCCustWindow::Kind::kSpread ? static_cast<CPCSpread*>(window) : nullptr;
  auto* nest =
      window->GetKind() == CPCCustWindow::Kind::kNest ? static_cast<CPCNest*>(window) : nullptr;
  int startX = 0, startY = 0, startType = PRN_POS_HIMETRIC;
  // A fresh grid is used on each call and stored only when XWIDTH or YWIDTH was given.
  auto grid = std::make_shared<PCGrid>();
  bool gridGiven = false;
  for (const std::string& line : lines) {
    // Unlike the form keys, spaces do not split tokens here.
    const auto tokens = SplitTokens(line, "=,\n");
    if (tokens.empty()) return 14;
    const std::string& key = tokens[0];
    const size_t n = tokens.size() - 1;
    if (key == "BLOCKSTART" && n >= 2) {
      int start[2] = {0, 0};
      if (!ReadAllWithin(tokens, 1, kPlace, start, 2)) return 14;
      startX = start[0];
      startY = start[1];
    } else if (key == "STARTTYPE" && n >= 1) {
      startType = LookupWord(kUnit, tokens[1], 2);
    } else if ((key == "XWIDTH" || key == "YWIDTH") && n >= 1) {
      std::vector<int> sizes(n);
      if (!ReadAllWithin(tokens, 1, kPlace, sizes.data(), n)) return 14;
      // A single width is repeated 42000 times, so XWIDTH=500 gives 42000 columns of 500 each.
      if (n == 1) sizes.assign(42000, sizes[0]);
      (key == "XWIDTH" ? grid->widths : grid->heights) = std::move(sizes);
      gridGiven = true;
    } else if (key == "XWIDTHTYPE" && n >= 1) {
      grid->widthUnit = LookupWord(kUnit, tokens[1], 2);
    } else if (key == "YWIDTHTYPE" && n >= 1) {
      grid->heightUnit = LookupWord(kUnit, tokens[1], 2);
    } else if (nest != nullptr && n >= 1 && (key == "LEVEL" || key == "NEXTPAGE" || key == "REP")) {
      // A page of no lines places no record.
      const std::optional<int> v = ReadWithin(tokens[1], key == "REP" ? kNestPage : kNestLines);
      if (!v) return 14;
      if (key == "LEVEL") nest->SetLevel(*v);
      if (key == "NEXTPAGE") nest->SetNextPage(*v);
      if (key == "REP") nest->SetRep(*v);
    } else if (spread != nullptr && n >= 2 && (key == "REP_X" || key == "REP_Y")) {
      const std::optional<int> count = ReadWithin(tokens[1], number_bounds::kRepeats);
      const std::optional<int> step = ReadWithin(tokens[2], number_bounds::kRepeatStep);
      if (!count || !step) return 14;
      PCSpreadValues& v = spread->Values(1);
      (key == "REP_X" ? v.across : v.down) = *count;
      (key == "REP_X" ? v.columnStep : v.rowStep) = *step;
      // The blocks of one page are held until it prints: their count is bounded too.
      if (static_cast<long long>(v.across) * v.down > number_bounds::kMaxRepeats) return 14;
    } else if (spread != nullptr && n >= 1 && key == "PRIORITY") {
      // X or x gives order 0; any other value gives 1.
      spread->Values(1).order = (tokens[1] == "X" || tokens[1] == "x") ? 0 : 1;
    }
  }
  // The grid is stored before the start is computed below, so a row-and-column start in set 1 uses
  // widths given in the same lines.
  if (gridGiven) {
    grid->pos.PutRowHeights(grid->heights, grid->heightUnit);
    grid->pos.PutColumnWidths(grid->widths, grid->widthUnit);
    window->SetGrid(grid, set);
  }
  // Anchor 0 places a cell start at the top-left corner of that cell.
  const CPrnPos start = PointOf(startX, startY, startType, 0, window->GetGrid(1));
  window->SetBlockStart(CPrnSize(start.GetX(), start.GetY(), PRN_POS_HIMETRIC), set);
  return 1;
}

// The window is handed to the form before any line is read, so the form owns it even when reading
// fails. window_ points at it so that items see its grid.
int CPCCustFile::_readFixWindow() {
  auto made = std::make_unique<CPCBaseWindow>();
  CPCBaseWindow* window = made.get();
  window->SetCustForm(form_);
  window->SetValControl(owner_->GetValControl());
  form_->SetBaseWindow(std::move(made));
  window_ = window;
  std::vector<std::string> attributes;
  bool items = false;
  std::string line;
  for (;;) {
    if (_getLine(line) != 1) return 14;
    if (line == "&END") return 1;
    if (!line.empty() && std::strchr("/&!", line[0]) != nullptr) return 14;
    // Attribute lines are gathered until the first item; ones after it are dropped. A window that
    // reaches &END with no item never has its attribute lines applied.
    if (line.empty() || line[0] != '%') {
      if (!items) attributes.push_back(line);
      continue;
    }
    if (!items) {
      items = true;
      const int status = ApplyBlockLines(window, attributes);
      if (status != 1) return status;
      // Set 1 is selected once the attributes are applied and before any item is added.
      window->SelectSet(1);
    }
    if (line == "%FILEMEMBER") {
      std::vector<std::unique_ptr<CPCFieldChar>> fields;
      // The same list is passed for both halves, so file-member fields keep file order whatever
      // afterLines reports.
      const int status = ReadFieldGroup(window, &fields, &fields);
      if (status != 1) return status;
      for (auto& field : fields) window->AddField(std::move(field));
      continue;
    }
    std::unique_ptr<CPCFixedField> figure;
    // Any other '%' line opens a figure; FIX figures do not report afterLines.
    const int status = ReadFigure(line, figure, nullptr);
    if (status != 1) return status;
    window->AddFixedField(std::move(figure));
  }
}

int CPCCustFile::ReadFigure(const std::string& opener, std::unique_ptr<CPCFixedField>& figure,
                            bool* afterLines) {
  // The figure is held by the caller's pointer from here on, so on failure it is still released by
  // the caller.
  figure = MakeFigure(opener);
  if (!figure) return 14;
  CPCModeBranch branch;
  std::vector<std::string> trueSet, falseSet;
  int status = _readModeBranch("%END", branch, trueSet, falseSet);
  if (status != 1) return status;
  branch.SetValControl(owner_->GetValControl());
  figure->SetModeBranch(branch);
  const DefinitionContext context = Context();
  status = ApplyFigureLines(figure.get(), trueSet, 1, context, afterLines);
  // Only set 1 reports afterLines; set 2 is applied only when it has lines.
  if (status == 1 && !falseSet.empty()) {
    status = ApplyFigureLines(figure.get(), falseSet, 2, context, nullptr);
  }
  figure->SetWindow(window_);
  return status;
}

// Lines not starting with '!' are skipped until %END. Each field goes to `after` or `before` by
// what its own reading reports.
int CPCCustFile::ReadFieldGroup(CPCCustWindow* window,
                                std::vector<std::unique_ptr<CPCFieldChar>>* before,
                                std::vector<std::unique_ptr<CPCFieldChar>>* after) {
  std::string line;
  for (;;) {
    if (_getLine(line) != 1) return 14;
    if (line == "%END") return 1;
    if (line.empty() || line[0] != '!') continue;
    std::unique_ptr<CPCFieldChar> field;
    bool afterLines = false;
    const int status = _readField(window, line.substr(1), field, &afterLines);
    if (status != 1) return status;
    (afterLines ? after : before)->push_back(std::move(field));
  }
}

// Lines before the first record member or field line are collected as attributes. The NEST window
// is made at the first #RECORDMEMBER and the SPREAD window at the first field line, and each
// applies the collected lines only then.
int CPCCustFile::_readBlock(unsigned kind, const std::string& name) {
  std::vector<std::string> collected;
  CPCSpread* spread = nullptr;
  CPCNest* nest = nullptr;
  std::string line;
  for (;;) {
    if (_getLine(line) != 1) return 14;
    if (line == "&END") return 1;
    if (IsLine(line, "#RECORDMEMBER")) {
      // Record members are allowed only in a NEST form.
      if (kind != PC_FORM_NEST) return 14;
      if (nest == nullptr) {
        auto made = std::make_unique<CPCNest>();
        nest = made.get();
        nest->SetBlockName(name);
        nest->SetCustForm(form_);
        form_->SetNest(std::move(made));
        nest_ = nest;
        window_ = nest;
        // Attributes are applied once, on the first record member; later record members only add
        // levels.
        const int status = ApplyBlockLines(nest, collected);
        if (status != 1) return status;
        nest->SelectSet(1);
      }
      const int status = _readLevel();
      if (status != 1) return status;
    } else if (!line.empty() && line[0] == '!' && kind == PC_FORM_SPREAD) {
      if (spread == nullptr) {
        auto made = std::make_unique<CPCSpread>();
        spread = made.get();
        spread->SetBlockName(name, 1);
        spread->SetCustForm(form_);
        form_->AddSpread(std::move(made));
        window_ = spread;
        // The field line itself is no attribute line: a block without attribute lines, or
        // one whose condition ends the lines, reads.
        const int status = ApplyBlockLines(spread, collected);
        if (status != 1) return status;
        spread->ApplyCondition();
      }
      std::unique_ptr<CPCFieldChar> field;
      const int status = _readField(spread, line.substr(1), field, nullptr);
      if (status != 1) return status;
      spread->AddField(std::move(field));
      // A page holds its blocks until it prints: the cells they lay out are bounded.
      if (PageCells(*spread) > number_bounds::kMaxPageCells) return 14;
    } else {
      collected.push_back(line);
    }
  }
}

// The level is filled from its lines, checked, laid out on set 1's grid and handed to nest_, which
// _readBlock sets before calling here.
int CPCCustFile::_readLevel() {
  auto level = std::make_unique<CPCLevel>(0);
  std::string line;
  for (;;) {
    if (_getLine(line) != 1) return 14;
    if (line == "#END") break;
    if (line == "%STRING") {
      std::unique_ptr<CPCFixedField> figure;
      bool afterLines = false;
      const int status = ReadFigure(line, figure, &afterLines);
      if (status != 1) return status;
      // The figure made for %STRING is a CPCStringFixedField, so the cast matches the object.
      std::unique_ptr<CPCStringFixedField> text(
          static_cast<CPCStringFixedField*>(figure.release()));
      if (afterLines) {
        level->AddAfterText(std::move(text));
      } else {
        level->AddBeforeText(std::move(text));
      }
      continue;
    }
    if (line == "%DATAMEMBER") {
      std::vector<std::unique_ptr<CPCFieldChar>> before, after;
      const int status = ReadFieldGroup(nest_, &before, &after);
      if (status != 1) return status;
      for (auto& f : before) level->AddBeforeField(std::move(f));
      for (auto& f : after) level->AddAfterField(std::move(f));
      continue;
    }
    const auto tokens = SplitTokens(line, "=,\n");
    if (tokens.empty()) continue;
    const std::string& key = tokens[0];
    const size_t n = tokens.size() - 1;
    // Each entry pairs a key with the level member it fills and that member's bound; a match reads
    // the first value into that member.
    static const struct {
      const char* key;
      int CPCLevel::*field;
      NumberBound bound;
    } kIntegers[] = {{"LEVEL", &CPCLevel::levelNumber, kNestLines},
                     {"UNDERSTART", &CPCLevel::underStart, kPlace},
                     {"UNDEREND", &CPCLevel::underEnd, kPlace},
                     {"OVERSTART", &CPCLevel::overStart, kPlace},
                     {"OVEREND", &CPCLevel::overEnd, kPlace},
                     {"STRUCKSTART", &CPCLevel::struckStart, kPlace},
                     {"STRUCKEND", &CPCLevel::struckEnd, kPlace},
                     {"NETSTART", &CPCLevel::netStart, kPlace},
                     {"NETEND", &CPCLevel::netEnd, kPlace},
                     {"NEXTLINE", &CPCLevel::nextLine, kNestLines}};
    bool handled = false;
    for (const auto& k : kIntegers) {
      if (key != k.key) continue;
      // A missing value is answered with 15, an out-of-range one with 14.
      if (n < 1) return 15;
      if (!ReadWithin(tokens[1], k.bound, (*level).*(k.field))) return 14;
      handled = true;
    }
    if (handled) continue;
    // With REP=30, LINE=5,40 fails, since 40 lines cannot go on one page.
    if (key == "LINE") {
      if (n < 2) return 15;
      int lines[2] = {0, 0};
      if (!ReadAllWithin(tokens, 1, kNestLines, lines, 2)) return 14;
      // The before and the after lines of a record each go on one page.
      if (lines[0] > nest_->GetRep() || lines[1] > nest_->GetRep()) return 14;
      level->beforeLines = lines[0];
      level->afterLines = lines[1];
    } else if (key == "UNDER" || key == "OVER" || key == "STRUCK" || key == "NETKIND" ||
               key == "FONTCOLOR" || key == "PAINTCOLOR") {
      if (n < 1) return 15;
      const std::string& w = tokens[1];
      if (key == "UNDER") level->ruleLine.SetUnder(LookupWord(kUnder, w, 0));
      if (key == "OVER") level->ruleLine.SetOver(LookupWord(kOver, w, 0));
      if (key == "STRUCK") level->ruleLine.SetStruck(LookupWord(kStruck, w, 0));
      if (key == "NETKIND") ApplyFigureBrush(level->bandBrush, w);
      if (key == "FONTCOLOR") level->fontColor = ColourOf(w);
      if (key == "PAINTCOLOR") level->bandBrush.PutColor(ColourOf(w));
    }
  }
  // A rule or band runs over at most as many cells as a field's line holds.
  for (const auto& [start, end] :
       {std::pair{level->underStart, level->underEnd}, std::pair{level->overStart, level->overEnd},
        std::pair{level->struckStart, level->struckEnd},
        std::pair{level->netStart, level->netEnd}}) {
    // The difference is taken in long long so extreme values cannot overflow. A reversed span
    // gives a negative difference and passes.
    if (static_cast<long long>(end) - start >= kMaxRuleCells) return 14;
  }
  // A record that no page can hold would print blank pages without end: a NEST block that
  // gives no page lines places none.
  if (nest_->GetRep() < 1) return 14;
  // The checks come first, so a failed level is dropped instead of being added to the nest.
  level->PrepareLayout(nest_->GetGrid(1));
  nest_->AddLevel(std::move(level));
  return 1;
}

int CPCCustFile::_makeSampleField() {
  const CSize paper = form_->GetResourceSize(form_->GetPaperName());
  // VALUE=SAMPLE has six characters at PITCH 180, so the text spans 6*180 across and 180 down. A
  // paper of 2100 by 2970 centres it at 510, 1395.
  const long long x = (static_cast<long long>(paper.cx) - 6 * 180) / 2;
  const long long y = (static_cast<long long>(paper.cy) - 180) / 2;
  // The sample is read as if it were %STRING lines, so ApplyFigureLines parses and bounds it like
  // any figure.
  const std::vector<std::string> lines = {"START=" + std::to_string(x) + "," + std::to_string(y),
                                          "STARTTYPE=PRN_POS_LOMETRIC",
                                          "VALUE=SAMPLE",
                                          "DIRECTION=PRN_OFF",
                                          "FONTNAME=MINCHO",
                                          "FONTSIZE=270",
                                          "FONTCOLOR=0x000000",
                                          "FONTTYPE=PRN_POS_LOMETRIC",
                                          "SIZE=PRN_NORMAL",
                                          "PITCH=180",
                                          "PITCHTYPE=PRN_POS_LOMETRIC"};
  auto text = std::make_unique<CPCStringFixedField>();
  CPCModeBranch branch;
  branch.SetValControl(owner_->GetValControl());
  text->SetModeBranch(branch);
  // The caller calls this only when a base window exists.
  CPCBaseWindow* window = form_->GetBaseWindow();
  const int status = ApplyFigureLines(text.get(), lines, 1, Context(), nullptr);
  if (status != 1) return status;
  text->SetWindow(window);
  window->AddFixedField(std::move(text));
  return 1;
}
