#pragma once
#include <memory>
#include <string>

#include "formlib/fields/AttributeSets.h"
#include "formlib/fields/PrnElements.h"
#include "formlib/values/CPCModeBranch.h"
#include "platform/print/CPrnLength.h"
#include "platform/print/CPrnPen.h"
#include "platform/print/CPrnPos.h"

class CPCCustWindow;

// A printed item whose content comes from the definition alone: a box, a line, a circle, a
// fixed text or a bitmap. Each holds its attributes in two sets and the current one; its
// condition chooses the set when the item is drawn.
class CPCFixedField {
 public:
  enum class Kind { kBox, kLine, kCircle, kString, kBitmap };
  explicit CPCFixedField(Kind kind) : kind_(kind) {}
  virtual ~CPCFixedField() = default;

  Kind GetKind() const { return kind_; }
  const CPCModeBranch& GetModeBranch() const { return branch_; }
  void SetModeBranch(const CPCModeBranch& branch) { branch_ = branch; }
  void SetWindow(CPCCustWindow* window) { window_ = window; }
  CPCCustWindow* GetWindow() const { return window_; }
  // The set the condition chooses copied into the current values.
  virtual void SelectSet(int set) = 0;
  virtual std::unique_ptr<CPCFixedField> Clone() const = 0;
  // Chooses the set by the condition against the values put so far, makes the item's element
  // and appends it. Answers 1, or the first refusal of the print layer; then nothing is
  // appended.
  int MakeElem(PrnElements& elements);

 protected:
  // Makes the element from the current values.
  virtual int BuildElement(std::unique_ptr<CPrnPrintElement>& element) const = 0;

 private:
  Kind kind_;
  CPCModeBranch branch_;
  CPCCustWindow* window_ = nullptr;
};

template <class Derived, CPCFixedField::Kind K, class Attributes>
class CPCFixedFieldOf : public CPCFixedField {
 public:
  using Values = Attributes;
  CPCFixedFieldOf() : CPCFixedField(K) {}
  Attributes& Set(int set) { return attributes_.Of(set); }
  const Attributes& Set(int set) const { return attributes_.Of(set); }
  const Attributes& Current() const { return attributes_.current; }
  void SelectSet(int set) override { attributes_.Select(set); }
  std::unique_ptr<CPCFixedField> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

 private:
  AttributeSets<Attributes> attributes_;
};

struct PCBoxValues {
  CPrnRect rect;
  CPrnPen top, right, bottom, left;
  int corner = 0;  // 1 top left, 2 top right, 4 bottom left, 8 bottom right
  CPrnBrush brush;
};
class CPCBoxFixedField
    : public CPCFixedFieldOf<CPCBoxFixedField, CPCFixedField::Kind::kBox, PCBoxValues> {
 protected:
  int BuildElement(std::unique_ptr<CPrnPrintElement>& element) const override;
};

struct PCLineValues {
  CPrnRect points;
  CPrnPen pen;
};
class CPCLineFixedField
    : public CPCFixedFieldOf<CPCLineFixedField, CPCFixedField::Kind::kLine, PCLineValues> {
 protected:
  int BuildElement(std::unique_ptr<CPrnPrintElement>& element) const override;
};

struct PCCircleValues {
  int startAngle = 0;
  int endAngle = 0;
  CPrnSize radius;
  int circleType = 0;
  CPrnPen circlePen;
  CPrnPen chordPen;  // the second pen of a chord
  CPrnPen startPen;  // the second pen of the other types
  CPrnPen endPen;
  CPrnPos position;
  CPrnBrush brush;
  const CPrnPen& SecondPen() const { return circleType == 2 ? chordPen : startPen; }
};
class CPCCircleFixedField
    : public CPCFixedFieldOf<CPCCircleFixedField, CPCFixedField::Kind::kCircle, PCCircleValues> {
 protected:
  int BuildElement(std::unique_ptr<CPrnPrintElement>& element) const override;
};

struct PCStringValues {
  std::string text;
  std::string face;
  CPrnLength fontSize;
  int heightPercent = 100;
  int widthPercent = 100;
  int escapement = 0;
  CPrnLength pitch{-1};
  int attributeBits = 0;
  CPrnBrush brush;
  CPrnPos position;
  COLORREF fontColor = 0;
  int charset = 128;
  int proportional = 0;
};
class CPCStringFixedField
    : public CPCFixedFieldOf<CPCStringFixedField, CPCFixedField::Kind::kString, PCStringValues> {
 protected:
  int BuildElement(std::unique_ptr<CPrnPrintElement>& element) const override;
};

struct PCBitmapValues {
  CPrnPos position;
  CPrnSize size;
  std::string fileName;
};
class CPCBitmapFixedField
    : public CPCFixedFieldOf<CPCBitmapFixedField, CPCFixedField::Kind::kBitmap, PCBitmapValues> {
 protected:
  int BuildElement(std::unique_ptr<CPrnPrintElement>& element) const override;
};
