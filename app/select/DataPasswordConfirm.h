#pragma once
#include "app/select/DataListDialogs.h"
#include "platform/ui/PasswordConfirmDialog.h"

// The data manager's own password confirmation, as the data list opens a data set with it:
// data kind "MORVA", program "Vi13", no text, option -1 and no parent window.
class DataManagerPasswordConfirm : public IPasswordConfirm {
 public:
  int DoModal(const std::string& server, const std::string& database, long key) override {
    CTraxDTMPWDConfirmDialog dialog("MORVA", "Vi13", server, database, key, {}, -1, nullptr);
    return dialog.DoModal();
  }

  // One for the process; it holds nothing.
  static DataManagerPasswordConfirm& Instance() {
    static DataManagerPasswordConfirm confirm;
    return confirm;
  }
};
