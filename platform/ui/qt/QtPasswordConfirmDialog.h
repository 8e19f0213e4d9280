#pragma once
#include <QDialog>

#include "platform/ui/PasswordConfirmDialog.h"

class QLabel;
class QLineEdit;

// The password confirmation's window: a masked entry, OK and Cancel. A wrong password is
// said under the entry, which is emptied for the next try. Object names: "password",
// "password-message", "ok", "cancel".
class QtPasswordConfirmDialog : public QDialog {
 public:
  explicit QtPasswordConfirmDialog(CTraxDTMPWDConfirmDialog& dialog, QWidget* parent = nullptr);

  // Checks the typed text as OK does: accepts on the right password, else says why.
  void Submit();

 private:
  CTraxDTMPWDConfirmDialog& dialog_;
  QLineEdit* entry_ = nullptr;
  QLabel* message_ = nullptr;
};

// Runs the window modally for the data manager's confirmations.
class QtPasswordConfirmWindows : public IPasswordConfirmWindows {
 public:
  int DoModal(CTraxDTMPWDConfirmDialog& dialog) override;
};
