/*
 * Reads the lines of a fixed figure (box, line, circle, text or bitmap) into the values of one
 * state. ApplyFigureLines splits every line into an ItemLine of key and values and hands the list
 * to the applier for the figure's kind. Each applier collects positions, units and pens in locals
 * while it scans, and writes the finished rectangles, points and pens to the state's values once
 * the scan ends. Status is 1 on success, 15 when a key has too few values, and 14 when a number
 * lies outside its bound or the kind is unknown. StartRowOf and FontSizeOutOfRange are also used
 * for variable fields.
 */
#include "formlib/definition/FigureLines.h"

#include "formlib/definition/CPCCustFile.h"
#include "formlib/definition/DefinitionTables.h"
#include "formlib/definition/NumberBounds.h"
#include "formlib/fields/CPCFixedField.h"
#include "formlib/text/DefinitionText.h"
#include "platform/print/PrnBitmap.h"
#include "platform/print/PrnUnits.h"
#include "platform/text/Cp932.h"
#include "platform/text/Utf8.h"

using namespace vell_words;

namespace {

// Status values shared with CPCCustFileField.cpp: 15 for too few values and 14 for a value outside
// its bound.
constexpr int kTooFew = 15;
constexpr int kOutOfBound = 14;
using number_bounds::kPlace;

// One line of an item: its key and value tokens.
struct ItemLine {
  std::string key;
  std::vector<std::string> values;
  // Points at the caller's unsplit line, so VALUE text can be read with its commas. It stays valid
  // only while that lines vector lives.
  const std::string* whole = nullptr;
};

// With no keys, a pen is solid, thin and colour 0.
struct PenParts {
  int style = PRN_SOLID;
  int width = PRN_THIN;
  COLORREF colour = 0;
  CPrnPen Pen() const { return CPrnPen(style, width, colour); }
};

// A pen key (…STYLE, …WIDTH, …COLOR) of the given prefix.
bool ApplyPenKey(PenParts& pen, const std::string& prefix, const ItemLine& l,
                 const DefinitionContext& c) {
  // The key is the prefix plus a suffix, such as UPSTYLE or DOWNCOLOR. The caller has made sure a
  // value exists. An unknown style word gives 2 and an unknown width word gives 10.
  if (l.key == prefix + "STYLE") {
    pen.style = LookupWord(kLineStyle, l.values[0], 2);
  } else if (l.key == prefix + "WIDTH") {
    pen.width = LookupWord(kLineWidth, l.values[0], 10);
  } else if (l.key == prefix + "COLOR") {
    pen.colour = c.colour(l.values[0]);
  } else {
    return false;
  }
  return true;
}

// POS of a box or line: four numbers and none or two anchors.
struct TwoPoints {
  // A single unit is used for both corners.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0, a1 = 0, a2 = 0, unit = PRN_POS_HIMETRIC;
  CPrnRect Rect(const PCGrid* grid) const {
    return CPrnRect(CPCCustFile::PointOf(x1, y1, unit, a1, grid),
                    CPCCustFile::PointOf(x2, y2, unit, a2, grid));
  }
};
int ReadTwoPoints(TwoPoints& p, const ItemLine& l) {
  // Four values mean no anchors and six mean two anchors. Five values are rejected with 15, and
  // values past the sixth are ignored.
  if (l.values.size() < 4 || l.values.size() == 5) return kTooFew;
  if (!ReadWithin(l.values[0], kPlace, p.x1) || !ReadWithin(l.values[1], kPlace, p.y1) ||
      !ReadWithin(l.values[2], kPlace, p.x2) || !ReadWithin(l.values[3], kPlace, p.y2)) {
    return kOutOfBound;
  }
  // An anchor word that is not in kAnchor gives 0.
  p.a1 = l.values.size() >= 6 ? LookupWord(kAnchor, l.values[4], 0) : 0;
  p.a2 = l.values.size() >= 6 ? LookupWord(kAnchor, l.values[5], 0) : 0;
  return 1;
}

// The first two values of a line, places (the caller checked that there are two); false
// when one lies outside the bound.
bool ReadPair(const ItemLine& l, int& a, int& b) {
  return ReadWithin(l.values[0], kPlace, a) && ReadWithin(l.values[1], kPlace, b);
}
// A point with its optional anchor.
bool ReadPoint(const ItemLine& l, int& x, int& y, int& anchor) {
  // The anchor is read only when there is a third value, and is set before the bounds of the pair
  // are checked.
  anchor = l.values.size() >= 3 ? LookupWord(kAnchor, l.values[2], 0) : 0;
  return ReadPair(l, x, y);
}

// The status defaults to 15; ApplyBitmap passes 14 instead.
int NeedValues(const ItemLine& l, size_t count, int status = kTooFew) {
  return l.values.size() < count ? status : 1;
}

int ApplyBox(CPCBoxFixedField& box, const std::vector<ItemLine>& lines, int set,
             const DefinitionContext& c) {
  PCBoxValues& v = box.Set(set);
  TwoPoints pos;
  PenParts up, down, left, right;
  for (const ItemLine& l : lines) {
    if (l.key == "POS") {
      const int read = ReadTwoPoints(pos, l);
      if (read != 1) return read;
      continue;
    }
    // A line with no values gives 15 for a key that needs a value. Any other key with no values is
    // skipped.
    if (l.values.empty()) {
      if (l.key == "POSTYPE" || l.key.ends_with("STYLE") || l.key.ends_with("WIDTH") ||
          l.key.ends_with("COLOR") || l.key.ends_with("CORNER") || l.key == "NET_KIND") {
        return kTooFew;
      }
      continue;
    }
    if (l.key == "POSTYPE") {
      pos.unit = LookupWord(kUnit, l.values[0], 2);
    } else if (ApplyPenKey(up, "UP", l, c) || ApplyPenKey(down, "DOWN", l, c) ||
               ApplyPenKey(left, "LEFT", l, c) || ApplyPenKey(right, "RIGHT", l, c)) {
    } else if (l.key == "TLCORNER" || l.key == "URCORNER" || l.key == "BLCORNER" ||
               l.key == "BRCORNER") {
      // The corner bits are TL 1, UR 2, BL 4 and BR 8. Only PRN_ON adds a bit and nothing clears
      // one, so TLCORNER and BRCORNER set on give 9.
      const int bit = l.key == "TLCORNER"   ? 1
                      : l.key == "URCORNER" ? 2
                      : l.key == "BLCORNER" ? 4
                                            : 8;
      if (l.values[0] == "PRN_ON") v.corner |= bit;
    } else if (l.key == "NET_KIND") {
      // A hatch or shade word changes the brush; any other word leaves it unchanged.
      ApplyFigureBrush(v.brush, l.values[0]);
    } else if (l.key == "PAINTCOLOR") {
      v.brush.PutColor(c.colour(l.values[0]));
    }
  }
  // The rectangle is built after the scan, so POSTYPE may come after POS.
  v.rect = pos.Rect(c.grid);
  v.top = up.Pen();
  v.bottom = down.Pen();
  v.left = left.Pen();
  v.right = right.Pen();
  return 1;
}

int ApplyLine(CPCLineFixedField& line, const std::vector<ItemLine>& lines, int set,
              const DefinitionContext& c) {
  PCLineValues& v = line.Set(set);
  TwoPoints pos;
  PenParts pen;
  for (const ItemLine& l : lines) {
    if (l.key == "POS") {
      const int read = ReadTwoPoints(pos, l);
      if (read != 1) return read;
    } else if (l.key == "POSTYPE" || l.key == "STYPE" || l.key == "WIDTH" || l.key == "COLOR") {
      if (NeedValues(l, 1) != 1) return kTooFew;
      if (l.key == "POSTYPE") pos.unit = LookupWord(kUnit, l.values[0], 2);
      if (l.key == "STYPE") pen.style = LookupWord(kLineStyle, l.values[0], 2);
      if (l.key == "WIDTH") pen.width = LookupWord(kLineWidth, l.values[0], 10);
      if (l.key == "COLOR") pen.colour = c.colour(l.values[0]);
    }
  }
  // The two end points of the line are held as a rectangle.
  v.points = pos.Rect(c.grid);
  v.pen = pen.Pen();
  return 1;
}

int ApplyCircle(CPCCircleFixedField& circle, const std::vector<ItemLine>& lines, int set,
                const DefinitionContext& c) {
  PCCircleValues& v = circle.Set(set);
  int x = 0, y = 0, anchor = 0, unit = PRN_POS_HIMETRIC;
  int rx = 0, ry = 0, radiusUnit = PRN_POS_HIMETRIC;
  PenParts circlePen, chord, start, end;
  for (const ItemLine& l : lines) {
    // POS may carry an anchor as a third value, while RADIUS reads just two.
    if (l.key == "POS" || l.key == "RADIUS") {
      if (NeedValues(l, 2) != 1) return kTooFew;
      const bool read = l.key == "POS" ? ReadPoint(l, x, y, anchor) : ReadPair(l, rx, ry);
      if (!read) return kOutOfBound;
      continue;
    }
    if (l.values.empty()) {
      if (l.key == "CIRCLETYPE" || l.key == "POSTYPE" || l.key == "RADIUSTYPE" ||
          l.key.ends_with("STYLE") || l.key.ends_with("WIDTH") || l.key.ends_with("COLOR") ||
          l.key.ends_with("ANGLE") || l.key == "NET_KIND") {
        return kTooFew;
      }
      continue;
    }
    const std::string& w = l.values[0];
    if (l.key == "CIRCLETYPE") {
      v.circleType = LookupWord(kCircleType, w, -1);
    } else if (l.key == "POSTYPE") {
      unit = LookupWord(kUnit, w, 2);
    } else if (l.key == "RADIUSTYPE") {
      radiusUnit = LookupWord(kUnit, w, 2);
    } else if (l.key == "CHILDSTYLE" || l.key == "CHILDWIDTH") {
      // CHILDSTYLE and CHILDWIDTH are renamed to the chord keys and applied to the chord pen.
      ItemLine alias = l;
      alias.key = l.key == "CHILDSTYLE" ? "CHORDSTYLE" : "CHORDWIDTH";
      ApplyPenKey(chord, "CHORD", alias, c);
    } else if (ApplyPenKey(circlePen, "CIRCLE", l, c) || ApplyPenKey(chord, "CHORD", l, c) ||
               ApplyPenKey(start, "START", l, c) || ApplyPenKey(end, "END", l, c)) {
    } else if (l.key == "STARTANGLE" || l.key == "ENDANGLE") {
      // Both angles are bounded by kAngle.
      int& angle = l.key == "STARTANGLE" ? v.startAngle : v.endAngle;
      if (!ReadWithin(w, number_bounds::kAngle, angle)) return kOutOfBound;
    } else if (l.key == "NET_KIND") {
      ApplyFigureBrush(v.brush, w);
    } else if (l.key == "PAINTCOLOR") {
      v.brush.PutColor(c.colour(w));
    }
  }
  // Position and radius use separate units, POSTYPE and RADIUSTYPE.
  v.position = CPCCustFile::PointOf(x, y, unit, anchor, c.grid);
  v.radius = CPrnSize(rx, ry, radiusUnit);
  v.circlePen = circlePen.Pen();
  v.chordPen = chord.Pen();
  v.startPen = start.Pen();
  v.endPen = end.Pen();
  return 1;
}

int StringLineBit(const std::string& key, const std::string& word) {
  if (key == "UNDER") {
    const int bits = LookupWord(kUnder, word, 0);
    // Field-wide line bits fold into the plain text bits: PRN_FIELD_UNDER_LINE (0x200000) becomes
    // 4, the same as PRN_UNDER_LINE, and the double form becomes 8.
    return bits == 0x200000 ? 4 : bits == 0x400000 ? 8 : bits;
  }
  if (key == "OVER") {
    const int bits = LookupWord(kOver, word, 0);
    return bits == 0x100000 ? 2 : bits;
  }
  // Any key other than UNDER and OVER is read as STRUCK.
  const int bits = LookupWord(kStruck, word, 0);
  return bits == 0x800000 ? 0x20 : bits;
}

int ApplyString(CPCStringFixedField& text, const std::vector<ItemLine>& lines, int set,
                const DefinitionContext& c, bool* afterLines) {
  PCStringValues& v = text.Set(set);
  int x = 0, y = 0, unit = PRN_POS_HIMETRIC;
  // pitch stays -1 when there is no PITCH line.
  int size = 0, sizeUnit = PRN_POS_HIMETRIC, pitch = -1, pitchUnit = PRN_POS_HIMETRIC;
  int under = 0, over = 0, struck = 0;
  bool brushMarked = false;
  std::string fontWord;
  bool fontGiven = false;
  for (const ItemLine& l : lines) {
    if (l.key == "START") {
      if (NeedValues(l, 2) != 1) return kTooFew;
      const std::optional<int> row = StartRowOf(l.values[1], c.nest, afterLines);
      if (!row || !ReadWithin(l.values[0], kPlace, x)) return kOutOfBound;
      y = *row;
      continue;
    }
    // Besides START, only these keys are read and each needs one value. Any other key is ignored.
    static const char* const kOneValue[] = {
        "STARTTYPE", "VALUE",     "DIRECTION",  "FONTNAME", "FONTSIZE",    "FONTTYPE",
        "PITCH",     "PITCHTYPE", "UNDER",      "OVER",     "STRUCK",      "NET_KIND",
        "SIZE",      "FONTCOLOR", "PAINTCOLOR", "CHARSET",  "PROPORTIONAL"};
    bool known = false;
    for (const char* k : kOneValue) known = known || l.key == k;
    if (!known) continue;
    if (NeedValues(l, 1) != 1) return kTooFew;
    const std::string& w = l.values[0];
    if (l.key == "STARTTYPE") {
      unit = LookupWord(kUnit, w, 2);
    } else if (l.key == "VALUE") {
      // Reads from the whole line starting at byte 6, the length of "VALUE=", so commas in the
      // text are kept, whereas the tokens were split at them.
      v.text = Cp932Rest(*l.whole, 6);
    } else if (l.key == "DIRECTION") {
      // PRN_ON writes vertically at 90; any other word gives 0.
      v.escapement = w == "PRN_ON" ? 90 : 0;
    } else if (l.key == "FONTNAME") {
      fontWord = w;
      fontGiven = true;
    } else if (l.key == "FONTSIZE") {
      if (!ReadWithin(w, number_bounds::kWord, size)) return kOutOfBound;
    } else if (l.key == "FONTTYPE") {
      sizeUnit = LookupWord(kUnit, w, 2);
    } else if (l.key == "PITCH") {
      if (!ReadWithin(w, kPlace, pitch)) return kOutOfBound;
    } else if (l.key == "PITCHTYPE") {
      pitchUnit = LookupWord(kUnit, w, 2);
    } else if (l.key == "UNDER") {
      under = StringLineBit(l.key, w);
    } else if (l.key == "OVER") {
      over = StringLineBit(l.key, w);
    } else if (l.key == "STRUCK") {
      struck = StringLineBit(l.key, w);
    } else if (l.key == "NET_KIND") {
      ApplyFigureBrush(v.brush, w);
      brushMarked = true;
    } else if (l.key == "SIZE") {
      // An unknown SIZE word leaves the percentages unchanged.
      LookupTextSize(w, &v.heightPercent, &v.widthPercent);
    } else if (l.key == "FONTCOLOR") {
      v.fontColor = c.colour(w);
    } else if (l.key == "PAINTCOLOR") {
      v.brush.PutColor(c.colour(w));
    } else if (l.key == "CHARSET") {
      v.charset = CharSetOf(w);
    } else if (l.key == "PROPORTIONAL") {
      v.proportional = LookupWord(kSwitch, w, -1);
    }
  }
  // Checked after every line, so a FONTTYPE line that comes after FONTSIZE still counts.
  if (FontSizeOutOfRange(size, sizeUnit)) return 14;
  // The face is chosen after the scan, so a DIRECTION line anywhere decides the "@" prefix.
  if (fontGiven) v.face = FontFaceOf(fontWord, v.escapement == 90);
  v.fontSize = CPrnLength(size, sizeUnit);
  v.pitch = CPrnLength(pitch, pitchUnit);
  // The brush bit is set only when a NET_KIND line was seen, even if PAINTCOLOR was given.
  v.attributeBits = under | over | struck | (brushMarked ? PRN_ATTR_BRUSH : 0);
  v.position = CPCCustFile::PointOf(x, y, unit, 0, c.grid);
  return 1;
}

int ApplyBitmap(CPCBitmapFixedField& bitmap, const std::vector<ItemLine>& lines, int set,
                const DefinitionContext& c) {
  PCBitmapValues& v = bitmap.Set(set);
  int x = 0, y = 0, anchor = 0, unit = PRN_POS_HIMETRIC, w = 0, h = 0, lenUnit = PRN_POS_HIMETRIC;
  for (const ItemLine& l : lines) {
    if (l.key == "START" || l.key == "LENGTH") {
      // START or LENGTH with fewer than two values gives 14 here.
      if (NeedValues(l, 2, 14) != 1) return 14;
      const bool read = l.key == "START" ? ReadPoint(l, x, y, anchor) : ReadPair(l, w, h);
      if (!read) return kOutOfBound;
    } else if (l.key == "STARTTYPE" || l.key == "LENTYPE" || l.key == "BITMAPFILE") {
      if (NeedValues(l, 1) != 1) return kTooFew;
      if (l.key == "STARTTYPE") unit = LookupWord(kUnit, l.values[0], 2);
      if (l.key == "LENTYPE") lenUnit = LookupWord(kUnit, l.values[0], 2);
      if (l.key == "BITMAPFILE") {
        v.fileName = l.values[0];
        // The file name is also declared as an input.
        DeclareBitmapInput(v.fileName);
      }
    }
  }
  v.position = CPCCustFile::PointOf(x, y, unit, anchor, c.grid);
  v.size = CPrnSize(w, h, lenUnit);
  return 1;
}

}  // namespace

