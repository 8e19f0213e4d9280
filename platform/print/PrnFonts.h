#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The fonts of the print layer. A face name of the forms is looked up in a fixed table
// ("ＭＳ 明朝" and the three others, to the IPA fonts); a leading "@" asks for vertical
// writing; any other name is an installed family of exactly that name, else IPAMincho.
// Fonts are found by exact family name through fontconfig's list, never through its
// substitutions, so a missing font is seen as missing.

class PrnGlyphCheck;

struct PrnFaceChoice {
  std::string family;
  bool vertical = false;
};
PrnFaceChoice ResolvePrnFace(const std::string& face);

// The four families of the face table.
const std::vector<std::string>& PrnFaceTableFamilies();
bool IsPrnFamilyInstalled(const std::string& family);
// True when every family of the face table is installed and its file loads.
bool PrnFaceTableInstalled();
// Why the face table cannot be used: the first family not installed ("the font IPAMincho is
// not installed") or whose file does not load, with the file, where it leads when it is a link,
// and the reason ("the font file /usr/share/fonts/ipam.ttf (IPAMincho) cannot be loaded:
// unknown file format"), or cannot draw the figures ("... cannot be used: the glyph of "0"
// (U+0030) draws nothing"); else a glyph of any font found damaged since, as the print first
// drew or measured it (PrnFontCheck.h); empty when every one can.
std::string PrnFaceTableProblem();

// The file a family is drawn from: the first font fontconfig lists under exactly that family
// name, as fontconfig names it (a link in a font folder stays a link), with its face index.
struct PrnFontFile {
  std::string path;
  int index = 0;
};
std::optional<PrnFontFile> PrnFamilyFile(const std::string& family);

// One font file, with its metrics in font units and the glyphs of characters. Advances come
// from the font's horizontal metrics without kerning or ligatures, each character's once.
class PrnFont {
 public:
  // The font of an installed family; kept for the process. Null when it is not installed, or
  // when its file does not load (PrnFaceTableProblem says why, for the face table).
  static PrnFont* ForFamily(const std::string& family);
  // The font a face name draws with: its family, else IPAMincho (null when neither exists).
  static PrnFont* ForFace(const std::string& face);
  ~PrnFont();

  int Upem() const { return upem_; }
  int Ascender() const { return ascender_; }
  int AverageCharWidth() const { return avgCharWidth_; }  // xAvgCharWidth of the OS/2 table
  const std::string& Family() const { return family_; }

  unsigned Glyph(char32_t c);
  // The glyph of a full-width character in vertical writing (its vertical form when the font
  // has one).
  unsigned VerticalGlyph(char32_t c);
  std::int64_t AdvanceUnits(char32_t c);
  cairo_font_face_t* CairoFace() const { return cairoFace_; }

 private:
  PrnFont() = default;
  struct Glyphs {
    unsigned glyph = 0;
    std::int64_t advance = 0;
  };
  const Glyphs& Lookup(char32_t c);

  std::string family_;
  std::string path_;
  std::unique_ptr<PrnGlyphCheck> glyphCheck_;
  int upem_ = 1000;
  int ascender_ = 800;
  int avgCharWidth_ = 500;
  struct hb_font_t* hbFont_ = nullptr;
  cairo_font_face_t* cairoFace_ = nullptr;
  std::unordered_map<char32_t, Glyphs> glyphs_;
  std::unordered_map<char32_t, unsigned> verticalGlyphs_;
};
