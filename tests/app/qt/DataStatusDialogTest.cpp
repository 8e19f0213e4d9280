/*
 * Tests the Qt view of the data status dialog CDJV0030. StatusWindow fills the dialog from a
 * DataListItem before building a KdDialogView on it, and Text reads a label or line edit by
 * control id. The cases cover several things. Each completion value has its own status text. The
 * checkout line is hidden when the item is neither taken out nor read-only. The window shrinks by
 * kShrinkPixels when that line is gone. A long text is shown whole. OK, Esc and Cancel each give
 * their answer.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "app/select/DJV0030.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/qt/KdDialogView.h"

namespace {

DataListItem Status(long status, long takenOut, long readOnly, std::string text = "") {
  DataListItem item;
  item.CompletionStatus = status;
  item.TakenOut = takenOut;
  item.ReadOnly = readOnly;
  item.Text = std::move(text);
  return item;
}

struct StatusWindow {
  // SetStatusData runs before the view exists, so the view is built from the already-filled
  // dialog.
  explicit StatusWindow(const DataListItem& item) {
    dialog.SetStatusData(item);
    view = std::make_unique<KdDialogView>(dialog);
  }
  // Any other control type gives an empty string.
  QString Text(int id) const {
    if (auto* label = qobject_cast<QLabel*>(view->Control(id))) return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(view->Control(id))) return edit->text();
    return {};
  }
  bool Shown(int id) const { return !view->Control(id)->isHidden(); }
  CDJV0030 dialog;
  std::unique_ptr<KdDialogView> view;
};

// An unknown status such as 7 leaves the status text empty but still shows the item's own text.
// When both flags are set, the two words are joined on one checkout line.
TEST(DataStatusDialogTest, TextsOfEachStatusAndCheckoutLine) {
  struct Case {
    DataListItem item;
    QString status;
    QString checkout;  // empty: the line is hidden
  } cases[] = {
      {Status(1, 0, 0), "作成完了", ""},
      {Status(0, 1, 1), "未設定", "持ち出し中、読み取り専用"},
      {Status(2, 1, 0), "作成完了(電子変換済)", "持ち出し中"},
      {Status(3, 0, 1), "作成完了(印刷済)", "読み取り専用"},
      {Status(7, 0, 1, "確認中"), "", "読み取り専用"},
  };
  for (const Case& c : cases) {
    StatusWindow window(c.item);
    SCOPED_TRACE(c.status.toStdString());
    EXPECT_EQ(window.view->windowTitle(), "データの状態の確認");
    EXPECT_EQ(window.Text(1044),
              "選択されたデータは以下の状態にあります。\nデータを開きます。よろしいですか？");
    EXPECT_EQ(window.Text(1045), c.status);
    EXPECT_EQ(window.Text(1004), QString::fromStdString(c.item.Text));
    EXPECT_EQ(window.Shown(1022), !c.checkout.isEmpty());
    EXPECT_EQ(window.Shown(1046), !c.checkout.isEmpty());
    if (!c.checkout.isEmpty()) {
      EXPECT_EQ(window.Text(1046), c.checkout);
      EXPECT_EQ(window.Text(1022), "データの状態：");
    }
  }
}

// The two windows differ only in the taken-out flag. The window height and the top of OK and
// Cancel shift by exactly kShrinkPixels, while widths, left edges and button sizes stay the same.
TEST(DataStatusDialogTest, WithoutACheckoutLineTheWindowAndButtonsMoveUp) {
  StatusWindow plain(Status(1, 0, 0));
  StatusWindow flagged(Status(1, 1, 0));
  EXPECT_EQ(flagged.view->height() - plain.view->height(), CDJV0030::kShrinkPixels);
  EXPECT_EQ(plain.view->width(), flagged.view->width());
  for (int id : {CDJV0030::kOk, CDJV0030::kCancel}) {
    const QRect moved = plain.view->Control(id)->geometry();
    const QRect kept = flagged.view->Control(id)->geometry();
    EXPECT_EQ(kept.top() - moved.top(), CDJV0030::kShrinkPixels) << id;
    EXPECT_EQ(moved.left(), kept.left());
    EXPECT_EQ(moved.size(), kept.size());
    EXPECT_LE(moved.bottom(), plain.view->height()) << "inside the window";
  }
}

TEST(DataStatusDialogTest, ALongTextIsShownWhole) {
  const std::string text(300, 'x');
  StatusWindow window(Status(1, 0, 0, text));
  EXPECT_EQ(window.Text(1004).size(), 300);
  EXPECT_TRUE(qobject_cast<QLineEdit*>(window.view->Control(1004))->isReadOnly());
}

// Clicking OK ends the view with IDOK; reject (the Esc path) and the Cancel button both leave
// IDCANCEL as the dialog's Result.
TEST(DataStatusDialogTest, ButtonsAndEscAnswer) {
  StatusWindow ok(Status(1, 0, 0));
  qobject_cast<QPushButton*>(ok.view->Control(CDJV0030::kOk))->click();
  EXPECT_EQ(ok.view->result(), IDOK);
  StatusWindow cancel(Status(1, 0, 0));
  cancel.view->reject();
  EXPECT_EQ(cancel.dialog.Result(), IDCANCEL);
  StatusWindow button(Status(1, 0, 0));
  qobject_cast<QPushButton*>(button.view->Control(CDJV0030::kCancel))->click();
  EXPECT_EQ(button.dialog.Result(), IDCANCEL);
}

}  // namespace
