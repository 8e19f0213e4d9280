#pragma once
#include <string>
#include <vector>

// One entry of an exception's trace: the class name and the method text ("ReadData()").
struct TraceEntry {
  std::string className;
  std::string method;
};

// The program's exception, thrown and caught by value. Each method on the way out adds
// its entry, so the trace lists the methods from the innermost outward.
class CJVException {
 public:
  // A trace holds at most this many entries; adding one more ends the process.
  static constexpr int kMaxTrace = 21;

  CJVException() = default;
  CJVException(const CJVException& other);
  CJVException& operator=(const CJVException& other);
  virtual ~CJVException() = default;

  void SetMessage(const std::string& text) { message_ = text; }
  std::string GetMessage() const { return message_; }
  // The file whose content the failure refused (a stored value that does not fit its column,
  // a column the table lacks), as the store opened it; empty when the failure lies elsewhere.
  // What the user must mend is then in that file, not in the program, and whoever reports the
  // failure names the file as damaged where it happened instead of looking for it afterwards.
  void SetDamagedFile(const std::string& path) { damagedFile_ = path; }
  const std::string& GetDamagedFile() const { return damagedFile_; }
  int GetLevel() const { return level_; }

  // Appends an entry. When the trace already holds more than 20 entries the box is shown and
  // the process ends with exit code -1.
  void AddTrace(const std::string& className, const std::string& method);
  // The entry at the index, 0 the oldest; an index past the end gives an empty entry and a
  // negative one throws std::invalid_argument.
  const TraceEntry& GetTraceAt(int index) const;
  int GetTraceCount() const { return static_cast<int>(trace_.size()); }

  // The text of the error box for the current message and trace.
  std::string FormatMessage() const;
  // Shows the error box, then empties the message, the damaged file and the trace.
  void ShowMessage();
  void ClearTrace() { trace_.clear(); }

 private:
  std::vector<TraceEntry> trace_;
  std::string message_;
  std::string damagedFile_;
  int level_ = 1;
};
