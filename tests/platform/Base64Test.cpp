/*
 * Checks encoding against known padded results, including empty input and the bytes 0x00 and 0xFF,
 * that decoding returns each input, and that decoding refuses malformed text.
 */
#include <gtest/gtest.h>

#include "platform/text/Base64.h"

namespace {

TEST(Base64, EncodesAndDecodesWithPadding) {
  const struct {
    std::string plain, encoded;
  } cases[] = {
      {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\x82\xa0\x00\xff", 4), "gqAA/w=="}};
  for (const auto& c : cases) {
    EXPECT_EQ(VellBpStringEncode64(c.plain), c.encoded);
    std::string plain;
    ASSERT_TRUE(VellBpStringDecode64(c.encoded, plain)) << c.encoded;
    EXPECT_EQ(plain, c.plain);
  }
}

TEST(Base64, RefusesWhatIsNotBase64) {
  // Zh== carries nonzero bits past its one byte.
  for (const char* bad : {"Zg=", "Zg", "Z===", "Zh==", "Zm9=Zm9v", "Zm-v", "Zm 9v", "!!!!"}) {
    std::string plain;
    EXPECT_FALSE(VellBpStringDecode64(bad, plain)) << bad;
  }
}

}  // namespace
