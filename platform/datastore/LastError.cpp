#include "platform/datastore/LastError.h"

namespace {
thread_local std::string g_last_error;
}

void SetLastErrorCode(const std::string& code) { g_last_error = code; }

std::string GetLastErrorCode() { return g_last_error; }

int VellCreateErrorInfo(CVellErrorInfo** info) {
  if (info == nullptr) return 0;
  *info = new CVellErrorInfo();
  return 1;
}
