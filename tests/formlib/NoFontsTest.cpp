/*
 * Checks that a process whose fontconfig has no fonts gets 0 from Initialize and PRN_ERR_FONT from
 * Start, and leaves no print folder behind.
 */
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "formlib/CPCStringScale.h"
#include "platform/print/CPrnDoc.h"
#include "platform/print/PrnOutput.h"
#include "support/TestHome.h"

namespace {

// A process whose fontconfig knows no font: measuring cannot start and documents refuse.
TEST(NoFonts, InitializeAnswers0AndStartAnswers102) {
  const std::filesystem::path home = FreshTestHome();
  const std::filesystem::path config = home / "fonts.conf";
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  // Only the child reinitialises fontconfig with the empty config, so the test process keeps its
  // fonts.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    FcInitReinitialize();
    int failures = 0;
    if (CPCStringScale::GetInstance()->Initialize("PDF", "FILE:") != 0) failures |= 1;
    CPrnDoc doc(1, "nofont", 0, nullptr);
    if (doc.Start() != PRN_ERR_FONT) failures |= 2;
    // The exit status carries one bit for each failed check; _exit skips the parent's exit
    // handlers.
    _exit(failures);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: Initialize did not answer 0; 2: Start not 102";
  EXPECT_FALSE(std::filesystem::exists(home / "print"));
}

}  // namespace
