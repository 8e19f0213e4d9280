/*
 * Draws a string element on a cairo context in 0.01 mm. It decodes the UTF-8 text into characters
 * with advances taken from a fixed pitch or from the font. It then draws either a horizontal run,
 * rotated by the escapement, or a vertical column when the escapement is 90 and the face is
 * vertical. Glyphs are shown together with their text clusters so that the text can be read back.
 * Brush fill and under, over and strike lines are placed around the run in the same units.
 */
#include <cairo.h>

#include <vector>

#include "platform/print/CPrnStringElement.h"
#include "platform/print/PrnFonts.h"
#include "platform/text/Cp932.h"
#include "platform/text/Utf8.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// This is the pen width of every decoration line.
constexpr double kLineWidth = 10;      // 0.1 mm
constexpr double kDoubleLineGap = 30;  // 0.3 mm between the two under lines

// A decoded character together with the span of its bytes in the text, kept so that ShowGlyphs can
// tie each glyph to its text.
struct Character {
  char32_t code;
  size_t offset;  // in the UTF-8 text
  int bytes;
  double advance;  // 0.01 mm, before scaling
};

std::vector<Character> Characters(const std::string& text, PrnFont& font, double size, int pitch) {
  std::vector<Character> out;
  for (size_t pos = 0; pos < text.size();) {
    Utf8Char c = Utf8DecodeAt(text, pos);
    // Fixed pitch: the character's CP932 width times the pitch, so a character of width 2 at pitch
    // 250 advances 500. Otherwise the font's advance in font units, scaled by size over units per
    // em.
    double advance = pitch >= 0
                         ? static_cast<double>(Cp932CharWidth(c.code)) * pitch
                         : static_cast<double>(font.AdvanceUnits(c.code)) * size / font.Upem();
    out.push_back({c.code, pos, c.length, advance});
    pos += c.length;
  }
  return out;
}

void SetFont(cairo_t* cr, PrnFont& font, const cairo_matrix_t& matrix) {
  cairo_set_font_face(cr, font.CairoFace());
  cairo_set_font_matrix(cr, &matrix);
  cairo_font_options_t* options = cairo_font_options_create();
  // With hinting off for both outlines and metrics, glyphs and advances are not snapped to a
  // device grid, so the positions computed here match what is drawn.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// Shows glyphs with the characters they stand for, so that the text can be read back.
void ShowGlyphs(cairo_t* cr, const std::string& text, const std::vector<Character>& chars,
                size_t first, size_t count, const std::vector<cairo_glyph_t>& glyphs) {
  std::vector<cairo_text_cluster_t> clusters;
  // There is one cluster per character, each mapping its bytes to one glyph, so glyphs must come
  // one per character in the same order.
  for (size_t i = first; i < first + count; ++i) clusters.push_back({chars[i].bytes, 1});
  size_t begin = chars[first].offset;
  // The text span runs from the first character's first byte to the end of the last one, so count
  // must be at least one.
  size_t end = chars[first + count - 1].offset + chars[first + count - 1].bytes;
  cairo_show_text_glyphs(cr, text.data() + begin, static_cast<int>(end - begin), glyphs.data(),
                         static_cast<int>(glyphs.size()), clusters.data(),
                         static_cast<int>(clusters.size()), cairo_text_cluster_flags_t(0));
}

void Line(const PrnCanvas& canvas, COLORREF color, double x1, double y1, double x2, double y2) {
  CPrnPen pen(PRN_SOLID, static_cast<int>(kLineWidth), color);
  StrokeSegment(canvas, x1, y1, x2, y2, pen);
}

}  // namespace

