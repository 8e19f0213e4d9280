#pragma once
#include <filesystem>
#include <string>

// The user's folder for temporary files: $TMPDIR when set and not empty, else /tmp.
std::filesystem::path TempFolder();

// Creates a new empty file, readable by its owner only, in the temporary folder with a unique
// name that starts with the prefix, and answers its path; the caller removes it. A '/' in
// the prefix becomes '_'. An empty path when no file could be made.
std::filesystem::path CreateTempFile(const std::string& prefix);
