#pragma once
#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// Pictures of bitmap elements, decoded into cairo image surfaces (ARGB32).
using PrnImage = std::shared_ptr<cairo_surface_t>;

// An uncompressed Windows bitmap: 1, 4 and 8 bits with a palette, 24 and 32 bits, bottom-up
// or top-down. Null when the bytes are not such a bitmap.
PrnImage DecodeBmp(std::string_view bytes);
// A BMP or PNG file, told apart by their first bytes; null when neither or unreadable.
PrnImage LoadPrnImage(const std::filesystem::path& path);

// The file that a bitmap name stands for inside its folder: the name must be relative,
// have no ".." component, and must not lead out of the folder through symbolic links.
// Empty when refused or missing.
std::filesystem::path ResolveBitmapName(const std::filesystem::path& folder,
                                        const std::string& name);

// Names the file a bitmap name stands for (as ResolveBitmapName finds it, or would once it
// exists) in the run's input list (RunInputs.h): a definition that names a picture may read it.
void DeclareBitmapInput(const std::string& name);

// The folder where bitmap names are looked up (the working folder while none is set); the
// print document sets it.
void SetPrnBitmapFolder(const std::filesystem::path& folder);
std::filesystem::path PrnBitmapFolder();
