/*
 * Checks that nested WriteTransaction objects on one session act as a single transaction. Only the
 * outermost Commit makes the writes count. Leaving the scopes without a Commit drops every write
 * and brings TransactionDepth back to 0.
 */
#include <gtest/gtest.h>

#include "data/store/WriteTransaction.h"
#include "support/TestDataSet.h"

namespace {

void Insert(CJVDB* db, int code) {
  CTraxDBAQuery* query = nullptr;
  db->GetSession()->CreateQuery(&query);
  // Inserts one JvBumon row with the given Code and a Q7DataKey of 1.
  ASSERT_TRUE(query->Execute("INSERT INTO JvBumon (Code, Q7DataKey) VALUES (?, 1)", 0,
                             {DBParam{std::to_string(code)}}));
  query->Release();
}

TEST(Transaction, NestedWritesCommitOrRollBackWhole) {
  TestDataSetSession data;
  CTraxDBASession* session = data.DB()->GetSession();
  {
    WriteTransaction outer(session);
    Insert(data.DB(), 1);
    {
      WriteTransaction inner(session);
      Insert(data.DB(), 2);
      inner.Commit();
    }
    // The inner Commit alone does not make rows 1 and 2 count.
    EXPECT_EQ(data.Count("SELECT COUNT(*) FROM JvBumon"), 0);  // not visible before the end
    outer.Commit();
  }
  EXPECT_EQ(data.Count("SELECT COUNT(*) FROM JvBumon"), 2);
  try {
    WriteTransaction outer(session);
    Insert(data.DB(), 3);
    WriteTransaction inner(session);
    Insert(data.DB(), 4);
    // Unwinding destroys inner and then outer, neither committed, so rows 3 and 4 are rolled back
    // and the count stays 2.
    throw CJVException();  // a failure part-way: neither write stays
  } catch (CJVException&) {
  }
  EXPECT_EQ(data.Count("SELECT COUNT(*) FROM JvBumon"), 2);
  EXPECT_EQ(session->TransactionDepth(), 0);
}

}  // namespace
