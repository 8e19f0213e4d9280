/*
 * Each call to FreshTestHome makes a new temporary folder, points QUENBY_HOME at it and records
 * it. The global test environment removes every recorded folder after the tests, and its SetUp
 * gives the program a home before the first test.
 */
#include "support/TestHome.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

std::filesystem::path MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quenby-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  if (made == nullptr) {
    ADD_FAILURE() << "cannot create a temporary home";
    return {};
  }
  return made;
}

class TestHomeEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { FreshTestHome(); }
  void TearDown() override {
    std::error_code ec;
    // The error code keeps a failed removal from throwing during teardown.
    for (const auto& folder : folders_) std::filesystem::remove_all(folder, ec);
  }
  std::vector<std::filesystem::path> folders_;
};

TestHomeEnvironment* g_environment =
    static_cast<TestHomeEnvironment*>(::testing::AddGlobalTestEnvironment(new TestHomeEnvironment));

}  // namespace

std::filesystem::path FreshTestHome() {
  std::filesystem::path home = MakeTempFolder();
  g_environment->folders_.push_back(home);
  setenv("QUENBY_HOME", home.c_str(), 1);
  return home;
}
