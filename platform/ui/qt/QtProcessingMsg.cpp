/*
 * Shows a progress window for long work: QtProcessingMsgFactory makes views, and each view creates
 * a ProcessingMsgWindow on Start and destroys it on End. Caption and message are kept in the view,
 * so values set before Start are applied when the window appears. Flush repaints and runs pending
 * non-input events, so changes show while the caller's work holds the event loop.
 */
#include "platform/ui/qt/QtProcessingMsg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include "platform/ui/qt/QtFonts.h"

namespace {

// The most recently started window; the QPointer turns null once that window is destroyed, so
// LastWindow then gives nullptr.
QPointer<ProcessingMsgWindow> g_last;

// Shows what changed before the caller's work goes on.
void Flush(QWidget* window) {
  if (!window->isVisible()) return;
  window->repaint();
  // User input events stay queued, so the user's actions are not handled in the middle of the
  // caller's work.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

class QtProcessingMsgView : public IProcessingMsgView {
 public:
  // The arguments are ignored; the range comes only from SetRange.
  void Start(int, int, unsigned) override {
    window_ = std::make_unique<ProcessingMsgWindow>();
    g_last = window_.get();
    window_->setWindowTitle(caption_);
    window_->SetMessage(message_);
    window_->show();
    Flush(window_.get());
  }
  void SetCaption(const std::string& text) override {
    caption_ = QString::fromStdString(text);
    if (window_) window_->setWindowTitle(caption_);
  }
  void SetMessage(const std::string& text) override {
    message_ = QString::fromStdString(text);
    if (!window_) return;
    window_->SetMessage(message_);
    Flush(window_.get());
  }
  void SetRange(int lower, int upper) override {
    if (window_) window_->SetRange(lower, upper);
  }
  void SetPos(int pos) override {
    if (!window_) return;
    window_->SetPos(pos);
    // A step a record would paint the window once for each of 100,000 assets, which costs
    // more than their load: the bar is shown again at most every kStepMs.
    if (stepShown_.isValid() && !stepShown_.hasExpired(kStepMs)) return;
    Flush(window_.get());
    // The timer is invalid until the first painted step, so the first SetPos always paints.
    stepShown_.start();
  }
  void End() override { window_.reset(); }

 private:
  static constexpr qint64 kStepMs = 40;
  std::unique_ptr<ProcessingMsgWindow> window_;
  QElapsedTimer stepShown_;
  QString caption_;
  QString message_;
};

}  // namespace

ProcessingMsgWindow::ProcessingMsgWindow() : QWidget(nullptr, Qt::Dialog) {
  setObjectName("processing");
  setFont(DialogFont("ＭＳ Ｐゴシック", 9));
  // Shown without taking focus from the window the user is in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  message_ = new QLabel(this);
  message_->setObjectName("message");
  message_->setMinimumWidth(300);
  bar_ = new QProgressBar(this);
  bar_->setObjectName("progress");
  bar_->setTextVisible(false);
  layout->addWidget(message_);
  layout->addWidget(bar_);
}

void ProcessingMsgWindow::SetMessage(const QString& text) { message_->setText(text); }

void ProcessingMsgWindow::SetRange(int lower, int upper) { bar_->setRange(lower, upper); }

void ProcessingMsgWindow::SetPos(int pos) { bar_->setValue(pos); }

void ProcessingMsgWindow::paintEvent(QPaintEvent* event) {
  // paints_ counts the paint events this window has received.
  ++paints_;
  QWidget::paintEvent(event);
}

std::unique_ptr<IProcessingMsgView> QtProcessingMsgFactory::Create() {
  return std::make_unique<QtProcessingMsgView>();
}

ProcessingMsgWindow* QtProcessingMsgFactory::LastWindow() { return g_last.data(); }
