#include "app/qt/QuenbyMain.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/LinkCommandLine.h"
#include "app/QuenbyApp.h"
#include "platform/ui/qt/QtUi.h"

bool HasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

int QuenbyMain(int argc, char** argv, const std::function<void()>& beforeRun) {
  CQuenbyApp application(CommandLineText(argc, argv));
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "quenby: no display: none of QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY is "
                 "set, so the wizard cannot be shown.\n");
    application.ReportNoDisplay();
    return 2;
  }
  QApplication qt(argc, argv);
  InstallQtUi();
  if (beforeRun) beforeRun();
  const int status = application.InitInstance();
  UninstallQtUi();
  return status;
}
