#pragma once
#include <string>

#include "platform/ui/KdControl.h"

// A push button with an icon that the program makes beside another control of the dialog.
class CKdPushIconBtn : public CKdControl {
 public:
  // Makes the button of the id on the dialog, with its caption and font, its left edge
  // gapPixels right of the control besideId's right edge, widthPixels wide, as high as that
  // control. A click is the command of the id.
  void Create(const std::string& caption, const std::string& face, int pointSize, CDialog& dialog,
              int id, int besideId, int gapPixels, int widthPixels);
};
