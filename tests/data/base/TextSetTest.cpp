#include "data/base/TextSet.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_set>

namespace {

// The set answers as a node set of the same texts does, through growth, slots shared by
// neighbouring hashes, a reserve and a clear: texts from a small alphabet repeat often.
TEST(TextSet, AnswersAsANodeSet) {
  TextSet set;
  std::unordered_set<std::string> plain;
  std::mt19937 random(7);
  auto text = [&] {
    std::string t;
    const int length = static_cast<int>(random() % 4);
    for (int i = 0; i < length; ++i) t += "ab平\xFF"[random() % 4];
    return t;
  };
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    if (round == 1) set.reserve(5000);
    for (int i = 0; i < 3000; ++i) {
      const std::string t = text() + (random() % 2 ? std::to_string(random() % 1000) : "");
      EXPECT_EQ(set.contains(t), plain.count(t) == 1) << t;
      EXPECT_EQ(set.insert(t), plain.insert(t).second) << t;
      EXPECT_TRUE(set.contains(t)) << t;
    }
    EXPECT_EQ(set.size(), plain.size());
    for (const std::string& t : plain) EXPECT_TRUE(set.contains(t)) << t;
    set.clear();
    plain.clear();
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.contains(""));
  }
}

}  // namespace
