#include "app/qt/LibraryInputs.h"

#include <QFile>
#include <QSettings>

#include "platform/print/PrnFontInputs.h"
#include "platform/sys/RunInputs.h"

void DeclareLibraryInputs() {
  // Where Qt's file dialogs keep their history and view, as they open it themselves.
  const QSettings dialogs(QSettings::UserScope, QStringLiteral("QtProject"));
  AddRunInputFile(QFile::encodeName(dialogs.fileName()).toStdString());
  DeclareFontInputs();
}
