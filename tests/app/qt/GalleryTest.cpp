/*
 * Tests WriteGallery, which writes a PNG and a text dump for each named screen into a folder.
 * Every expected name must be returned and must have a PNG that loads. The text dumps hold
 * tab-separated lines of id, widget class and text. They are then searched for labels on the
 * sample dialog, the first and last wizard pages, a tab page, and wizard pages under different
 * options.
 */
#include "app/screens/Gallery.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "support/SampleHome.h"

namespace {

QString Text(const QString& path) {
  QFile file(path);
  // A dump that cannot be opened reads as empty, so a missing file fails the contains checks
  // instead of stopping the test.
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(Gallery, WritesEveryScreenWithItsLabels) {
  const std::filesystem::path home = MakeSampleHome();
  // The screens folder sits beside the sample home, not inside it.
  const QString folder = QString::fromStdString((home.parent_path() / "screens").string());
  const QStringList names = WriteGallery(folder);
  const QStringList expected = {"sample-comdialog",
                                "sample-list",
                                "sample-tabs",
                                "sample-wizard-first",
                                "sample-wizard-last",
                                "wizard-intro",
                                "wizard-intro-linked",
                                "wizard-file",
                                "wizard-file-path",
                                "wizard-conditions",
                                "wizard-conditions-h18",
                                "wizard-conditions-interim",
                                "wizard-conditions-kojin",
                                "wizard-confirm",
                                "wizard-confirm-linked",
                                "filter-client",
                                "filter-db",
                                "filter-db-kibonly",
                                "kib-list",
                                "status-1",
                                "status-0-out-readonly",
                                "status-3-readonly",
                                "status-7",
                                "box-48",
                                "box-64",
                                "box-65",
                                "box-ok",
                                "box-stop"};
  for (const QString& name : expected) {
    EXPECT_TRUE(names.contains(name)) << name.toStdString();
    // QImage is null when the file is missing or cannot be decoded.
    EXPECT_FALSE(QImage(QDir(folder).filePath(name + ".png")).isNull()) << name.toStdString();
  }
  const QString comDialog = Text(QDir(folder).filePath("sample-comdialog.txt"));
  EXPECT_TRUE(comDialog.startsWith("window\t9001\t"));
  // In these literals "\\n" is a backslash followed by n, so button labels with line breaks appear
  // escaped in the dump.
  for (const char* line : {"key-F3\tQPushButton\tF3\\n参照", "key-Enter\tQPushButton\tEnter\\n確定",
                           "key-Esc\tQPushButton\tEsc\\nｷｬﾝｾﾙ", "1339\tQComboBox\t平成",
                           "1143\tQComboBox\t昭和", "1071\tLimitLineEdit\t25"}) {
    EXPECT_TRUE(comDialog.contains(QString::fromUtf8(line))) << line;
  }
  const QString first = Text(QDir(folder).filePath("sample-wizard-first.txt"));
  const QString last = Text(QDir(folder).filePath("sample-wizard-last.txt"));
  EXPECT_TRUE(first.contains("next\tQPushButton\t次へ(N) >"));
  EXPECT_FALSE(first.contains("完了"));
  EXPECT_TRUE(last.contains("back\tQPushButton\t< 戻る(B)"));
  EXPECT_TRUE(last.contains("finish\tQPushButton\t完了"));
  EXPECT_TRUE(last.contains("cancel\tQPushButton\tキャンセル"));
  // Controls on a page are written as page id, slash, control id.
  EXPECT_TRUE(Text(QDir(folder).filePath("sample-tabs-2.txt")).contains("9005/1040\t"));
  // The wizard's own pages: which screen shows, or does not show, which label.
  struct Label {
    const char* screen;
    const char* text;
    bool shown;
  };
  for (const Label& label : std::initializer_list<Label>{
           {"wizard-intro", "window\tsheet\t連結納税のベルモ[個社処理用]from減価償却のベルモ",
            true},
           {"wizard-intro", "129/1014\t", true},
           {"wizard-intro", "129/1015\t", false},
           {"wizard-intro-linked", "129/1015\t", true},
           {"wizard-intro-linked", "129/1014\t", false},
           {"wizard-file-path", "132/1010\tQPushButton\tファイル名の指定(F)...", true},
           {"wizard-file-path", "132/1011\tLimitLineEdit\t/home/user/export/", true},
           {"wizard-conditions", "131/1019\tQCheckBox\t十六(四)", true},
           {"wizard-conditions", "131/1015\t", false},
           {"wizard-conditions-h18", "131/1015\tQCheckBox\t十六(五)", true},
           {"wizard-conditions-h18", "131/1019\t", false},
           {"wizard-conditions-kojin", "131/1339\tQComboBox\t年償却額を月数按分", true},
           {"wizard-confirm", "[ファイル]\\n/home/user/export/", true},
           {"wizard-confirm", "・十六(一) 全資産の明細", true},
           {"wizard-confirm-linked", "[ファイル]", false},
           {"wizard-confirm", "finish\tQPushButton\t完了", true}}) {
    const QString text = Text(QDir(folder).filePath(QString(label.screen) + ".txt"));
    EXPECT_EQ(text.contains(QString::fromUtf8(label.text)), label.shown)
        << label.screen << ": " << label.text;
  }
}

}  // namespace
