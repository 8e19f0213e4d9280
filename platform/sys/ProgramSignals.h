#pragma once
// What every program of the project does with signals at its start.

// SIGPIPE and SIGXFSZ ignored: a write to a reader that has gone, or beyond the file-size
// limit, then fails with EPIPE or EFBIG, and the program says which file it could not write
// instead of ending untold. A program started with them ignored keeps them so.
void IgnoreWriteSignals();

// Before a child program is started: SIGPIPE and SIGXFSZ as this program was started with.
void RestoreWriteSignals();

// For a program without a window: each ending signal (EndingSignals) that the program was not
// started with ignored removes the named temporary files of the writes under way and the
// temporary folders noted with NoteTemporaryFolder, then ends the program as the signal would
// have; a fault of the program's own ends it at once (EndedByOwnFault). A program with an ending of
// its own (the wizard, the sample's staged home) installs its own handlers instead.
void RemoveTemporariesOnEndingSignals();

// A folder of the program's own scratch files, removed with the files directly in it when an
// ending signal comes (up to a few at a time); ForgetTemporaryFolder once the program removed
// it itself.
void NoteTemporaryFolder(const char* folder);
void ForgetTemporaryFolder(const char* folder);

// Safe in a signal handler: removes the files directly in each noted folder and the folder.
void RemoveTemporaryFolders();
