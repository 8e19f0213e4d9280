/*
 * Loads the rendered PNG and its golden file as grey images and marks each pixel that has no close
 * match near its place in the other image. It counts those pixels against the ink pixels and
 * returns a reason when there are too many. A diff image is built on every comparison but written
 * only on a mismatch; QUENBY_UPDATE_GOLDEN=1 skips the comparison entirely.
 */
#include "support/GoldenImage.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Grey {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  int At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Grey is a weighted sum per thousand of red, green and blue, ignoring the top (alpha) byte; pure
// red 255 gives 299 * 255 / 1000 = 76.
bool Load(const std::filesystem::path& path, Grey* out) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  if (ok) {
    out->width = cairo_image_surface_get_width(s);
    out->height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    out->pixels.resize(static_cast<size_t>(out->width) * out->height);
    for (int y = 0; y < out->height; ++y) {
      auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
      for (int x = 0; x < out->width; ++x) {
        std::uint32_t p = row[x];
        out->pixels[static_cast<size_t>(y) * out->width + x] = static_cast<std::uint8_t>(
            (299 * ((p >> 16) & 0xFF) + 587 * ((p >> 8) & 0xFF) + 114 * (p & 0xFF)) / 1000);
      }
    }
  }
  cairo_surface_destroy(s);
  return ok;
}

// No pixel of b's neighbourhood of (x, y) is within 64 grey levels of a's pixel there.
bool Unmatched(const Grey& a, const Grey& b, int x, int y) {
  const int v = a.At(x, y);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= b.width || ny >= b.height) continue;
      if (std::abs(b.At(nx, ny) - v) <= 64) return false;
    }
  }
  return true;
}

}  // namespace

std::string CompareWithGolden(const std::filesystem::path& output,
                              const std::filesystem::path& golden) {
  // The output is copied over the golden file with no comparison, so the test passes in this mode.
  const char* update = std::getenv("QUENBY_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::filesystem::create_directories(golden.parent_path());
    std::filesystem::copy_file(output, golden, std::filesystem::copy_options::overwrite_existing);
    return "";
  }
  Grey a, b;
  if (!Load(output, &a)) return "cannot read " + output.string();
  if (!Load(golden, &b)) return "no golden file " + golden.string();
  if (a.width != b.width || a.height != b.height) return "the sizes differ";
  long ink = 0, differing = 0;
  // The diff paints each differing pixel red and every other pixel as a faded copy of the output.
  cairo_surface_t* diff = cairo_image_surface_create(CAIRO_FORMAT_RGB24, a.width, a.height);
  unsigned char* data = cairo_image_surface_get_data(diff);
  const int stride = cairo_image_surface_get_stride(diff);
  for (int y = 0; y < a.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < a.width; ++x) {
      // A pixel is ink when it is darker than 192 in either image.
      if (a.At(x, y) < 192 || b.At(x, y) < 192) ++ink;
      // The check runs both ways, so a stroke present in only one of the images is counted.
      const bool differs = Unmatched(a, b, x, y) || Unmatched(b, a, x, y);
      if (differs) ++differing;
      // Fading maps grey 0..255 onto 192..255: black becomes 192 and white stays 255.
      const std::uint32_t faded = 192 + a.At(x, y) / 4;
      row[x] = differs ? 0xFF0000u : (faded << 16 | faded << 8 | faded);
    }
  }
  // The pixels were written straight into the surface's memory, so cairo must be told before it
  // writes the PNG.
  cairo_surface_mark_dirty(diff);
  std::string why;
  // Both limits apply: with 10,000 ink pixels, 50 differing pixels pass and 51 fail, since 51 *
  // 200 > 10,000. More than 2,000 differing pixels fail whatever the ink count.
  if (differing * 200 > ink || differing > 2000) {
    std::filesystem::path diffPath = output;
    // For example, out.png gets its diff written as out.diff.png.
    diffPath.replace_extension(".diff.png");
    cairo_surface_write_to_png(diff, diffPath.c_str());
    why = std::to_string(differing) + " of " + std::to_string(ink) + " ink pixels differ; see " +
          diffPath.string();
  }
  cairo_surface_destroy(diff);
  return why;
}
