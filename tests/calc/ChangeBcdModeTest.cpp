/*
 * Checks that ChangeBcdMode turns the rounding kinds 1 to 3 into fixed flag values, and that every
 * other kind throws a CJVException carrying one trace entry with the class and the method.
 */
#include <gtest/gtest.h>

#include "calc/ShougakuSisanCalc.h"

namespace {

TEST(ChangeBcdMode, MapsRoundingKindsToFlags) {
  CShougakuSisanCalc calc;
  EXPECT_EQ(calc.ChangeBcdMode(1), 256);
  EXPECT_EQ(calc.ChangeBcdMode(2), 512);
  EXPECT_EQ(calc.ChangeBcdMode(3), 1024);
  for (int bad : {0, 4, -1}) {
    try {
      calc.ChangeBcdMode(bad);
      // Reached only when a bad kind threw no exception.
      ADD_FAILURE() << bad;
    } catch (CJVException& e) {
      EXPECT_EQ(e.GetMessage(), "[ENZAN_HASUU_KUBUN]の値が不正です。");
      ASSERT_EQ(e.GetTraceCount(), 1);
      EXPECT_EQ(e.GetTraceAt(0).className, "CShougakuSisanCalc");
      EXPECT_EQ(e.GetTraceAt(0).method, "ChangeBcdMode()");
    }
  }
}

}  // namespace
