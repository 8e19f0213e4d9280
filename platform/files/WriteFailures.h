#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// The files a layer failed to write, each with the system's reason, kept until the program
// that asked for them says so: a print job answers one status for all its files, while its
// user needs to know which file failed and why.
struct WriteFailure {
  std::filesystem::path path;
  std::string reason;  // the system's text ("Permission denied"), never empty
};

// Keeps a failure with the system's text for an errno value.
void NoteWriteFailure(const std::filesystem::path& path, int error);
// Keeps a failure with a reason of the caller's own.
void NoteWriteFailure(const std::filesystem::path& path, const std::string& reason);
// The failures kept since the last call, in the order they happened; they are then dropped.
// A program that never asks keeps at most the first kMaxWriteFailures of them.
inline constexpr std::size_t kMaxWriteFailures = 10000;
std::vector<WriteFailure> TakeWriteFailures();
