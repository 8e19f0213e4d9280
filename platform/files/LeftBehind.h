#pragma once
#include <cstddef>
#include <filesystem>
#include <vector>

// An earlier file that stayed beside the file that took its place: once the new file is in
// place, the earlier one (then under a hidden name beside it) is removed, and when that fails
// it is left there, a full copy the user cannot see. The new file counts as written all the
// same; the program says which hidden file is left and why, so that the user can remove it.
struct LeftBehindFile {
  std::filesystem::path target;  // the file written, as its writer named it
  std::filesystem::path hidden;  // where the earlier file is left: the folder the target's
                                 // links lead to, and its hidden name there; empty for none
  int error = 0;                 // why it could not be removed
};

// Kept for the program to say when it ends, whichever writer replaced the file (the
// registry's own rewrites too, which answer only success or failure).
void NoteLeftBehind(const LeftBehindFile& file);
// The files kept since the last call, in the order they were left; they are then dropped.
// A program that never asks keeps at most the first kMaxLeftBehind of them.
inline constexpr std::size_t kMaxLeftBehind = 10000;
std::vector<LeftBehindFile> TakeLeftBehind();
