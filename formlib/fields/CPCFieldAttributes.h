#pragma once
#include <string>

#include "platform/print/PrnTypes.h"

// The attribute values of a variable field that the definition gives as keywords, one class
// per group, each with its defaults. A field holds one object of each class per attribute
// set; the classes only hold values.

// Placement of the text: ARRANGEMENT (0 right, 1 left, 2 centre, 3 equality), CRAM, LINE,
// DIRECTION (0 horizontal, 1 vertical).
class CPCArrangement {
 public:
  int GetArrangement() const { return arrangement_; }
  void SetArrangement(int v) { arrangement_ = v; }
  int GetCram() const { return cram_; }
  void SetCram(int v) { cram_ = v; }
  int GetLine() const { return line_; }
  void SetLine(int v) { line_ = v; }
  int GetDirection() const { return direction_; }
  void SetDirection(int v) { direction_ = v; }

 private:
  int arrangement_ = 1;
  int cram_ = 0;
  int line_ = 1;
  int direction_ = 0;
};

// NET_KIND bits (0x10000000: no brush) and PAINTCOLOR.
constexpr int PC_BRUSH_NONE = 0x10000000;
class CPCCustBrush {
 public:
  int GetKind() const { return kind_; }
  void SetKind(int v) { kind_ = v; }
  COLORREF GetColor() const { return color_; }
  void SetColor(COLORREF v) { color_ = v; }

 private:
  int kind_ = PC_BRUSH_NONE;
  COLORREF color_ = 0;
};

// FONTNAME, FONTSIZE with its unit FONTTYPE, FONTHIGHT (-999 none, -1 the field height),
// FONTCOLOR, CHARSET, PROPORTIONAL.
class CPCFont {
 public:
  const std::string& GetFace() const { return face_; }
  void SetFace(const std::string& v) { face_ = v; }
  int GetSize() const { return size_; }
  void SetSize(int v) { size_ = v; }
  int GetSizeUnit() const { return sizeUnit_; }
  void SetSizeUnit(int v) { sizeUnit_ = v; }
  int GetHeight() const { return height_; }
  void SetHeight(int v) { height_ = v; }
  COLORREF GetColor() const { return color_; }
  void SetColor(COLORREF v) { color_ = v; }
  int GetCharSet() const { return charset_; }
  void SetCharSet(int v) { charset_ = v; }
  int GetProportional() const { return proportional_; }
  void SetProportional(int v) { proportional_ = v; }

 private:
  std::string face_ = "ＭＳ 明朝";
  int size_ = 0;
  int sizeUnit_ = PRN_POS_HIMETRIC;
  int height_ = -999;
  COLORREF color_ = 0;
  int charset_ = 128;
  int proportional_ = 0;
};

// MARK (0 off, 1 field, 2 string, 3 fill), MASK, TOP, BOTTOM, FILL, SAME ("PRN_OFF": none).
class CPCFormat {
 public:
  int GetMark() const { return mark_; }
  void SetMark(int v) { mark_ = v; }
  int GetMask() const { return mask_; }
  void SetMask(int v) { mask_ = v; }
  const std::string& GetTop() const { return top_; }
  void SetTop(const std::string& v) { top_ = v; }
  const std::string& GetBottom() const { return bottom_; }
  void SetBottom(const std::string& v) { bottom_ = v; }
  const std::string& GetFill() const { return fill_; }
  void SetFill(const std::string& v) { fill_ = v; }
  const std::string& GetSame() const { return same_; }
  void SetSame(const std::string& v) { same_ = v; }

 private:
  int mark_ = 0;
  int mask_ = 0;
  std::string top_;
  std::string bottom_;
  std::string fill_;
  std::string same_ = "PRN_OFF";
};

// UNDER, OVER and STRUCK bits of the string and of the whole field.
class CPCRuleline {
 public:
  int GetUnder() const { return under_; }
  void SetUnder(int v) { under_ = v; }
  int GetOver() const { return over_; }
  void SetOver(int v) { over_ = v; }
  int GetStruck() const { return struck_; }
  void SetStruck(int v) { struck_ = v; }

 private:
  int under_ = 0;
  int over_ = 0;
  int struck_ = 0;
};
