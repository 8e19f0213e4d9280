// The horizontal layout of a field's value: the text shaped by its MARK into lines of the
// field's cells, each line one text element, then the rule lines and the background box.
// Counts and cuts are CP932 bytes, so a double-byte character takes two cells.
#include <algorithm>
#include <climits>

#include "formlib/fields/CPCFieldChar.h"
#include "formlib/fields/FieldBrush.h"
#include "formlib/fields/FieldCram.h"
#include "formlib/fields/FieldEquality.h"
#include "formlib/fields/FieldText.h"
#include "formlib/text/CJString.h"
#include "formlib/text/CPCStringScale.h"
#include "platform/print/CPrnStringElement.h"
#include "platform/print/PrnUnits.h"
#include "platform/text/Cp932.h"
#include "platform/ui/MaskMode.h"

namespace {

int Length(const std::string& text) { return FieldTextLength(text); }

// The text cut into pieces of n bytes; a double-byte character across a cut goes to the
// next piece and leaves a blank.
std::vector<std::string> Pieces(const std::string& text, int n) {
  std::vector<std::string> pieces;
  const CJString whole(text);
  for (int at = 0; at < whole.GetLength();) {
    int count = n;
    pieces.push_back(whole.Mid(at, count));
    if (count <= 0) break;
    at += count;
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces) {
  std::string joined;
  for (const std::string& p : pieces) joined += p;
  return joined;
}

// A piece padded with the fill to n bytes on the side the arrangement says.
std::string Filled(const std::string& piece, int n, int arrangement, const std::string& fill) {
  const int k = n - Length(piece);
  if (k <= 0) return piece;
  switch (arrangement) {
    case 0:
      return FieldFill(fill, k) + piece;
    case 1:
      return piece + FieldFill(fill, k);
    case 2: {
      const std::string repeated = FieldFill(fill, k + Length(fill) + 1);
      const int before = k / 2;
      int count = before;
      const std::string head = CJString(repeated).Mid(0, count);
      return FieldTextCut(head + piece + CJString(repeated).Mid(count), n);
    }
    default:
      return piece;
  }
}

// The cell of the shaped text that holds the half-width sign at byte `at` of the value, or
// -1 when the shaping left it out. The same value with an ordinary one-cell character in the
// sign's place is shaped too: the shaping goes by cells alone, so the two texts differ only
// at the sign, and a "|" or "~" of the affixes or the fill is never taken for it.
template <class Shape>
int SignCell(const std::string& value, size_t at, const std::string& text, const Shape& shape) {
  if (at >= value.size() || (value[at] != '|' && value[at] != '~')) return -1;
  std::string plain = value;
  plain[at] = '#';
  const std::string other = shape(plain);
  const auto [differs, unused] =
      std::mismatch(text.begin(), text.end(), other.begin(), other.end());
  if (differs == text.end()) return -1;
  return Length(std::string(text.begin(), differs));
}

// The "|" and "~" among the n cells of a text from the cell `from` on.
int Placeholders(const CJString& text, int from, int n) {
  int count = n;
  const std::string part = text.Mid(from, count);
  return static_cast<int>(
      std::count_if(part.begin(), part.end(), [](char c) { return c == '|' || c == '~'; }));
}

}  // namespace

int CPCFieldChar::_makestring(PrnElements& elements, int index) {
  const bool vertical = Current().arrangement.GetDirection() != 0 && kind_ != PC_FIELD_NUMBER;
  return vertical ? _makestring_tate(elements, index) : LayOut(elements, index, false);
}

int CPCFieldChar::_makestring_tate(PrnElements& elements, int index) {
  return LayOut(elements, index, true);
}

int CPCFieldChar::LayOut(PrnElements& elements, int index, bool vertical) {
  const PCFieldValues& v = Current();
  // Lengths along the text and across its lines: a vertical text runs down the field.
  const int along = vertical ? v.height : v.width;
  const int across = vertical ? v.width : v.height;
  const CPCFont& font = v.font;
  const CPCFormat& format = v.format;
  const int arrangement = v.arrangement.GetArrangement();
  const int cram = v.arrangement.GetCram();
  const bool proportional = font.GetProportional() != 0;
  const int ownSize = static_cast<int>(ToHimetric(font.GetSize(), font.GetSizeUnit()));
  int size = ownSize;

  // A value equal to the one before it prints the SAME text.
  const std::string& same = format.GetSame();
  if (format.GetMask() != 0 && GetPrintMaskMode() == 1) {
    sameFlag_ = 0;
  } else if (same.empty() || same == "PRN_OFF" || kind_ == PC_FIELD_NUMBER ||
             kind_ == PC_FIELD_BITMAP || kind_ == PC_FIELD_FLAG) {
    sameFlag_ = 0;
  } else if (kind_ != PC_FIELD_CODE) {
    sameFlag_ = SameAsBefore(index);
  }
  const std::string value = sameFlag_ == 1 ? same : _getPrintData(index);
  int x0 = 0, y0 = 0;
  _getfieldpos(x0, y0, index + 1);
  const std::string& top = format.GetTop();
  const std::string& bottom = format.GetBottom();
  const int affixes = Length(top) + Length(bottom);
  const std::string whole = top + value + bottom;
  // A vertical field still draws its rule lines and background without a text.
  if (whole.empty() && !vertical) return 1;
  if (proportional) CPCStringScale::GetInstance()->SetFont(font.GetFace(), size, font.GetCharSet());

  // The pitch and the cells of a line; CRAM shrinks the font until the text fits.
  const int mark = format.GetMark();
  int lines = v.lines;
  int pitch = v.columns > 0 ? along / v.columns : 0;
  auto fontPitch = [&](int s) {
    return _getFontPitch(proportional ? 1 : 0, font.GetFace(), s, font.GetCharSet(), "");
  };
  if (cram != 0) {
    PCCramInput in{along, across, v.columns, v.lines, size, Length(whole), cram};
    if (mark == 0 || mark == 3) in.length -= affixes;
    PCCramResult r;
    if (proportional) {
      r = CramProportional(
          in,
          [&](int s, int l) {
            CPCStringScale* scale = CPCStringScale::GetInstance();
            scale->SetFont(font.GetFace(), s, font.GetCharSet());
            std::string fitted;
            // The room of all lines, which may pass the range of an int on a tall field.
            const long long room = static_cast<long long>(along) * l;
            const int width = static_cast<int>(std::min<long long>(room, INT_MAX));
            return scale->GetStringWidth(whole) <= room &&
                   (scale->GetStringWidth(whole, width, fitted), fitted == whole);
          },
          fontPitch);
    } else {
      r = CramFixedPitch(in, fontPitch);
    }
    size = r.size;
    pitch = r.pitch;
    lines = r.lines;
    if (pitch <= 0) {
      pitch = fontPitch(size);
      size = 1;
    }
  }
  const int cells = pitch > 0 ? along / pitch : 0;
  if (cells <= 0 || lines <= 0 || v.columns <= 0) return 1;
  const int lineHeight = across / lines;
  const int mode = _getarrangemode();

  // The MARK shapes the text.
  auto shape = [&](const std::string& body) {
    const std::string framed = top + body + bottom;
    std::string text;
    if (mark == 0) {
      text = body;
    } else if (mark == 1) {
      if (Length(body) + affixes <= cells) {
        text = top + CJString(body).Align(mode, cells - affixes) + bottom;
      } else {
        std::vector<std::string> pieces = Pieces(top + body, cells);
        if (Length(pieces.back()) < cells) {
          pieces.back() = CJString(pieces.back()).Align(mode, cells - Length(bottom));
        }
        text = Join(pieces) + bottom;
      }
    } else if (mark == 2) {
      text = framed;
      if (!proportional && Length(body) + affixes > cells) {
        std::vector<std::string> pieces = Pieces(framed, cells);
        if (Length(pieces.back()) < cells) {
          pieces.back() = CJString(pieces.back()).Align(mode, cells);
        }
        text = Join(pieces);
      }
    } else if (mark == 3) {
      if (proportional) {
        text = framed;
      } else {
        std::vector<std::string> pieces = Pieces(body, cells);
        for (std::string& p : pieces) p = Filled(p, cells, arrangement, format.GetFill());
        text = Join(pieces);
      }
    }
    // The cells of all lines, which may pass the range of an int on a wide field.
    const long long all = static_cast<long long>(cells) * lines;
    if (cram == 0) text = FieldTextCut(text, static_cast<int>(std::min<long long>(all, INT_MAX)));
    return text;
  };
  const std::string text = shape(value);
  const int signCell = vertical ? -1 : SignCell(value, signAt_, text, shape);

  // The brush of the text.
  const int kind = v.brush.GetKind();
  CPrnBrush brush;
  const int style = FieldStringHatch(kind, -2);
  const int shade = FieldStringShade(kind, 0);
  brush.PutStyle(style);
  brush.PutShade(shade);
  brush.PutColor(v.brush.GetColor());
  // With MARK 1 or 3 the affixes and fill would be underlined too: the rule lines go across
  // the field instead.
  const int ownLines = mark == 1 || mark == 3 ? 0 : _getstringline();
  const int attribute = (style != -2 || shade != 0 ? 1 : 0) | ownLines;

  // One element a line, at most the field's lines.
  const CJString all(text);
  CPrnStringElement element;
  // A character held back by an equality line goes onto that line, so it may follow the last.
  bool heldBack = false;
  bool afterTop = false;
  for (int line = 0, consumed = 0; (line < lines || heldBack) && consumed < all.GetLength();
       ++line) {
    int taken = cells;
    std::string piece;
    if (proportional && (cram != 0 || lines < 2)) {
      piece = all.Mid(consumed);
      taken = all.GetLength() - consumed;
    } else {
      piece = all.Mid(consumed, taken);
    }
    if (taken <= 0) break;
    const std::string aligned = proportional ? piece : CJString(piece).Align(mode, cells);
    element.PutFontColor(font.GetColor());
    element.PutFontFaceName(vertical ? "@" + font.GetFace() : font.GetFace());
    element.PutEscapement(vertical ? 90 : 0);
    element.PutPoint(CPrnLength(size, PRN_POS_HIMETRIC), 0);

    const int average = fontPitch(size);
    int printPitch = pitch;
    if (proportional && size != ownSize) {
      printPitch = along / std::max(Length(piece), 1);
    } else if (average > pitch) {
      printPitch = (along + 2 * (pitch - average)) / cells;
    }
    printPitch = std::max(printPitch, 1);
    long x = x0;
    std::string shown = aligned;
    if (arrangement == 2 && Length(piece) < cells && (mark == 0 || mark == 2)) {
      shown = piece;
      x = x0 + (along - Length(piece) * pitch) / 2;
    } else if ((mark == 0 || mark == 2) && !proportional) {
      int leading = 0;
      shown = CJString(aligned).TrimBlank(leading);
      x = x0 + static_cast<long>(leading) * printPitch;
    }
    heldBack = false;
    bool again = false;
    if (arrangement == 3 && mark == 1 && Length(piece) < cells) {
      const PCEqualStep step =
          FieldEqualityStep(piece, top, bottom, line == 0 && consumed == 0 && !afterTop, afterTop,
                            {x0, along, pitch, average});
      shown = step.shown;
      x = step.x;
      printPitch = step.pitch;
      taken = step.taken;
      line += step.row;
      again = step.again;
      afterTop = step.afterTop;
      heldBack = step.heldBack;
    } else if (arrangement == 3 && mark != 1 && Length(piece) < cells) {
      // Equality: the last character is held back and set flush right, the others spread
      // over the rest of the line; alone on the first line it is centred.
      const CJString spread(piece);
      const int held = spread.GetCharType(spread.GetLength() - 1) == 2 ? 2 : 1;
      const int room = along - held * std::max(average, pitch);
      printPitch = pitch;
      shown = piece;
      if (spread.GetLength() > held) {
        int count = spread.GetLength() - held;
        shown = spread.Mid(0, count);
        taken = count;
        printPitch = std::max(room / count, 1);
        x = x0;
        heldBack = true;
      } else if (consumed == 0) {
        x = x0 + room / 2;
      } else {
        --line;  // on the line of the characters before it
        x = x0 - held * pitch + along;
      }
    }
    if (proportional) {
      element.PutFontKind(PRN_FONT_PROPORTIONAL);
      element.PutPitch(CPrnLength(-1));
    } else {
      element.PutFontKind(PRN_FONT_FIXED);
      element.PutPitch(CPrnLength(printPitch, PRN_POS_HIMETRIC));
    }
    element.PutString(shown);
    // The height in per cent of the size, counted in 64 bits: a tall field over a small font.
    auto percentOf = [&](long long height) {
      return size > 0 ? static_cast<int>(std::clamp(height * 100 / size, -kFieldReach, kFieldReach))
                      : 100;
    };
    if (font.GetHeight() == -1) {
      element.PutHSize(percentOf(v.height));
    } else if (font.GetHeight() != -999) {
      element.PutHSize(percentOf(font.GetHeight()));
    }
    if (arrangement != 3) element.PutAttribute(attribute, &brush);
    const long y = y0 + static_cast<long>(line) * lineHeight;
    if (proportional) {
      int cut = size != ownSize ? 1 : 0, width = 0;
      int placing = arrangement;
      if (arrangement == 3) {
        placing = consumed > 0 && Cp932CharCount(element.GetString()) == 1 ? 3 : 1;
      }
      _getStringPos(font.GetFace(), size, font.GetCharSet(), cut, element, width, x0, along,
                    placing, &x);
      if (cram == 1) taken = Length(element.GetString());
    }
    if (vertical) {
      element.PutPos(CPrnPos(x0 + v.width - line * lineHeight, static_cast<int>(y0 + x - x0),
                             PRN_POS_HIMETRIC));
    } else {
      element.PutPos(CPrnPos(static_cast<int>(x), static_cast<int>(y), PRN_POS_HIMETRIC));
    }
    if (signCell >= consumed && signCell < consumed + taken) {
      _fugouHalfOut(elements, element, Placeholders(all, consumed, signCell - consumed));
    } else if (!shown.empty()) {
      elements.push_back(element.Clone());
    }
    consumed += taken;
    if (again) --line;
  }
  AddRuleLines(elements, x0, y0, size, lines, lineHeight, vertical);
  AddBackground(elements, x0, y0);
  return 1;
}

int CPCFieldChar::SameAsBefore(int index) const {
  const auto at = static_cast<size_t>(index);
  if (index > 0) return values_.at(at - 1) == values_.at(at) ? 1 : 0;
  return lastIndex_ == 1 && !previous_.empty() && previous_[0] == values_.at(0) ? 1 : 0;
}

void CPCFieldChar::AddRuleLines(PrnElements& elements, int x0, int y0, int size, int lines,
                                int lineHeight, bool vertical) const {
  const PCFieldValues& v = Current();
  const int field = _getfieldline();
  const int string = _getstringline();
  const bool carried =
      v.arrangement.GetArrangement() == 3 || v.format.GetMark() == 1 || v.format.GetMark() == 3;
  if (field == 0 && (string == 0 || !carried)) return;
  const int strings = carried ? string : 0;
  // offset: from the top of a horizontal line; inward from the right of a vertical one.
  auto across = [&](int style, int offset, int inward) {
    CPrnPen pen;
    pen.PutColor(v.brush.GetColor());
    pen.PutStyle(style, nullptr, PRN_POS_HIMETRIC);
    for (int i = 0; i < lines; ++i) {
      auto line = std::make_unique<CPrnLineElement>();
      if (vertical) {
        const int x = x0 + v.width - inward - i * lineHeight;
        line->PutStartEnd(CPrnRect(x, y0, x, y0 + v.height));
      } else {
        const int y = y0 + offset + i * lineHeight;
        line->PutStartEnd(CPrnRect(x0, y, x0 + v.width, y));
      }
      line->PutPen(pen);
      elements.push_back(std::move(line));
    }
  };
  if ((field & 0x600000) != 0 || (strings & 12) != 0) {
    across((field & 0x200000) != 0 || (strings & 4) != 0 ? PRN_SOLID : PRN_DOUBLE, size, 0);
  }
  if ((field & 0x100000) != 0 || (strings & 2) != 0) across(PRN_SOLID, 0, size);
  if ((field & 0x800000) != 0 || (strings & 32) != 0) across(PRN_SOLID, size / 2, size / 2);
}

void CPCFieldChar::AddBackground(PrnElements& elements, int x0, int y0) const {
  const PCFieldValues& v = Current();
  const int style = FieldBoxHatch(v.brush.GetKind(), -2);
  const int shade = FieldBoxShade(v.brush.GetKind(), 0);
  if (style == -2 && shade == 0) return;
  CPrnBrush brush;
  brush.PutStyle(style);
  brush.PutShade(shade);
  brush.PutColor(v.brush.GetColor());
  const CPrnPen none(PRN_NULL, 0, 0);
  auto box = std::make_unique<CPrnBoxElement>();
  box->PutPen(&none);
  box->PutBrush(brush);
  box->PutPos(CPrnRect(x0, y0, x0 + v.width, y0 + v.height));
  elements.push_back(std::move(box));
}
