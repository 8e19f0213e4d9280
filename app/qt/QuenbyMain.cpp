#include "app/qt/QuenbyMain.h"

#include <unistd.h>

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>

#include "app/EndingSignals.h"
#include "app/LinkCommandLine.h"
#include "app/QuenbyApp.h"
#include "app/wizard/DataSetMessages.h"
#include "app/qt/LibraryInputs.h"
#include "platform/sys/ProgramSignals.h"
#include "platform/sys/StandardDescriptors.h"
#include "platform/ui/qt/PaintingThread.h"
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

// Qt ends the program after a fatal message. While the QApplication is being made, that is a
// display it cannot open: that run is a run without a display. Later the run is cut short: a
// linked caller hears it before Qt ends the program. Other messages go on as before.
void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg && starting != nullptr) {
    const int status = NoDisplay(*starting, kNoDisplayOpened);
    std::fflush(nullptr);
    // Qt is half made: nothing of it may be torn down.
    _exit(status);
  }
  if (type == QtFatalMsg) EndCutShort();
  qtHandler(type, context, text);
}

// Qt's messages go through OnQtMessage while it lives.
struct ScopedQtMessages {
  ScopedQtMessages() { qtHandler = qInstallMessageHandler(OnQtMessage); }
  ~ScopedQtMessages() { qInstallMessageHandler(qtHandler); }
};

// Qt cannot carry an exception out of an event handler. Memory that ran out is said in the
// memory box, naming the data set the wizard holds, and the page stays: what the event was
// building is gone, and the user may go on or cancel. Any other exception ends the program
// here, as an uncaught exception does, once a linked caller has been told.
class QuenbyQtApplication : public QApplication {
 public:
  QuenbyQtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
      ShowOutOfMemoryBox();
      return false;
    } catch (...) {
      EndCutShort();
      std::terminate();  // inside the handler: the exception is named on standard error
    }
  }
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
  // Before anything is opened: no file takes the number of a closed standard descriptor.
  HoldClosedStandardDescriptors();
  // A write beyond the file-size limit fails with its reason in the box, and a standard error
  // whose reader has gone fails its writes, instead of ending the program untold.
  IgnoreWriteSignals();
  CQuenbyApp application(CommandLineText(argc, argv));
  std::optional<ScopedEndingSignals> endings;
  {
    // A signal waits until the caller's ending is ready and the handlers are in place.
    const BlockedEndingSignals waiting;
    application.OpenLink();
    endings.emplace(application);
  }
  if (!HasDisplay()) return NoDisplay(application, kNoDisplayNamed);
  const ScopedQtMessages messages;
  try {
    starting = &application;
    QuenbyQtApplication qt(argc, argv);
    starting = nullptr;
    if (!KeepOnePaintingThread()) throw std::bad_alloc();
    InstallQtUi();
    DeclareLibraryInputs();
    if (beforeRun) beforeRun();
    const int status = application.InitInstance();
    UninstallQtUi();
    return status;
  } catch (const std::bad_alloc&) {
    // Before the wizard could show a box: standard error and a linked caller are told.
    starting = nullptr;
    std::fputs("quenby: memory ran out: Cannot allocate memory\n", stderr);
    EndCutShort();
    return 1;
  }
}
