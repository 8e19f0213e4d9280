/*
 * Tests data passwords in two parts. First, HashDataPassword and VerifyDataPassword on their own.
 * Second, the catalogue calls that store a hash per data set, report it through PasswordLocked and
 * confirm typed text against it. Confirmation is scoped to a database and key and wipes the
 * caller's typed string. It answers 1 on a match, 0 on a mismatch or a missing table, and -1 when
 * there is no catalogue to open.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/datamanager/DataPassword.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/datamanager/SqliteStatement.h"
#include "support/TestCatalog.h"

namespace {

// Reads a whole file as raw bytes; a missing file gives an empty string, so the search for the
// secret finds nothing there either.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DataPasswordTest, HashIsSaltedArgon2idAndVerifiesOnlyTheRightText) {
  const std::string a = HashDataPassword("ひみつ-123");
  const std::string b = HashDataPassword("ひみつ-123");
  // The hash begins with $argon2id$; two hashes of the same text differ, yet both verify.
  EXPECT_EQ(a.rfind("$argon2id$", 0), 0u) << a;
  EXPECT_NE(a, b);  // a fresh salt each time
  EXPECT_TRUE(VerifyDataPassword(a, "ひみつ-123"));
  EXPECT_TRUE(VerifyDataPassword(b, "ひみつ-123"));
  // Near misses all fail: a shorter text, a longer one, a trailing space, and an empty text.
  for (const char* wrong : {"", "ひみつ-12", "ひみつ-1234", "ひみつ-123 "}) {
    EXPECT_FALSE(VerifyDataPassword(a, wrong)) << wrong;
  }
  // A value that is not a hash verifies nothing, even when the typed text is identical to it.
  EXPECT_FALSE(VerifyDataPassword("", ""));
  EXPECT_FALSE(VerifyDataPassword("not a hash", "not a hash"));
}

TEST(DataPasswordTest, CatalogueKeepsOnlyTheHashAndConfirmsAgainstIt) {
  const std::filesystem::path server = FreshTestServer();
  ASSERT_FALSE(Catalog::AddDataSet(server, TestDataSet(1)).empty());
  ASSERT_FALSE(Catalog::AddDataSet(server, TestDataSet(2, "OTHER", "data2")).empty());
  const std::string secret = "Clear-Text-Secret-42";
  ASSERT_TRUE(Catalog::SetDataPassword(server, 1, secret));
  // Setting a password for an unknown key fails.
  EXPECT_FALSE(Catalog::SetDataPassword(server, 99, secret));  // no such data set

  EXPECT_EQ(Catalog::ListDataSets(server)[0].PasswordLocked, 1);
  EXPECT_EQ(Catalog::ListDataSets(server)[1].PasswordLocked, 0);
  // The clear text must not appear in the catalogue file or in its SQLite side files; a side file
  // that does not exist reads as empty.
  for (const char* file : {"catalog.sqlite", "catalog.sqlite-wal", "catalog.sqlite-journal"}) {
    EXPECT_EQ(FileBytes(server / file).find(secret), std::string::npos) << file;
  }

  struct Case {
    const char* database;
    long key;
    std::string typed;
    int result;
  } cases[] = {
      {"DB", 1, secret, 1},    {"DB", 1, "clear-text-secret-42", 0},
      {"DB", 1, "", 0},        {"OTHER", 1, secret, 0},  // the key is not in that database
      {"OTHER", 2, secret, 0},  // a data set without a password matches nothing
  };
  // The cases are not const because ConfirmDataPassword takes typed by reference and clears it.
  for (Case& c : cases) {
    EXPECT_EQ(Catalog::ConfirmDataPassword(server, c.database, c.key, c.typed), c.result)
        << c.database << c.key;
    EXPECT_TRUE(c.typed.empty()) << "the typed text is wiped";
  }

  // An empty password removes the hash and the flag.
  ASSERT_TRUE(Catalog::SetDataPassword(server, 1, ""));
  EXPECT_EQ(Catalog::ListDataSets(server)[0].PasswordLocked, 0);
  std::string typed = secret;
  // After removal, even the old password confirms as 0.
  EXPECT_EQ(Catalog::ConfirmDataPassword(server, "DB", 1, typed), 0);
}

TEST(DataPasswordTest, CatalogueWithoutThePasswordTableConfirmsNothing) {
  const std::filesystem::path server = FreshTestServer();
  ASSERT_FALSE(Catalog::AddDataSet(server, TestDataSet(1)).empty());
  ASSERT_TRUE(SqliteExec(Catalog::Open(server), "DROP TABLE DataPassword"));
  std::string typed = "x";
  // With the DataPassword table dropped, confirmation returns 0 rather than -1.
  EXPECT_EQ(Catalog::ConfirmDataPassword(server, "DB", 1, typed), 0);
  // Setting a password brings the table back.
  ASSERT_TRUE(Catalog::SetDataPassword(server, 1, "x"));
  typed = "x";
  EXPECT_EQ(Catalog::ConfirmDataPassword(server, "DB", 1, typed), 1);
  typed = "x";
  // A folder without a catalogue gives -1, which keeps it apart from a plain mismatch.
  EXPECT_EQ(Catalog::ConfirmDataPassword(FreshTestHome() / "none", "DB", 1, typed), -1);
}

}  // namespace
