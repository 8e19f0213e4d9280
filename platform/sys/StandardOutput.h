#pragma once
// The standard output of a program without a window, checked: every write and its closing.
// A program whose output is lost (a full disk, /dev/full, a reader that has gone, a file-size
// limit) says so and ends with a status other than 0, instead of ending as if all was written.

// Called once at the start: standard output (stdout and std::cout) goes through a writer
// that keeps the reason of its first failure.
void CheckStandardOutput();

// Flushes standard output: false when anything written to it so far was lost. A program
// whose outputs wait (HeldOutputs.h) asks before they take their places, so that a run that
// ends with a status other than 0 for its lost standard output has changed no file.
bool StandardOutputWritten();

// StandardOutputWritten, and standard error flushed too: false when anything written to
// either was lost. What a run must say is said before its outputs take their places.
bool StandardStreamsWritten();

// Called once at the end with the status the program would end with: flushes and closes
// standard output. When a write or the closing failed, standard error says
// "<program>: cannot write the standard output (<file>): <the system's reason>", and a status
// of 0 becomes 1. When standard error itself could not be written (nothing can say so then),
// a status of 0 becomes 1 too.
int FinishStandardOutput(const char* program, int status);
