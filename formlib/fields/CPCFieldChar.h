#pragma once
#include <memory>
#include <string>
#include <vector>

#include "formlib/fields/AttributeSets.h"
#include "formlib/fields/CPCFieldAttributes.h"
#include "formlib/fields/PrnElements.h"
#include "formlib/values/CPCModeBranch.h"
#include "platform/print/CPrnLength.h"
#include "platform/print/CPrnPos.h"

// Field kinds (ATR).
constexpr int PC_FIELD_TEXT = 1;
constexpr int PC_FIELD_NUMBER = 2;
constexpr int PC_FIELD_CODE = 3;
constexpr int PC_FIELD_BITMAP = 4;
constexpr int PC_FIELD_FLAG = 5;

// How far a field's place and size reach, in 0.01 mm (5.3 km): far beyond any page, and
// small enough that a place plus a size plus a shift of its window never overflow an int.
constexpr long long kFieldReach = 1LL << 29;
// A coordinate or length of a field within that reach.
int WithinFieldReach(long long value);

// The geometry and attribute objects of one attribute set of a field.
struct PCFieldValues {
  int y = 0, x = 0, height = 0, width = 0;  // 0.01 mm
  int array = 1;
  int xInc = 0, yInc = 0;
  int xIncType = PRN_POS_HIMETRIC, yIncType = PRN_POS_HIMETRIC;
  int priority = 1;
  int lines = 1, columns = 1;  // WIDTHFIELD
  int plusHalf = 1, minusHalf = 1;
  CPCRuleline ruleLine;
  CPCArrangement arrangement;
  CPCFormat format;
  CPCFont font;
  CPCCustBrush brush;
};

// One variable field: a named place where the values put under its ID are printed. The kinds
// number, code, bitmap and flag derive from it.
class CPrnStringElement;

class CPCFieldChar {
 public:
  CPCFieldChar();
  virtual ~CPCFieldChar() = default;
  CPCFieldChar(const CPCFieldChar&) = default;
  CPCFieldChar& operator=(const CPCFieldChar&) = default;
  virtual std::unique_ptr<CPCFieldChar> Clone() const {
    return std::make_unique<CPCFieldChar>(*this);
  }

  void SetID(const std::string& id) { id_ = id; }
  const std::string& GetID() const { return id_; }
  int CheckID(const std::string& name) const { return name == id_ ? 1 : 0; }
  void SetAttribute(int kind) { kind_ = kind; }
  int GetAttribute() const { return kind_; }
  void SetModeBranch(const CPCModeBranch& branch) { branch_ = branch; }
  const CPCModeBranch& GetModeBranch() const { return branch_; }
  void SetWysiwygInfo(const std::string& line) { wysiwyg_.push_back(line); }
  const std::vector<std::string>* GetWysiwygInfo() const { return &wysiwyg_; }

  // Attribute accessors of one set (1 set 1, any other number set 2).
  void SetArray(int count, int set);
  int GetArray(int set) const { return sets_.Of(set).array; }
  void SetXInc(int v, int set) { sets_.Of(set).xInc = v; }
  int GetXInc(int set) const { return sets_.Of(set).xInc; }
  void SetYInc(int v, int set) { sets_.Of(set).yInc = v; }
  int GetYInc(int set) const { return sets_.Of(set).yInc; }
  void SetXIncType(int v, int set) { sets_.Of(set).xIncType = v; }
  int GetXIncType(int set) const { return sets_.Of(set).xIncType; }
  void SetYIncType(int v, int set) { sets_.Of(set).yIncType = v; }
  int GetYIncType(int set) const { return sets_.Of(set).yIncType; }
  void SetPriority(int v, int set) { sets_.Of(set).priority = v; }
  int GetPriority(int set) const { return sets_.Of(set).priority; }
  void SetPlusHalf(int v, int set) { sets_.Of(set).plusHalf = v; }
  int GetPlusHalf(int set) const { return sets_.Of(set).plusHalf; }
  void SetMinusHalf(int v, int set) { sets_.Of(set).minusHalf = v; }
  int GetMinusHalf(int set) const { return sets_.Of(set).minusHalf; }
  void SetCustBrush(int kind, int set) { sets_.Of(set).brush.SetKind(kind); }
  int GetCustBrush(int set) const { return sets_.Of(set).brush.GetKind(); }
  void SetCustBrushColor(COLORREF v, int set) { sets_.Of(set).brush.SetColor(v); }
  COLORREF GetCustBrushColor(int set) const { return sets_.Of(set).brush.GetColor(); }
  void SetFieldSize(CSize size, int set);
  CSize GetFieldSize(int set) const;
  void SetFieldPos(const CPrnPos& pos, const CPrnSize& size, int set);
  int GetFieldPos(CPrnPos* pos, CPrnSize* size, int set) const;
  void SetArrangement(const CPCArrangement& v, int set) { sets_.Of(set).arrangement = v; }
  CPCArrangement GetArrangement(int set) const { return sets_.Of(set).arrangement; }
  void SetFont(const CPCFont& v, int set) { sets_.Of(set).font = v; }
  CPCFont GetFont(int set) const { return sets_.Of(set).font; }
  void SetFormat(const CPCFormat& v, int set) { sets_.Of(set).format = v; }
  CPCFormat GetFormat(int set) const { return sets_.Of(set).format; }
  void SetRuleLine(const CPCRuleline& v, int set) { sets_.Of(set).ruleLine = v; }
  CPCRuleline GetRuleLine(int set) const { return sets_.Of(set).ruleLine; }
  const PCFieldValues& GetValues(int set) const { return sets_.Of(set); }

