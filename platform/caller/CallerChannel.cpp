#include "platform/caller/CallerChannel.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

void CallerChannel::PostResult(int32_t message, int32_t wParam, int32_t lParam) {
  Send("POST " + std::to_string(message) + " " + std::to_string(wParam) + " " +
       std::to_string(lParam));
}

std::filesystem::path CallerSocketFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime != '\0') return std::filesystem::path(runtime) / "quenby";
  return "/tmp/quenby-" + std::to_string(getuid());
}

std::filesystem::path CallerSocketPath(int64_t handle) {
  return CallerSocketFolder() / ("window-" + std::to_string(handle));
}

bool IsPrivateCallerFolder(const std::filesystem::path& folder) {
  struct stat info {};
  if (lstat(folder.c_str(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 0022) == 0;
}

SocketCallerChannel::SocketCallerChannel(int64_t handle) : handle_(handle) {
  if (handle_ <= 0) return;
  socket_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

SocketCallerChannel::~SocketCallerChannel() {
  if (socket_ >= 0) close(socket_);
}

void SocketCallerChannel::Send(const std::string& line) {
  if (socket_ < 0) return;
  // Checked on every line: the folder may change hands while the wizard runs.
  if (!IsPrivateCallerFolder(CallerSocketFolder())) return;
  const std::string path = CallerSocketPath(handle_).string();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  // Errors (no listener, a full queue) are dropped: the program never waits for its caller.
  (void)sendto(socket_, line.data(), line.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
               reinterpret_cast<const sockaddr*>(&address), sizeof(address));
}
