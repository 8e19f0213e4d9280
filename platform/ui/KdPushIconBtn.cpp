/*
 * Describes an icon button placed beside another control, has the dialog create it, then
 * subclasses the new control by its id so this object handles it.
 */
#include "platform/ui/KdPushIconBtn.h"

void CKdPushIconBtn::Create(const std::string& caption, const std::string& face, int pointSize,
                            CDialog& dialog, int id, int besideId, int gapPixels, int widthPixels) {
  ControlTemplate button(id, ControlKind::kIconButton, gapPixels, 0, widthPixels, 0, caption);
  button.beside = besideId;
  button.face = face;
  button.pointSize = pointSize;
  dialog.CreateControl(button);
  SubclassDlgItem(id, dialog);
}
