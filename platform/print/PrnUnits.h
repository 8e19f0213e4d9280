#pragma once
#include <cstdint>

// Conversions between the layer's units and 0.01 mm (unit 2). A conversion to 0.01 mm rounds
// to the nearest 0.01 mm, halves away from zero; a twip is 2540/1440 of 0.01 mm. Grid cells
// (unit 7) have no fixed size: such values pass unchanged, the grid of a position converts them.
std::int64_t ToHimetric(std::int64_t value, int unit);
std::int64_t FromHimetric(std::int64_t himetric, int unit);

// num / den rounded to the nearest integer, halves away from zero (den > 0).
std::int64_t RoundDiv(std::int64_t num, std::int64_t den);
