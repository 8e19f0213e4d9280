/*
 * Lists the files TakeLeftBehind returns in one warning box, each as its shown hidden path and the
 * system's error text.
 */
#include "app/LeftBehindBox.h"

#include <string>
#include <vector>

#include "data/base/AppMessageBox.h"
#include "platform/files/LeftBehind.h"
#include "platform/sys/SystemInfo.h"
#include "platform/text/ShownPath.h"

void ShowLeftBehindBox(const std::filesystem::path& shown) {
  std::string text = kFilesLeftText;
  bool any = false;
  for (const LeftBehindFile& file : TakeLeftBehind()) {
    // An empty shown path skips nothing; a file whose hidden path equals it is dropped.
    if (!shown.empty() && file.hidden == shown) continue;
    text += "\n" + ShownPath(file.hidden.string()) + "\n" + GetSystemErrorText(file.error);
    any = true;
  }
  if (any) AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
