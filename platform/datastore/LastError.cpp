/*
 * Keeps each thread's last error code and reason, and maps a code to its message text for the
 * error-information object. Setting a code clears the reason, so a reason must be set after its
 * code. An unknown code gets a general text, and the code is always appended in brackets.
 */
#include "platform/datastore/LastError.h"

#include <map>

namespace {
// Being thread_local, a code is seen only by the thread that set it, so a failing call and the
// read of its code must run on one thread.
thread_local std::string g_last_error;
thread_local std::string g_last_reason;

const std::map<std::string, std::string>& MessageTexts() {
  static const std::map<std::string, std::string> texts = {
      {"ESA001", "条件の指定に誤りがあります。"},
      {"ESA010", "データの読み込みに失敗しました。"},
      {"ESD001", "サーバーに接続できません。"},
      {"ESD010", "データは他で使用中です。"},
      {"ESD020", "データは他のコンピュータで使用中です。"},
      {"ESD030", "データベースが見つかりません。"},
      {"ESD040", "データが見つかりません。"},
      {"ESD050", "データのロックファイルを使用できません。"},
      {"ESD310", "データにアクセスする権限がありません。"},
      {"ESD410", "データに対するアクセス権限がありません。"},
      {"ESD420", "アクセスログの書き込みに失敗しました。"},
  };
  return texts;
}
}  // namespace

void SetLastErrorCode(const std::string& code) {
  g_last_error = code;
  g_last_reason.clear();
}

std::string GetLastErrorCode() { return g_last_error; }

void SetLastErrorReason(const std::string& reason) { g_last_reason = reason; }

std::string GetLastErrorReason() { return g_last_reason; }

int VellCreateErrorInfo(CVellErrorInfo** info) {
  if (info == nullptr) return 0;
  *info = new CVellErrorInfo();
  return 1;
}

std::string CVellErrorInfo::GetMessageText() const {
  auto found = MessageTexts().find(code_);
  std::string text = found != MessageTexts().end() ? found->second : "エラーが発生しました。";
  return text + "[" + code_ + "]";
}
