#pragma once
#include <string>

#include "platform/ui/KdControl.h"

// A one-line edit whose typed and pasted text is held to a number of CP932 bytes and to a
// kind of characters (LimitEditRule.h). Text the program sets is never cut.
class CKdLimitEdit : public CKdControl {
 public:
  // The kind of characters: 1 digits, 3 half-width letters, digits and "-", 65535 any text.
  // The second argument is kept for the callers' sake and means nothing here.
  void InitEdit(int kind, int unused);
  // 1 turns the input method on in the edit, 2 off.
  void SetEditMode(int mode, int unused);
  // The most CP932 bytes that typing and pasting may make the text.
  void LimitText(int bytes);
  void SetReadOnly(bool readOnly);
  // Sets the inner left and right margins (only 0 is drawn differently).
  void SetMargins(int left, int right);
};
