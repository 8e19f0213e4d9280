/*
 * Builds the text lines a caller is sent and delivers them as datagrams to a socket named after
 * the caller's handle. PostLine formats POST lines for both direct posts and the endings.
 * PrepareEnding builds, ahead of time, the three result-specific sequences that SendEnding later
 * replays. The socket channel fixes its address once in its constructor, then checks the folder's
 * ownership before every send.
 */
#include "platform/caller/CallerChannel.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

std::string CallerChannel::PostLine(int32_t message, int32_t wParam, int32_t lParam) {
  return "POST " + std::to_string(message) + " " + std::to_string(wParam) + " " +
         std::to_string(lParam);
}

void CallerChannel::PostResult(int32_t message, int32_t wParam, int32_t lParam) {
  Send(PostLine(message, wParam, lParam));
}

// Each of the three results gets its own list. With post, wParam is 2 and lParam is the result
// index: for result 1 and message 1025 the lines are "POST 1025 2 1", "FOREGROUND", "ENABLE 1".
// Without post, each list holds only "ENABLE 1".
void CallerChannel::PrepareEnding(bool post, int32_t message) {
  for (size_t result = 0; result < endings_.size(); ++result) {
    std::vector<std::string>& ending = endings_[result];
    ending.clear();
    if (post) {
      ending.push_back(PostLine(message, 2, static_cast<int32_t>(result)));
      ending.push_back(kForeground);
    }
    ending.push_back(kEnabled);
  }
}

std::filesystem::path CallerSocketFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // The runtime directory is used only when the variable is set and non-empty; otherwise the
  // folder is per user, keyed by uid.
  if (runtime != nullptr && *runtime != '\0') return std::filesystem::path(runtime) / "quenby";
  return "/tmp/quenby-" + std::to_string(getuid());
}

std::filesystem::path CallerSocketPath(int64_t handle) {
  return CallerSocketFolder() / ("window-" + std::to_string(handle));
}

bool IsPrivateCallerFolder(const char* folder) {
  struct stat info {};
  if (lstat(folder, &info) != 0) return false;
  // lstat does not follow a link, so a symlink fails S_ISDIR. The 0022 mask rejects any group or
  // other write bit.
  return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 0022) == 0;
}

SocketCallerChannel::SocketCallerChannel(int64_t handle) {
  // A handle of 0 or less leaves socket_ at -1, so every Send returns at once.
  if (handle <= 0) return;
  folder_ = CallerSocketFolder().string();
  const std::string path = CallerSocketPath(handle).string();
  // The path plus its terminating NUL must fit in sun_path. If it does not, no socket is opened
  // and the channel stays silent.
  if (path.size() >= sizeof(address_.sun_path)) return;
  address_.sun_family = AF_UNIX;
  std::memcpy(address_.sun_path, path.c_str(), path.size() + 1);
  // The socket is unconnected; each sendto names address_, so nothing is bound or connected until
  // a line is sent.
  socket_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

SocketCallerChannel::~SocketCallerChannel() {
  if (socket_ >= 0) close(socket_);
}

void SocketCallerChannel::Send(const std::string& line) {
  if (socket_ < 0) return;
  // Checked on every line: the folder may change hands while the wizard runs.
  if (!IsPrivateCallerFolder(folder_.c_str())) return;
  // Errors (no listener, a full queue) are dropped: the program never waits for its caller.
  (void)sendto(socket_, line.data(), line.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
               reinterpret_cast<const sockaddr*>(&address_), sizeof(address_));
}
