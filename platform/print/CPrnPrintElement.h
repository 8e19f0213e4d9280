#pragma once
#include <memory>
#include <optional>

#include "platform/print/CPrnPen.h"
#include "platform/print/CPrnPos.h"
#include "platform/print/PrnCanvas.h"

// A thing drawn on a page. Elements are made in the coordinates of their form, shifted into
// place, and copied onto a page.
class CPrnPrintElement {
 public:
  virtual ~CPrnPrintElement() = default;
  virtual std::unique_ptr<CPrnPrintElement> Clone() const = 0;
  // Moves the element by a size (0.01 mm).
  virtual void Shift(const CPrnSize& by) = 0;
  virtual void Draw(const PrnCanvas& canvas) const = 0;
};

// Copying for the element kinds below.
template <class Derived, class Base>
class PrnCloneable : public Base {
 public:
  std::unique_ptr<CPrnPrintElement> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

// A figure: drawn with a pen, filled with a brush.
class CPrnFigureElement : public CPrnPrintElement {
 public:
  int PutPen(const CPrnPen& pen) {
    pen_ = pen;
    return PRN_OK;
  }
  int PutBrush(const CPrnBrush& brush) {
    brush_ = brush;
    return PRN_OK;
  }
  const CPrnPen& GetPen() const { return pen_; }
  const CPrnBrush& GetBrush() const { return brush_; }

 protected:
  CPrnPen pen_;
  CPrnBrush brush_;
};

// A box from one corner to the other, a pen for each side; corners of the mask (1 top-left,
// 2 top-right, 4 bottom-left, 8 bottom-right) are rounded with the radius.
class CPrnBoxElement : public PrnCloneable<CPrnBoxElement, CPrnFigureElement> {
 public:
  using CPrnFigureElement::PutPen;
  int PutPos(const CPrnRect& rect) {
    rect_ = rect;
    return PRN_OK;
  }
  // The pens of the four sides; a side without a pen is not drawn.
  int PutPen(const CPrnPen* top, const CPrnPen* right = nullptr, const CPrnPen* bottom = nullptr,
             const CPrnPen* left = nullptr);
  int PutCorner(int mask, const CPrnLength& radius) {
    cornerMask_ = mask;
    radius_ = radius;
    return PRN_OK;
  }
  const CPrnRect& GetPos() const { return rect_; }
  int GetCornerMask() const { return cornerMask_; }

  void Shift(const CPrnSize& by) override { rect_ = rect_.Shifted(by); }
  void Draw(const PrnCanvas& canvas) const override;

 private:
  CPrnRect rect_;
  std::optional<CPrnPen> sides_[4];  // top, right, bottom, left; unset: the figure's pen
  int cornerMask_ = 0;
  CPrnLength radius_;
};

// A straight line from the start to the end point.
class CPrnLineElement : public PrnCloneable<CPrnLineElement, CPrnFigureElement> {
 public:
  int PutStartEnd(const CPrnRect& points) {
    points_ = points;
    return PRN_OK;
  }
  const CPrnRect& GetStartEnd() const { return points_; }
  void Shift(const CPrnSize& by) override { points_ = points_.Shifted(by); }
  void Draw(const PrnCanvas& canvas) const override;

 private:
  CPrnRect points_;
};

// An ellipse around its centre with the x and y radius. Type 1 draws the whole ellipse with
// pen 1; type 2 the arc with pen 1 closed by its chord with pen 2; type 3 the arc with pen 1
// and, where given, the radii to its start and end with pens 2 and 3. Angles are degrees,
// counter-clockwise from 3 o'clock. The brush fills the closed shape.
class CPrnCircleElement : public PrnCloneable<CPrnCircleElement, CPrnFigureElement> {
 public:
  int PutCircleType(int type) {
    type_ = type;
    return PRN_OK;
  }
  int PutAngleStart(double degrees) {
    start_ = degrees;
    return PRN_OK;
  }
  int PutAngleEnd(double degrees) {
    end_ = degrees;
    return PRN_OK;
  }
  int PutSize(const CPrnSize& radii) {
    radii_ = radii;
    return PRN_OK;
  }
  int PutPos(const CPrnPos& centre) {
    centre_ = centre;
    return PRN_OK;
  }
  int PutPenArray(int type, const CPrnPen* pen1, const CPrnPen* pen2 = nullptr,
                  const CPrnPen* pen3 = nullptr);
  int GetCircleType() const { return type_; }
  const CPrnPos& GetPos() const { return centre_; }
  const CPrnSize& GetSize() const { return radii_; }

  void Shift(const CPrnSize& by) override { centre_ = centre_.Shifted(by); }
  void Draw(const PrnCanvas& canvas) const override;

 private:
  int type_ = PRN_CIRCLE;
  double start_ = 0;
  double end_ = 360;
  CPrnSize radii_;
  CPrnPos centre_;
  std::optional<CPrnPen> pens_[3];  // pen 1 unset: the figure's pen
};
