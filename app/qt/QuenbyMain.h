#pragma once
#include <functional>

// Whether a window can be shown: one of QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY is set.
bool HasDisplay();

// The program's entry, shared by quenby and the pilot of the end-to-end tests. Without a
// display it says so on standard error, tells a linked caller, and answers 2, before Qt is
// touched; a display that Qt cannot open ends the program the same way, with status 2.
// Otherwise it runs the application object in a QApplication with the window layer
// installed (and Qt's Japanese texts when they are present); beforeRun runs just before the
// wizard starts. Answers the exit status: 0 after the wizard ran, 1 when the start-up ended
// by the program's exception. The link line is read and the caller's ending made ready
// before Qt starts; from then on every end that the program can see tells a linked caller
// once before it ends the program: the ending signals (SIGTERM, SIGHUP, SIGINT, SIGQUIT,
// SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU), exit() (Qt's own when the display goes away), a fatal
// message of Qt, an exception that escapes an event handler. SIGPIPE and SIGXFSZ are ignored,
// so a write to a reader that has gone or beyond the file-size limit fails with its reason.
int QuenbyMain(int argc, char** argv, const std::function<void()>& beforeRun = {});
