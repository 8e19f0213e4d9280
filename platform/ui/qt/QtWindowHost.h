#pragma once
#include "platform/ui/WindowHost.h"

// Runs each dialog and sheet in its own modal window.
class QtWindowHost : public IWindowHost {
 public:
  int RunDialog(CKdDialog& dialog) override;
  int RunSheet(CPropertySheet& sheet) override;
};
