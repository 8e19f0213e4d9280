/*
 * Keeps one process-wide save dialog behind a pointer, falling back to a dialog that always
 * cancels, and turns filter strings into description-and-patterns entries. RecordingSaveFileDialog
 * installs itself when built and puts back the dialog it found when destroyed, so nested recorders
 * restore correctly only when destroyed in the reverse order of their creation.
 */
#include "platform/ui/SaveFileDialog.h"

namespace {

class CancellingDialog : public ISaveFileDialog {
 public:
  std::optional<std::string> Show(const SaveFileRequest&) override { return std::nullopt; }
};

CancellingDialog g_cancelling;
ISaveFileDialog* g_dialog = nullptr;

// Empty fields are kept: "a||b" gives "a", "", "b", and an empty text gives one empty field. When
// find returns npos, substr takes the rest of the text.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

std::vector<FileFilter> ParseFileFilter(const std::string& filter) {
  std::vector<FileFilter> entries;
  const std::vector<std::string> fields = Split(filter, '|');
  // Fields are read in pairs, and an odd last field has no partner and is dropped. For
  // "Text|*.txt||" the fields are "Text", "*.txt", "", "", so the second pair ends the loop.
  for (size_t i = 0; i + 1 < fields.size(); i += 2) {
    if (fields[i].empty() && fields[i + 1].empty()) break;  // the closing "||"
    FileFilter entry{fields[i], {}};
    for (const std::string& pattern : Split(fields[i + 1], ';')) {
      if (pattern.empty()) continue;
      entry.patterns.push_back(pattern == "*.*" ? "*" : pattern);
    }
    if (!entry.patterns.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

// Falls back to the cancelling dialog while nothing is installed.
ISaveFileDialog& SaveFileDialog() { return g_dialog != nullptr ? *g_dialog : g_cancelling; }

void SetSaveFileDialog(ISaveFileDialog* dialog) { g_dialog = dialog; }

// previous_ may be the cancelling default itself; restoring it installs that default explicitly,
// which answers the same as nullptr.
RecordingSaveFileDialog::RecordingSaveFileDialog() : previous_(&SaveFileDialog()) {
  SetSaveFileDialog(this);
}

RecordingSaveFileDialog::~RecordingSaveFileDialog() { SetSaveFileDialog(previous_); }

std::optional<std::string> RecordingSaveFileDialog::Show(const SaveFileRequest& request) {
  requests.push_back(request);
  // Each answer is used once, in queue order; requests after the queue runs dry are still recorded
  // but cancelled.
  if (answers.empty()) return std::nullopt;
  std::optional<std::string> answer = answers.front();
  answers.pop_front();
  return answer;
}
