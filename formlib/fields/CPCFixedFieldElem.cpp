// The elements of the fixed items: each handed its values in a fixed order, so that the first
// value the print layer refuses decides the answer.
#include "formlib/fields/CPCFixedField.h"
#include "platform/print/CPrnImageElement.h"
#include "platform/print/CPrnStringElement.h"

namespace {

// Runs the setters in order and stops at the first answer other than PRN_OK.
template <class... Calls>
int UntilRefused(Calls&&... calls) {
  // The fold over && short-circuits, so each setter runs only while every earlier one answered
  // PRN_OK. result keeps the first refusal, and stays PRN_OK when there are no calls.
  int result = PRN_OK;
  (((result = calls()) == PRN_OK) && ...);
  return result;
}

// Hands over the made element only when every setter took its value.
template <class Element>
int Finish(int result, std::unique_ptr<Element> made, std::unique_ptr<CPrnPrintElement>& element) {
  // On a refusal the made element is destroyed with made and element is left untouched, so the
  // caller never receives a half-built element.
  if (result == PRN_OK) element = std::move(made);
  return result;
}

}  // namespace

int CPCFixedField::MakeElem(PrnElements& elements) {
  // Set 1 is chosen only when IsTrue answers exactly 1; any other answer selects set 2. The set
  // must be selected first because BuildElement reads Current().
  SelectSet(branch_.IsTrue() == 1 ? 1 : 2);
  std::unique_ptr<CPrnPrintElement> element;
  const int result = BuildElement(element);
  // A refusal returns before the push, so elements grows by one only on success.
  if (result != PRN_OK) return result;
  elements.push_back(std::move(element));
  return PRN_OK;
}

int CPCBoxFixedField::BuildElement(std::unique_ptr<CPrnPrintElement>& element) const {
  const PCBoxValues& v = Current();
  auto box = std::make_unique<CPrnBoxElement>();
  // The rectangle is handed over first and the brush last; a refused pen means the corner and
  // brush are never offered.
  const int result = UntilRefused([&] { return box->PutPos(v.rect); },
                                  [&] { return box->PutPen(&v.top, &v.right, &v.bottom, &v.left); },
                                  [&] { return box->PutCorner(v.corner, CPrnLength(200, 2)); },
                                  [&] { return box->PutBrush(v.brush); });
  return Finish(result, std::move(box), element);
}

int CPCLineFixedField::BuildElement(std::unique_ptr<CPrnPrintElement>& element) const {
  const PCLineValues& v = Current();
  auto line = std::make_unique<CPrnLineElement>();
  const int result = UntilRefused([&] { return line->PutStartEnd(v.points); },
                                  [&] { return line->PutPen(v.pen); });
  return Finish(result, std::move(line), element);
}

int CPCCircleFixedField::BuildElement(std::unique_ptr<CPrnPrintElement>& element) const {
  const PCCircleValues& v = Current();
  auto circle = std::make_unique<CPrnCircleElement>();
  // The type goes first, and the type is handed to PutPenArray again, so the pens always match the
  // type set on the element.
  const int result = UntilRefused(
      [&] { return circle->PutCircleType(v.circleType); },
      [&] { return circle->PutAngleStart(v.startAngle); },
      [&] { return circle->PutAngleEnd(v.endAngle); }, [&] { return circle->PutSize(v.radius); },
      [&] { return circle->PutPenArray(v.circleType, &v.circlePen, &v.SecondPen(), &v.endPen); },
      [&] { return circle->PutPos(v.position); }, [&] { return circle->PutBrush(v.brush); });
  return Finish(result, std::move(circle), element);
}

int CPCStringFixedField::BuildElement(std::unique_ptr<CPrnPrintElement>& element) const {
  const PCStringValues& v = Current();
  auto text = std::make_unique<CPrnStringElement>();
  // The string goes first and the character set last, so a refused string stops the element before
  // any font value is set.
  const int result = UntilRefused(
      [&] { return text->PutString(v.text); }, [&] { return text->PutPoint(v.fontSize, 0); },
      [&] { return text->PutHSize(v.heightPercent); },
      [&] { return text->PutWSize(v.widthPercent); },
      [&] { return text->PutEscapement(v.escapement); },
      [&] { return text->PutAttribute(v.attributeBits, &v.brush); },
      [&] { return text->PutPos(v.position); },
      [&] { return text->PutFontKind(v.proportional != 0 ? 2 : 1); },
      // A proportional value of exactly 1 leaves the pitch to the face.
      [&] { return v.proportional == 1 ? PRN_OK : text->PutPitch(v.pitch); },
      [&] { return text->PutFontFaceName(v.face); },
      [&] { return text->PutFontColor(v.fontColor); }, [&] { return text->PutCharSet(v.charset); });
  return Finish(result, std::move(text), element);
}

int CPCBitmapFixedField::BuildElement(std::unique_ptr<CPrnPrintElement>& element) const {
  const PCBitmapValues& v = Current();
  auto image = std::make_unique<CPrnBMPImageElement>();
  // Position, size and then the data name; an empty fileName is still handed to PutDataName.
  const int result = UntilRefused([&] { return image->PutPos(v.position); },
                                  [&] { return image->PutSize(v.size); },
                                  [&] { return image->PutDataName(v.fileName); });
  return Finish(result, std::move(image), element);
}
