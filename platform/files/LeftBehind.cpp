/*
 * Holds the earlier files that could not be removed in one process-wide list, kept past
 * kMaxLeftBehind no further, until the program takes them.
 */
#include "platform/files/LeftBehind.h"

#include "platform/files/KeptList.h"

namespace {

KeptList<LeftBehindFile, kMaxLeftBehind>& Kept() {
  // Made on first use and shared by every caller, so notes from any writer land in one list.
  static KeptList<LeftBehindFile, kMaxLeftBehind> kept;
  return kept;
}

}  // namespace

void NoteLeftBehind(const LeftBehindFile& file) { Kept().Note(file); }

std::vector<LeftBehindFile> TakeLeftBehind() { return Kept().Take(); }
