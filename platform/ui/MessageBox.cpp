/*
 * Routes every message box through one process-wide IMessageBoxes. That is the installed one when
 * set, otherwise a fallback that prints caption and text to standard error and answers the default
 * button. The recording boxes answer from a queue, and the scoped form installs itself when made
 * and puts back the previous boxes when destroyed.
 */
#include "platform/ui/MessageBox.h"

#include <cstdio>

namespace {

class StderrMessageBoxes : public IMessageBoxes {
 public:
  int Show(const std::string& text, const std::string& caption, unsigned type) override {
    std::fprintf(stderr, "[%s]\n%s\n", caption.c_str(), text.c_str());
    return DefaultButtonAnswer(type);
  }
};

StderrMessageBoxes g_stderr_boxes;
IMessageBoxes* g_boxes = nullptr;

}  // namespace

IMessageBoxes& MessageBoxes() { return g_boxes != nullptr ? *g_boxes : g_stderr_boxes; }

void SetMessageBoxes(IMessageBoxes* boxes) { g_boxes = boxes; }

int DefaultButtonAnswer(unsigned type) {
  static const int kFirst[] = {IDOK, IDOK, IDABORT, IDYES, IDYES, IDRETRY};
  static const int kSecond[] = {IDOK, IDCANCEL, IDRETRY, IDNO, IDNO, IDCANCEL};
  static const int kThird[] = {IDOK, IDCANCEL, IDIGNORE, IDCANCEL, IDNO, IDCANCEL};
  // The low four bits pick the box type, MB_OK to MB_RETRYCANCEL as 0 to 5. Each table gives that
  // type's answer for the first, second and third default button, so MB_YESNOCANCEL |
  // MB_DEFBUTTON2 answers IDNO.
  unsigned kind = type & MB_TYPEMASK;
  if (kind > 5) return IDOK;
  if (type & MB_DEFBUTTON3) return kThird[kind];
  if (type & MB_DEFBUTTON2) return kSecond[kind];
  return kFirst[kind];
}

int ShowMessageBox(const std::string& text, const std::string& caption, unsigned type) {
  return MessageBoxes().Show(text, caption, type);
}

int RecordingMessageBoxes::Show(const std::string& text, const std::string& caption,
                                unsigned type) {
  boxes.push_back({text, caption, type});
  if (answers.empty()) return DefaultButtonAnswer(type);
  int answer = answers.front();
  answers.pop_front();
  return answer;
}

ScopedRecordingMessageBoxes::ScopedRecordingMessageBoxes() : previous_(&MessageBoxes()) {
  SetMessageBoxes(this);
}

ScopedRecordingMessageBoxes::~ScopedRecordingMessageBoxes() { SetMessageBoxes(previous_); }
