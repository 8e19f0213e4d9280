/*
 * Checks that the processing message window is on screen and painted before the caller's blocking
 * work begins, with no event loop run in between. A QtProcessingMsgFactory is installed so the
 * message creates Qt windows, and DarkPixelsOnScreen grabs the window from the screen and counts
 * dark pixels inside the label.
 */
#include "platform/ui/qt/QtProcessingMsg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QWindow>

namespace {

// The dark pixels of the label's place in what the screen holds of the window.
int DarkPixelsOnScreen(ProcessingMsgWindow* window) {
  QLabel* label = window->MessageLabel();
  // The label's rect is mapped into window coordinates, and the loops stop at the grabbed image's
  // edges.
  const QRect area(label->mapTo(window, QPoint(0, 0)), label->size());
  const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
  int dark = 0;
  for (int y = area.top(); y <= area.bottom() && y < shot.height(); ++y) {
    for (int x = area.left(); x <= area.right() && x < shot.width(); ++x) {
      if (qGray(shot.pixel(x, y)) < 128) ++dark;
    }
  }
  return dark;
}

TEST(ProcessingMsgWindow, IsOnScreenAndPaintedBeforeTheWorkStarts) {
  QtProcessingMsgFactory factory;
  SetProcessingMsgViewFactory(&factory);
  // The -1 and false start values fail the final checks if the block never reaches its readings.
  int paints = -1;
  int dark = -1;
  bool visible = false;
  {
    CTraxWndProcessingMsg message;
    message.SetWindowCaption("開く");
    message.StartProcessingMsg(0, 0, 0);
    message.SetMessageString("関与先情報を読込んでいます。");
    // The blocking work: no event loop runs from here on.
    ProcessingMsgWindow* window = QtProcessingMsgFactory::LastWindow();
    ASSERT_NE(window, nullptr);
    visible = window->isVisible();
    paints = window->PaintCount();
    dark = DarkPixelsOnScreen(window);
    EXPECT_EQ(window->windowTitle(), "開く");
  }
  // Once the message leaves scope, LastWindow answers null, so the window goes with the message.
  SetProcessingMsgViewFactory(nullptr);
  EXPECT_TRUE(visible);
  EXPECT_GT(paints, 0);
  EXPECT_GT(dark, 20);
  EXPECT_EQ(QtProcessingMsgFactory::LastWindow(), nullptr);
}

}  // namespace
