#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

// What a save-file dialog is asked to show.
struct SaveFileRequest {
  std::string defaultExtension;  // "xml", added to a name typed without one
  std::string filter;            // "desc|pattern|desc|pattern||"
  bool overwritePrompt = false;  // ask before an existing file is replaced
  std::string initialFolder;     // a missing or empty folder opens the user's home folder
  std::string initialName;
};

// One entry of a filter: its description and its patterns ("*.*" reads as "*").
struct FileFilter {
  std::string description;
  std::vector<std::string> patterns;
};

// The entries of a filter string "desc|pattern|…||"; a pattern field may hold several
// patterns separated by ";". An entry without a pattern is left out.
std::vector<FileFilter> ParseFileFilter(const std::string& filter);

// Asks the user for a file to save: the full path, or nothing when the user cancels.
class ISaveFileDialog {
 public:
  virtual ~ISaveFileDialog() = default;
  virtual std::optional<std::string> Show(const SaveFileRequest& request) = 0;
};

// The process-wide save dialog. Without a window layer every request is cancelled.
ISaveFileDialog& SaveFileDialog();
void SetSaveFileDialog(ISaveFileDialog* dialog);  // not owned; nullptr restores the default

// Records every request and answers from a queue (cancelled when it is empty). Installed for
// the life of the object.
class RecordingSaveFileDialog : public ISaveFileDialog {
 public:
  RecordingSaveFileDialog();
  ~RecordingSaveFileDialog() override;
  RecordingSaveFileDialog(const RecordingSaveFileDialog&) = delete;
  RecordingSaveFileDialog& operator=(const RecordingSaveFileDialog&) = delete;

  std::optional<std::string> Show(const SaveFileRequest& request) override;

  std::vector<SaveFileRequest> requests;
  std::deque<std::optional<std::string>> answers;

 private:
  ISaveFileDialog* previous_;
};
