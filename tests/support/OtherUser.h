#pragma once
// Some refusals are met only by a user other than root, whom no file mode stops. A test run as
// root hands its folder to the user nobody and runs the command as that user; run as another
// user, it runs the command as itself.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

inline constexpr uid_t kOtherUser = 65534;

// Hands the folder and everything in it to the user the commands run as, and lets that user
// pass through the test's own folders above it.
inline void HandToOtherUser(const std::filesystem::path& folder) {
  if (geteuid() != 0) return;
  std::error_code ec;
  lchown(folder.c_str(), kOtherUser, kOtherUser);
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    lchown(it->path().c_str(), kOtherUser, kOtherUser);
  }
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(ec);
  for (std::filesystem::path above = folder.parent_path();
       above.has_relative_path() && above != temporary && above.string().starts_with(temporary.string());
       above = above.parent_path()) {
    struct stat st {};
    if (stat(above.c_str(), &st) == 0) chmod(above.c_str(), (st.st_mode & 07777) | S_IXOTH);
  }
}

// The shell command line that runs the command as that user.
inline std::string AsOtherUser(const std::string& command) {
  if (geteuid() != 0) return command;
  std::string quoted = "'";
  for (char c : command) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return "setpriv --reuid=" + std::to_string(kOtherUser) + " --regid=" +
         std::to_string(kOtherUser) + " --clear-groups sh -c " + quoted + "'";
}
