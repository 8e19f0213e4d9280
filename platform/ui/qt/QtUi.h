#pragma once

// Puts the windows in place of the headless stand-ins: message boxes, the wait cursor, the
// processing-message window, the save dialog, the data list and the modal runs of dialogs and
// sheets. Loads Qt's own Japanese texts when they are installed. Call once, after the QApplication
// exists; UninstallQtUi restores the stand-ins.
void InstallQtUi();
void UninstallQtUi();
