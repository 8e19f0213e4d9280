/*
 * Checks CramFixedPitch against Stepwise, a plain search over font size and pitch, for every pitch
 * function and input in the tables. It also bounds how many sizes CramFixedPitch tries on a huge
 * text, using the CramSizeAttempts counter.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "formlib/fields/FieldCram.h"

namespace {

// The search one size and one pitch step at a time, as the layout first did it.
PCCramResult Stepwise(const PCCramInput& in, const std::function<int(int)>& pitchOf) {
  // Pitch starts at one column's width and is not reset when the size shrinks, so each new size
  // carries on down from the pitch where the last one stopped.
  int pitch = in.width / in.columns, size = in.size, lines = in.lines;
  while (true) {
    // With cram above 1 the line count follows the size: a height of 500 at size 350 gives 1 line.
    if (in.cram > 1) lines = in.height / size;
    const int floor = std::max(pitchOf(size), 1);
    for (; pitch >= floor; --pitch) {
      if ((in.width / pitch) * lines >= in.length) return {size, pitch, lines};
    }
    // When no pitch fits and the size cannot drop by another 5, the last size is returned with the
    // pitch one below its floor.
    if (size - 5 < 1) return {size, pitch, lines};
    size -= 5;
  }
}

TEST(FieldCram, FindsWhatTheStepwiseSearchFinds) {
  const std::function<int(int)> pitches[] = {
      [](int s) { return s / 2; },
      [](int s) { return s * 3 / 7; },
      [](int s) { return s / 10 * 5; },  // the same width over several sizes
      [](int s) { return s; },
  };
  const PCCramInput inputs[] = {
      {2000, 500, 10, 1, 350, 20, 1},  {2000, 500, 10, 1, 350, 10, 1},
      {2000, 500, 10, 2, 353, 45, 1},  {2000, 500, 10, 1, 350, 400, 1},
      {2000, 1000, 10, 1, 350, 60, 2}, {2000, 100, 10, 1, 350, 20, 2},
      {200, 500, 1, 1, 350, 1000, 1},  {1500, 500, 20, 1, 400, 7, 1},
      {2000, 500, 10, 1, 4, 30, 1},    {3000, 700, 15, 3, 1000, 0, 1},
  };
  for (size_t p = 0; p < std::size(pitches); ++p) {
    for (const PCCramInput& in : inputs) {
      const PCCramResult want = Stepwise(in, pitches[p]);
      const PCCramResult got = CramFixedPitch(in, pitches[p]);
      EXPECT_EQ(got.size, want.size) << p << " " << in.size << " " << in.length;
      EXPECT_EQ(got.pitch, want.pitch) << p << " " << in.size << " " << in.length;
      EXPECT_EQ(got.lines, want.lines) << p << " " << in.size << " " << in.length;
    }
  }
}

// Stepping by 5 down from size 100000 would take thousands of sizes, so the bound of 40 attempts
// requires a search that skips ahead.
TEST(FieldCram, AHugeTextNeedsFewSizeAttempts) {
  const long before = CramSizeAttempts();
  const PCCramResult r =
      CramFixedPitch({2000, 500, 10, 1, 100000, 100000, 1}, [](int s) { return s / 2; });
  EXPECT_LE(CramSizeAttempts() - before, 40);
  EXPECT_GE(r.size, 1);
}

}  // namespace
