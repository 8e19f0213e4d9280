#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/select/DataListDialogs.h"
#include "app/select/DataPasswordConfirm.h"
#include "app/select/FilterData.h"
#include "platform/datamanager/DataList.h"
#include "platform/datamanager/DataManager.h"
#include "platform/ui/DataListDialog.h"

// A saved filter with the code list it narrowed the list to, so that a reopened list
// applies what the filter dialog shows.
struct SavedFilter {
  CFilterData filter;
  bool codeFilter = false;
  std::vector<std::string> codes;
};

// The filters saved by the data lists for the rest of the run, by list key.
std::map<std::string, SavedFilter>& FilterMap();

// The data-list dialog of the data selection: lists the client data sets, narrows them
// through the filter dialog and opens the chosen one (access, lock, password, status).
// The list itself is reached through IDataList, so the presenter runs without a window.
class CDJV9010 : public IDataListHooks {
 public:
  static constexpr const char* kDataKind = "MORVA";
  static constexpr const char* kProgram = "Vi13";

  CDJV9010();

  // Set-up by the caller before the list is shown.
  void SetFixedFilter(const std::string& filter);
  void SetDorvoInstalled(int installed) { dorvoInstalled_ = installed; }
  void SetHelpMode(int mode) { helpMode_ = mode; }
  void SetOpenMode(int mode) { openMode_ = mode; }

  // The caption, keys, columns, sort and list name, and the filter the list starts with.
  DataListSetup OnInitDialog() const;
  std::string ListKey() const { return DataListKeyOf(OnInitDialog()); }

  // The list and the dialogs it opens. The server factory is the data manager's unless a
  // test gives its own.
  void Attach(IDataList* list) override { list_ = list; }
  // The data manager's confirmation unless a test gives its own.
  void SetPasswordConfirm(IPasswordConfirm* confirm) { passwordConfirm_ = confirm; }
  std::function<IDataStatusDialog*()> statusDialogFactory;
  std::function<IFilterDialog*()> filterDialogFactory;
  std::function<int(int, CTraxDTMServer**)> serverFactory = &TraxDTMCreateInstance;

  // Hooks of the list.
  void LoadFilter(const std::string& key) override;
  void SaveFilter(const std::string& key) override;
  void RemoveFilter(const std::string& key) override;
  int NotifyFilterEvent(CTraxDTMDataListFilter& filter) override;
  int EnterEvent() override;

  long GetDataKey() const { return dataKey_; }
  // The server, database and data name of the opened data set.
  void GetConnect(std::string* server, std::string* database, std::string* dataName) const {
    *server = server_;
    *database = database_;
    *dataName = dataName_;
  }
  // The lock of the opened data set; the caller takes it over and releases it.
  CTraxDTMLock* GetLockObject() const { return lock_; }
  const CFilterData& WorkingFilter() const { return filter_; }

 private:
  int OpenStep(CTraxDTMAccess* access, const std::string& server, const std::string& database);
  void Warn(const std::string& text) const;

  IDataList* list_ = nullptr;
  IPasswordConfirm* passwordConfirm_ = &DataManagerPasswordConfirm::Instance();
  long dataKey_ = 0;
  std::string server_;
  std::string database_;
  std::string dataName_;
  CTraxDTMLock* lock_ = nullptr;
  int dorvoInstalled_ = 0;
  int helpMode_ = 1;
  int openMode_ = 0;
  CFilterData filter_;
};
