#pragma once
#include <deque>
#include <string>
#include <vector>

// Message box styles and answers, with the values the program's callers pass.
constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_OKCANCEL = 0x0001;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x0002;
constexpr unsigned MB_YESNOCANCEL = 0x0003;
constexpr unsigned MB_YESNO = 0x0004;
constexpr unsigned MB_RETRYCANCEL = 0x0005;
constexpr unsigned MB_TYPEMASK = 0x000F;
constexpr unsigned MB_ICONSTOP = 0x0010;
constexpr unsigned MB_ICONQUESTION = 0x0020;
constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
constexpr unsigned MB_ICONINFORMATION = 0x0040;
constexpr unsigned MB_ICONMASK = 0x00F0;
constexpr unsigned MB_DEFBUTTON2 = 0x0100;
constexpr unsigned MB_DEFBUTTON3 = 0x0200;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows one modal message box and answers the button pressed.
class IMessageBoxes {
 public:
  virtual ~IMessageBoxes() = default;
  virtual int Show(const std::string& text, const std::string& caption, unsigned type) = 0;
  // A box of no window: top-level rather than over the active window.
  virtual int ShowUnowned(const std::string& text, const std::string& caption, unsigned type) {
    return Show(text, caption, type);
  }
};

// The process-wide message boxes. Until a window layer installs its own, boxes go to
// standard error and answer their default button.
IMessageBoxes& MessageBoxes();
// Installs boxes (not owned); nullptr restores the standard-error boxes.
void SetMessageBoxes(IMessageBoxes* boxes);

// The answer a box gives without a user: its default button.
int DefaultButtonAnswer(unsigned type);

// Shows a box through the process-wide message boxes.
int ShowMessageBox(const std::string& text, const std::string& caption, unsigned type);

// Records every box and answers from a queue (the default button when the queue is empty).
class RecordingMessageBoxes : public IMessageBoxes {
 public:
  struct Box {
    std::string text;
    std::string caption;
    unsigned type = 0;
  };
  int Show(const std::string& text, const std::string& caption, unsigned type) override;

  std::vector<Box> boxes;
  std::deque<int> answers;
};

// Installs a recording for the life of the object and restores the previous boxes after.
class ScopedRecordingMessageBoxes : public RecordingMessageBoxes {
 public:
  ScopedRecordingMessageBoxes();
  ~ScopedRecordingMessageBoxes() override;
  ScopedRecordingMessageBoxes(const ScopedRecordingMessageBoxes&) = delete;
  ScopedRecordingMessageBoxes& operator=(const ScopedRecordingMessageBoxes&) = delete;

 private:
  IMessageBoxes* previous_;
};
