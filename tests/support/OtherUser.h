#pragma once
// Some refusals are met only by a user whom the file modes stop, which root is not. A test run
// as root runs the command as root without the powers to pass any file mode (the files stay
// root's, so the command and the test's folders stay reachable wherever the checkout lies);
// run as another user, it runs the command as itself.
#include <unistd.h>

#include <cstdlib>
#include <string>

// The shell words that take those powers away from a command; "" for another user.
inline std::string WithoutOverride() {
  if (geteuid() != 0) return "";
  return "setpriv --bounding-set=-dac_override,-dac_read_search,-fowner";
}

// Whether the commands can be run so here (a container may withhold changing the powers).
inline bool FileModesHoldForCommands() {
  return WithoutOverride().empty() ||
         std::system((WithoutOverride() + " true >/dev/null 2>&1").c_str()) == 0;
}

// The shell command line that runs the command so.
inline std::string AsOtherUser(const std::string& command) {
  if (geteuid() != 0) return command;
  std::string quoted = "'";
  for (char c : command) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return WithoutOverride() + " sh -c " + quoted + "'";
}
