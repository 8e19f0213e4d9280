/*
 * Holds the process-wide list windows. The fallback answers IDCANCEL at once and calls no hook.
 */
#include "platform/ui/DataListDialog.h"

#include "platform/ui/MessageBox.h"

namespace {

class NoDataListWindows : public IDataListWindows {
 public:
  int DoModal(const DataListSetup&, IDataListHooks&) override { return IDCANCEL; }
};

IDataListWindows* g_windows = nullptr;

}  // namespace

IDataListWindows& DataListWindows() {
  static NoDataListWindows none;
  return g_windows ? *g_windows : none;
}

void SetDataListWindows(IDataListWindows* windows) { g_windows = windows; }
