#include "platform/ui/qt/QtMessageBoxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

namespace {

constexpr QChar kZeroWidthSpace = QChar(0x200B);

QLabel* TextLabel(QMessageBox& box) { return box.findChild<QLabel*>("qt_msgbox_label"); }

// A box wraps its text only where a line may break; a run with no such place, a file path
// above all, wraps anywhere, so that no line is wider than the box and the whole text shows.
TEST(QtMessageBox, EveryLineFitsTheBox) {
  const std::string longName = "/nonexistent/" + std::string(146, 'a') + ".xml";
  const std::string texts[] = {
      "ファイルの書き込みに失敗しました。\n" + longName + "\nNo such file or directory",
      "ファイルの書き込みに失敗しました。\n/home/経理/" + std::string(120, 'b') + "/出力.xml",
      std::string(300, 'x'),
      "短い文です。",
      "A sentence of words that breaks between them as it always did, and does not need more.",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    std::unique_ptr<QMessageBox> box =
        MakeMessageBox(text, "caption", MB_OK | MB_ICONEXCLAMATION, nullptr);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    QLabel* label = TextLabel(*box);
    ASSERT_NE(label, nullptr);
    const QRect room = label->contentsRect();
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(room, Qt::TextWordWrap | label->alignment(),
                                           label->text());
    EXPECT_LE(needed.width(), room.width());
    EXPECT_LE(needed.height(), room.height());
    // What shows is the text given, and the text selected and copied is the text given.
    EXPECT_EQ(label->text().remove(kZeroWidthSpace), QString::fromStdString(text));
    label->setSelection(0, static_cast<int>(label->text().size()));
    QTest::keySequence(label, QKeySequence::Copy);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_FALSE(copied.contains(kZeroWidthSpace));
    EXPECT_EQ(copied, QString::fromStdString(text));
  }
}

// Words that fit are not broken: only runs longer than a line may hold are.
TEST(QtMessageBox, ShortRunsKeepTheirText) {
  const std::string text = "/tmp/out.xml\nIs a directory";
  std::unique_ptr<QMessageBox> box = MakeMessageBox(text, "caption", MB_OK, nullptr);
  EXPECT_EQ(box->text(), QString::fromStdString(text));
}

}  // namespace
