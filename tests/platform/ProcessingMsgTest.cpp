#include <gtest/gtest.h>

#include "platform/ui/ProcessingMsg.h"

namespace {

// The load pass opens the window, sets the bar's range and position, and every table reader
// sets its message and steps the bar once per row.
TEST(ProcessingMsg, RecordsTheProgressProtocol) {
  RecordingProcessingMsg recording;
  {
    CTraxWndProcessingMsg window;
    window.StartProcessingMsg(2, 17, 0);
    window.SetWindowCaption("開く");
    CProgressCtrl* bar = nullptr;
    window.GetProgressControl(&bar);
    ASSERT_NE(bar, nullptr);
    SendMessageA(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 3));
    SendMessageA(bar, PBM_SETPOS, 0, 0);
    window.SetMessageString("部門情報を読み込んでいます");
    for (int row = 0; row < 3; ++row) {
      SendMessageA(bar, PBM_SETSTEP, 1, 0);
      SendMessageA(bar, PBM_STEPIT, 0, 0);
    }
    EXPECT_EQ(bar->GetPos(), 3);
    window.EndProcessingMsg();
  }  // the destructor ends nothing twice
  EXPECT_EQ(recording.events,
            (std::vector<std::string>{"start 2 17 0", "caption 開く", "range 0 3", "pos 0",
                                      "message 部門情報を読み込んでいます", "end"}));
  EXPECT_EQ(recording.Steps(), 3);
}

TEST(ProcessingMsg, RangeIsSixteenBitsAndStepsWrapPastTheTop) {
  RecordingProcessingMsg recording;
  CTraxWndProcessingMsg window;
  CProgressCtrl* bar = nullptr;
  window.GetProgressControl(&bar);
  // A count of rows above 65535 is taken as a 16-bit value.
  SendMessageA(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 70000));
  EXPECT_EQ(bar->GetUpper(), 70000 & 0xFFFF);
  SendMessageA(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 2));
  SendMessageA(bar, PBM_SETSTEP, 1, 0);
  for (int i = 0; i < 3; ++i) SendMessageA(bar, PBM_STEPIT, 0, 0);
  EXPECT_EQ(bar->GetPos(), 1);
}

}  // namespace
