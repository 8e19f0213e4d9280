#pragma once
#include <string>
#include <vector>

#include "app/select/FilterData.h"
#include "platform/datamanager/DataListFilter.h"
#include "platform/datamanager/DataManager.h"

// The data manager's password confirmation of one data set: IDOK when the right password
// was typed.
class IPasswordConfirm {
 public:
  virtual ~IPasswordConfirm() = default;
  virtual int DoModal(const std::string& server, const std::string& database, long key) = 0;
};

// The data-status dialog: IDOK to go on opening the data set.
class IDataStatusDialog {
 public:
  virtual ~IDataStatusDialog() = default;
  virtual void SetStatusData(const DataListItem& item) = 0;
  virtual int DoModal() = 0;
};

// The filter dialog as the data list uses it.
class IFilterDialog {
 public:
  virtual ~IFilterDialog() = default;
  virtual void SetClientFilter(const FilterClientConditions& conditions) = 0;
  virtual void SetKibFilter(const FilterDbConditions& conditions) = 0;
  virtual void SetDorvoInstalled(int installed) = 0;
  virtual void SetHelpMode(int mode) = 0;
  virtual int DoModal() = 0;
  virtual FilterClientConditions GetClientFilter() const = 0;
  virtual FilterDbConditions GetKibFilter() const = 0;
  virtual std::string GetFilterString() const = 0;
  virtual int IsCodeFilter() const = 0;
  virtual std::vector<std::string> GetCodeFilterList() const = 0;
};
