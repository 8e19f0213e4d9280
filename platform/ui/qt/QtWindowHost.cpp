/*
 * Runs a dialog or property sheet modally in a view window. The owner is the active modal widget
 * or, when there is none, the active window.
 */
#include "platform/ui/qt/QtWindowHost.h"

#include <QApplication>

#include "platform/ui/qt/KdDialogView.h"
#include "platform/ui/qt/WizardSheetView.h"

namespace {
QWidget* ActiveOwner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}
}  // namespace

int QtWindowHost::RunDialog(CKdDialog& dialog) {
  // The view exists on the stack only for the duration of exec, and exec's return value is the
  // result.
  KdDialogView view(dialog, ActiveOwner());
  return view.exec();
}

int QtWindowHost::RunSheet(CPropertySheet& sheet) {
  WizardSheetView view(sheet, ActiveOwner());
  return view.exec();
}
