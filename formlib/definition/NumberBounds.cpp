#include "formlib/definition/NumberBounds.h"

#include "formlib/text/DefinitionText.h"

std::optional<int> ReadWithin(std::string_view text, NumberBound bound) {
  // Read in 64 bits (clamped beyond them), so a value past the 32-bit range is never cut
  // into it and taken for one inside.
  const long long value = ReadLong(text);
  if (!bound.Holds(value)) return std::nullopt;
  return static_cast<int>(value);
}

bool ReadWithin(std::string_view text, NumberBound bound, int& out) {
  const std::optional<int> value = ReadWithin(text, bound);
  if (value) out = *value;
  return value.has_value();
}