void CPrnStringElement::Draw(const PrnCanvas& canvas) const {
  PrnFont* font = PrnFont::ForFace(face_);
  if (font == nullptr || text_.empty()) return;
  cairo_t* cr = canvas.cr;
  const double size = size_.GetLength();
  // A pitch applies only to a fixed font whose pitch value is not negative; -1 selects the font's
  // own advances.
  const int pitch = fontKind_ == PRN_FONT_FIXED && pitch_.GetValue() >= 0 ? pitch_.GetLength() : -1;
  // The width and height scales are in percent: 100 is the plain size and 200 doubles that axis.
  const double sx = wSize_ / 100.0, sy = hSize_ / 100.0;
  // A glyph of no size, a negative one or one larger than 10 m is no text a page can show, and
  // the font library cannot scale to it: such an element draws nothing.
  constexpr double kLargestGlyph = 1e6;
  const double glyphWidth = size * sx, glyphHeight = size * sy;
  // The test is written as a negated conjunction, so a NaN size fails every comparison and also
  // draws nothing.
  if (!(glyphWidth > 0 && glyphWidth <= kLargestGlyph && glyphHeight > 0 &&
        glyphHeight <= kLargestGlyph)) {
    return;
  }
  // The font's ascender is scaled to the size; each glyph's baseline sits this far below the top
  // y.
  const double ascent = static_cast<double>(font->Ascender()) * size / font->Upem();
  std::vector<Character> chars = Characters(text_, *font, size, pitch);
  double total = 0;
  for (const Character& c : chars) total += c.advance;
  const double x = pos_.GetX(), y = pos_.GetY();
  // Any other escapement, or a face that is not vertical, is drawn horizontally and rotated.
  const bool vertical = escapement_ == 90 && ResolvePrnFace(face_).vertical;

  cairo_save(cr);
  if (!vertical) {
    // The rotation is about (x, y) and the angle is negated because cairo's y runs down, so a
    // positive escapement turns the text counterclockwise on the page.
    if (escapement_ != 0) {
      cairo_translate(cr, x, y);
      cairo_rotate(cr, -escapement_ * kPi / 180);
      cairo_translate(cr, -x, -y);
    }
    const double width = total * sx, height = size * sy;
    // The fill comes before the glyphs so that the text lies on top of it.
    if ((attribute_ & PRN_ATTR_BRUSH) != 0) {
      FillWithBrush(canvas, brush_, [&](cairo_t* c) { cairo_rectangle(c, x, y, width, height); });
    }
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, size * sx, size * sy);
    SetFont(cr, *font, matrix);
    std::vector<cairo_glyph_t> glyphs;
    double advance = 0;
    for (const Character& c : chars) {
      // Each glyph sits at the sum of the earlier advances, scaled by sx: advances of 500 and 500
      // at sx 1.5 put the third glyph at x + 1500.
      glyphs.push_back({font->Glyph(c.code), x + advance * sx, y + ascent * sy});
      advance += c.advance;
    }
    SetPrnColor(canvas, fontColor_);
    ShowGlyphs(cr, text_, chars, 0, chars.size(), glyphs);
    if ((attribute_ & PRN_UNDER_LINE) != 0)
      Line(canvas, fontColor_, x, y + height, x + width, y + height);
    if ((attribute_ & PRN_UNDER_LINE2) != 0) {
      Line(canvas, fontColor_, x, y + height, x + width, y + height);
      Line(canvas, fontColor_, x, y + height - kDoubleLineGap, x + width,
           y + height - kDoubleLineGap);
    }
    if ((attribute_ & PRN_OVER_LINE) != 0) Line(canvas, fontColor_, x, y, x + width, y);
    if ((attribute_ & PRN_STRUCK_OUT) != 0) {
      Line(canvas, fontColor_, x, y + height / 2, x + width, y + height / 2);
    }
    cairo_restore(cr);
    // The restore above undoes the rotation and the font, and returning here skips the vertical
    // branch.
    return;
  }

  // Vertical writing: a column of width S to the left of x.
  const double column = size * sx;
  std::vector<double> downs;
  double length = 0;
  for (const Character& c : chars) {
    // A full-width character steps down one em (size), and any other steps down by its horizontal
    // advance since it lies turned; a fixed pitch uses its advance for both.
    double down = pitch >= 0 ? c.advance : (IsFullWidth(c.code) ? size : c.advance);
    downs.push_back(down * sy);
    length += down * sy;
  }
  if ((attribute_ & PRN_ATTR_BRUSH) != 0) {
    FillWithBrush(canvas, brush_,
                  [&](cairo_t* c) { cairo_rectangle(c, x - column, y, column, length); });
  }
  SetPrnColor(canvas, fontColor_);
  double at = y;
  for (size_t i = 0; i < chars.size(); ++i) {
    const Character& c = chars[i];
    cairo_matrix_t matrix;
    std::vector<cairo_glyph_t> glyph;
    if (IsFullWidth(c.code)) {
      cairo_matrix_init_scale(&matrix, size * sx, size * sy);
      // A full-width character uses the font's vertical form, drawn upright against the column's
      // left edge.
      glyph.push_back({font->VerticalGlyph(c.code), x - column, at + ascent * sy});
    } else {
      // Turned a quarter clockwise: the glyph's baseline runs down, its top faces right.
      cairo_matrix_init(&matrix, 0, size * sy, -size * sx, 0, 0, 0);
      // The turned glyph's baseline lies one ascent left of x, so its top reaches x.
      glyph.push_back({font->Glyph(c.code), x - ascent * sx, at});
    }
    // The font matrix differs between upright and turned characters, so the font is set again for
    // each character.
    SetFont(cr, *font, matrix);
    ShowGlyphs(cr, text_, chars, i, 1, glyph);
    at += downs[i];
  }
  // In vertical writing the underline is the column's right edge at x and the overline its left
  // edge.
  if ((attribute_ & (PRN_UNDER_LINE | PRN_UNDER_LINE2)) != 0)
    Line(canvas, fontColor_, x, y, x, y + length);
  if ((attribute_ & PRN_UNDER_LINE2) != 0) {
    // The second line of a double underline lies 0.3 mm inside the column.
    Line(canvas, fontColor_, x - kDoubleLineGap, y, x - kDoubleLineGap, y + length);
  }
  if ((attribute_ & PRN_OVER_LINE) != 0)
    Line(canvas, fontColor_, x - column, y, x - column, y + length);
  if ((attribute_ & PRN_STRUCK_OUT) != 0) {
    Line(canvas, fontColor_, x - column / 2, y, x - column / 2, y + length);
  }
  cairo_restore(cr);
}
