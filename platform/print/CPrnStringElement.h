#pragma once
#include <string>

#include "platform/print/CPrnPrintElement.h"

// A text (UTF-8) hanging from its top-left corner: its em box spans y to y + S for the size S
// given by PutPoint. Font kind 1 with a pitch of 0 or more gives each character its CP932
// width in cells of the pitch, the glyph at the start of its cells; font kind 2, or no pitch
// (-1), the glyphs' own advances. No kerning and no ligatures.
//
// The height and width scales (per cent) grow the text from its top-left corner. Attribute
// bits: 1 fills the brush behind the em box over the whole advance, 4 an under line at y + S,
// 8 a double under line (0.3 mm apart, the lower at y + S), 2 an over line at y, 0x20 a
// strike-out at y + S / 2; the lines are 0.1 mm wide in the font colour.
//
// Escapement 90 with an "@" face is vertical writing: the position is the top-right corner
// of the column, characters run down, full-width ones upright in their vertical forms and
// half-width ones turned a quarter clockwise; the lines run down the column (under line at x,
// over line at x - S, strike-out at x - S / 2). Another escapement turns a horizontal text
// counter-clockwise about its position.
class CPrnStringElement : public PrnCloneable<CPrnStringElement, CPrnPrintElement> {
 public:
  int PutString(const std::string& text) {
    text_ = text;
    return PRN_OK;
  }
  int PutPoint(const CPrnLength& size, int = 0) {
    size_ = size;
    return PRN_OK;
  }
  int PutPitch(const CPrnLength& pitch) {
    pitch_ = pitch;
    return PRN_OK;
  }
  int PutFontKind(int kind) {
    fontKind_ = kind;
    return PRN_OK;
  }
  int PutFontFaceName(const std::string& face) {
    face_ = face;
    return PRN_OK;
  }
  int PutFontColor(COLORREF color) {
    fontColor_ = color;
    return PRN_OK;
  }
  // Recorded only: the text is Unicode and carries its own characters.
  int PutCharSet(int charset) {
    charset_ = charset;
    return PRN_OK;
  }
  int PutHSize(int percent) {
    hSize_ = percent;
    return PRN_OK;
  }
  int PutWSize(int percent) {
    wSize_ = percent;
    return PRN_OK;
  }
  int PutEscapement(int degrees) {
    escapement_ = degrees;
    return PRN_OK;
  }
  int PutAttribute(int bits, const CPrnBrush* brush) {
    attribute_ = bits;
    brush_ = brush != nullptr ? *brush : CPrnBrush();
    return PRN_OK;
  }
  int PutPos(const CPrnPos& pos) {
    pos_ = pos;
    return PRN_OK;
  }

  const std::string& GetString() const { return text_; }
  const CPrnLength& GetPoint() const { return size_; }
  const CPrnLength& GetPitch() const { return pitch_; }
  int GetFontKind() const { return fontKind_; }
  const std::string& GetFontFaceName() const { return face_; }
  COLORREF GetFontColor() const { return fontColor_; }
  int GetCharSet() const { return charset_; }
  int GetHSize() const { return hSize_; }
  int GetWSize() const { return wSize_; }
  int GetEscapement() const { return escapement_; }
  int GetAttribute() const { return attribute_; }
  const CPrnBrush& GetBrush() const { return brush_; }
  const CPrnPos& GetPos() const { return pos_; }

  void Shift(const CPrnSize& by) override { pos_ = pos_.Shifted(by); }
  void Draw(const PrnCanvas& canvas) const override;

 private:
  std::string text_;
  CPrnLength size_;
  CPrnLength pitch_{-1};
  int fontKind_ = PRN_FONT_PROPORTIONAL;
  std::string face_;
  COLORREF fontColor_ = 0;
  int charset_ = 128;
  int hSize_ = 100;
  int wSize_ = 100;
  int escapement_ = 0;
  int attribute_ = 0;
  CPrnBrush brush_;
  CPrnPos pos_;
};
