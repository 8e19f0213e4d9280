#pragma once
#include <memory>
#include <string>
#include <vector>

#include "formlib/fields/CPCFieldChar.h"

// The field kinds beyond the plain text field: each adds its own attributes per set.

struct PCNumberValues {
  int syousu = 0;       // decimal places
  int maezero = 0;      // leading zeros
  int camma = 0;        // thousands separators
  int nmark = 0;        // sign mark mode
  int position = 0;     // sign before (0) or after (1)
  int syousuBlank = 0;  // trailing decimal zeros
  std::string plus;
  std::string minus = "-";
  std::string overflow;
  std::string error;
};
class CPCNumberField : public CPCFieldChar {
 public:
  CPCNumberField() { SetAttribute(PC_FIELD_NUMBER); }
  std::unique_ptr<CPCFieldChar> Clone() const override {
    return std::make_unique<CPCNumberField>(*this);
  }
  PCNumberValues& Number(int set) { return number_.Of(set); }
  const PCNumberValues& Number(int set) const { return number_.Of(set); }
  void _setcomparetable(int set) override {
    number_.Select(set);
    CPCFieldChar::_setcomparetable(set);
  }
  // The value replaced by its digit text with the sign that NMARK places, then laid out.
  int _makestring(PrnElements& elements, int index) override;
  // 1 when the last value laid out did not fit and printed as the overflow text.
  int GetOverflow() const { return overflow_; }

 private:
  AttributeSets<PCNumberValues> number_;
  int overflow_ = 0;
};

struct PCCodeValues {
  std::vector<std::string> codes;
  std::vector<std::string> texts;
  std::string elseText;
};
class CPCCodeField : public CPCFieldChar {
 public:
  CPCCodeField() { SetAttribute(PC_FIELD_CODE); }
  std::unique_ptr<CPCFieldChar> Clone() const override {
    return std::make_unique<CPCCodeField>(*this);
  }
  void SetElse(const std::string& text, int set) { code_.Of(set).elseText = text; }
  void AddCode(const std::string& code, const std::string& text, int set) {
    code_.Of(set).codes.push_back(code);
    code_.Of(set).texts.push_back(text);
  }
  const PCCodeValues& Code(int set) const { return code_.Of(set); }
  int GetCodeCount(int set) const { return static_cast<int>(code_.Of(set).codes.size()); }
  void _setcomparetable(int set) override {
    code_.Select(set);
    CPCFieldChar::_setcomparetable(set);
  }
  // The value replaced by the text of its code, or the ELSE text, then laid out.
  int _makestring(PrnElements& elements, int index) override;

 private:
  AttributeSets<PCCodeValues> code_;
};

class CPCBitmapField : public CPCFieldChar {
 public:
  CPCBitmapField() { SetAttribute(PC_FIELD_BITMAP); }
  std::unique_ptr<CPCFieldChar> Clone() const override {
    return std::make_unique<CPCBitmapField>(*this);
  }
  void SetBitmapName(const std::string& name, int set) { bitmap_.Of(set) = name; }
  const std::string& GetBitmapName(int set) const { return bitmap_.Of(set); }
  void _setcomparetable(int set) override {
    bitmap_.Select(set);
    CPCFieldChar::_setcomparetable(set);
  }
  // The bitmap at the place, the size of the field; the value itself is not printed.
  int _makestring(PrnElements& elements, int index) override;

 private:
  AttributeSets<std::string> bitmap_;
};

// The mark of a flag field: the kinds and rectangles of its two states, and the condition
// that chooses the state.
struct PCFlagMark {
  int trueMark = 0;
  int falseMark = 0;
  int trueY = 0, trueX = 0, trueHeight = 0, trueWidth = 0;
  int falseY = 0, falseX = 0, falseHeight = 0, falseWidth = 0;
  CPCModeBranch condition;
};
class CPCFlgField : public CPCFieldChar {
 public:
  CPCFlgField() { SetAttribute(PC_FIELD_FLAG); }
  std::unique_ptr<CPCFieldChar> Clone() const override {
    return std::make_unique<CPCFlgField>(*this);
  }
  void SetFlagCondition(const CPCModeBranch& branch, int set) { mark_.Of(set).condition = branch; }
  // The rectangle of the true (state 1) or false (any other state) mark of the set.
  void SetFlagRect(const CPrnPos& pos, const CPrnSize& size, int set, int state);
  void SetTrueMark(int mark, int set) { mark_.Of(set).trueMark = mark; }
  void SetFalseMark(int mark, int set) { mark_.Of(set).falseMark = mark; }
  const PCFlagMark& Mark(int set) const { return mark_.Of(set); }
  void _setcomparetable(int set) override {
    CPCFieldChar::_setcomparetable(set);
    mark_.Select(set);
  }
  // The mark of the state the flag condition chooses, in that state's rectangle.
  int _makestring(PrnElements& elements, int index) override;

 private:
  AttributeSets<PCFlagMark> mark_;
};

// A field of the kind (1 to 5); null for another kind.
std::unique_ptr<CPCFieldChar> MakeField(int kind);
