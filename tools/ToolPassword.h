#pragma once
// A data set locked by its data password opens in the data-set tools only as it opens in the
// wizard's data list: with its password, confirmed by the data manager. The tools take the
// password from standard input, never from their arguments, where other users could see it.
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string>

#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/DataPassword.h"
#include "platform/ui/PasswordConfirmDialog.h"

// The longest password line read; a longer one is not a password of the data manager.
inline constexpr size_t kToolPasswordBytes = 1024;

// The first line of standard input without its line end. The bytes go one by one into room
// made beforehand, so that no stream buffer or grown string keeps a copy. False (with the
// text wiped) when the line is longer than kToolPasswordBytes.
inline bool ReadToolPassword(std::string& password) {
  password.clear();
  password.reserve(kToolPasswordBytes + 1);
  char c = 0;
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, &c, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || c == '\n') break;
    if (password.size() == kToolPasswordBytes) {
      WipeSecret(password);
      return false;
    }
    password += c;
  }
  if (!password.empty() && password.back() == '\r') password.pop_back();
  c = 0;
  return true;
}

// 0 when the data set may be opened: it asks for no password, or passwordStdin is set and the
// first line of standard input is its password. Otherwise says why on standard error as the
// tool and answers 2. The password read is wiped.
inline int ConfirmToolPassword(const CatalogDataSet& dataSet, bool passwordStdin,
                               const char* tool) {
  if (dataSet.PasswordLocked == 0) return 0;
  const std::string name = "\"" + dataSet.DatabaseName + "\"";
  if (!passwordStdin) {
    std::cerr << tool << ": the data set " << name
              << " is locked by its data password; give the password on standard input with "
                 "--password-stdin\n";
    return 2;
  }
  std::string typed;
  int confirmed = 0;
  if (ReadToolPassword(typed)) {
    CTraxDTMPWDConfirmDialog confirm(dataSet.ProductKind, dataSet.Program, "(local)",
                                     dataSet.DatabaseName, dataSet.DataKey);
    confirmed = confirm.Confirm(typed);
  }
  WipeSecret(typed);
  if (confirmed == 1) return 0;
  std::cerr << tool << ": " << name << ": "
            << (confirmed == 0 ? CTraxDTMPWDConfirmDialog::kWrongText
                               : CTraxDTMPWDConfirmDialog::kErrorText)
            << "\n";
  return 2;
}
