/*
 * Holds each value in the SmallDecimal arm of the variant when it fits and in the Decimal arm
 * otherwise. When both operands are small, each operation tries the SmallDecimal version first. An
 * empty optional from that version sends the work to Decimal, and the Decimal constructor puts a
 * result back in the small arm when it fits. Queries such as IsZero, Scale and ToString dispatch
 * on whichever arm holds the value.
 */
#include "platform/number/FastDecimal.h"

FastDecimal::FastDecimal(const Decimal& value) {
  // A Decimal that SmallDecimal can represent is stored small, so the results of Decimal
  // arithmetic return to the fast path.
  if (const std::optional<SmallDecimal> small = SmallDecimal::FromDecimal(value)) {
    value_ = *small;
  } else {
    value_ = value;
  }
}

FastDecimal FastDecimal::FromDouble(double value) {
  // Tries the small conversion first and falls back to Decimal's own.
  if (const std::optional<SmallDecimal> small = SmallDecimal::FromDouble(value)) {
    return FastDecimal(*small);
  }
  return FastDecimal(Decimal::FromDouble(value));
}

FastDecimal FastDecimal::FromText(std::string_view text) {
  if (const std::optional<SmallDecimal> small = SmallDecimal::FromText(text)) {
    return FastDecimal(*small);
  }
  return FastDecimal(Decimal::FromText(text));
}

Decimal FastDecimal::ToDecimal() const {
  const SmallDecimal* small = Small();
  return small != nullptr ? small->ToDecimal() : std::get<Decimal>(value_);
}

bool FastDecimal::IsZero() const {
  return std::visit([](const auto& value) { return value.IsZero(); }, value_);
}

int FastDecimal::Scale() const {
  return std::visit([](const auto& value) { return value.Scale(); }, value_);
}

template <class SmallOp, class DecimalOp>
FastDecimal FastDecimal::Combine(const FastDecimal& o, SmallOp smallOp, DecimalOp decimalOp) const {
  const SmallDecimal* a = Small();
  const SmallDecimal* b = o.Small();
  if (a != nullptr && b != nullptr) {
    // A small operation signals a result that does not fit with an empty optional; both sides are
    // then widened to Decimal.
    if (const std::optional<SmallDecimal> r = smallOp(*a, *b)) return FastDecimal(*r);
  }
  return FastDecimal(decimalOp(ToDecimal(), o.ToDecimal()));
}

FastDecimal FastDecimal::operator+(const FastDecimal& o) const {
  return Combine(
      o, [](const SmallDecimal& a, const SmallDecimal& b) { return a.Add(b); },
      [](const Decimal& a, const Decimal& b) { return a + b; });
}

FastDecimal FastDecimal::operator-(const FastDecimal& o) const {
  return Combine(
      o, [](const SmallDecimal& a, const SmallDecimal& b) { return a.Sub(b); },
      [](const Decimal& a, const Decimal& b) { return a - b; });
}

FastDecimal FastDecimal::operator*(const FastDecimal& o) const {
  return Combine(
      o, [](const SmallDecimal& a, const SmallDecimal& b) { return a.Mul(b); },
      [](const Decimal& a, const Decimal& b) { return a * b; });
}

FastDecimal FastDecimal::Divide(const FastDecimal& divisor, int decimals) const {
  return Combine(
      divisor, [&](const SmallDecimal& a, const SmallDecimal& b) { return a.Divide(b, decimals); },
      [&](const Decimal& a, const Decimal& b) { return a.Divide(b, decimals); });
}

int FastDecimal::Compare(const FastDecimal& o) const {
  const SmallDecimal* a = Small();
  const SmallDecimal* b = o.Small();
  // Mixed or large operands are compared as Decimals, through Decimal's operator<=>.
  if (a != nullptr && b != nullptr) return a->Compare(*b);
  const Decimal x = ToDecimal();
  const Decimal y = o.ToDecimal();
  return x < y ? -1 : (y < x ? 1 : 0);
}

FastDecimal FastDecimal::Round(int decimals, DecimalRounding rounding) const {
  const SmallDecimal* small = Small();
  // A small value is rounded in its own form.
  if (small != nullptr) return FastDecimal(small->Round(decimals, rounding));
  return FastDecimal(std::get<Decimal>(value_).Round(decimals, rounding));
}

std::string FastDecimal::ToString() const {
  return std::visit([](const auto& value) { return value.ToString(); }, value_);
}

double FastDecimal::ToDouble() const {
  return std::visit([](const auto& value) { return value.ToDouble(); }, value_);
}
