/*
 * Keeps the function-key bar's keys and settings, and calls the changed handler after each change
 * so the window can redraw the bar.
 */
#include "platform/ui/FuncBar.h"

bool IsFuncBarKey(int key) {
  return (key >= VK_F1 && key <= VK_F12) || key == VK_RETURN || key == VK_ESCAPE;
}

std::string FuncKeyName(int key) {
  // F1 to F12 have consecutive codes, so 0x72 gives 0x72 − 0x70 + 1 = "F3".
  if (key >= VK_F1 && key <= VK_F12) return "F" + std::to_string(key - VK_F1 + 1);
  if (key == VK_RETURN) return "Enter";
  if (key == VK_ESCAPE) return "Esc";
  // Any other key is named by its decimal code.
  return std::to_string(key);
}

void CKdFuncBar::SetFuncStyle(int style) {
  style_ = style;
  Changed();
}

int CKdFuncBar::SetFuncBtn(int key, const std::string& label, int flag) {
  // A key the bar cannot hold changes nothing and raises no change.
  if (!IsFuncBarKey(key)) return 0;
  for (FuncKey& entry : keys_) {
    if (entry.key == key) {
      // A repeated key replaces its entry in place, so its place in the auto-arranged order stays,
      // and it becomes usable again.
      entry = {key, label, flag, 1};
      Changed();
      return 1;
    }
  }
  keys_.push_back({key, label, flag, 1});
  Changed();
  return 1;
}

void CKdFuncBar::SetFuncAutoArrange(int arrange) {
  autoArrange_ = arrange != 0;
  Changed();
}

int CKdFuncBar::ChangeAttribute(int key, int attribute) {
  for (FuncKey& entry : keys_) {
    if (entry.key == key) {
      // Any nonzero attribute is stored as 1.
      entry.attribute = attribute != 0 ? 1 : 0;
      Changed();
      return 1;
    }
  }
  // An absent key raises no change.
  return 0;
}

void CKdFuncBar::ShowWindow(bool visible) {
  visible_ = visible;
  Changed();
}

void CKdFuncBar::ChangeViewIcon(int show) {
  viewIcon_ = show != 0;
  Changed();
}

const FuncKey* CKdFuncBar::Find(int key) const {
  for (const FuncKey& entry : keys_) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}
