/*
 * Keeps each failed open with the system's text for its errno in one list for the process, and
 * hands that list out, or one joined message of it, emptying it on each take.
 */
#include "platform/files/OpenFailures.h"

#include <cerrno>

#include "platform/files/KeptList.h"
#include "platform/sys/SystemInfo.h"
#include "platform/text/ShownPath.h"

namespace {

// A program that never asks keeps only the first of them.
constexpr std::size_t kMaxOpenFailures = 100;

KeptList<OpenFailure, kMaxOpenFailures> g_failures;

}  // namespace

void NoteOpenFailure(const std::filesystem::path& path, int error) {
  // An error of 0 is noted as EIO, so the reason is never the text for no error.
  g_failures.Note({path, GetSystemErrorText(error != 0 ? error : EIO)});
}

std::vector<OpenFailure> TakeOpenFailures() { return g_failures.Take(); }

std::string TakeOpenFailuresText() {
  std::string text;
  for (const OpenFailure& failure : TakeOpenFailures()) {
    if (!text.empty()) text += "; ";
    text += ShownPath(failure.path.string()) + ": " + failure.reason;
  }
  return text;
}
