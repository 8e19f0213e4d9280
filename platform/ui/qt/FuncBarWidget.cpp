/*
 * Draws a function-key bar as a row of push buttons, rebuilt from the bar's state whenever the bar
 * reports a change, and hands each click to the pressed callback. With auto-arrange the buttons
 * are the bar's own keys in order; otherwise there are fourteen fixed places, and keys the bar
 * lacks are drawn as disabled blanks. Place sets equal button widths across the widget after every
 * rebuild and resize.
 */
#include "platform/ui/qt/FuncBarWidget.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>

namespace {

// The fixed places: F1 to F12, then Enter and Esc.
std::vector<int> FixedKeys() {
  std::vector<int> keys;
  // Relies on VK_F1 to VK_F12 being consecutive codes.
  for (int key = VK_F1; key <= VK_F12; ++key) keys.push_back(key);
  keys.push_back(VK_RETURN);
  keys.push_back(VK_ESCAPE);
  return keys;
}

}  // namespace

FuncBarWidget::FuncBarWidget(CKdFuncBar& bar, QWidget* parent) : QWidget(parent), bar_(bar) {
  setObjectName("funcbar");
  // The bar's changed hook belongs to this widget for its life and is cleared in the destructor.
  bar_.changed = [this] { Refresh(); };
  Refresh();
}

FuncBarWidget::~FuncBarWidget() { bar_.changed = nullptr; }

int FuncBarWidget::BarHeight() const {
  // Style 2 puts name and label on one line, any other style on two; with a line spacing of 15 the
  // bar is 15 * 2 + 12 = 42 pixels high.
  const int lines = bar_.Style() == 2 ? 1 : 2;
  return QFontMetrics(font()).lineSpacing() * lines + 12;
}

void FuncBarWidget::Refresh() {
  // Every button is deleted and made anew, so old connections and names never survive a refresh.
  qDeleteAll(buttons_);
  buttons_.clear();
  std::vector<int> keys;
  if (bar_.AutoArrange()) {
    for (const FuncKey& entry : bar_.Keys()) keys.push_back(entry.key);
  } else {
    keys = FixedKeys();
  }
  for (int key : keys) {
    const FuncKey* entry = bar_.Find(key);
    auto* button = new QPushButton(this);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    if (entry != nullptr) {
      const QString name = QString::fromStdString(FuncKeyName(key));
      const QString label = QString::fromStdString(entry->label);
      button->setObjectName("key-" + name);
      button->setText(name + (bar_.Style() == 2 ? " " : "\n") + label);
      button->setEnabled(entry->attribute != 0);
      if (key == VK_RETURN && bar_.ViewIcon()) {
        button->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
      }
      connect(button, &QPushButton::clicked, this, [this, key] {
        if (pressed) pressed(key);
      });
    } else {
      button->setEnabled(false);  // an empty place
    }
    buttons_.push_back(button);
    button->show();
  }
  setVisible(bar_.IsVisible());
  Place();
}

void FuncBarWidget::resizeEvent(QResizeEvent*) { Place(); }

void FuncBarWidget::Place() {
  if (buttons_.empty()) return;
  const int gap = 3;
  const int margin = 4;
  const int count = static_cast<int>(buttons_.size());
  // Fixed places leave a gap after every fourth function key.
  const int groups = bar_.AutoArrange() ? 0 : 3;
  // For a width of 800 with fourteen fixed places: (800 - 8 - 39 - 18) / 14 = 52 pixels each; the
  // integer division leaves the rest at the right edge.
  const int width = (this->width() - 2 * margin - gap * (count - 1) - groups * 2 * gap) / count;
  int x = margin;
  for (int i = 0; i < count; ++i) {
    buttons_[i]->setGeometry(x, margin, width, height() - 2 * margin);
    x += width + gap;
    // The wider gaps follow places 3, 7 and 11, that is after F4, F8 and F12.
    if (groups != 0 && (i == 3 || i == 7 || i == 11)) x += 2 * gap;
  }
}
