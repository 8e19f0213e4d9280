#pragma once

// A yearly rate (per mille) turned into the rate of a period of some months. The two
// roundings differ only when the share has a remainder: 145 over 1 month is 12.08..., which
// the ceiling raises to 13 and the first-decimal rounding keeps at 12.

// rate x months / 12, raised when there is any remainder; 0 for no rate or no months.
inline int CeilByMonths(int rate, int months) {
  if (rate <= 0 || months <= 0) return 0;
  return (rate * months + 11) / 12;
}

// rate x months / 12, raised only when its first decimal is not 0; 0 for no rate or no
// months.
inline int FirstDecimalByMonths(int rate, int months) {
  if (rate <= 0 || months <= 0) return 0;
  const int whole = rate * months / 12;
  return (10 * rate * months / 12) % 10 != 0 ? whole + 1 : whole;
}
