/*
 * Both boxes pass through to ShowMessageBox. They differ in caption and defaults: the fixed
 * application title plus a default icon, or the program title read on each call.
 */
#include "data/base/AppMessageBox.h"

#include "data/base/ProgramTitle.h"

int AfxMessageBox(const std::string& text, unsigned type) {
  const unsigned buttons = type & MB_TYPEMASK;
  if ((type & MB_ICONMASK) == 0 && (buttons == MB_OK || buttons == MB_OKCANCEL)) {
    type |= MB_ICONEXCLAMATION;
  }
  return ShowMessageBox(text, kApplicationTitle, type);
}

int ProgramMessageBox(const std::string& text, unsigned type) {
  std::string title;
  GetProgramTitle(title);
  return ShowMessageBox(text, title, type);
}
