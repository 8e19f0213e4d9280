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
  // Shows the error box, then empties the message and the trace.
  void ShowMessage();
  void ClearTrace() { trace_.clear(); }

 private:
  std::vector<TraceEntry> trace_;
  std::string message_;
  int level_ = 1;
};
