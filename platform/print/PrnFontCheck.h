#pragma once
#include <memory>
#include <string>

// Whether a font file draws as the print will draw it. FreeType, which opens the file for
// cairo, reads the face of the index; the glyph of each character the print draws is loaded
// and rendered once. A file fontconfig lists may still be cut short or damaged since it was
// listed (its glyph table zeroed, its glyph locations overwritten), and cairo would then draw
// its text, or its figures, as nothing.
class PrnGlyphCheck {
 public:
  // Null when the face does not load, `why` then saying why ("unknown file format", the
  // system's text for a file that cannot be read).
  static std::unique_ptr<PrnGlyphCheck> Open(const std::string& path, int index, std::string& why);
  ~PrnGlyphCheck();
  PrnGlyphCheck(const PrnGlyphCheck&) = delete;
  PrnGlyphCheck& operator=(const PrnGlyphCheck&) = delete;

  // The characters of every figure (the digits, the comma, the point and "△"): the first the
  // face lacks or whose glyph is damaged, as Problem says it; empty when it draws them all.
  // Asked when the face is first loaded, before the print.
  std::string FiguresProblem();
  // Empty when the character's glyph loads, renders and leaves ink (none for a blank), or
  // when the face lacks it (the print draws its missing-glyph box), else what is wrong with it
  // ("the glyph of "0" (U+0030) draws nothing"). Not to be asked from two threads at once.
  std::string Problem(char32_t c);

 private:
  explicit PrnGlyphCheck(struct FT_FaceRec_* face) : face_(face) {}
  struct FT_FaceRec_* face_;
};
