#pragma once
#include <QWidget>
#include <memory>

#include "platform/ui/ProcessingMsg.h"

class QLabel;
class QProgressBar;

// The processing-message window: modeless, a caption, a message line and a progress bar.
// It is painted before the blocking work goes on: every change is shown, repainted, and the
// events are processed without the user's input.
class ProcessingMsgWindow : public QWidget {
 public:
  ProcessingMsgWindow();
  void SetMessage(const QString& text);
  void SetRange(int lower, int upper);
  void SetPos(int pos);
  QLabel* MessageLabel() const { return message_; }
  int PaintCount() const { return paints_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* message_;
  QProgressBar* bar_;
  int paints_ = 0;
};

// Makes a window for each processing message.
class QtProcessingMsgFactory : public IProcessingMsgViewFactory {
 public:
  std::unique_ptr<IProcessingMsgView> Create() override;
  // The window of the last message made, while it lives.
  static ProcessingMsgWindow* LastWindow();
};
