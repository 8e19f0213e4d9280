#pragma once
#include <filesystem>
#include <string>
#include <vector>

// A sample home appears whole or not at all. A new home is built in a hidden folder beside
// it (".NAME.XXXXXX", NAME cut to fit a name of the folder) and renamed into place once
// complete; into a folder that exists (a home without a server yet) the registry and its
// folders go directly, and the server is built in a hidden folder inside it (".server.XXXXXX")
// and renamed to server/ once complete. Whatever is not committed is removed, with the parents
// the build made for it and the folders of the home it made in a folder that exists. A home
// whose name is a link is built where the link leads. Failures throw std::runtime_error naming
// the path and the system's reason.
class StagedHome {
 public:
  explicit StagedHome(const std::filesystem::path& home);
  StagedHome(const StagedHome&) = delete;
  StagedHome& operator=(const StagedHome&) = delete;
  ~StagedHome();

  // Where the registry, program/ and export/ are built.
  const std::filesystem::path& HomeFolder() const { return homeFolder_; }
  // Where the server's folder is built.
  const std::filesystem::path& ServerFolder() const { return serverFolder_; }
  // Puts the built home (or server) in its place.
  void Commit();

 private:
  std::filesystem::path target_;      // the folder that becomes the home (or the server)
  std::filesystem::path staging_;     // the hidden folder renamed to target_
  std::filesystem::path madeParent_;  // the first missing parent the build made, if any
  std::vector<std::filesystem::path> newInHome_;  // home folders missing in a folder that exists
  std::filesystem::path homeFolder_;
  std::filesystem::path serverFolder_;
  bool committed_ = false;
};

// "<what> <path>: <the system's reason>" for a failure of errno `error`.
std::string SystemFailure(const std::string& what, const std::filesystem::path& path, int error);
