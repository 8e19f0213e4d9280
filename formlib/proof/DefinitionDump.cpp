/*
 * Turns a read definition into indented text, one line per item, for comparing definitions as
 * plain text. DumpDefinition walks the job's forms, then the colour palette, the colour mode, the
 * reader's macros and the caller's user lines, in that order. A Dumper collects every line in its
 * stream. Each form goes down through its FIX window, spread blocks and nest levels to figures and
 * fields, and most items print their mode branch and both attribute sets 1 and 2. Shared helpers
 * format colours, positions, sizes, pens and brushes so that the same value always reads the same
 * way.
 */
#include "formlib/proof/DefinitionDump.h"

#include <cstdio>
#include <sstream>

#include "formlib/definition/CPCCustFile.h"
#include "formlib/fields/CPCFieldKinds.h"
#include "formlib/job/CPCCust.h"

namespace {

std::string Hex(unsigned v) {
  char buffer[16];
  // Zero-padded to at least six upper-case hex digits, so 0xFF prints as 0x0000FF; a wider value
  // prints all of its digits.
  std::snprintf(buffer, sizeof buffer, "0x%06X", v);
  return buffer;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A list of sizes with runs written as value*count.
std::string Runs(const std::vector<int>& values) {
  // An empty list prints as "-", so the line never ends in a blank.
  if (values.empty()) return "-";
  std::string out;
  // Each pass scans the run of equal values that starts at i and then jumps i past it. For
  // {5,5,5,2} this gives "5*3,2"; a run of one prints without a count.
  for (size_t i = 0; i < values.size();) {
    size_t j = i;
    while (j < values.size() && values[j] == values[i]) ++j;
    if (!out.empty()) out += ",";
    out += std::to_string(values[i]);
    if (j - i > 1) out += "*" + std::to_string(j - i);
    i = j;
  }
  return out;
}

std::string Pos(const CPrnPos& p) {
  // The point is read in its own unit, and the unit's number follows "u", so the same point stored
  // in different units prints differently.
  return "(" + std::to_string(p.GetX(p.GetUnit())) + "," + std::to_string(p.GetY(p.GetUnit())) +
         ")u" + std::to_string(p.GetUnit());
}
std::string Size(const CPrnSize& s) {
  const CPrnLength& x = s.GetLengthX();
  const CPrnLength& y = s.GetLengthY();
  // Each axis carries its own unit, since the two lengths of a size need not share one.
  return std::to_string(x.GetValue()) + "u" + std::to_string(x.GetUnit()) + "x" +
         std::to_string(y.GetValue()) + "u" + std::to_string(y.GetUnit());
}
std::string Length(const CPrnLength& l) {
  return std::to_string(l.GetValue()) + "u" + std::to_string(l.GetUnit());
}
std::string Pen(const CPrnPen& p) {
  // Style, width and colour, separated by slashes.
  return std::to_string(p.GetStyle()) + "/" + std::to_string(p.GetWidth()) + "/" +
         Hex(p.GetColor());
}
std::string Brush(const CPrnBrush& b) {
  return "hatch " + std::to_string(b.GetStyle()) + " shade " + std::to_string(b.GetShade()) +
         " colour " + Hex(b.GetColor());
}

// Builds the dump in memory. out collects the lines, and every method below appends to it through
// Line.
class Dumper {
 public:
  std::ostringstream out;

  void Line(int depth, const std::string& text) {
    // Two blanks of indent for each level of depth.
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << text << "\n";
  }

  // Gives member[index] op "value", then the string mark if there is one. The index and the mark
  // are left out when they are empty.
  static std::string Condition(const PCCondition& c) {
    std::string s = c.member;
    if (!c.index.empty()) s += "[" + c.index + "]";
    s += " " + c.op + " " + Quoted(c.value);
    if (!c.stringMark.empty()) s += " " + c.stringMark;
    return s;
  }

  void Branch(int depth, const std::string& label, const CPCModeBranch& b) {
    std::string s = label + " junc " + std::to_string(b.GetJunc());
    // Conditions print only when junc is 1. Under any other junc the branch shows its number
    // alone.
    if (b.GetJunc() == 1) {
      s += " if " + Condition(b.GetFirst());
      // Each further condition is printed after the connector with the same index.
      for (size_t i = 0; i < b.GetFurther().size(); ++i) {
        s += " " + b.GetConnectors()[i] + " " + Condition(b.GetFurther()[i]);
      }
    }
    Line(depth, s);
  }

  void Grid(int depth, const char* label, const PCGrid* g) {
    // A missing grid still gets a line, so both sets always show a grid entry.
    if (g == nullptr) {
      Line(depth, std::string(label) + " none");
      return;
    }
    Line(depth, std::string(label) + " rows " + Runs(g->heights) + " u" +
                    std::to_string(g->heightUnit) + " cols " + Runs(g->widths) + " u" +
                    std::to_string(g->widthUnit));
  }

  void Window(int depth, const CPCCustWindow& w) {
    Branch(depth, "branch", w.GetModeBranch());
    // Sets 1 and 2 are printed one after the other, each as its start size followed by its grid.
    for (int set : {1, 2}) {
      const std::string s = std::to_string(set);
      Line(depth, "start" + s + " " + Size(w.GetBlockStart(set)));
      Grid(depth, ("grid" + s).c_str(), w.GetGrid(set));
    }
  }

  void Figure(int depth, const CPCFixedField& f) {
    static const char* const kNames[] = {"box", "line", "circle", "string", "bitmap"};
    // The names follow the order of the Kind enumerators, so the kind's integer value indexes them
    // directly.
    Line(depth, kNames[static_cast<int>(f.GetKind())]);
    Branch(depth + 1, "branch", f.GetModeBranch());
    for (int set : {1, 2}) {
      const std::string label = "set" + std::to_string(set) + " ";
      // The kind selects the concrete figure class. Its Set(set) gives the values of that
      // attribute set.
      switch (f.GetKind()) {
        case CPCFixedField::Kind::kBox: {
          // The four edge pens are printed in the order top, right, bottom, left, followed by the
          // corner value and the fill.
          const auto& v = static_cast<const CPCBoxFixedField&>(f).Set(set);
          Line(depth + 1, label + "rect " + Pos(v.rect.GetStart()) + "-" + Pos(v.rect.GetEnd()) +
                              " pens top " + Pen(v.top) + " right " + Pen(v.right) + " bottom " +
                              Pen(v.bottom) + " left " + Pen(v.left) + " corner " +
                              std::to_string(v.corner) + " brush " + Brush(v.brush));
          break;
        }
        case CPCFixedField::Kind::kLine: {
          const auto& v = static_cast<const CPCLineFixedField&>(f).Set(set);
          Line(depth + 1, label + "points " + Pos(v.points.GetStart()) + "-" +
                              Pos(v.points.GetEnd()) + " pen " + Pen(v.pen));
          break;
        }
        case CPCFixedField::Kind::kCircle: {
          const auto& v = static_cast<const CPCCircleFixedField&>(f).Set(set);
          // Prints the circle type, its centre, its radius size, the start and end angles, then
          // three pens, the second one taken through SecondPen.
          Line(depth + 1, label + "type " + std::to_string(v.circleType) + " pos " +
                              Pos(v.position) + " radius " + Size(v.radius) + " angles " +
                              std::to_string(v.startAngle) + " " + std::to_string(v.endAngle) +
                              " pens " + Pen(v.circlePen) + " " + Pen(v.SecondPen()) + " " +
                              Pen(v.endPen) + " brush " + Brush(v.brush));
          break;
        }
        case CPCFixedField::Kind::kString: {
          const auto& v = static_cast<const CPCStringFixedField&>(f).Set(set);
          // Prints the text, its place and face, the font size, the height and width percentages,
          // the escapement and pitch, the attribute bits in hex, the fill, the font colour and the
          // character set.
          Line(depth + 1,
               label + "text " + Quoted(v.text) + " pos " + Pos(v.position) + " face " +
                   Quoted(v.face) + " size " + Length(v.fontSize) + " scale " +
                   std::to_string(v.heightPercent) + "/" + std::to_string(v.widthPercent) +
                   " escapement " + std::to_string(v.escapement) + " pitch " + Length(v.pitch) +
                   " bits " + Hex(static_cast<unsigned>(v.attributeBits)) + " brush " +
                   Brush(v.brush) + " fontcolour " + Hex(v.fontColor) + " charset " +
                   std::to_string(v.charset) + " proportional " + std::to_string(v.proportional));
          break;
        }
        case CPCFixedField::Kind::kBitmap: {
          const auto& v = static_cast<const CPCBitmapFixedField&>(f).Set(set);
          // The file name is quoted, so an empty name still shows as "".
          Line(depth + 1, label + "pos " + Pos(v.position) + " size " + Size(v.size) + " file " +
                              Quoted(v.fileName));
          break;
        }
      }
    }
  }

  void Field(int depth, const CPCFieldChar& f) {
    // The field's attribute number is printed as its kind; KindLines uses the same number to
    // choose the extra line.
    Line(depth, "field " + f.GetID() + " kind " + std::to_string(f.GetAttribute()));
    Branch(depth + 1, "branch", f.GetModeBranch());
    for (int set : {1, 2}) {
      // Each set has its own placement, font, format, arrangement, rule and brush values. For each
      // set these print as one line plus three indented lines.
      const PCFieldValues& v = f.GetValues(set);
      const std::string s = "set" + std::to_string(set) + " ";
      // The increments carry their own type after "u". The cells are columns by lines.
      Line(depth + 1, s + "place " + std::to_string(v.x) + "," + std::to_string(v.y) + " size " +
                          std::to_string(v.width) + "x" + std::to_string(v.height) + " array " +
                          std::to_string(v.array) + " inc " + std::to_string(v.xInc) + "u" +
                          std::to_string(v.xIncType) + "," + std::to_string(v.yInc) + "u" +
                          std::to_string(v.yIncType) + " priority " + std::to_string(v.priority) +
                          " cells " + std::to_string(v.columns) + "x" + std::to_string(v.lines) +
                          " half " + std::to_string(v.plusHalf) + "/" +
                          std::to_string(v.minusHalf));
      const CPCFont& font = v.font;
      Line(depth + 2, "font " + Quoted(font.GetFace()) + " size " + std::to_string(font.GetSize()) +
                          "u" + std::to_string(font.GetSizeUnit()) + " height " +
                          std::to_string(font.GetHeight()) + " colour " + Hex(font.GetColor()) +
                          " charset " + std::to_string(font.GetCharSet()) + " proportional " +
                          std::to_string(font.GetProportional()));
      const CPCFormat& fmt = v.format;
      Line(depth + 2, "format mark " + std::to_string(fmt.GetMark()) + " mask " +
                          std::to_string(fmt.GetMask()) + " top " + Quoted(fmt.GetTop()) +
                          " bottom " + Quoted(fmt.GetBottom()) + " fill " + Quoted(fmt.GetFill()) +
                          " same " + Quoted(fmt.GetSame()));
      const CPCArrangement& a = v.arrangement;
      // Prints the arrangement values, then the under, over and struck rule lines in hex, then the
      // brush kind and colour.
      Line(depth + 2, "arrangement " + std::to_string(a.GetArrangement()) + " cram " +
                          std::to_string(a.GetCram()) + " line " + std::to_string(a.GetLine()) +
                          " direction " + std::to_string(a.GetDirection()) + " rule " +
                          Hex(static_cast<unsigned>(v.ruleLine.GetUnder())) + " " +
                          Hex(static_cast<unsigned>(v.ruleLine.GetOver())) + " " +
                          Hex(static_cast<unsigned>(v.ruleLine.GetStruck())) + " brush " +
                          Hex(static_cast<unsigned>(v.brush.GetKind())) + " " +
                          Hex(v.brush.GetColor()));
      // The kind-specific values of the same set go under the shared ones.
      KindLines(depth + 2, f, set);
    }
    // The info lines come after both sets, one level deeper than the field line.
    for (const auto& info : *f.GetWysiwygInfo()) Line(depth + 1, "info " + info);
  }

  void KindLines(int depth, const CPCFieldChar& f, int set) {
    // Only number, code, bitmap and flag fields add a line. Any other attribute adds nothing.
    switch (f.GetAttribute()) {
      case PC_FIELD_NUMBER: {
        const auto& n = static_cast<const CPCNumberField&>(f).Number(set);
        Line(depth, "number syousu " + std::to_string(n.syousu) + " maezero " +
                        std::to_string(n.maezero) + " camma " + std::to_string(n.camma) +
                        " nmark " + std::to_string(n.nmark) + " position " +
                        std::to_string(n.position) + " blank " + std::to_string(n.syousuBlank) +
                        " plus " + Quoted(n.plus) + " minus " + Quoted(n.minus) + " overflow " +
                        Quoted(n.overflow) + " error " + Quoted(n.error));
        break;
      }
      case PC_FIELD_CODE: {
        const auto& c = static_cast<const CPCCodeField&>(f).Code(set);
        std::string s = "codes";
        // Codes and texts are paired by index, so each code prints with its text.
        for (size_t i = 0; i < c.codes.size(); ++i)
          s += " " + c.codes[i] + "=" + Quoted(c.texts[i]);
        Line(depth, s + " else " + Quoted(c.elseText));
        break;
      }
      case PC_FIELD_BITMAP:
        // Only the bitmap's name is printed, quoted.
        Line(depth, "bitmap " + Quoted(static_cast<const CPCBitmapField&>(f).GetBitmapName(set)));
        break;
      case PC_FIELD_FLAG: {
        const auto& m = static_cast<const CPCFlgField&>(f).Mark(set);
        // Prints the true mark and then the false mark, each with its position and size.
        Line(depth, "flag true " + std::to_string(m.trueMark) + " at " + std::to_string(m.trueX) +
                        "," + std::to_string(m.trueY) + " " + std::to_string(m.trueWidth) + "x" +
                        std::to_string(m.trueHeight) + " false " + std::to_string(m.falseMark) +
                        " at " + std::to_string(m.falseX) + "," + std::to_string(m.falseY) + " " +
                        std::to_string(m.falseWidth) + "x" + std::to_string(m.falseHeight));
        // The flag's own condition prints one level deeper, labelled mark, in the same form as a
        // field's branch.
        Branch(depth + 1, "mark", m.condition);
        break;
      }
      default:
        break;
    }
  }

  void Level(int depth, const CPCLevel& l) {
    // Each pair is a start and an end: the under, over, struck and net ranges, printed with the
    // line counts before and after and the next line.
    Line(depth, "level " + std::to_string(l.GetNumber()) + " lines " +
                    std::to_string(l.beforeLines) + "," + std::to_string(l.afterLines) + " under " +
                    std::to_string(l.underStart) + "-" + std::to_string(l.underEnd) + " over " +
                    std::to_string(l.overStart) + "-" + std::to_string(l.overEnd) + " struck " +
                    std::to_string(l.struckStart) + "-" + std::to_string(l.struckEnd) + " net " +
                    std::to_string(l.netStart) + "-" + std::to_string(l.netEnd) + " nextline " +
                    std::to_string(l.nextLine));
    Line(depth + 1, "rule " + Hex(static_cast<unsigned>(l.ruleLine.GetUnder())) + " " +
                        Hex(static_cast<unsigned>(l.ruleLine.GetOver())) + " " +
                        Hex(static_cast<unsigned>(l.ruleLine.GetStruck())) + " band " +
                        Brush(l.bandBrush) + " fontcolour " + Hex(l.fontColor));
    // Element names follow the order of the element kind values: under, over, struck, band.
    static const char* const kRuleNames[] = {"under", "over", "struck", "band"};
    for (const PCRuleElement& e : l.GetRuleElements()) {
      Line(depth + 1, std::string("element ") + kRuleNames[static_cast<int>(e.kind)] + " bits " +
                          Hex(static_cast<unsigned>(e.attribute)) + " blanks " +
                          std::to_string(e.blanks) + " at " + Pos(e.position) + " pitch " +
                          std::to_string(e.pitch) + " point " + std::to_string(e.point));
    }
    // All texts print before all fields, so the before and after labels of texts and of fields
    // appear in two separate groups. Each item gets its own label line.
    for (const auto& t : l.GetBeforeTexts()) {
      Line(depth + 1, "before");
      Figure(depth + 2, *t);
    }
    for (const auto& t : l.GetAfterTexts()) {
      Line(depth + 1, "after");
      Figure(depth + 2, *t);
    }
    for (const auto& f : l.GetBeforeFields()) {
      Line(depth + 1, "before");
      Field(depth + 2, *f);
    }
    for (const auto& f : l.GetAfterFields()) {
      Line(depth + 1, "after");
      Field(depth + 2, *f);
    }
  }

  void Form(const CPCCustForm& form) {
    // Format kinds 0 to 3 print by name; any larger value prints as its number.
    static const char* const kKinds[] = {"NONE", "NEST", "SPREAD", "FIX"};
    const unsigned kind = form.GetFormatKind();
    Line(0, "form " + std::to_string(form.GetFormatId()) + " " + form.GetFormatName() + " kind " +
                (kind <= 3 ? kKinds[kind] : std::to_string(kind)));
    // The paper line carries the odd and even page offsets and the no-data setting.
    const CSize paper = form.GetPaperSize();
    Line(1, "paper " + Quoted(form.GetPaperName()) + " size " + std::to_string(paper.cx) + "x" +
                std::to_string(paper.cy) + " offsets " + Pos(form.GetOddOffset()) + " " +
                Pos(form.GetEvenOffset()) + " nodata " + std::to_string(form.GetNoData()));
    for (const auto& info : form.GetWysiwygInfo()) Line(1, "info " + info);
    // The FIX window prints only when the form has one: the window, then its figures, then its
    // fields.
    if (const CPCBaseWindow* fix = form.GetBaseWindow()) {
      Line(1, "fix");
      Window(2, *fix);
      for (const auto& f : fix->GetFixedFields()) Figure(2, *f);
      for (const auto& f : fix->GetFields()) Field(2, *f);
    }
    for (const auto& spread : form.GetSpread()) {
      // The block is named from set 1 on its header line, while each set's line below shows its
      // own name.
      Line(1, "spread " + spread->Values(1).blockName + " condition " +
                  std::to_string(spread->GetConditionResult()));
      for (int set : {1, 2}) {
        const PCSpreadValues& v = spread->Values(set);
        Line(2, "set" + std::to_string(set) + " name " + Quoted(v.blockName) + " across " +
                    std::to_string(v.across) + " step " + std::to_string(v.columnStep) + " down " +
                    std::to_string(v.down) + " step " + std::to_string(v.rowStep) + " order " +
                    std::to_string(v.order));
      }
      Window(2, *spread);
      for (const auto& f : spread->GetFields()) Field(2, *f);
    }
    // A nest prints its block line, then its window, then its levels in order.
    if (const CPCNest* nest = form.GetNest()) {
      Line(1, "nest " + nest->GetBlockName() + " level " + std::to_string(nest->GetLevel()) +
                  " nextpage " + std::to_string(nest->GetNextPage()) + " rep " +
                  std::to_string(nest->GetRep()));
      Window(2, *nest);
      for (const auto& l : nest->GetLevels()) Level(2, *l);
    }
  }
};

}  // namespace

// The forms come first, then the palette and colour mode, then the macros, then the caller's lines
// prefixed with user. The returned text is everything the Dumper collected.
std::string DumpDefinition(const CPCCust& job, const std::vector<std::string>& userLines) {
  Dumper d;
  for (const auto& form : job.GetForms()) d.Form(*form);
  std::vector<VELL_PRN_COLOR_PALETTE_TYPE> palette;
  // The palette is filled by the job and printed in the order it is returned, one name and colour
  // per line.
  job.GetColorPalette(palette, 1);
  for (const auto& colour : palette) d.Line(0, "colour " + colour.name + " " + Hex(colour.color));
  d.Line(0, "colourmode " + std::to_string(job.IsEnableColorMode()));
  // Macros print only when the job has a reader. Each macro's lines are indented one level under
  // its name.
  if (const CPCCustFile* reader = job.GetReader()) {
    for (const CPCMacro& m : reader->GetMacros()) {
      d.Line(0, "macro " + m.GetName());
      for (const auto& line : m.GetLines()) d.Line(1, line);
    }
  }
  for (const auto& line : userLines) d.Line(0, "user " + line);
  return d.out.str();
}
