#include "platform/print/PrnFontCheck.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>

#include "platform/sys/SystemInfo.h"
#include "platform/text/Utf8.h"

namespace {

// FreeType's own text of an error, which a standard build leaves out of the library.
std::string FreeTypeErrorText(FT_Error error) {
  switch (error) {
#undef FTERRORS_H_
#define FT_ERRORDEF(e, v, s) \
  case v:                    \
    return s;
#define FT_ERROR_START_LIST
#define FT_ERROR_END_LIST
#include FT_ERRORS_H
    default:
      break;
  }
  char text[40];
  std::snprintf(text, sizeof text, "FreeType error 0x%02x", static_cast<unsigned>(error));
  return text;
}

// The library is shared; opening and closing faces on it is not safe from two threads. Kept
// past the end of the process's statics: the fonts kept for the process close their faces
// as they go.
std::mutex& LibraryMutex() {
  static std::mutex* mutex = new std::mutex;
  return *mutex;
}

// Under LibraryMutex.
FT_Error Library(FT_Library& out) {
  static FT_Library library = nullptr;
  if (library == nullptr) {
    if (const FT_Error error = FT_Init_FreeType(&library); error != 0) {
      library = nullptr;
      return error;
    }
  }
  out = library;
  return 0;
}

// The characters of every figure a form prints: its digits, the grouping comma, the decimal
// point and the sign of a negative amount. A face that cannot draw them is refused before the
// print, whatever else it draws.
constexpr char32_t kFigureCharacters[] = U"0123456789,.△";

// Characters whose glyph rightly leaves no ink: spaces, controls, joiners, fillers and
// variation selectors.
bool IsBlank(char32_t c) {
  return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x34F || c == 0x115F ||
         c == 0x1160 || c == 0x17B4 || c == 0x17B5 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x2800 ||
         c == 0x3000 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
         (c >= 0xE0000 && c <= 0xE01EF);
}

// "0" (U+0030): the character as the user sees it and by its code.
std::string Named(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  std::string shown = "\"";
  Utf8Append(shown, c);
  return shown + "\" (" + code + ")";
}

// Whether a rendered glyph holds a pixel with ink.
bool HasInk(const FT_Bitmap& bitmap) {
  const int pitch = std::abs(bitmap.pitch);
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const unsigned char* line = bitmap.buffer + static_cast<long>(row) * pitch;
    for (int i = 0; i < pitch; ++i) {
      if (line[i] != 0) return true;
    }
  }
  return false;
}

// The size the glyphs are rendered at: large enough that the thinnest stroke of a comma
// leaves ink, small enough to cost little.
constexpr FT_UInt kCheckPixels = 32;

}  // namespace

std::unique_ptr<PrnGlyphCheck> PrnGlyphCheck::Open(const std::string& path, int index,
                                                   std::string& why) {
  // A file that cannot be opened says why in the system's words, not FreeType's.
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    std::fclose(file);
  } else {
    why = GetSystemErrorText(errno);
    return nullptr;
  }
  std::lock_guard<std::mutex> lock(LibraryMutex());
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Error error = Library(library);
  if (error == 0) error = FT_New_Face(library, path.c_str(), index, &face);
  if (error != 0) {
    why = FreeTypeErrorText(error);
    return nullptr;
  }
  FT_Set_Pixel_Sizes(face, 0, kCheckPixels);
  return std::unique_ptr<PrnGlyphCheck>(new PrnGlyphCheck(face));
}

PrnGlyphCheck::~PrnGlyphCheck() {
  std::lock_guard<std::mutex> lock(LibraryMutex());
  FT_Done_Face(face_);
}

std::string PrnGlyphCheck::Problem(char32_t c) {
  const FT_UInt glyph = FT_Get_Char_Index(face_, c);
  if (glyph == 0) return {};
  // As cairo draws it: the outline, never an embedded bitmap, without hinting.
  if (const FT_Error error = FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
      error != 0) {
    return "the glyph of " + Named(c) + " cannot be loaded: " + FreeTypeErrorText(error);
  }
  if (IsBlank(c)) return {};
  FT_GlyphSlot slot = face_->glyph;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points == 0) {
    return "the glyph of " + Named(c) + " draws nothing";
  }
  if (const FT_Error error = FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL); error != 0) {
    return "the glyph of " + Named(c) + " cannot be drawn: " + FreeTypeErrorText(error);
  }
  return HasInk(slot->bitmap) ? std::string() : "the glyph of " + Named(c) + " draws nothing";
}

std::string PrnGlyphCheck::FiguresProblem() {
  for (const char32_t c : std::u32string_view(kFigureCharacters)) {
    // A face without them would print every figure as boxes.
    if (FT_Get_Char_Index(face_, c) == 0) return "it has no glyph for " + Named(c);
    if (std::string problem = Problem(c); !problem.empty()) return problem;
  }
  return {};
}
