/*
 * Keeps the server, database and data key of one data set and checks typed passwords against the
 * catalogue. DoModal hands the dialog to the process-wide confirmation windows, whose default
 * cancels at once. An installed window layer calls Confirm for each attempt.
 */
#include "platform/ui/PasswordConfirmDialog.h"

#include <optional>
#include <utility>

#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/DataPassword.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/ui/MessageBox.h"

namespace {

class NoPasswordConfirmWindows : public IPasswordConfirmWindows {
 public:
  int DoModal(CTraxDTMPWDConfirmDialog&) override { return IDCANCEL; }
};

IPasswordConfirmWindows* g_windows = nullptr;

}  // namespace

CTraxDTMPWDConfirmDialog::CTraxDTMPWDConfirmDialog(std::string, std::string, std::string server,
                                                   std::string database, long dataKey, std::string,
                                                   int, void*)
    : server_(std::move(server)), database_(std::move(database)), dataKey_(dataKey) {}

int CTraxDTMPWDConfirmDialog::DoModal() { return PasswordConfirmWindows().DoModal(*this); }

int CTraxDTMPWDConfirmDialog::Confirm(std::string& typed) {
  std::optional<std::filesystem::path> folder = ResolveServerFolder(server_);
  // When the server's folder cannot be resolved, the typed text is wiped here before answering -1,
  // so it is wiped on this path too.
  if (!folder) {
    WipeSecret(typed);
    return -1;
  }
  return Catalog::ConfirmDataPassword(*folder, database_, dataKey_, typed);
}

IPasswordConfirmWindows& PasswordConfirmWindows() {
  static NoPasswordConfirmWindows none;
  return g_windows ? *g_windows : none;
}

void SetPasswordConfirmWindows(IPasswordConfirmWindows* windows) { g_windows = windows; }
