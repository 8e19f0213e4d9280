#pragma once
// Standard input, output and error that the program was started without.

// Called first thing in every program, before it opens anything: each of the descriptors 0, 1
// and 2 that is closed gets /dev/null, so that no file the program opens takes its number and
// receives what was meant for standard output or error, or gives what standard input would.
// /dev/null is opened the other way round (standard input for writing, standard output and
// error for reading), so that the stream behaves as the closed one did: each read or write of
// it fails with EBADF and is said as before. Ends the program with status 2 when /dev/null
// cannot be opened.
void HoldClosedStandardDescriptors();

// Whether the descriptor (0, 1 or 2) was closed when the program started.
bool StartedClosed(int descriptor);
