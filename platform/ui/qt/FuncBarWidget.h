#pragma once
#include <QWidget>
#include <functional>

#include "platform/ui/FuncBar.h"

class QPushButton;

// The function-key bar along the bottom of a dialog: one button per key, named "key-F1" …
// "key-F12", "key-Enter", "key-Esc". A click is the key's press. The buttons take no focus,
// so the focus stays on the dialog's controls.
class FuncBarWidget : public QWidget {
 public:
  FuncBarWidget(CKdFuncBar& bar, QWidget* parent);
  ~FuncBarWidget() override;
  // Redraws the buttons from the bar's state.
  void Refresh();
  int BarHeight() const;

  std::function<void(int key)> pressed;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Place();

  CKdFuncBar& bar_;
  std::vector<QPushButton*> buttons_;
};
