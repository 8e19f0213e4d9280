#include "schedules/rows/RowTexts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory_resource>
#include <stdexcept>
#include <string>

namespace {

// Texts set, replaced and emptied in any order read back whole and terminated, in the
// heap (where every replaced text is given back: the leak check sees the rest) and in an
// arena.
TEST(RowTexts, SetReplaceAndEmptyReadBackWhole) {
  std::pmr::monotonic_buffer_resource arena;
  for (std::pmr::memory_resource* memory :
       {std::pmr::new_delete_resource(), static_cast<std::pmr::memory_resource*>(&arena)}) {
    RowTexts texts(memory);
    EXPECT_TRUE(texts.empty());
    texts.Shape(4);
    texts.Shape(9);  // a second shape keeps the fields
    ASSERT_EQ(texts.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(texts[i], "");
    texts.Set(0, "建物附属設備");
    texts.Set(2, std::string(300, 'x'));
    texts.Set(0, "A");
    texts.Set(3, std::string_view("ab\0cd", 5));  // the length is kept, not found
    texts.Set(2, "");
    EXPECT_EQ(texts[0], "A");
    EXPECT_EQ(texts[1], "");
    EXPECT_EQ(texts[2], "");
    EXPECT_EQ(texts[3], std::string_view("ab\0cd", 5));
    EXPECT_STREQ(texts.c_str(0), "A");
    EXPECT_STREQ(texts.c_str(1), "");
    texts.Set(1, std::string(0xFFFF, 'y'));
    EXPECT_EQ(texts[1].size(), 0xFFFFu);
    EXPECT_EQ(texts.c_str(1)[0xFFFF], '\0');
    EXPECT_THROW(texts.Set(1, std::string(0x10000, 'z')), std::length_error);
    EXPECT_EQ(texts[1].size(), 0xFFFFu);  // a refused text leaves the field as it was
    EXPECT_THROW(texts.Set(4, "out"), std::out_of_range);
    EXPECT_EQ(texts.resource(), memory);
  }
}

}  // namespace
