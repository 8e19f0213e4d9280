/*
 * Checks the trace that CJVException gathers. Each catch block in a CComObject subclass adds its
 * class and method with AddExceptionTrace and rethrows, so entries build up innermost first as the
 * exception unwinds. ShowMessage shows one stop box with the message and the entries, then clears
 * both. Copies keep the entries, and adding entries past the limit ends the process.
 */
#include <gtest/gtest.h>

#include "data/base/ComObject.h"
#include "platform/ui/MessageBox.h"

namespace {

class CInner : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CInner)
  void Raise() {
    try {
      throw MakeException("不正な値です。");
    } catch (CJVException& e) {
      AddExceptionTrace(e, "Raise()");
      throw;
    }
  }
};

class COuter : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(COuter)
  void First() {
    try {
      Second();
    } catch (CJVException& e) {
      AddExceptionTrace(e, "First()");
      throw;
    }
  }
  void Second() {
    try {
      inner.Raise();
    } catch (CJVException& e) {
      AddExceptionTrace(e, "Second()");
      throw;
    }
  }
  CInner inner;
};

TEST(JVException, TraceListsMethodsInnermostFirstAndBoxShowsThem) {
  // Records boxes instead of showing them, so their type and text can be compared below.
  ScopedRecordingMessageBoxes boxes;
  COuter outer;
  try {
    outer.First();
    FAIL() << "no exception";
  } catch (CJVException& e) {
    ASSERT_EQ(e.GetTraceCount(), 3);
    EXPECT_EQ(e.GetTraceAt(0).className, "CInner");
    EXPECT_EQ(e.GetTraceAt(0).method, "Raise()");
    EXPECT_EQ(e.GetTraceAt(2).method, "First()");
    // An index past the last entry gives an entry with an empty method, while a negative index
    // throws.
    EXPECT_EQ(e.GetTraceAt(3).method, "");
    EXPECT_THROW(e.GetTraceAt(-1), std::invalid_argument);
    EXPECT_EQ(e.GetLevel(), 1);
    e.ShowMessage();
    EXPECT_EQ(e.GetMessage(), "");
    EXPECT_EQ(e.GetTraceCount(), 0);
  }
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].type, MB_OK | MB_ICONSTOP);
  EXPECT_EQ(boxes.boxes[0].text,
            "内部的なエラーにより処理の実行に失敗しました。\n\n"
            "原因\n"
            "    不正な値です。\n\n"
            "詳細情報\n"
            "    CInner::Raise()\n"
            "    COuter::Second()\n"
            "    COuter::First()\n"
            "\n"
            "再度処理を実行しても正常に動作しない場合は，サポートまでご連絡ください。");
}

TEST(JVException, CopyKeepsEntriesInOrderUpToTheLimit) {
  CJVException e;
  e.SetMessage("m");
  // The copy holds 21 entries with the last named 20(), which shows kMaxTrace is 21 and that entry
  // order survives copying.
  for (int i = 0; i < CJVException::kMaxTrace; ++i) e.AddTrace("C", std::to_string(i) + "()");
  CJVException copy(e);
  ASSERT_EQ(copy.GetTraceCount(), 21);
  EXPECT_EQ(copy.GetTraceAt(20).method, "20()");
  EXPECT_EQ(copy.GetMessage(), "m");
}

TEST(JVExceptionDeathTest, TwentySecondEntryEndsTheProcess) {
  EXPECT_EXIT(
      {
        ScopedRecordingMessageBoxes boxes;
        CJVException e;
        for (int i = 0; i < 22; ++i) e.AddTrace("C", "M()");
      },
      ::testing::ExitedWithCode(255), "");
}

}  // namespace
