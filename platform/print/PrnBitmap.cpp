/*
 * Turns picture files into cairo ARGB32 surfaces and finds the files that bitmap names stand for.
 * LoadPrnImage reads a whole file and passes PNG bytes to cairo through ReadPng, and everything
 * else to DecodeBmp. DecodeBmp checks the header, reads the palette and copies each row into a new
 * surface. A name is made relative by RelativeBitmapName, and ResolveBitmapName then canonicalises
 * it against the folder that SetPrnBitmapFolder stores under one mutex.
 */
#include "platform/print/PrnBitmap.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

#include "platform/files/OpenFailures.h"
#include "platform/files/RunInputs.h"

namespace {

// Little-endian, as BMP fields are: bytes 01 02 03 04 read as 0x04030201.
std::uint32_t U32(std::string_view b, size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t U16(std::string_view b, size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    static_cast<unsigned char>(b[at + 1]) << 8);
}

// Takes ownership: a surface in error is destroyed here and becomes null.
PrnImage Wrap(cairo_surface_t* surface) {
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return PrnImage(surface, cairo_surface_destroy);
}

std::mutex& FolderMutex() {
  static std::mutex mutex;
  return mutex;
}

std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

// Also keeps the int casts for cairo in range, and keeps stride * height far from overflowing.
constexpr std::int64_t kMaxSide = 30000;  // larger pictures are refused

}  // namespace

PrnImage DecodeBmp(std::string_view b) {
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return nullptr;
  const std::uint32_t dataOffset = U32(b, 10);
  const std::uint32_t headerSize = U32(b, 14);
  // The 54 bytes are the 14-byte file header and a 40-byte info header; a larger header is
  // accepted if it fits, and the palette follows it.
  if (headerSize < 40 || 14 + static_cast<std::uint64_t>(headerSize) > b.size()) return nullptr;
  const std::int64_t width = static_cast<std::int32_t>(U32(b, 18));
  std::int64_t height = static_cast<std::int32_t>(U32(b, 22));
  const int bits = U16(b, 28);
  const std::uint32_t compression = U32(b, 30);
  std::uint32_t colours = U32(b, 46);
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return nullptr;
  // Uncompressed only; 32-bit pictures may name their (standard) channel masks.
  if (compression != 0 && !(compression == 3 && bits == 32)) return nullptr;

  std::vector<std::uint32_t> palette;
  if (bits <= 8) {
    // A count of 0, or more than the depth allows, means a full palette: 256 entries at 8 bits.
    if (colours == 0 || colours > (1u << bits)) colours = 1u << bits;
    const std::uint64_t at = 14 + static_cast<std::uint64_t>(headerSize);
    if (at + 4ull * colours > b.size()) return nullptr;
    for (std::uint32_t i = 0; i < colours; ++i) {
      // Entries are stored blue, green, red, unused; read little-endian and masked they give
      // 0x00RRGGBB, the ARGB32 pixel layout, made opaque.
      palette.push_back(0xFF000000u | (U32(b, at + 4 * i) & 0xFFFFFF));
    }
  }
  // Rows are padded to 4-byte words: 3 pixels at 24 bits take 9 bytes, and (72 + 31) / 32 * 4 =
  // 12.
  const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
  // Checking dataOffset first keeps the subtraction from wrapping; every row must be present in
  // full.
  if (dataOffset > b.size() || stride * height > b.size() - dataOffset) return nullptr;

  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return Wrap(surface);
  // cairo needs a flush before its pixel memory is written directly, and mark_dirty afterwards.
  cairo_surface_flush(surface);
  unsigned char* out = cairo_image_surface_get_data(surface);
  const int outStride = cairo_image_surface_get_stride(surface);
  for (std::int64_t row = 0; row < height; ++row) {
    const std::int64_t fileRow = topDown ? row : height - 1 - row;
    const std::string_view line = b.substr(dataOffset + fileRow * stride, stride);
    auto* pixels = reinterpret_cast<std::uint32_t*>(out + row * outStride);
    for (std::int64_t x = 0; x < width; ++x) {
      std::uint32_t argb = 0xFF000000u;
      if (bits <= 8) {
        const std::int64_t bit = x * bits;
        const unsigned byte = static_cast<unsigned char>(line[bit / 8]);
        // Pixels fill each byte from its high bits: at 4 bits, x = 3 starts at bit 12, in byte 1,
        // shifted by 8 - 4 - 4 = 0, which is the low nibble.
        const unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        argb = index < palette.size() ? palette[index] : 0xFF000000u;
      } else {
        const size_t at = static_cast<size_t>(x) * (bits / 8);
        // Only blue, green and red are read; the fourth byte of a 32-bit pixel is ignored and the
        // pixel stays opaque.
        argb |= static_cast<unsigned char>(line[at]) |
                static_cast<unsigned char>(line[at + 1]) << 8 |
                static_cast<unsigned char>(line[at + 2]) << 16;
      }
      pixels[x] = argb;
    }
  }
  cairo_surface_mark_dirty(surface);
  return Wrap(surface);
}

