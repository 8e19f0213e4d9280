/*
 * Paints a cairo image scaled into the element's rectangle, first converting it to a grey copy
 * when the canvas is not in colour. It also loads a BMP element's picture from a name resolved
 * inside the bitmap folder.
 */
#include "platform/print/CPrnImageElement.h"

#include <cstdint>

#include "platform/files/RunInputs.h"

void CPrnImageElement::Draw(const PrnCanvas& canvas) const {
  if (!image_) return;
  cairo_surface_t* image = image_.get();
  const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  cairo_surface_t* grey = nullptr;
  if (!canvas.color) {
    grey = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // cairo requires a flush before raw pixels are read, and mark_dirty after they are written.
    cairo_surface_flush(image);
    const unsigned char* from = cairo_image_surface_get_data(image);
    unsigned char* to = cairo_image_surface_get_data(grey);
    for (int y = 0; y < h; ++y) {
      auto* in =
          reinterpret_cast<const std::uint32_t*>(from + y * cairo_image_surface_get_stride(image));
      auto* out = reinterpret_cast<std::uint32_t*>(to + y * cairo_image_surface_get_stride(grey));
      for (int x = 0; x < w; ++x) {
        std::uint32_t p = in[x];
        // Each ARGB32 pixel is reordered into COLORREF byte order for GreyOf. For example,
        // 0xFF102030 becomes 0x302010 (red 0x10 low). The grey's low byte fills all three
        // channels, and alpha is kept.
        COLORREF g = GreyOf(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16)) & 0xFF;
        out[x] = (p & 0xFF000000u) | g << 16 | g << 8 | g;
      }
    }
    cairo_surface_mark_dirty(grey);
    image = grey;
  }
  cairo_t* cr = canvas.cr;
  cairo_save(cr);
  cairo_rectangle(cr, pos_.GetX(), pos_.GetY(), size_.GetX(), size_.GetY());
  // The clip keeps the padded edge pixels from painting outside the rectangle, while PAD keeps the
  // scaled edges from fading into transparency.
  cairo_clip(cr);
  cairo_translate(cr, pos_.GetX(), pos_.GetY());
  // For example, a width of 5000 (0.01 mm) over a 500-pixel image gives 10 units per pixel.
  cairo_scale(cr, static_cast<double>(size_.GetX()) / w, static_cast<double>(size_.GetY()) / h);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  cairo_restore(cr);
  if (grey != nullptr) cairo_surface_destroy(grey);
}

int CPrnBMPImageElement::PutDataName(const std::string& name) {
  name_ = name;
  // The old image is dropped first, so any failure leaves no image and Draw paints nothing.
  image_.reset();
  std::filesystem::path file = ResolveBitmapName(PrnBitmapFolder(), name);
  if (file.empty()) return PRN_ERR_BITMAP;
  // The file is recorded as a run input before the load, even when the load then fails.
  AddRunInputFile(file);
  image_ = LoadPrnImage(file);
  return image_ ? PRN_OK : PRN_ERR_BITMAP;
}
