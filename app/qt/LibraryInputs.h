#pragma once

// Names in the run's input list (platform/files/RunInputs.h) what the wizard's libraries read
// of the user's own configuration: the settings file of Qt's dialogs (the save dialog reads
// it, and rewrites it when it closes, under its lock file), what fontconfig reads for the
// window's fonts, and on an X display what the X libraries read (XDisplayInputs.h). Called
// once the application is made, before the first page: no export file takes their place.
void DeclareLibraryInputs();
