/*
 * Installs the Qt implementations of the UI services and removes them again. InstallQtUi hands
 * each static object below to its setter, sets the application font and loads Qt's Japanese base
 * translation when one is found. UninstallQtUi passes nullptr to the same seven setters.
 */
#include "platform/ui/qt/QtUi.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/ui/DataListDialog.h"
#include "platform/ui/PasswordConfirmDialog.h"
#include "platform/ui/ProcessingMsg.h"
#include "platform/ui/qt/QtDataListDialog.h"
#include "platform/ui/qt/QtFonts.h"
#include "platform/ui/qt/QtMessageBoxes.h"
#include "platform/ui/qt/QtPasswordConfirmDialog.h"
#include "platform/ui/qt/QtProcessingMsg.h"
#include "platform/ui/qt/QtSaveFileDialog.h"
#include "platform/ui/qt/QtWaitCursor.h"
#include "platform/ui/qt/QtWindowHost.h"

namespace {
// These objects have static lifetime, so the pointers given to the setters stay valid until
// UninstallQtUi clears them.
QtMessageBoxes g_boxes;
QtWaitCursor g_cursor;
QtProcessingMsgFactory g_processing;
QtSaveFileDialog g_save;
QtWindowHost g_host;
QtDataListWindows g_lists;
QtPasswordConfirmWindows g_passwords;
}  // namespace

void InstallQtUi() {
  SetMessageBoxes(&g_boxes);
  SetWaitCursor(&g_cursor);
  SetProcessingMsgViewFactory(&g_processing);
  SetSaveFileDialog(&g_save);
  SetWindowHost(&g_host);
  SetDataListWindows(&g_lists);
  SetPasswordConfirmWindows(&g_passwords);
  // The system's dialog face, for the boxes and Qt's own dialogs.
  QApplication::setFont(DialogFont("MS Shell Dlg", 9));
  // The translator is parented to qApp, which deletes it at exit. When loading fails it is deleted
  // at once instead of living on unused.
  auto* translator = new QTranslator(qApp);
  if (translator->load(QLocale(QLocale::Japanese), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

void UninstallQtUi() {
  SetMessageBoxes(nullptr);
  SetWaitCursor(nullptr);
  SetProcessingMsgViewFactory(nullptr);
  SetSaveFileDialog(nullptr);
  SetWindowHost(nullptr);
  SetDataListWindows(nullptr);
  SetPasswordConfirmWindows(nullptr);
}
