#pragma once
#include "app/base/JVComDialog.h"
#include "app/select/DataListDialogs.h"
#include "platform/ui/KdLimitEdit.h"

// The data-status confirmation: asks whether a data set whose status calls for attention is
// to be opened. IDOK goes on with the opening.
class CDJV0030 : public CJVComDialog, public IDataStatusDialog {
 public:
  QUENBY_RUNTIME_CLASS(CDJV0030)
  static constexpr int kOk = 1047;
  static constexpr int kCancel = 1048;
  // How much lower the window is, and the buttons higher, without a checkout line.
  static constexpr int kShrinkPixels = 15;

  CDJV0030();

  void SetStatusData(const DataListItem& item) override { item_ = item; }
  int DoModal() override { return CKdDialog::DoModal(); }

  int OnInitDialog() override;
  int NotifyOkEvent() override { return 1; }
  int NotifyClickedEvent(int id) override;

 protected:
  void SetFunction() override;
  void SetEditStyle() override;
  void SetInitData() override;

 private:
  DataListItem item_;
  CKdLimitEdit text_;
};

// The text of a data status; empty for a status the data manager does not know.
std::string DataStatusText(long status);
