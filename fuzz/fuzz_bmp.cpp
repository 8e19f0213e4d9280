// The bitmap decoder of the print layer reads files that a form names: any bytes must give
// a picture or nothing, never a read outside the input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/print/PrnBitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PrnImage image = DecodeBmp(std::string_view(reinterpret_cast<const char*>(data), size));
  if (image) cairo_surface_flush(image.get());
  return 0;
}
