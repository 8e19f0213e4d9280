#pragma once
#include <string>
#include <vector>

#include "platform/datamanager/DataListQuery.h"
#include "platform/ui/DataListDialog.h"

// The rows of the data list as the window shows them: the databases of the server in a
// drop-down headed by the entry of all databases, the data sets of the chosen one read with
// the list's filter and sort, the column a user sorts by, and the selected row.
class DataListModel : public IDataList {
 public:
  static constexpr const char* kAllDatabases = "（すべてのデータベース）";

  explicit DataListModel(DataListSetup setup);

  const DataListSetup& Setup() const { return setup_; }
  // The drop-down: the all-databases entry, then each database.
  std::vector<std::string> DatabaseEntries() const;
  int ChosenEntry() const { return chosen_; }
  // The database of the chosen entry; empty for all.
  std::string ChosenDatabase() const;
  void ChooseEntry(int entry);

  // Reads the rows; false with a text saying why (no server or database, or a condition
  // the store refused), and no rows.
  bool Read(std::string* why);
  // True when the last read failed on its condition.
  bool ConditionRefused() const { return conditionRefused_; }
  int RowCount() const { return static_cast<int>(order_.size()); }
  std::string CellText(int row, int column) const;
  const DataListRow& Row(int row) const { return rows_[order_[row]]; }

  // A heading click: sorts by the column; the same column again reverses it.
  void SortByColumn(int column);
  // Back to the list's own sort.
  void ResetSort();
  int SortColumn() const { return sortColumn_; }
  bool SortAscending() const { return sortAscending_; }

  void Select(int row) { selected_ = row; }
  int Selected() const { return selected_; }

  // IDataList.
  void GetConnect(std::string* server, std::string* database) override;
  void GetConnect(std::string* server, std::string* database, std::string* dataName) override;
  int GetSelectedDataKey(long* key) override;
  int GetItemByDataKey(long key) override;
  int IsLockedPassword(int item) override;
  void RedrawDataList(int keepSelection) override;
  CTraxDTMDataListFilter& GetListFilter() override { return setup_.filter; }

 private:
  void Order();
  std::string TextOf(const DataListRow& row, int column) const;

  DataListSetup setup_;
  std::vector<std::string> databases_;
  int chosen_ = 0;
  std::vector<DataListRow> rows_;
  std::vector<int> order_;
  int sortColumn_ = -1;
  bool sortAscending_ = true;
  int selected_ = -1;
  bool conditionRefused_ = false;
};
