#include "app/qt/LibraryInputs.h"

#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <string>

#include "app/qt/XDisplayInputs.h"
#include "platform/files/RunInputs.h"
#include "platform/print/PrnFontInputs.h"

void DeclareLibraryInputs() {
  // Where Qt's file dialogs keep their history and view, as they open it themselves, with the
  // lock file beside it, which names the machine by its id file.
  const QSettings dialogs(QSettings::UserScope, QStringLiteral("QtProject"));
  const std::string settings = QFile::encodeName(dialogs.fileName()).toStdString();
  AddRunInputFile(settings);
  AddRunInputFile(settings + ".lock");
  AddRunInputFile("/var/lib/dbus/machine-id");
  DeclareFontInputs();
  if (QGuiApplication::platformName() == QStringLiteral("xcb")) DeclareXDisplayInputs();
}