// Outside a nest window the whole value is the row. In a nest window the first character is
// dropped and afterLines is set when it is 'A': "A12" gives row 12 with afterLines true, and "12"
// gives row 2.
std::optional<int> StartRowOf(const std::string& value, bool nest, bool* afterLines) {
  if (!nest) return ReadWithin(value, kPlace);
  // The byte count dropped is the magnitude of Utf8SequenceAt at byte 0, and at least one.
  const int first = value.empty() ? 0 : std::max(1, std::abs(Utf8SequenceAt(value, 0)));
  if (afterLines != nullptr) *afterLines = !value.empty() && value[0] == 'A';
  return ReadWithin(std::string_view(value).substr(static_cast<size_t>(first)), kPlace);
}

// Hatch words are tried first, then shade words. Any other word leaves the brush unchanged.
void ApplyFigureBrush(CPrnBrush& brush, const std::string& word) {
  if (auto hatch = FindWord(kFigureHatch, word)) {
    brush.PutStyle(*hatch);
  } else if (auto shade = FindWord(kFigureShade, word)) {
    brush.PutShade(*shade);
  }
}

// A negative size is out of range. Otherwise the size is converted to HIMETRIC and must not exceed
// 100000, so 2000 HIMETRIC passes.
bool FontSizeOutOfRange(int size, int unit) {
  if (size < 0) return true;
  return ToHimetric(size, unit) > 100000;
}

