#pragma once

// The hourglass shown while the program works. The window layer installs a real cursor;
// the default one only counts, which is also what the tests read.
class IWaitCursor {
 public:
  virtual ~IWaitCursor() = default;
  virtual void Begin() = 0;
  virtual void End() = 0;
};

IWaitCursor& WaitCursor();
void SetWaitCursor(IWaitCursor* cursor);  // not owned; nullptr restores the counting cursor

// Counts the cursor's begins and ends; the depth is how many are open.
class RecordingWaitCursor : public IWaitCursor {
 public:
  void Begin() override {
    ++begins;
    ++depth;
  }
  void End() override {
    ++ends;
    if (depth > 0) --depth;
  }
  int begins = 0;
  int ends = 0;
  int depth = 0;
};

// Shows the wait cursor for the life of the object.
class CWaitCursor {
 public:
  CWaitCursor() { WaitCursor().Begin(); }
  ~CWaitCursor() { WaitCursor().End(); }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
};