  // Values. Numbers are kept as the decimal text they print from.
  int PutRecordMemberData(const std::string& value);
  int PutRecordMemberData(short value);
  int PutRecordMemberData(int value);
  int PutRecordMemberData(long value);
  int PutRecordMemberData(float value);
  int PutRecordMemberData(double value);
  int PutFileMemberData(const std::string& value, int index);
  int PutFileMemberData(short value, int index);
  int PutFileMemberData(int value, int index);
  int PutFileMemberData(long value, int index);
  int PutFileMemberData(float value, int index);
  int PutFileMemberData(double value, int index);
  // Place counts from 0; a place outside the list throws std::invalid_argument.
  void ClearMemberData(int place);
  void DeleteMemberData();
  const std::vector<std::string>& GetMemberData() const { return values_; }
  const std::vector<std::string>& GetPreviousData() const { return previous_; }
  int GetLastIndex() const { return lastIndex_; }

  // Lays out every non-empty value: record values by the condition, file members by the
  // condition on their index, only the places the array holds. The answer of the last
  // layout, 0 when no value was laid out.
  int MakeElem(PrnElements& elements);
  int MakeElemFileMember(PrnElements& elements);

  // Copies the set's values into the current ones (the kinds add their own).
  virtual void _setcomparetable(int set) { sets_.Select(set); }
  // Lays out the value at a place (from 0) with the current values: its text lines, rule
  // lines and background box. 1.
  virtual int _makestring(PrnElements& elements, int index);
  // The same down the field, the lines from right to left.
  int _makestring_tate(PrnElements& elements, int index);

  // The value text of a place (from 0), masked when the field is masked and the process
  // prints masked: every CP932 byte but "-" becomes "*". A place outside the list throws
  // std::out_of_range.
  std::string _getPrintData(int place) const;
  // The top left corner of a value place (from 1) of an array field.
  void _getfieldpos(int& x, int& y, int place) const;
  // Appends a number text whose sign placeholder ("|" plus, "~" minus) goes out as the sign
  // text at half the pitch and half the width, the parts around it as they are. The sign is
  // the placeholder character of that ordinal (from 0) among the "|" and "~" of the text: the
  // ones before it belong to the affixes or the fill and print as they are.
  void _fugouHalfOut(PrnElements& elements, const CPrnStringElement& element,
                     int ordinal = 0) const;
  // The alignment mode of CJString for the current arrangement.
  int _getarrangemode() const;
  // Rule lines the text element draws itself (4 or 8 under, 2 over, 32 struck).
  int _getstringline() const;
  // Rule lines across the field (0x200000 or 0x400000 under, 0x100000 over, 0x800000 struck).
  int _getfieldline() const;
  // The cell width of a font at a size (0.01 mm): for a fixed-pitch font its average width,
  // else the width of the text (a blank when it is empty).
  static int _getFontPitch(int proportional, const std::string& face, int size, int charset,
                           const std::string& text);
  // A proportional text fitted into the field width and placed by the mode (0 right, 2
  // centre, 3 flush right, else left); cut becomes 1 when the text was cut. 0.
  static int _getStringPos(const std::string& face, int size, int charset, int& cut,
                           CPrnStringElement& element, int& width, long x, int fieldWidth, int mode,
                           long* outX);

 protected:
  // The lines across the field, once a text line, and its background box.
  void AddRuleLines(PrnElements& elements, int x0, int y0, int size, int lines, int lineHeight,
                    bool vertical) const;
  void AddBackground(PrnElements& elements, int x0, int y0) const;
  PCFieldValues& Values(int set) { return sets_.Of(set); }
  PCFieldValues& CurrentValues() { return sets_.current; }
  // The value of a place (from 0); a place outside the list throws std::out_of_range.
  std::string& ValueAt(int place) { return values_.at(static_cast<size_t>(place)); }
  // The SAME test on the stored values: a place equal to the one before it, or place 0
  // equal to its value of the previous record.
  int SameAsBefore(int index) const;
  // The corner of a place (from 1); the increments in their unit, or read as 0.01 mm.
  void PlacePos(int& x, int& y, int place, bool incrementsInHimetric) const;
  int sameFlag_ = 0;
  const PCFieldValues& Current() const { return sets_.current; }

 private:
  std::string id_;
  int kind_ = PC_FIELD_TEXT;
  AttributeSets<PCFieldValues> sets_;
  CPCModeBranch branch_;
  int lastIndex_ = 1;

 protected:
  int LayOut(PrnElements& elements, int index, bool vertical);
  // The sign texts and the half-width sign of the number value being laid out, and the byte
  // of the value that holds the sign's placeholder (npos: none was placed).
  std::string plusText_, minusText_;
  int signHalf_ = 0;
  size_t signAt_ = std::string::npos;

 private:
  std::vector<std::string> values_;
  std::vector<std::string> previous_;
  std::vector<std::string> wysiwyg_;
};

// The decimal text of a number value as a field keeps it.
std::string FieldNumberText(double value);
std::string FieldNumberText(float value);
std::string FieldNumberText(long long value);
