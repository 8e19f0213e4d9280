#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/datamanager/DataList.h"
#include "platform/datamanager/DataListFilter.h"

// The data manager's list dialog: the data sets of one data kind and program on a server, in
// given columns, sort and filter, with a function-key bar. The program configures it and
// answers its hooks; the window draws it.

// One key of the list's bar.
struct DataListKey {
  enum Action { kHelp, kReference, kSortSwitch, kFilter, kEnter, kCancel };
  int key = 0;
  std::string label;
  Action action = kHelp;
};

// What the list is made of as it starts.
struct DataListSetup {
  std::string caption;
  std::string dataKind;
  std::string program;
  std::vector<DataListKey> keys;
  std::vector<stColumnInfo> columns;
  std::string sort;
  std::string listName;
  CTraxDTMDataListFilter filter;
  // The connection the list starts on; an empty database is every database at once.
  std::string server;
  std::string database;
  // Told the database chosen in the drop-down (empty for all) when a data set was opened.
  std::function<void(const std::string&)> rememberDatabase;
};

// What the program asks of the list.
class IDataList {
 public:
  virtual ~IDataList() = default;
  // The server and database of the selected row (the first database when no row is
  // selected), and the database's data name.
  virtual void GetConnect(std::string* server, std::string* database) = 0;
  virtual void GetConnect(std::string* server, std::string* database, std::string* dataName) = 0;
  // 1 with the key of the selected row, else 0.
  virtual int GetSelectedDataKey(long* key) = 0;
  // The row of the key, -1 when none.
  virtual int GetItemByDataKey(long key) = 0;
  // 1 when opening the row's data set asks for its password.
  virtual int IsLockedPassword(int item) = 0;
  // Reads the rows again.
  virtual void RedrawDataList(int keepSelection) = 0;
  // The filter the list applies at its next read.
  virtual CTraxDTMDataListFilter& GetListFilter() = 0;
};

// What the list asks of the program. The filter hooks get the list key; the filter event
// answers 1 when the filter changed; the enter event 1 when the data set is open, and only
// then does the list close with OK.
class IDataListHooks {
 public:
  virtual ~IDataListHooks() = default;
  // The list while it is shown; null once it is gone.
  virtual void Attach(IDataList* list) = 0;
  virtual void LoadFilter(const std::string& key) = 0;
  virtual void SaveFilter(const std::string& key) = 0;
  virtual void RemoveFilter(const std::string& key) = 0;
  virtual int NotifyFilterEvent(CTraxDTMDataListFilter& filter) = 0;
  virtual int EnterEvent() = 0;
};

// The list key a list's filter is saved under: the data kind, the program and the list name.
inline std::string DataListKeyOf(const DataListSetup& setup) {
  return setup.dataKind + "\\" + setup.program + "\\" + setup.listName;
}

// Shows a list modally: attaches it to the hooks, runs them, answers IDOK or IDCANCEL.
class IDataListWindows {
 public:
  virtual ~IDataListWindows() = default;
  virtual int DoModal(const DataListSetup& setup, IDataListHooks& hooks) = 0;
};

// The process-wide list windows; without a window layer a list answers IDCANCEL.
IDataListWindows& DataListWindows();
// Installs the windows (not owned); nullptr restores the default.
void SetDataListWindows(IDataListWindows* windows);
