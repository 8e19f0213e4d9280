#include "platform/files/OpenFailures.h"

#include <cerrno>
#include <mutex>

#include "platform/sys/SystemInfo.h"
#include "platform/text/ShownPath.h"

namespace {

// A program that never asks keeps only the first of them.
constexpr std::size_t kMaxOpenFailures = 100;

std::mutex g_mutex;
std::vector<OpenFailure> g_failures;

}  // namespace

void NoteOpenFailure(const std::filesystem::path& path, int error) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_failures.size() >= kMaxOpenFailures) return;
  g_failures.push_back({path, GetSystemErrorText(error != 0 ? error : EIO)});
}

std::vector<OpenFailure> TakeOpenFailures() {
  std::lock_guard<std::mutex> lock(g_mutex);
  std::vector<OpenFailure> taken;
  taken.swap(g_failures);
  return taken;
}

std::string TakeOpenFailuresText() {
  std::string text;
  for (const OpenFailure& failure : TakeOpenFailures()) {
    if (!text.empty()) text += "; ";
    text += ShownPath(failure.path.string()) + ": " + failure.reason;
  }
  return text;
}
