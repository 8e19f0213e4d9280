#pragma once
#include <QMessageBox>
#include <memory>
#include <string>

#include "platform/ui/MessageBox.h"

// A message box of the style: the caption, the icon of the style (16 stop, 32 question,
// 48 exclamation, 64 information), the buttons of the style with the program's texts ("OK",
// "キャンセル", …) and the default button. Esc answers Cancel where the box has it, else the
// box's only or last button. Owned by the parent (nullptr: a top-level box). A long run
// without a place to break, such as a file path, wraps anywhere, so that all of it shows; its
// text() then holds zero width spaces, which the text selected and copied leaves out.
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, const std::string& caption,
                                            unsigned type, QWidget* parent);
// The answer (IDOK, IDCANCEL, …) of a box's button; 0 for none.
int MessageBoxAnswer(const QMessageBox& box, const QAbstractButton* button);

// The message boxes as windows: each box belongs to the active modal window (the active
// window when none is modal); an unowned box is top-level.
class QtMessageBoxes : public IMessageBoxes {
 public:
  int Show(const std::string& text, const std::string& caption, unsigned type) override;
  int ShowUnowned(const std::string& text, const std::string& caption, unsigned type) override;
};
