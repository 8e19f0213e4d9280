/*
 * Checks that CDJV9010 keeps the filter answered in the filter dialog and brings it back at the
 * next opening. FakeList stands in for the data list, and FakeFilterDialog is injected through
 * filterDialogFactory to play the user's choice. Opening drives one full open, restore, dialog and
 * save sequence. FilterMap is shared state that outlives each Opening, so every test clears it
 * before and after it runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/select/DJV9010.h"
#include "platform/ui/MessageBox.h"

namespace {

// Always reports the connection "(local)" and "DB", which is where the DatabaseName that a test
// expects comes from. It selects no data key and holds the list filter that the dialog reads and
// writes.
class FakeList : public IDataList {
 public:
  void GetConnect(std::string* server, std::string* database) override {
    *server = "(local)";
    *database = "DB";
  }
  void GetConnect(std::string* server, std::string* database, std::string* dataName) override {
    GetConnect(server, database);
    *dataName = "data1";
  }
  int GetSelectedDataKey(long*) override { return 0; }
  int GetItemByDataKey(long) override { return -1; }
  int IsLockedPassword(int) override { return 0; }
  void RedrawDataList(int) override {}
  CTraxDTMDataListFilter& GetListFilter() override { return filter; }
  CTraxDTMDataListFilter filter;
};

// What the user chooses in the filter dialog.
struct Choice {
  int answer = IDOK;
  std::string text;
  int codeFilter = 0;
  std::vector<std::string> codes;
};

class FakeFilterDialog : public IFilterDialog {
 public:
  FakeFilterDialog(const Choice& choice, FilterClientConditions* seen)
      : choice_(choice), seen_(seen) {}
  void SetClientFilter(const FilterClientConditions& c) override { client_ = c; }
  void SetKibFilter(const FilterDbConditions& c) override { db_ = c; }
  void SetDorvoInstalled(int) override {}
  void SetHelpMode(int) override {}
  // Copies the conditions it was handed into *seen before changing them, so a test sees the
  // dialog's input and not its answer. It then sets a KomonsakiKubun 2 search on choice.text,
  // rebuilds FilterString from that, and reports the code-filter flag as KanyoKaishiKubun.
  int DoModal() override {
    *seen_ = client_;
    client_.KomonsakiKubun = 2;
    client_.KomonsakiText = choice_.text;
    client_.FilterString = BuildFilterCondition(client_);
    db_.KanyoKaishiKubun = choice_.codeFilter;
    return choice_.answer;
  }
  FilterClientConditions GetClientFilter() const override { return client_; }
  FilterDbConditions GetKibFilter() const override { return db_; }
  std::string GetFilterString() const override { return client_.FilterString; }
  int IsCodeFilter() const override { return choice_.codeFilter; }
  std::vector<std::string> GetCodeFilterList() const override { return choice_.codes; }

 private:
  Choice choice_;
  FilterClientConditions* seen_;
  FilterClientConditions client_;
  FilterDbConditions db_;
};

// One opening of the list: restores the saved filter, runs the filter dialog with the
// choice, and saves what it answered.
struct Opening {
  explicit Opening(const Choice* choice = nullptr) {
    dialog.SetFixedFilter("HojinKojinKubun = 1");
    dialog.SetOpenMode(2);
    dialog.Attach(&list);
    // LoadFilter runs after the list takes the init filter, so the restored filter is not
    // overwritten by it.
    list.filter = dialog.OnInitDialog().filter;
    dialog.LoadFilter(dialog.ListKey());
    if (choice) {
      // The factory holds the caller's Choice pointer and this, so the Choice and the Opening must
      // outlive any call to it.
      dialog.filterDialogFactory = [=, this] { return new FakeFilterDialog(*choice, &seen); };
      // Only an answer of 1 is saved; the tests show that IDOK gives 1 and IDCANCEL gives 0.
      if (dialog.NotifyFilterEvent(list.filter) == 1) dialog.SaveFilter(dialog.ListKey());
    }
  }
  FakeList list;
  CDJV9010 dialog;
  FilterClientConditions seen;
};

class FilterMapTest : public ::testing::Test {
 protected:
  void SetUp() override { FilterMap().clear(); }
  void TearDown() override { FilterMap().clear(); }
};

// The first Opening is destroyed in its own scope, so whatever the second one shows can only come
// from FilterMap.
TEST_F(FilterMapTest, FilterAndCodesComeBackAtTheNextOpening) {
  Choice search{IDOK, "A", 1, {"A1", "A2"}};
  {
    Opening first(&search);
    EXPECT_EQ(first.seen.FixedFilter, "HojinKojinKubun = 1");
    EXPECT_EQ(first.seen.HojinKojin, 1);
    EXPECT_EQ(first.seen.DatabaseName, "DB");
  }
  Opening second;
  EXPECT_EQ(second.dialog.ListKey(), "MORVA\\Vi13\\");
  EXPECT_EQ(second.list.filter.GetFilterString(),
            "( KomonsakiCode LIKE '%A%' ) AND ( HojinKojinKubun = 1 ) AND "
            "( HojinKojinKubun = 1 )");
  EXPECT_TRUE(second.list.filter.IsCodeFilter());
  EXPECT_EQ(second.list.filter.GetCodeFilterList(), (std::vector<std::string>{"A1", "A2"}));
  EXPECT_EQ(second.dialog.WorkingFilter().Client.KomonsakiText, "A");
  EXPECT_EQ(second.dialog.WorkingFilter().Db.KanyoKaishiKubun, 1);
}

// All three dialog runs share one opening, so each one starts from the state the previous run left
// behind.
TEST_F(FilterMapTest, EachSearchReplacesTheCodes) {
  Choice search{IDOK, "A", 1, {"A1"}};
  Choice noSearch{IDOK, "B", 0, {"stale"}};
  Choice noHits{IDOK, "C", 1, {}};
  Choice cancelled{IDCANCEL, "D", 1, {"D1"}};
  Opening opening(&search);
  opening.dialog.filterDialogFactory = [&] {
    return new FakeFilterDialog(noSearch, &opening.seen);
  };
  EXPECT_EQ(opening.dialog.NotifyFilterEvent(opening.list.filter), 1);
  // The "stale" codes are dropped because this choice turns the code filter off.
  EXPECT_FALSE(opening.list.filter.IsCodeFilter());
  EXPECT_TRUE(opening.list.filter.GetCodeFilterList().empty());

  opening.dialog.filterDialogFactory = [&] { return new FakeFilterDialog(noHits, &opening.seen); };
  EXPECT_EQ(opening.dialog.NotifyFilterEvent(opening.list.filter), 1);
  // A code search with no hits still counts as a code filter with an empty list, so it matches no
  // row.
  EXPECT_TRUE(opening.list.filter.IsCodeFilter()) << "no hits keep no row";
  EXPECT_TRUE(opening.list.filter.GetCodeFilterList().empty());

  opening.dialog.filterDialogFactory = [&] {
    return new FakeFilterDialog(cancelled, &opening.seen);
  };
  EXPECT_EQ(opening.dialog.NotifyFilterEvent(opening.list.filter), 0);
  // The cancelled run leaves the working filter at "C" from the last accepted answer.
  EXPECT_EQ(opening.dialog.WorkingFilter().Client.KomonsakiText, "C");
}

TEST_F(FilterMapTest, RemovedFilterIsNotRestored) {
  Choice search{IDOK, "A", 1, {"A1"}};
  { Opening first(&search); }
  Opening second;
  second.dialog.RemoveFilter(second.dialog.ListKey());
  Opening third;
  // Once the saved entry is removed, the third opening shows only the fixed filter.
  EXPECT_EQ(third.list.filter.GetFilterString(), "HojinKojinKubun = 1");
  EXPECT_FALSE(third.list.filter.IsCodeFilter());
}

}  // namespace
