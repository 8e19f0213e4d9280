/*
 * Checks that GetProgramTitle returns 1 with empty text when no title is stored, reads the
 * ProgramTitle value written through TraxRegKey, prefers the value written with flag 1 once both
 * exist, and returns 0 with the text cleared while a registry fault is in scope.
 */
#include "data/base/ProgramTitle.h"

#include <gtest/gtest.h>

#include "platform/registry/RegistryStore.h"
#include "platform/registry/TraxRegKey.h"
#include "support/TestHome.h"

namespace {

// An ASSERT failure here ends only this helper, not the calling test, so the test's own
// expectations still run.
void WriteTitle(int flag, const std::string& title) {
  TraxRegKey* registry = nullptr;
  ASSERT_EQ(TraxRegKeyCreateInstance(1, &registry), 1);
  ASSERT_EQ(registry->Initialize(0, "MORVA", "Vi13", flag), 1);
  ASSERT_EQ(registry->SetValue("", title, "ProgramTitle"), 1);
  registry->Release();
}

TEST(ProgramTitle, ReadsTheTitleOfTheProgramsArea) {
  FreshTestHome();
  // "stale" shows that the call clears its output when nothing is stored.
  std::string title = "stale";
  EXPECT_EQ(GetProgramTitle(title), 1);
  EXPECT_EQ(title, "");

  WriteTitle(0, "固定資産減価償却");
  EXPECT_EQ(GetProgramTitle(title), 1);
  EXPECT_EQ(title, "固定資産減価償却");
  WriteTitle(1, "利用者の題名");
  EXPECT_EQ(GetProgramTitle(title), 1);
  EXPECT_EQ(title, "利用者の題名");

  ScopedRegistryFaultForTesting fault;
  EXPECT_EQ(GetProgramTitle(title), 0);
  EXPECT_EQ(title, "");
}

}  // namespace
