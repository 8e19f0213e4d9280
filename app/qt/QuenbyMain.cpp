#include "app/qt/QuenbyMain.h"

#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/EndingSignals.h"
#include "app/LinkCommandLine.h"
#include "app/QuenbyApp.h"
#include "platform/ui/qt/QtUi.h"

namespace {

constexpr char kNoDisplayNamed[] =
    "quenby: no display: none of QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY is set, so the "
    "wizard cannot be shown.\n";
constexpr char kNoDisplayOpened[] =
    "quenby: no display: the display that QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY names "
    "cannot be opened, so the wizard cannot be shown.\n";

// The run that cannot show a window: it says so, tells a linked caller, and answers 2.
int NoDisplay(CQuenbyApp& application, const char* why) {
  std::fputs(why, stderr);
  application.ReportNoDisplay();
  return 2;
}

CQuenbyApp* starting = nullptr;
QtMessageHandler qtHandler = nullptr;

// Qt ends the program when it cannot open the display it is given: that run is a run without
// a display. Other messages go on as before.
void OnStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    qtHandler(type, context, text);
    return;
  }
  const int status = NoDisplay(*starting, kNoDisplayOpened);
  std::fflush(nullptr);
  // Qt is half made: nothing of it may be torn down.
  _exit(status);
}

// Qt cannot carry an exception out of an event handler: one that escapes ends the program
// here, as an uncaught exception does, once a linked caller has been told.
class QuenbyQtApplication : public QApplication {
 public:
  QuenbyQtApplication(int& argc, char** argv, CQuenbyApp& application)
      : QApplication(argc, argv), application_(application) {}

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      application_.ReportCutShort();
      std::terminate();  // inside the handler: the exception is named on standard error
    }
  }

 private:
  CQuenbyApp& application_;
};

}  // namespace

bool HasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

int QuenbyMain(int argc, char** argv, const std::function<void()>& beforeRun) {
  CQuenbyApp application(CommandLineText(argc, argv));
  if (!HasDisplay()) return NoDisplay(application, kNoDisplayNamed);
  ScopedEndingSignals endings(application);
  starting = &application;
  qtHandler = qInstallMessageHandler(OnStartMessage);
  QuenbyQtApplication qt(argc, argv, application);
  qInstallMessageHandler(qtHandler);
  starting = nullptr;
  InstallQtUi();
  if (beforeRun) beforeRun();
  const int status = application.InitInstance();
  UninstallQtUi();
  return status;
}
