#include "app/screens/Gallery.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "support/TestHome.h"

namespace {

QString Text(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(Gallery, WritesEveryScreenWithItsLabels) {
  const QString folder = QString::fromStdString((FreshTestHome() / "screens").string());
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
                                "wizard-confirm-standin",
                                "box-48",
                                "box-64",
                                "box-65",
                                "box-ok",
                                "box-stop"};
  for (const QString& name : expected) {
    EXPECT_TRUE(names.contains(name)) << name.toStdString();
    EXPECT_FALSE(QImage(QDir(folder).filePath(name + ".png")).isNull()) << name.toStdString();
  }
  const QString comDialog = Text(QDir(folder).filePath("sample-comdialog.txt"));
  EXPECT_TRUE(comDialog.startsWith("window\t9001\t"));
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
  EXPECT_TRUE(Text(QDir(folder).filePath("sample-tabs-2.txt")).contains("9005/1040\t"));
  const QString intro = Text(QDir(folder).filePath("wizard-intro.txt"));
  const QString linked = Text(QDir(folder).filePath("wizard-intro-linked.txt"));
  EXPECT_TRUE(intro.contains("129/1014\t"));
  EXPECT_FALSE(intro.contains("129/1015\t"));
  EXPECT_TRUE(linked.contains("129/1015\t"));
  EXPECT_FALSE(linked.contains("129/1014\t"));
  EXPECT_TRUE(intro.startsWith(QString::fromUtf8("window\tsheet\t連結納税のベルモ")));
  const QString file = Text(QDir(folder).filePath("wizard-file-path.txt"));
  EXPECT_TRUE(file.contains(QString::fromUtf8("132/1011\tLimitLineEdit\t/home/user/export/")));
  const QString confirm = Text(QDir(folder).filePath("wizard-confirm-standin.txt"));
  EXPECT_TRUE(confirm.contains(QString::fromUtf8("処理を実行するための設定が完了しました。")));
  EXPECT_TRUE(confirm.contains(QString::fromUtf8("finish\tQPushButton\t完了")));
  EXPECT_TRUE(file.contains(QString::fromUtf8("132/1010\tQPushButton\tファイル名の指定(F)...")));
}

}  // namespace
