#pragma once
#include <string>
#include <vector>

// The id of controls that no code refers to (labels, frames).
constexpr int IDC_STATIC = -1;

// What a control of a dialog template is.
enum class ControlKind {
  kStatic,   // text, wrapped at the control's width
  kPicture,  // the wizard's side image
  kIcon,     // the system information icon
  kGroupBox,
  kButton,
  kDefButton,  // the default push button
  kCheckBox,
  kRadio,       // exclusivity is left to the dialog's own rules
  kEdit,        // one line
  kMultiEdit,   // several lines, read-only here
  kDropList,    // a drop-down list; its height includes the opened list
  kEraCombo,    // a drop-down list of eras
  kReportList,  // a list of rows and columns
  kTab,         // the tab strip of a tab control
  kFrame,       // an invisible rectangle that marks a place
  kIconButton,  // a push button with an icon, made by the program beside another control
};

// Style bits of a control.
constexpr unsigned kCtlReadOnly = 0x01;
constexpr unsigned kCtlHidden = 0x02;
constexpr unsigned kCtlDisabled = 0x04;
constexpr unsigned kCtlBorder = 0x08;
constexpr unsigned kCtlVScroll = 0x10;
constexpr unsigned kCtlAutoHScroll = 0x20;
constexpr unsigned kCtlRightAlign = 0x40;

// One control of a template; the rectangle is in dialog units.
struct ControlTemplate {
  ControlTemplate(int id = IDC_STATIC, ControlKind kind = ControlKind::kStatic, int x = 0,
                  int y = 0, int cx = 0, int cy = 0, std::string text = {}, unsigned style = 0)
      : id(id), kind(kind), x(x), y(y), cx(cx), cy(cy), text(std::move(text)), style(style) {}

  int id = IDC_STATIC;
  ControlKind kind = ControlKind::kStatic;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  std::string text;
  unsigned style = 0;
  // A control made by the program beside another one: x is the gap and cx the width, both in
  // pixels, right of the control of this id; the top and the height are that control's.
  int beside = 0;
  // A font of its own; empty for the dialog's.
  std::string face;
  int pointSize = 0;
};

// A dialog or page laid out in dialog units of its font.
struct DialogTemplate {
  int id = 0;
  std::string caption;
  int cx = 0;
  int cy = 0;
  std::string face;
  int pointSize = 9;
  std::vector<ControlTemplate> controls;

  const ControlTemplate* Find(int controlId) const {
    for (const ControlTemplate& control : controls) {
      if (control.id == controlId) return &control;
    }
    return nullptr;
  }
};

// A template of the size, font and controls given.
inline DialogTemplate MakeDialogTemplate(int id, std::string caption, int cx, int cy,
                                         std::string face, int pointSize,
                                         std::vector<ControlTemplate> controls) {
  DialogTemplate dialog;
  dialog.id = id;
  dialog.caption = std::move(caption);
  dialog.cx = cx;
  dialog.cy = cy;
  dialog.face = std::move(face);
  dialog.pointSize = pointSize;
  dialog.controls = std::move(controls);
  return dialog;
}
