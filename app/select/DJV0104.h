#pragma once
#include <string>
#include <vector>

#include "app/base/JVComDialog.h"
#include "platform/datamanager/CMDatabase.h"
#include "platform/ui/KdListCtrl.h"

// The name of the server product's default business database.
inline constexpr char kDefaultKibDatabase[] = "DATABASE(既定)";

// Sorts the business databases by name in CP932 byte order, keeping the order of equal
// names, then moves each default database to the front, one after another (so several of
// them end up in reverse order).
void SortKibDBList(std::vector<CTraxCMDKibDBInfo>& list);

// The business-database list: the user picks one business database of the server product.
// The caller's list is sorted in place and stays so.
class CDJV0104 : public CJVComDialog {
 public:
  QUENBY_RUNTIME_CLASS(CDJV0104)
  static constexpr int kList = 1049;

  CDJV0104();

  void SetSelectData(CTraxCMDKibDBInfo selected) { selected_ = std::move(selected); }
  // Not owned; it must not change while the dialog runs.
  void SetListData(std::vector<CTraxCMDKibDBInfo>* list) { list_ = list; }
  CTraxCMDKibDBInfo GetSelectData() const { return selected_; }

  int OnInitDialog() override;
  int NotifyOkEvent() override;
  CKdListCtrl& List() { return listCtrl_; }

 protected:
  void SetFunction() override;
  void SetEditStyle() override;
  void SetDisplayMessage() override;
  void SetInitData() override;
  void OnControlEvent(int id, ControlEvent event) override;

 private:
  void ListUpdate();

  CTraxCMDKibDBInfo selected_;
  std::vector<CTraxCMDKibDBInfo>* list_ = nullptr;
  CKdListCtrl listCtrl_;
};
