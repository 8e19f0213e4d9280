/*
 * Tests the Kib database selection dialog CDJV0104 and SortKibDBList: sort order, preselection,
 * the empty list, a null save time and the record a double-click returns. Kib builds records that
 * differ only in key, name and save date. ListRun hands the dialog a selection and a pointer to
 * its own list, then runs OnInitDialog, with message boxes recorded rather than shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/select/DJV0104.h"
#include "platform/ui/MessageBox.h"

namespace {

// Every record gets KibNumber 7 and the same creation date, so the tests tell records apart by key
// and name; a changed field such as list[3].KibNumber is set on the returned copy.
CTraxCMDKibDBInfo Kib(const std::string& key, const std::string& name, double saved = 41418.68) {
  CTraxCMDKibDBInfo info;
  info.KibKey = key;
  info.KibName = name;
  info.KibNumber = 7;
  info.CreateDate = COleDateTime(39174.375);
  info.SaveDate = COleDateTime(saved);
  return info;
}

std::vector<std::string> Names(const std::vector<CTraxCMDKibDBInfo>& list) {
  std::vector<std::string> names;
  for (const CTraxCMDKibDBInfo& info : list) names.push_back(info.KibName);
  return names;
}

// Members are built in declaration order, so list, dialog and the box recorder all exist before
// the body runs; the selection and list pointer must be set before OnInitDialog, which sorts and
// preselects.
struct ListRun {
  ListRun(std::vector<CTraxCMDKibDBInfo> rows, const std::string& selected)
      : list(std::move(rows)) {
    dialog.SetSelectData(Kib("", selected));
    dialog.SetListData(&list);
    dialog.OnInitDialog();
  }
  std::vector<CTraxCMDKibDBInfo> list;
  CDJV0104 dialog;
  ScopedRecordingMessageBoxes boxes;
};

TEST(KibDBListTest, SortsByNameWithTheDefaultFirstAndLeavesTheCallersListSo) {
  // The default database sorts first although it is neither first in the input nor first by key,
  // and run.list itself comes back sorted because the dialog sorts through the pointer it was
  // given.
  ListRun run({Kib("2", "B"), Kib("1", kDefaultKibDatabase), Kib("3", "A")}, "");
  const std::vector<std::string> expected = {kDefaultKibDatabase, "A", "B"};
  EXPECT_EQ(Names(run.list), expected);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(run.dialog.List().GetItemText(row, 0), expected[row]);
  // Column 1 holds the save date as text; each Kib record has the same save value, so row 0 is
  // enough.
  EXPECT_EQ(run.dialog.List().GetItemText(0, 1), "2013/05/24 16:19:12");
}

TEST(KibDBListTest, NamesCompareAsTheirCp932Bytes) {
  // 鹿 (0x8EAD) comes before 島 (0x9387) in CP932, after it in UTF-8.
  std::vector<CTraxCMDKibDBInfo> list = {Kib("1", "島根"),  Kib("2", "ｱ"),
                                         Kib("3", "Z"),     Kib("4", kDefaultKibDatabase),
                                         Kib("5", "a"),     Kib("6", kDefaultKibDatabase),
                                         Kib("7", "鹿児島")};
  // Numbering the two defaults shows their order after the sort: number 2, the later one in the
  // input, ends up at index 0.
  list[3].KibNumber = 1;
  list[5].KibNumber = 2;
  SortKibDBList(list);
  EXPECT_EQ(Names(list), (std::vector<std::string>{kDefaultKibDatabase, kDefaultKibDatabase, "Z",
                                                   "a", "鹿児島", "島根", "ｱ"}));
  EXPECT_EQ(list[0].KibNumber, 2) << "each default moved to the front in turn";
}

// "A" sorts to row 0, so a matching name selects row 0 and scrolls to it; the unknown name "Q"
// falls back to row 0; "C" is the last row, 2.
TEST(KibDBListTest, PreselectionAndItsFallback) {
  ListRun named({Kib("2", "B"), Kib("3", "A")}, "A");
  EXPECT_EQ(named.dialog.List().GetSelectedRow(), 0);
  EXPECT_EQ(named.dialog.Model().State(CDJV0104::kList).scrollTo, 0);
  ListRun unknown({Kib("2", "B"), Kib("3", "A"), Kib("4", "C")}, "Q");
  EXPECT_EQ(unknown.dialog.List().GetSelectedRow(), 0);
  ListRun last({Kib("2", "B"), Kib("3", "A"), Kib("4", "C")}, "C");
  EXPECT_EQ(last.dialog.List().GetSelectedRow(), 2);
}

// With no rows, nothing is selected, OK returns 0 and exactly one information box is shown.
TEST(KibDBListTest, AnEmptyListSelectsNothingAndRefusesOk) {
  ListRun run({}, "A");
  EXPECT_EQ(run.dialog.List().GetItemCount(), 0);
  EXPECT_EQ(run.dialog.List().GetSelectedRow(), -1);
  EXPECT_EQ(run.dialog.NotifyOkEvent(), 0);
  ASSERT_EQ(run.boxes.boxes.size(), 1u);
  EXPECT_EQ(run.boxes.boxes[0].text, "データが選択されていません。");
  EXPECT_EQ(run.boxes.boxes[0].type, MB_ICONINFORMATION);
}

// A SaveDate whose status is null shows as an empty cell rather than a formatted time.
TEST(KibDBListTest, ANullTimeShowsAnEmptyCell) {
  CTraxCMDKibDBInfo never = Kib("1", "A");
  never.SaveDate.SetStatus(COleDateTime::null);
  ListRun run({never}, "A");
  EXPECT_EQ(run.dialog.List().GetItemText(0, 1), "");
}

TEST(KibDBListTest, DoubleClickReturnsTheWholeRecord) {
  ListRun run({Kib("2", "B"), Kib("3", "A")}, "A");
  // After the sort the rows are A, B, so row 1 is the record with key "2".
  run.dialog.List().SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED);
  run.dialog.RaiseControlEvent(CDJV0104::kList, ControlEvent::kDblClk);
  EXPECT_TRUE(run.dialog.IsEnded());
  EXPECT_EQ(run.dialog.Result(), IDOK);
  // Every field of the record comes back, not just the name shown in the list.
  const CTraxCMDKibDBInfo chosen = run.dialog.GetSelectData();
  EXPECT_EQ(chosen.KibKey, "2");
  EXPECT_EQ(chosen.KibName, "B");
  EXPECT_EQ(chosen.KibNumber, 7);
  EXPECT_EQ(chosen.CreateDate, COleDateTime(39174.375));
  EXPECT_EQ(chosen.SaveDate, COleDateTime(41418.68));
}

}  // namespace
