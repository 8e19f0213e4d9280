#pragma once
#include <string>

class CPCValControl;

// The INI data file of print type 3: the sections [FixMember], [BlockMember] and
// [JuncMember] in this order, each with its key="value" lines in entry order, CP932, CR LF
// after every line, a section without entries left out. Keys that differ only in ASCII case
// are one key: the first spelling, in the first place, with the later value.

// The file's bytes; false when an entry cannot be written so that it reads back (a key or a
// value holding CR or LF, a key holding "=", a key or file-member name that is empty, starts
// with ";" or "[", or has a blank at either end).
bool ComposeDataFile(const CPCValControl& store, std::string& bytes);
// Writes the file under a temporary name and renames it over the path: 1, or 5 when it
// cannot be written (an entry that cannot be written, an existing file without write
// permission, a failed write); an earlier file then stays as it was. A file that could not be
// written is noted with the system's reason (WriteFailures.h).
int WriteDataFile(const std::string& path, const CPCValControl& store);
