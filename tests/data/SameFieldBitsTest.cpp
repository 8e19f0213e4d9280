#include "data/SameFieldBits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "data/assets/SisanFields.h"

namespace {

// The copy store leaves out a second run of the calculator only when this finds the record
// unchanged; a difference it missed would leave the copy one run short.
TEST(SameFieldBits, FindsAChangeInAnyKindOfField) {
  SisanData base;
  base.SisanCode = "100101";
  base.SisanMeishou = "事務所建物（本館）";
  base.ToukiShoukyakugaku = 125000;
  const struct {
    const char* what;
    std::function<void(SisanData&)> change;
    bool same;
  } cases[] = {
      {"nothing", [](SisanData&) {}, true},
      {"the first field", [](SisanData& d) { d.GensonToukiFlag = 1; }, false},
      {"the last field", [](SisanData& d) { d.ShoukyakuRuikeiGensonGaku = 1; }, false},
      {"a long text", [](SisanData& d) { d.SisanMeishou += "X"; }, false},
      {"a date's day", [](SisanData& d) { d.SyutokuNengappi.DD = 1; }, false},
      {"a link", [](SisanData& d) { d.SisanSyuruiPtr = reinterpret_cast<SisanSyuruiData*>(&d); },
       false},
      {"0.0 to -0.0", [](SisanData& d) { d.KimatuChouboKagaku = -0.0; }, false},
      {"an amount by one ulp",
       [](SisanData& d) { d.ToukiShoukyakugaku = std::nextafter(125000.0, 200000.0); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SisanData changed = base;
    c.change(changed);
    EXPECT_EQ(SameFieldBits(base, changed), c.same);
    EXPECT_EQ(SameFieldBits(changed, base), c.same);
  }
}

}  // namespace
