#pragma once

// Names in the run's input list (platform/files/RunInputs.h) what the X libraries read of the
// user's own files when the wizard runs on an X display: the display's authority file
// ($XAUTHORITY, else ~/.Xauthority), the user's X resources (~/.Xdefaults, and $XENVIRONMENT
// or ~/.Xdefaults-<host>, read when the server holds none) and the cursor themes (each theme's
// index.theme and cursors/ in every folder of the cursor path, $XCURSOR_PATH or its default).
void DeclareXDisplayInputs();
