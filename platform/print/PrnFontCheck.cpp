#include "platform/print/PrnFontCheck.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cerrno>
#include <cstdio>
#include <mutex>

#include "platform/sys/SystemInfo.h"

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

std::mutex& LibraryMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

std::string PrnFontFileProblem(const std::string& path, int index) {
  // A file that cannot be opened says why in the system's words, not FreeType's.
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    std::fclose(file);
  } else {
    return GetSystemErrorText(errno);
  }
  std::lock_guard<std::mutex> lock(LibraryMutex());
  static FT_Library library = nullptr;
  if (library == nullptr) {
    if (const FT_Error error = FT_Init_FreeType(&library); error != 0) {
      library = nullptr;
      return FreeTypeErrorText(error);
    }
  }
  FT_Face face = nullptr;
  const FT_Error error = FT_New_Face(library, path.c_str(), index, &face);
  if (error != 0) return FreeTypeErrorText(error);
  FT_Done_Face(face);
  return {};
}
