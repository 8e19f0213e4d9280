#pragma once
#include <sys/un.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The link to the program that started this one. A calling program names a "window" by a
// decimal handle; each effect on that window goes out as one text line:
//   "ENABLE 0", "POST <message> <wParam> <lParam>", "FOREGROUND", "ENABLE 1".
// Nothing here waits for the caller, and no failure reaches the program.
class CallerChannel {
 public:
  virtual ~CallerChannel() = default;
  // EnableWindow(FALSE) on the calling window.
  void Disable() { Send("ENABLE 0"); }
  // PostMessage to the calling window.
  void PostResult(int32_t message, int32_t wParam, int32_t lParam);
  // SetForegroundWindow on the calling window.
  void BringToForeground() { Send(kForeground); }
  // EnableWindow(TRUE) on the calling window.
  void Enable() { Send(kEnabled); }

  // Makes ready the lines that end a linked run, for each result (0 exported, 1 cancelled,
  // 2 anything else): for a caller that is posted its result, the message and FOREGROUND;
  // then ENABLE 1. SendEnding sends those of one result; made beforehand, so that a signal
  // handler can send them whatever the result turns out to be.
  void PrepareEnding(bool post, int32_t message);
  // Sends the lines made ready for the result (0 to 2); on the socket link that is only what a
  // signal handler may do. Nothing before PrepareEnding.
  void SendEnding(int result) {
    if (result < 0 || result >= static_cast<int>(endings_.size())) return;
    for (const std::string& line : endings_[result]) Send(line);
  }

 protected:
  virtual void Send(const std::string& line) = 0;

 private:
  static constexpr char kForeground[] = "FOREGROUND";
  static constexpr char kEnabled[] = "ENABLE 1";
  static std::string PostLine(int32_t message, int32_t wParam, int32_t lParam);

  std::array<std::vector<std::string>, 3> endings_;
};

// A run without a caller: every effect is dropped.
class NullCallerChannel : public CallerChannel {
 protected:
  void Send(const std::string&) override {}
};

// Keeps every line, for tests.
class RecordingCallerChannel : public CallerChannel {
 public:
  std::vector<std::string> lines;

 protected:
  void Send(const std::string& line) override { lines.push_back(line); }
};

// The folder of the callers' sockets: $XDG_RUNTIME_DIR/quenby, or /tmp/quenby-<uid> when that
// variable is unset or empty.
std::filesystem::path CallerSocketFolder();
// The socket of a window handle in that folder: "window-<handle>".
std::filesystem::path CallerSocketPath(int64_t handle);
// Whether the folder is a real folder (not a link) owned by this user that no one else may
// write into; only such a folder is sent into or listened in. Safe in a signal handler.
bool IsPrivateCallerFolder(const char* folder);
inline bool IsPrivateCallerFolder(const std::filesystem::path& folder) {
  return IsPrivateCallerFolder(folder.c_str());
}

// Sends each line as one datagram to the Unix datagram socket of the handle, without
// blocking; a send that fails is dropped. A handle of 0 or less, or a folder that is not the
// user's own, sends nothing. The socket's name is fixed when the channel is made, so a send
// does only what a signal handler may do.
class SocketCallerChannel : public CallerChannel {
 public:
  explicit SocketCallerChannel(int64_t handle);
  ~SocketCallerChannel() override;
  SocketCallerChannel(const SocketCallerChannel&) = delete;
  SocketCallerChannel& operator=(const SocketCallerChannel&) = delete;

 protected:
  void Send(const std::string& line) override;

 private:
  std::string folder_;
  sockaddr_un address_{};
  int socket_ = -1;
};
