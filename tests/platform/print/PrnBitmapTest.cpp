/*
 * Tests the BMP decoder and how bitmap names resolve inside the folder set with
 * SetPrnBitmapFolder. MakeBmp builds an uncompressed BMP in memory at a chosen bit depth and row
 * order. DecodeBmp turns those bytes into a cairo image surface, and Pixel reads single pixels
 * back. Damaged input must give no image, and names that leave the folder must make PutDataName
 * answer PRN_ERR_BITMAP.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/print/CPrnImageElement.h"
#include "platform/print/PrnBitmap.h"
#include "support/TestHome.h"

namespace {

void Put(std::string& out, std::uint32_t value, int bytes) {
  // Writes the low bytes of value, least significant first, as BMP header fields are stored.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 3 x 2 bitmap whose pixels, left to right and top to bottom, are red, green, blue, white,
// black, red; palettes hold those colours.
std::string MakeBmp(int bits, bool topDown) {
  const std::uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFF0000};
  const int indexes[] = {0, 1, 2, 3, 4, 0};
  const std::uint32_t palette[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000};
  const int width = 3, height = 2;
  // Rows are padded to a multiple of 4 bytes. Three pixels at 24 bits give (72 + 31) / 32 * 4 = 12
  // bytes, and at 1 bit (3 + 31) / 32 * 4 = 4.
  const int stride = (width * bits + 31) / 32 * 4;
  // A 1-bit image gets a two-entry black and white palette, 4 and 8 bits get the five colours, and
  // deeper formats get none.
  const int paletteSize = bits <= 8 ? (bits == 1 ? 2 : 5) : 0;
  std::string rows;
  for (int r = 0; r < height; ++r) {
    // Bottom-up files store the last row first.
    const int y = topDown ? r : height - 1 - r;
    std::string line(stride, '\0');
    for (int x = 0; x < width; ++x) {
      const int i = y * width + x;
      if (bits <= 8) {
        // At 1 bit only white maps to index 1, so red, green and blue all become black.
        const int index = bits == 1 ? (colours[i] == 0xFFFFFF ? 1 : 0) : indexes[i];
        const int bit = x * bits;
        // Pixels fill each byte from its high bits. At 4 bits, x 0 shifts by 4 into the high
        // nibble and x 1 shifts by 0 into the low one.
        line[bit / 8] = static_cast<char>(line[bit / 8] | index << (8 - bits - bit % 8));
      } else {
        for (int c = 0; c < 3; ++c)
          line[x * bits / 8 + c] = static_cast<char>(colours[i] >> (8 * c));
      }
    }
    rows += line;
  }
  std::string bmp = "BM";
  // The pixel data starts after 14 bytes of file header, 40 bytes of info header and 4 bytes per
  // palette entry.
  const int offset = 54 + 4 * paletteSize;
  Put(bmp, offset + static_cast<int>(rows.size()), 4);
  Put(bmp, 0, 4);
  Put(bmp, offset, 4);
  Put(bmp, 40, 4);
  Put(bmp, width, 4);
  // A negative height marks a top-down file; the conversion to uint32 wraps it into the 4-byte
  // field.
  Put(bmp, topDown ? -height : height, 4);
  Put(bmp, 1, 2);
  Put(bmp, bits, 2);
  Put(bmp, 0, 4);
  Put(bmp, static_cast<std::uint32_t>(rows.size()), 4);
  Put(bmp, 2835, 4);
  Put(bmp, 2835, 4);
  Put(bmp, paletteSize, 4);
  Put(bmp, 0, 4);
  for (int i = 0; i < paletteSize; ++i) Put(bmp, bits == 1 ? (i ? 0xFFFFFF : 0) : palette[i], 4);
  return bmp + rows;
}

std::uint32_t Pixel(const PrnImage& image, int x, int y) {
  const unsigned char* data = cairo_image_surface_get_data(image.get());
  const int stride = cairo_image_surface_get_stride(image.get());
  // The mask drops the top byte of cairo's 32-bit pixel, which holds alpha or nothing.
  return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
}

TEST(PrnBitmap, DecodesEveryUncompressedDepthInBothRowOrders) {
  for (int bits : {1, 4, 8, 24, 32}) {
    for (bool topDown : {false, true}) {
      SCOPED_TRACE(testing::Message() << bits << " bits, top-down " << topDown);
      PrnImage image = DecodeBmp(MakeBmp(bits, topDown));
      ASSERT_TRUE(image);
      ASSERT_EQ(cairo_image_surface_get_width(image.get()), 3);
      if (bits == 1) {
        // At 1 bit, only the second row's white and black pixels still differ.
        EXPECT_EQ(Pixel(image, 0, 1), 0xFFFFFFu);
        EXPECT_EQ(Pixel(image, 1, 1), 0u);
        continue;
      }
      EXPECT_EQ(Pixel(image, 0, 0), 0xFF0000u);
      EXPECT_EQ(Pixel(image, 1, 0), 0x00FF00u);
      EXPECT_EQ(Pixel(image, 2, 0), 0x0000FFu);
      EXPECT_EQ(Pixel(image, 0, 1), 0xFFFFFFu);
      EXPECT_EQ(Pixel(image, 1, 1), 0x000000u);
    }
  }
}

TEST(PrnBitmap, RefusesDamagedFiles) {
  std::string good = MakeBmp(24, false);
  std::string truncated = good.substr(0, good.size() - 4);
  std::string compressed = good;
  // Byte 30 starts the compression field: the signature and the fields written before it take
  // 2+4+4+4+4+4+4+2+2 bytes.
  compressed[30] = 1;  // RLE
  std::string huge = good;
  // Bytes 22 to 25 hold the height, set here to 0x0FFFFFFF rows, far more than the pixel data
  // holds.
  huge[22] = '\xFF';
  huge[23] = '\xFF';
  huge[24] = '\xFF';
  huge[25] = '\x0F';
  for (const std::string& bytes : {truncated, compressed, huge, std::string("BM")}) {
    EXPECT_FALSE(DecodeBmp(bytes));
  }
}

TEST(PrnBitmap, NamesResolveInsideTheirFolderOnly) {
  namespace fs = std::filesystem;
  const fs::path home = FreshTestHome();
  const fs::path folder = home / "bitmaps";
  fs::create_directories(folder / "sub");
  std::ofstream(folder / "sub" / "a.bmp", std::ios::binary) << MakeBmp(24, false);
  std::ofstream(home / "outside.bmp", std::ios::binary) << MakeBmp(24, false);
  std::ofstream(folder / "text.bmp") << "not a picture";
  fs::create_symlink(home / "outside.bmp", folder / "link.bmp");

  SetPrnBitmapFolder(folder);
  struct Case {
    std::string name;
    int status;
  } cases[] = {
      {"sub/a.bmp", PRN_OK},
      {"sub\\a.bmp", PRN_OK},  // definitions written on Windows separate with "\"
      {"..\\outside.bmp", PRN_ERR_BITMAP},
      {"\\outside.bmp", PRN_ERR_BITMAP},
      {"../outside.bmp", PRN_ERR_BITMAP},
      {"sub/../sub/a.bmp", PRN_ERR_BITMAP},
      {(home / "outside.bmp").string(), PRN_ERR_BITMAP},
      {"link.bmp", PRN_ERR_BITMAP},
      {"missing.bmp", PRN_ERR_BITMAP},
      {"text.bmp", PRN_ERR_BITMAP},
  };
  // A backslash also counts as a separator, and a leading one makes the name absolute. Any .. step
  // is refused, even one that leads back inside. Absolute paths, a link leading out of the folder,
  // a missing file and a file that is not a BMP are refused too.
  for (const Case& c : cases) {
    CPrnBMPImageElement element;
    EXPECT_EQ(element.PutDataName(c.name), c.status) << c.name;
  }
  // Resets the folder so that later tests do not resolve names against it.
  SetPrnBitmapFolder("");
}

}  // namespace
