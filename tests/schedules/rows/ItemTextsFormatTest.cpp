#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/text/Format.h"
#include "schedules/rows/ItemTexts.h"

namespace {

// The texts are made without a format call; they read as printf's widths, blanks and zeros
// do, for odd values too: negative, wider than their field, the extremes of an int.
TEST(ItemTexts, ReadAsTheirFormatsForAnyValue) {
  const int values[] = {0,   1,    5,    9,     10,      99,      100,    125,
                        999, 1000, 4448, 12345, 123456,  1234567, -1,     -5,
                        -10, -99,  -125, -1000, -123456, INT_MAX, INT_MIN};
  for (int v : values) {
    SCOPED_TRACE(v);
    EXPECT_EQ(PerMilleRateText(v), StrFormat("%d.%03d", v / 1000, v % 1000));
    EXPECT_EQ(PerMilleRateTextH19(v), [&] {
      const std::string d = StrFormat("%04d", v);
      return (d.substr(0, d.size() - 3) + "." + d.substr(d.size() - 3)).substr(0, 5);
    }());
    EXPECT_EQ(MonthsText(v, 12), StrFormat("(%2d/%2d)", v, 12));
    if (v != 0) {
      EXPECT_EQ(GuaranteeRateText(v), [&] {
        const std::string d = StrFormat("%06d", v);
        return (d.substr(0, d.size() - 5) + "." + d.substr(d.size() - 5)).substr(0, 7);
      }());
      const WarekiYMD date{0, 4, v, v, v};
      EXPECT_EQ(EraDateText(date), StrFormat("平%2d・%2d・%2d", v, v, v));
      const WarekiYMD noEra{0, 7, v, 3, 0};
      EXPECT_EQ(EraDateText(noEra), StrFormat("%2d・ 3", v));
    }
    if (v < 100 && v != 0) EXPECT_EQ(PercentRateText(v), StrFormat("0.%02d0", v));
  }
}

}  // namespace
