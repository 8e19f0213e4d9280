#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The files a layer could not open, each with the system's reason, kept until the program
// says so: a layer answers its caller with a status or an error code (a data lock refused, a
// definition that cannot be read), while its user needs the file and why. Most of all for a
// reason of the process's own, such as too many open files, which a look at the file after
// the failure cannot find.
struct OpenFailure {
  std::filesystem::path path;
  std::string reason;  // the system's text ("Too many open files"), never empty
};

// Keeps a failure with the system's text for an errno value.
void NoteOpenFailure(const std::filesystem::path& path, int error);
// The failures kept since the last call, in the order they happened; they are then dropped.
std::vector<OpenFailure> TakeOpenFailures();
// The failures taken as "<path>: <reason>", joined by "; "; empty when there were none.
std::string TakeOpenFailuresText();
