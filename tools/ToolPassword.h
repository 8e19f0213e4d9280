#pragma once
// A data set locked by its data password opens in the data-set tools only as it opens in the
// wizard's data list: with its password, confirmed by the data manager. The tools take the
// password from standard input, never from their arguments, where other users could see it.
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <iostream>
#include <string>

#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/DataPassword.h"
#include "platform/sys/EndingHold.h"
#include "platform/sys/SystemInfo.h"
#include "platform/text/ShownPath.h"
#include "platform/ui/PasswordConfirmDialog.h"

// The room a password line is first read into; a longer line moves to room twice as large,
// up to the longest line taken: a line that goes on past it (standard input a device that
// never ends, say) is refused instead of filling the memory.
inline constexpr size_t kToolPasswordBytes = 1024;
inline constexpr size_t kToolPasswordMostBytes = 1024 * 1024;

// How reading the password line went.
enum class PasswordLine { kRead, kTooLong, kUnreadable };

// While a password is typed on a terminal, the terminal does not echo it. The settings it had
// come back when the line is read, and also when a signal ends the tool meanwhile.
class TerminalEchoOff {
 public:
  explicit TerminalEchoOff(const std::string& prompt) {
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved_) != 0) return;
    Saved() = saved_;
    const struct sigaction restore = EndingAction([](int signal, siginfo_t* info, void*) {
      if (EndedByOwnFault(signal, info)) return;
      tcsetattr(STDIN_FILENO, TCSAFLUSH, &Saved());
      RaiseByDefault(signal);
    });
    const EndingSignalList signals = EndingSignals();
    for (std::size_t i = 0; i < signals.size(); ++i) sigaction(signals[i], &restore, &previous_[i]);
    installed_ = true;
    termios quiet = saved_;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    quiet.c_lflag |= ECHONL;
    active_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    if (active_) (void)!write(STDERR_FILENO, prompt.data(), prompt.size());
  }
  ~TerminalEchoOff() {
    if (!installed_) return;
    if (active_) tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    const EndingSignalList signals = EndingSignals();
    for (std::size_t i = 0; i < signals.size(); ++i) sigaction(signals[i], &previous_[i], nullptr);
  }
  TerminalEchoOff(const TerminalEchoOff&) = delete;
  TerminalEchoOff& operator=(const TerminalEchoOff&) = delete;

 private:
  // The settings a signal handler restores.
  static termios& Saved() {
    static termios saved{};
    return saved;
  }
  termios saved_{};
  std::array<struct sigaction, kEndingSignalRoom> previous_{};
  bool installed_ = false;  // the handlers are ours until the destructor gives them back
  bool active_ = false;     // echo is off
};

// The first line of standard input without its line end, read whole: the data manager keeps
// only a password's hash, whatever its length. The bytes are read in blocks straight into room
// made beforehand, so that no stream buffer or grown string keeps a copy: a line that fills its
// room moves to a larger one, and the room it leaves is wiped, as are the bytes read past the
// line's end. Piped input is read as it comes; on a terminal the prompt goes to standard error
// and the line is not echoed. kTooLong for a line longer than kToolPasswordMostBytes,
// kUnreadable with the system's error when standard input cannot be read; the password is then
// empty.
inline PasswordLine ReadToolPassword(std::string& password, int& error,
                                     const std::string& prompt = "Password: ") {
  const TerminalEchoOff quiet(prompt);
  password.clear();
  password.reserve(kToolPasswordBytes);
  auto refuse = [&](PasswordLine why) {
    password.resize(password.capacity());
    WipeSecret(password);
    password.clear();
    return why;
  };
  for (;;) {
    if (password.size() == password.capacity()) {
      std::string larger;
      larger.reserve(std::min(2 * password.capacity(), kToolPasswordMostBytes + 1));
      larger.append(password);
      WipeSecret(password);
      password.swap(larger);
    }
    const size_t held = password.size();
    password.resize(password.capacity());  // within the room: nothing moves
    const ssize_t got = read(STDIN_FILENO, password.data() + held, password.size() - held);
    if (got < 0 && errno == EINTR) {
      password.resize(held);
      continue;
    }
    if (got < 0) {
      error = errno;
      return refuse(PasswordLine::kUnreadable);
    }
    const size_t end = held + static_cast<size_t>(got);
    const size_t kept = std::min(password.find('\n', held), end);
    std::fill(password.begin() + static_cast<std::ptrdiff_t>(kept), password.end(), '\0');
    password.resize(kept);
    if (password.size() > kToolPasswordMostBytes) return refuse(PasswordLine::kTooLong);
    if (kept < end || got == 0) break;
  }
  if (!password.empty() && password.back() == '\r') password.pop_back();
  return PasswordLine::kRead;
}

// 0 when the data set may be opened: it asks for no password, or passwordStdin is set and the
// first line of standard input is its password. Otherwise says why on standard error as the
// tool and answers 2. The password read is wiped.
inline int ConfirmToolPassword(const CatalogDataSet& dataSet, bool passwordStdin,
                               const char* tool) {
  if (dataSet.PasswordLocked == 0) return 0;
  const std::string name = "\"" + ShownPath(dataSet.DatabaseName) + "\"";
  if (!passwordStdin) {
    std::cerr << tool << ": the data set " << name
              << " is locked by its data password; give the password on standard input with "
                 "--password-stdin\n";
    return 2;
  }
  std::string typed;
  int error = 0;
  switch (ReadToolPassword(typed, error, "Password of the data set " + name + ": ")) {
    case PasswordLine::kRead:
      break;
    case PasswordLine::kTooLong:
      std::cerr << tool << ": " << name << ": the password line on standard input is longer than "
                << kToolPasswordMostBytes << " bytes\n";
      return 2;
    case PasswordLine::kUnreadable:
      std::cerr << tool << ": " << name
                << ": standard input cannot be read: " << GetSystemErrorText(error) << "\n";
      return 2;
  }
  CTraxDTMPWDConfirmDialog confirm(dataSet.ProductKind, dataSet.Program, "(local)",
                                   dataSet.DatabaseName, dataSet.DataKey);
  const int confirmed = confirm.Confirm(typed);
  WipeSecret(typed);
  if (confirmed == 1) return 0;
  std::cerr << tool << ": " << name << ": "
            << (confirmed == 0 ? CTraxDTMPWDConfirmDialog::kWrongText
                               : CTraxDTMPWDConfirmDialog::kErrorText)
            << "\n";
  return 2;
}
