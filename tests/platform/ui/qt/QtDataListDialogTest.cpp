/*
 * Checks QtDataListDialog on a fresh catalog. RecordingHooks logs the load, save, remove and enter
 * hook calls, can put a restored filter string into the list it is attached to when a filter
 * loads, and answers the enter event as the case says. ListSetup gives the caption, the data kind
 * and program, five function keys, one code column and a default filter. The cases cover accepting
 * with Enter, dropping a restored filter the store refuses, columns wide enough for every text,
 * and a list that cannot be read.
 */
#include "platform/ui/qt/QtDataListDialog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>

#include "platform/ui/MessageBox.h"
#include "support/TestCatalog.h"

namespace {

// Hooks that record their calls; the enter event answers as told.
class RecordingHooks : public IDataListHooks {
 public:
  void Attach(IDataList* list) override { attached = list; }
  void LoadFilter(const std::string& key) override {
    calls.push_back("load " + key);
    // The restored string is applied only when it is non-empty and a list is attached.
    if (!restored.empty() && attached) attached->GetListFilter().SetFilterString(restored);
  }
  void SaveFilter(const std::string& key) override { calls.push_back("save " + key); }
  void RemoveFilter(const std::string& key) override { calls.push_back("remove " + key); }
  // The filter event always answers 0.
  int NotifyFilterEvent(CTraxDTMDataListFilter&) override { return 0; }
  int EnterEvent() override {
    calls.push_back("enter");
    return enterAnswer;
  }
  IDataList* attached = nullptr;
  std::vector<std::string> calls;
  std::string restored;
  int enterAnswer = 0;
};

DataListSetup ListSetup() {
  DataListSetup setup;
  setup.caption = "開く";
  setup.dataKind = "MORVA";
  setup.program = "Vi13";
  setup.server = "(local)";
  // Each entry ties a key code to its bar label and the role it plays in the list.
  setup.keys = {{VK_F3, "参照", DataListKey::kReference},
                {VK_F4, "表示切替", DataListKey::kSortSwitch},
                {VK_F5, "検索", DataListKey::kFilter},
                {VK_RETURN, "確定", DataListKey::kEnter},
                {VK_ESCAPE, "ｷｬﾝｾﾙ", DataListKey::kCancel}};
  stColumnInfo code;
  code.title = "顧問先コード";
  code.field = "KomonsakiCode";
  setup.columns = {code};
  // This default filter must let the seeded data set through, since the first case expects one
  // row.
  setup.filter.SetFilterString("HojinKojinKubun = 1");
  return setup;
}

TEST(QtDataListDialogTest, ClosesWithOkOnlyAfterTheEnterEventOpened) {
  std::filesystem::path server = FreshTestServer();
  ASSERT_FALSE(Catalog::AddDataSet(server, TestDataSet(1)).empty());
  RecordingHooks hooks;
  ScopedRecordingMessageBoxes boxes;
  std::string remembered = "unset";
  DataListSetup setup = ListSetup();
  setup.rememberDatabase = [&](const std::string& database) { remembered = database; };
  QtDataListDialog dialog(setup, hooks);
  // The constructor attaches the model to the hooks before Start runs.
  EXPECT_EQ(hooks.attached, &dialog.Model());
  dialog.Start();
  EXPECT_EQ(dialog.Model().RowCount(), 1);
  EXPECT_TRUE(dialog.findChild<QPushButton*>("key-F5")->isEnabled()) << "the filter dialog runs";
  EXPECT_TRUE(dialog.findChild<QPushButton*>("key-F3")->isEnabled());
  ASSERT_TRUE(dialog.SelectRow(0));
  // With enterAnswer 0 the dialog stays rejected and rememberDatabase is not called. With 1 it is
  // accepted and remembers "" for the all-databases entry. The load key is built from kind and
  // program, and no save call is made.
  dialog.Press(VK_RETURN);
  EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the enter event refused";
  EXPECT_EQ(remembered, "unset");
  hooks.enterAnswer = 1;
  dialog.Press(VK_RETURN);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(remembered, "") << "the all-databases entry is remembered as empty";
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"load MORVA\\Vi13\\", "enter", "enter"}));
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST(QtDataListDialogTest, RestoredFilterTheStoreRefusesIsDropped) {
  std::filesystem::path server = FreshTestServer();
  ASSERT_FALSE(Catalog::AddDataSet(server, TestDataSet(1)).empty());
  RecordingHooks hooks;
  // A restored filter naming an unknown column is removed from the store, and the setup's own
  // filter comes back. The list then reads its row and shows one information box.
  hooks.restored = "NoSuchColumn = 1";
  ScopedRecordingMessageBoxes boxes;
  QtDataListDialog dialog(ListSetup(), hooks);
  dialog.Start();
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"load MORVA\\Vi13\\", "remove MORVA\\Vi13\\"}));
  EXPECT_EQ(dialog.Model().GetListFilter().GetFilterString(), "HojinKojinKubun = 1");
  EXPECT_EQ(dialog.Model().RowCount(), 1);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].type, MB_OK | MB_ICONINFORMATION);
}