int ApplyFigureLines(CPCFixedField* figure, const std::vector<std::string>& lines, int set,
                     const DefinitionContext& context, bool* afterLines) {
  std::vector<ItemLine> items;
  items.reserve(lines.size());
  for (const std::string& line : lines) {
    auto tokens = SplitTokens(line, "=,\n");
    // A line that yields no tokens is dropped.
    if (tokens.empty()) continue;
    ItemLine item;
    item.key = tokens[0];
    item.values.assign(tokens.begin() + 1, tokens.end());
    // whole points into lines, which outlives items for the rest of this call.
    item.whole = &line;
    items.push_back(std::move(item));
  }
  switch (figure->GetKind()) {
    case CPCFixedField::Kind::kBox:
      return ApplyBox(static_cast<CPCBoxFixedField&>(*figure), items, set, context);
    case CPCFixedField::Kind::kLine:
      return ApplyLine(static_cast<CPCLineFixedField&>(*figure), items, set, context);
    case CPCFixedField::Kind::kCircle:
      return ApplyCircle(static_cast<CPCCircleFixedField&>(*figure), items, set, context);
    case CPCFixedField::Kind::kString:
      return ApplyString(static_cast<CPCStringFixedField&>(*figure), items, set, context,
                         afterLines);
    case CPCFixedField::Kind::kBitmap:
      return ApplyBitmap(static_cast<CPCBitmapFixedField&>(*figure), items, set, context);
  }
  // A kind not handled by the switch gives 14.
  return 14;
}
