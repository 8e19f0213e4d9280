/*
 * Reads the title value from the program's registry area through a TraxRegKey, which is released
 * before returning, and uses it as the caption of information boxes without owner.
 */
#include "data/base/ProgramTitle.h"

#include "platform/registry/TraxRegKey.h"
#include "platform/ui/MessageBox.h"

int GetProgramTitle(std::string& title) {
  title.clear();
  TraxRegKey* registry = nullptr;
  if (!TraxRegKeyCreateInstance(1, &registry) || registry == nullptr) return 0;
  int result = 0;
  if (registry->Initialize(0, "MORVA", "Vi13", 1)) {
    registry->GetValue("", &title, "ProgramTitle");
    result = 1;
  }
  registry->Release();
  return result;
}

int InfoMessageBox(const char* text, unsigned type) {
  std::string title;
  // The result is ignored: a failed read leaves an empty caption.
  GetProgramTitle(title);
  return MessageBoxes().ShowUnowned(text != nullptr ? text : "", title, type | MB_ICONINFORMATION);
}