// The list's own columns at the widths its callers give, which our font outgrows.
DataListSetup SetupWithDates() {
  DataListSetup setup = ListSetup();
  stColumnInfo name;
  name.title = "顧問先名";
  name.field = "XoEN16_KomonsakiName";
  name.width = 215;
  // Widths such as 100 for the code and 10 for HojinKojinKubun are narrower than the font needs,
  // which the next case checks are widened.
  stColumnInfo from{"事業年度開始", 2, 95, "JigyonendoFrom", DBTYPE_DBTIMESTAMP, &JDateConvert,
                    &JDateCompare, 1};
  stColumnInfo saved{"保存年月日", 2, 135, "DataUpdateDate", DBTYPE_DBTIMESTAMP,
                     &JDateTimeConvert, &JDateTimeCompare, 0};
  stColumnInfo narrow{"法人個人", 2, 10, "HojinKojinKubun", DBTYPE_I4, nullptr, nullptr, 0};
  setup.columns[0].width = 100;
  setup.columns.insert(setup.columns.end(), {name, from, saved, narrow});
  return setup;
}

TEST(QtDataListDialogTest, EveryTextAndHeadingShowsWhole) {
  std::filesystem::path server = FreshTestServer();
  CatalogDataSet longName = TestDataSet(2);
  longName.KomonsakiName = "株式会社さくら精機ホールディングス東日本営業本部";
  for (const CatalogDataSet& d : {TestDataSet(1), longName}) {
    ASSERT_FALSE(Catalog::AddDataSet(server, d).empty());
  }
  RecordingHooks hooks;
  ScopedRecordingMessageBoxes boxes;
  QtDataListDialog dialog(SetupWithDates(), hooks);
  dialog.Start();
  auto* rows = dialog.findChild<QTreeWidget*>("rows");
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->topLevelItemCount(), 2);
  // What the style leaves beside a cell's text and a heading's.
  const int cellMargin = 2 * (rows->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
  const int headMargin = 2 * rows->style()->pixelMetric(QStyle::PM_HeaderMargin);
  const QFontMetrics cells(rows->font()), heads(rows->header()->font());
  for (int c = 0; c < rows->columnCount(); ++c) {
    const QString title = rows->headerItem()->text(c);
    EXPECT_GE(rows->columnWidth(c), heads.horizontalAdvance(title) + headMargin)
        << title.toStdString();
    for (int r = 0; r < rows->topLevelItemCount(); ++r) {
      const QString text = rows->topLevelItem(r)->text(c);
      EXPECT_GE(rows->columnWidth(c), cells.horizontalAdvance(text) + cellMargin)
          << text.toStdString();
    }
  }
  // Column 2 is JigyonendoFrom, shown through JDateConvert in the era format.
  EXPECT_NE(rows->topLevelItem(0)->text(2).indexOf("平成19年04月01日"), -1);
  // The window shows every column, unless it already spans the screen (the list then scrolls).
  dialog.show();
  QCoreApplication::processEvents();
  // The whole header must fit the viewport only when the window is narrower than the screen's free
  // area. In every case the window must be no wider than that area.
  if (dialog.frameGeometry().width() < dialog.screen()->availableGeometry().width()) {
    EXPECT_GE(rows->viewport()->width(), rows->header()->length());
  }
  EXPECT_LE(dialog.frameGeometry().width(), dialog.screen()->availableGeometry().width());
}

TEST(QtDataListDialogTest, ListThatCannotBeReadShowsNoRowsAndOneBox) {
  // A fresh home holds no catalog server, so the read fails, the list stays empty and exactly one
  // box tells that it cannot be read.
  FreshTestHome();
  RecordingHooks hooks;
  ScopedRecordingMessageBoxes boxes;
  QtDataListDialog dialog(ListSetup(), hooks);
  dialog.Start();
  EXPECT_EQ(dialog.Model().RowCount(), 0);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.find("読み込めません"), std::string::npos);
}

}  // namespace
