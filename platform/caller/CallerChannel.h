#pragma once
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
  void BringToForeground() { Send("FOREGROUND"); }
  // EnableWindow(TRUE) on the calling window.
  void Enable() { Send("ENABLE 1"); }

 protected:
  virtual void Send(const std::string& line) = 0;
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
// write into; only such a folder is sent into or listened in.
bool IsPrivateCallerFolder(const std::filesystem::path& folder);

// Sends each line as one datagram to the Unix datagram socket of the handle, without
// blocking; a send that fails is dropped. A handle of 0 or less, or a folder that is not the
// user's own, sends nothing.
class SocketCallerChannel : public CallerChannel {
 public:
  explicit SocketCallerChannel(int64_t handle);
  ~SocketCallerChannel() override;
  SocketCallerChannel(const SocketCallerChannel&) = delete;
  SocketCallerChannel& operator=(const SocketCallerChannel&) = delete;

 protected:
  void Send(const std::string& line) override;

 private:
  int64_t handle_;
  int socket_ = -1;
};
