#include "platform/ui/qt/QtDataListDialog.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "platform/ui/MessageBox.h"
#include "support/TestCatalog.h"

namespace {

// Hooks that record their calls; the enter event answers as told.
class RecordingHooks : public IDataListHooks {
 public:
  void Attach(IDataList* list) override { attached = list; }
  void LoadFilter(const std::string& key) override {
    calls.push_back("load " + key);
    if (!restored.empty() && attached) attached->GetListFilter().SetFilterString(restored);
  }
  void SaveFilter(const std::string& key) override { calls.push_back("save " + key); }
  void RemoveFilter(const std::string& key) override { calls.push_back("remove " + key); }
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
  setup.keys = {{VK_F3, "参照", DataListKey::kReference},
                {VK_F4, "表示切替", DataListKey::kSortSwitch},
                {VK_F5, "検索", DataListKey::kFilter},
                {VK_RETURN, "確定", DataListKey::kEnter},
                {VK_ESCAPE, "ｷｬﾝｾﾙ", DataListKey::kCancel}};
  stColumnInfo code;
  code.title = "顧問先コード";
  code.field = "KomonsakiCode";
  setup.columns = {code};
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
  EXPECT_EQ(hooks.attached, &dialog.Model());
  dialog.Start();
  EXPECT_EQ(dialog.Model().RowCount(), 1);
  EXPECT_TRUE(dialog.findChild<QPushButton*>("key-F5")->isEnabled()) << "the filter dialog runs";
  EXPECT_TRUE(dialog.findChild<QPushButton*>("key-F3")->isEnabled());
  ASSERT_TRUE(dialog.SelectRow(0));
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

TEST(QtDataListDialogTest, ListThatCannotBeReadShowsNoRowsAndOneBox) {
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
