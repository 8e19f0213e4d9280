#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/base/JVComDialog.h"
#include "app/select/DJV0101.h"
#include "app/select/DJV0102.h"
#include "app/select/DataListDialogs.h"
#include "app/select/FilterData.h"
#include "app/select/FilterPage.h"

// The filter dialog "検索（フィルタ）" of the data list: the client conditions on its first
// tab, the conditions on the server product's business database on its second. On OK it
// checks the input, builds the list's condition text and, when a business-database
// condition is set, searches that database for the codes the list is narrowed to.
class CDJV0100 : public CJVComDialog, public IFilterDialog, public IFilterPageHost {
 public:
  QUENBY_RUNTIME_CLASS(CDJV0100)
  static constexpr int kTab = 1008;
  static constexpr int kFrame = 1009;

  CDJV0100();
  ~CDJV0100() override;

  // The dialog's function keys: "F3 参照" (usable only on the business-database name),
  // "F9 初期値", "F12 漢字", "確定" and "ｷｬﾝｾﾙ". The gallery's samples show the same bar.
  static void SetFunctionKeys(CJVComDialog& dialog);

  // For the data list.
  void SetClientFilter(const FilterClientConditions& conditions) override { client_ = conditions; }
  void SetKibFilter(const FilterDbConditions& conditions) override { db_ = conditions; }
  void SetDorvoInstalled(int installed) override { dorvo_ = installed; }
  void SetHelpMode(int mode) override { helpMode_ = mode; }
  int DoModal() override { return CKdDialog::DoModal(); }
  FilterClientConditions GetClientFilter() const override { return client_; }
  FilterDbConditions GetKibFilter() const override { return db_; }
  std::string GetFilterString() const override { return client_.FilterString; }
  int IsCodeFilter() const override { return codeFilter_; }
  std::vector<std::string> GetCodeFilterList() const override { return codes_; }

  // For the pages.
  const std::string& FixedFilter() const override { return client_.FixedFilter; }
  void OpenKibDBList() override;
  void EnableFuncKey(int key, int usable) override { ChangeAttribute(key, usable); }
  int FunctionEvent(int key) override { return NotifyFunctionEvent(key); }
  void ChangeViewIcon(int show) override { GetFuncBar().ChangeViewIcon(show); }

  int OnInitDialog() override;
  int NotifyFunctionEvent(int key) override;
  int NotifyOkEvent() override;
  int NotifyHelpPreEvent() override { return helpMode_ == 0 ? 0 : 1; }

  // Shows the page of the index; with onlyIfChanged nothing happens for the tab shown.
  void ShowTabPage(int index, bool onlyIfChanged);
  // F9: every condition back to its reset value, once the user agreed.
  void ResetFilter();
  // 1 when the input may be taken; otherwise its message was shown.
  int CheckInputData();
  // Searches the business database when a condition asks for it; 0 after "009".
  int MakeKibCodeList();
  // Makes the first business database of the text (0: by key, 1: by name) the current one.
  int SelectKibDatabase(const std::string& text, int by);

  CDJV0101& ClientPage() { return *clientPage_; }
  CDJV0102& DatabasePage() { return *databasePage_; }
  const CTraxCMDKibDBInfo& CurrentKibDatabase() const { return current_; }
  const std::vector<CTraxCMDKibDataHeader>& FoundRecords() const { return found_; }

 protected:
  void SetFunction() override;
  void SetDisplayMessage() override;
  void SetInitData() override;
  void OnControlEvent(int id, ControlEvent event) override;

 private:
  void SetFilterToControls();
  void GetFilterFromControls();
  void SetKibDataCustomSetting();
  void ShowKibName();
  // Shows the message of the code and answers 0: the input is not taken.
  int Refuse(const char* code);
  // Runs an event handler: a program exception is shown and the dialog stays.
  template <class Body>
  int Handled(const char* method, Body&& body);

  FilterClientConditions client_;
  std::unique_ptr<CDJV0101> clientPage_;
  std::unique_ptr<CDJV0102> databasePage_;
  std::vector<std::string> codes_;
  std::vector<CTraxCMDKibDataHeader> found_;
  std::vector<CTraxCMDKibDataHeader> second_;
  FilterDbConditions db_;
  FilterDbConditions search_;
  int codeFilter_ = 0;
  std::vector<CTraxCMDKibDBInfo> kibList_;
  CTraxCMDKibDBInfo current_;
  int dorvo_ = 0;
  int helpMode_ = 0;
};
