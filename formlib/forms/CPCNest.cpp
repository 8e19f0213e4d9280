/*
 * Nesting levels: copying them, laying out their rule lines and texts on a window grid, loading a
 * record's values into their before and after fields, and making print elements. PrepareLayout
 * rebuilds the rule list that CopyRuleElements turns into blank strings, so it has to run first.
 * FillBeforeFields and FillAfterFields load the fields that MakeBeforeElements and
 * MakeAfterElements then read.
 */
#include "formlib/forms/CPCNest.h"

#include <limits>

#include "formlib/text/DefinitionText.h"
#include "formlib/values/CPCFieldVal.h"
#include "platform/print/CPrnStringElement.h"
#include "platform/print/PrnTypes.h"

// Texts are copied through their copy constructor and fields through Clone, so the copy owns its
// own texts and fields. nest_ and the rule list are copied member by member.
CPCLevel::CPCLevel(const CPCLevel& other)
    : levelNumber(other.levelNumber),
      beforeLines(other.beforeLines),
      afterLines(other.afterLines),
      underStart(other.underStart),
      underEnd(other.underEnd),
      overStart(other.overStart),
      overEnd(other.overEnd),
      struckStart(other.struckStart),
      struckEnd(other.struckEnd),
      netStart(other.netStart),
      netEnd(other.netEnd),
      nextLine(other.nextLine),
      ruleLine(other.ruleLine),
      bandBrush(other.bandBrush),
      fontColor(other.fontColor),
      nest_(other.nest_),
      rules_(other.rules_) {
  for (const auto& t : other.beforeTexts_) {
    beforeTexts_.push_back(std::make_unique<CPCStringFixedField>(*t));
  }
  for (const auto& t : other.afterTexts_) {
    afterTexts_.push_back(std::make_unique<CPCStringFixedField>(*t));
  }
  for (const auto& f : other.beforeFields_) beforeFields_.push_back(f->Clone());
  for (const auto& f : other.afterFields_) afterFields_.push_back(f->Clone());
}

// Without a grid, a default position stands in, so every cell lookup uses it. The row is
// afterLines - 1, except at the int minimum, where subtracting would overflow.
void CPCLevel::PrepareLayout(const PCGrid* grid) {
  const CPrnPos none;
  const CPrnPos& g = grid ? grid->pos : none;
  const int row = afterLines > std::numeric_limits<int>::min() ? afterLines - 1 : afterLines;
  struct Rule {
    PCRuleElement::Kind kind;
    int attribute, start, end;
  } const kRules[] = {{PCRuleElement::Kind::kUnder, ruleLine.GetUnder(), underStart, underEnd},
                      {PCRuleElement::Kind::kOver, ruleLine.GetOver(), overStart, overEnd},
                      {PCRuleElement::Kind::kStruck, ruleLine.GetStruck(), struckStart, struckEnd},
                      {PCRuleElement::Kind::kBand, 1, netStart, netEnd}};
  rules_.clear();
  for (const Rule& r : kRules) {
    if (r.end < r.start) continue;  // a negative count of blanks
    PCRuleElement e;
    e.kind = r.kind;
    e.attribute = r.attribute;
    // Example: start 3, end 7 gives 5 blanks, one for each column.
    e.blanks = ClampToLong32(static_cast<long long>(r.end) - r.start + 1);
    const CPrnPos cell = g.GetGyouKeta(row, r.start);
    const CPrnPos next = g.GetGyouKeta(NextIndex(row), NextIndex(r.start));
    e.position = cell;
    // Pitch and point are the distances to the next column and the next row, that is, the start
    // column's width and the row's height.
    e.pitch = ClampToLong32(static_cast<long long>(next.GetX()) - cell.GetX());
    e.point = ClampToLong32(static_cast<long long>(next.GetY()) - cell.GetY());
    if (r.kind == PCRuleElement::Kind::kBand) e.brush = bandBrush;
    rules_.push_back(e);
  }
  for (auto* texts : {&beforeTexts_, &afterTexts_}) {
    for (auto& text : *texts) {
      PCStringValues& v = text->Set(1);
      // The stored position is read as a row (Y) and a column (X) and replaced with that cell's
      // corner.
      v.position = g.GetGyouKeta(v.position.GetY(), v.position.GetX());
    }
  }
}

namespace {

// All fields are cleared first, so a value the record lacks prints as empty. Every field with a
// matching ID takes the value, not only the first one. Values that no field matches are ignored.
void FillFields(const std::vector<std::unique_ptr<CPCFieldChar>>& fields,
                const std::vector<std::unique_ptr<CPCFieldVal>>& values) {
  for (const auto& field : fields) field->DeleteMemberData();
  for (const auto& value : values) {
    for (const auto& field : fields) {
      if (field->CheckID(value->GetName()) != 1) continue;
      VisitStored(*value, [&](const auto& v) { field->PutRecordMemberData(v); });
    }
  }
}

// Texts come before fields in the list. A maker's 0 means nothing to lay out and is not a refusal;
// only the first refusal is returned.
int MakeElements(const std::vector<std::unique_ptr<CPCStringFixedField>>& texts,
                 const std::vector<std::unique_ptr<CPCFieldChar>>& fields, PrnElements& elements) {
  int first = PRN_OK;
  auto keep = [&](int made) {
    if (made != PRN_OK && made != 0 && first == PRN_OK) first = made;
  };
  for (const auto& text : texts) keep(text->MakeElem(elements));
  for (const auto& field : fields) keep(field->MakeElem(elements));
  return first;
}

}  // namespace

void CPCLevel::FillBeforeFields(const std::vector<std::unique_ptr<CPCFieldVal>>& values) {
  FillFields(beforeFields_, values);
}

void CPCLevel::FillAfterFields(const std::vector<std::unique_ptr<CPCFieldVal>>& values) {
  FillFields(afterFields_, values);
}

int CPCLevel::MakeBeforeElements(PrnElements& elements) {
  return MakeElements(beforeTexts_, beforeFields_, elements);
}

int CPCLevel::MakeAfterElements(PrnElements& elements) {
  return MakeElements(afterTexts_, afterFields_, elements);
}

// The band rule gets the band brush; the under, over and struck rules pass no brush.
void CPCLevel::CopyRuleElements(PrnElements& elements) const {
  for (const PCRuleElement& rule : rules_) {
    auto element = std::make_unique<CPrnStringElement>();
    element->PutString(std::string(static_cast<size_t>(rule.blanks), ' '));
    // One blank a column: the cells of a fixed pitch are the grid's columns.
    element->PutFontKind(PRN_FONT_FIXED);
    element->PutPitch(CPrnLength(rule.pitch));
    element->PutPoint(CPrnLength(rule.point));
    element->PutAttribute(rule.attribute,
                          rule.kind == PCRuleElement::Kind::kBand ? &rule.brush : nullptr);
    element->PutPos(rule.position);
    elements.push_back(std::move(element));
  }
}
