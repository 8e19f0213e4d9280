/*
 * The exception keeps a message, a damaged file, a level and a bounded trace of methods, and turns
 * them into the text of a stop-icon message box. Showing the box empties everything but the level.
 */
#include "data/base/JVException.h"

#include <cstdlib>
#include <stdexcept>

#include "data/base/ProgramTitle.h"
#include "platform/ui/MessageBox.h"

CJVException::CJVException(const CJVException& other)
    : message_(other.message_), damagedFile_(other.damagedFile_), level_(other.level_) {
  // Entries are copied through AddTrace, so a copy stays under the same trace limit.
  for (const TraceEntry& entry : other.trace_) AddTrace(entry.className, entry.method);
}

CJVException& CJVException::operator=(const CJVException& other) {
  if (this != &other) {
    message_ = other.message_;
    damagedFile_ = other.damagedFile_;
    level_ = other.level_;
    trace_.clear();
    for (const TraceEntry& entry : other.trace_) AddTrace(entry.className, entry.method);
  }
  return *this;
}

void CJVException::AddTrace(const std::string& className, const std::string& method) {
  // With 21 entries already held, the 22nd ends the process, and the box shown then still lists
  // the 21.
  if (trace_.size() >= static_cast<size_t>(kMaxTrace)) {
    // A trace this deep means the error loops; show what is known and stop.
    ShowMessage();
    std::exit(-1);
  }
  trace_.push_back({className, method});
}

const TraceEntry& CJVException::GetTraceAt(int index) const {
  // A function-local static, so the reference returned for a past-the-end index stays valid.
  static const TraceEntry kEmpty;
  if (index < 0) throw std::invalid_argument("CJVException::GetTraceAt: negative index");
  if (index >= static_cast<int>(trace_.size())) return kEmpty;
  return trace_[index];
}

std::string CJVException::FormatMessage() const {
  std::string text = "内部的なエラーにより処理の実行に失敗しました。";
  text += "\n\n原因\n    ";
  text += message_;
  text += "\n\n詳細情報\n";
  for (const TraceEntry& entry : trace_) {
    text += "    " + entry.className + "::" + entry.method + "\n";
  }
  text += "\n再度処理を実行しても正常に動作しない場合は，サポートまでご連絡ください。";
  return text;
}

void CJVException::ShowMessage() {
  std::string title;
  GetProgramTitle(title);
  ShowMessageBox(FormatMessage(), title, MB_OK | MB_ICONSTOP);
  message_.clear();
  damagedFile_.clear();
  trace_.clear();
}
