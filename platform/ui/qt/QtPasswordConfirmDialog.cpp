/*
 * Asks for a password in a masked entry and hands each OK press to
 * CTraxDTMPWDConfirmDialog::Confirm, whose result decides whether the window closes or shows a
 * reason under the entry. Cancel rejects without a check.
 */
#include "platform/ui/qt/QtPasswordConfirmDialog.h"

#include <QByteArray>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "platform/ui/MessageBox.h"

QtPasswordConfirmDialog::QtPasswordConfirmDialog(CTraxDTMPWDConfirmDialog& dialog, QWidget* parent)
    : QDialog(parent), dialog_(dialog) {
  setObjectName("password-confirm");
  setWindowTitle(CTraxDTMPWDConfirmDialog::kCaption);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(QString("データベース: %1").arg(QString::fromStdString(dialog.Database())), this));
  layout->addWidget(new QLabel(CTraxDTMPWDConfirmDialog::kPrompt, this));
  entry_ = new QLineEdit(this);
  entry_->setObjectName("password");
  entry_->setEchoMode(QLineEdit::Password);
  // Keep the text out of the clipboard and the input method's memory.
  entry_->setAttribute(Qt::WA_InputMethodEnabled, false);
  entry_->setContextMenuPolicy(Qt::NoContextMenu);
  layout->addWidget(entry_);
  message_ = new QLabel(this);
  message_->setObjectName("password-message");
  message_->setStyleSheet("color: #c00000;");
  layout->addWidget(message_);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("ok");
  ok->setDefault(true);
  auto* cancel = new QPushButton("キャンセル", this);
  cancel->setObjectName("cancel");
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &QtPasswordConfirmDialog::Submit);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  setMinimumWidth(320);
}

void QtPasswordConfirmDialog::Submit() {
  // The UTF-8 copy is zeroed and the entry emptied before Confirm runs, so a failed try starts
  // from an empty entry.
  QByteArray bytes = entry_->text().toUtf8();
  std::string typed(bytes.constData(), static_cast<size_t>(bytes.size()));
  bytes.fill('\0');
  entry_->clear();
  int result = dialog_.Confirm(typed);  // wipes the text
  // 1 accepts; 0 shows the wrong-password text and any other value the error text, and focus
  // returns to the emptied entry.
  if (result == 1) {
    message_->clear();
    accept();
    return;
  }
  message_->setText(result == 0 ? CTraxDTMPWDConfirmDialog::kWrongText
                                : CTraxDTMPWDConfirmDialog::kErrorText);
  entry_->setFocus();
}

int QtPasswordConfirmWindows::DoModal(CTraxDTMPWDConfirmDialog& dialog) {
  QtPasswordConfirmDialog window(dialog);
  // Closing by Cancel, Esc or the window frame answers IDCANCEL.
  return window.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}