namespace {

cairo_status_t ReadPng(void* closure, unsigned char* data, unsigned int length) {
  auto* in = static_cast<std::string_view*>(closure);
  // cairo's read callback: asking for more bytes than remain fails the decode, and each call
  // consumes what it copies.
  if (in->size() < length) return CAIRO_STATUS_READ_ERROR;
  std::copy(in->begin(), in->begin() + length, data);
  in->remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

PrnImage LoadPrnImage(const std::filesystem::path& path) {
  // Cleared so that NoteOpenFailure gets this open's error and not one left from earlier.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    NoteOpenFailure(path, errno);
    return nullptr;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() >= 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
    std::string_view rest(bytes);
    return Wrap(cairo_image_surface_create_from_png_stream(ReadPng, &rest));
  }
  return DecodeBmp(bytes);
}

namespace {

// The name as a path relative to its folder: "\" as "/", refused (empty) when absolute or
// when it climbs out with "..".
std::filesystem::path RelativeBitmapName(const std::string& name) {
  namespace fs = std::filesystem;
  // Definitions written on Windows separate folders with "\".
  std::string slashed = name;
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  fs::path relative(slashed);
  if (name.empty() || relative.is_absolute() || relative.has_root_name()) return {};
  for (const fs::path& part : relative) {
    // Any ".." is refused, even one that would stay inside the folder.
    if (part == "..") return {};
  }
  return relative;
}

}  // namespace

std::filesystem::path ResolveBitmapName(const std::filesystem::path& folder,
                                        const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path relative = RelativeBitmapName(name);
  if (relative.empty()) return {};
  std::error_code ec;
  // The working folder is used when none is set; canonical fails on missing paths, so a missing
  // folder or file gives an empty result.
  fs::path base = fs::canonical(folder.empty() ? fs::current_path(ec) : folder, ec);
  if (ec) return {};
  fs::path target = fs::canonical(base / relative, ec);
  if (ec || !fs::is_regular_file(target, ec)) return {};
  // The file must lie inside the folder after every link is followed.
  auto b = base.begin(), t = target.begin();
  // Compared component by component, not as strings: a target under /a/bc does not pass for the
  // base /a/b.
  for (; b != base.end(); ++b, ++t) {
    if (t == target.end() || *b != *t) return {};
  }
  return target;
}

void DeclareBitmapInput(const std::string& name) {
  const std::filesystem::path relative = RelativeBitmapName(name);
  if (relative.empty()) return;
  const std::filesystem::path folder = PrnBitmapFolder();
  // Unlike ResolveBitmapName, this is neither canonicalised nor checked for existence, so it can
  // name a file not yet made.
  AddRunInputFile((folder.empty() ? std::filesystem::path(".") : folder) / relative);
}

void SetPrnBitmapFolder(const std::filesystem::path& folder) {
  std::lock_guard<std::mutex> lock(FolderMutex());
  Folder() = folder;
}

std::filesystem::path PrnBitmapFolder() {
  std::lock_guard<std::mutex> lock(FolderMutex());
  return Folder();
}
