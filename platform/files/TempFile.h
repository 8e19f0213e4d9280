#pragma once
#include <filesystem>
#include <string>

// The user's folder for temporary files: $TMPDIR when set and not empty, else /tmp.
std::filesystem::path TempFolder();

// Creates a new empty file, readable by its owner only, in the temporary folder with a unique
// name that starts with the prefix, and answers its path; the caller removes it. A '/' in
// the prefix becomes '_'. An empty path when no file could be made.
std::filesystem::path CreateTempFile(const std::string& prefix);

// Opens an unnamed file (O_TMPFILE, mode 0600) in the folder `name` names relative to the open
// folder `folder` (AT_FDCWD for the working folder), with the access flags given. -1 with
// errno set when it cannot; *unsupported then says whether the file system has no unnamed
// files, so that the caller may fall back to a named one.
int OpenUnnamedFile(int folder, const char* name, int access, bool* unsupported);
