/*
 * Sets a password on data set 1 of a fresh test server, then submits through the confirm window
 * twice. A wrong entry stays masked, shows the mismatch message, empties the field and leaves the
 * dialog unaccepted. The right entry accepts the dialog and also empties the field.
 */
#include "platform/ui/qt/QtPasswordConfirmDialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "support/TestCatalog.h"

namespace {

TEST(QtPasswordConfirmDialogTest, WrongEntryStaysMaskedAndSaysSoRightOneAccepts) {
  std::filesystem::path server = FreshTestServer();
  ASSERT_FALSE(Catalog::AddDataSet(server, TestDataSet(1)).empty());
  ASSERT_TRUE(Catalog::SetDataPassword(server, 1, "パス1"));
  CTraxDTMPWDConfirmDialog confirm("MORVA", "Vi13", "(local)", "DB", 1);
  QtPasswordConfirmDialog window(confirm);
  auto* entry = window.findChild<QLineEdit*>("password");
  auto* message = window.findChild<QLabel*>("password-message");
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(entry->echoMode(), QLineEdit::Password);

  entry->setText("パス2");
  // Submit is called directly, with no click or key.
  window.Submit();
  EXPECT_EQ(message->text().toStdString(), "パスワードが違います。");
  EXPECT_TRUE(entry->text().isEmpty());
  EXPECT_NE(window.result(), QDialog::Accepted);

  entry->setText("パス1");
  window.Submit();
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_TRUE(entry->text().isEmpty());
}

}  // namespace
