#include "platform/print/PrnFonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <hb.h>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>

#include "platform/files/FollowLinks.h"
#include "platform/files/RunInputs.h"
#include "platform/print/PrnFontCheck.h"
#include "platform/print/PrnFontConfig.h"
#include "platform/print/PrnFontInputs.h"
#include "platform/text/ShownPath.h"

namespace {

std::mutex& FontMutex() {
  static std::mutex mutex;
  return mutex;
}

// The file of a family as the print opens it. The first look names what fontconfig reads in
// the run's input list, for every program that prints, and each file found is named there
// too, by where its links lead.
std::optional<PrnFontFile> FindFamilyFile(const std::string& family) {
  static std::once_flag declared;
  std::call_once(declared, DeclareFontInputs);
  std::optional<PrnFontFile> found = PrnFamilyFile(family);
  if (found) AddRunInputFile(found->path);
  return found;
}

std::map<std::string, std::unique_ptr<PrnFont>>& LoadedFonts() {
  static std::map<std::string, std::unique_ptr<PrnFont>> fonts;
  return fonts;
}

// Why a family's file could not be loaded, by family; kept for the process as loaded fonts are.
std::map<std::string, std::string>& LoadProblems() {
  static std::map<std::string, std::string> problems;
  return problems;
}

// The first glyph found damaged as it was first drawn or measured, by family; kept for the
// process, and the print of every later document refused with it.
std::map<std::string, std::string>& GlyphProblems() {
  static std::map<std::string, std::string> problems;
  return problems;
}
std::atomic<bool> glyphDamaged{false};

constexpr const char* kDefaultFamily = "IPAMincho";

// "the font file /usr/share/fonts/ipam.ttf (IPAMincho)", with where it leads when it is a link.
std::string FontFileNamed(const std::string& path, const std::string& family) {
  const std::string real = FollowSymbolicLinks(path).string();
  return "the font file " + ShownPath(path) + " (" + family + ")" +
         (real != path ? ", a link to " + ShownPath(real) + "," : "");
}

}  // namespace

std::optional<PrnFontFile> PrnFamilyFile(const std::string& family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, nullptr);
  FcFontSet* set = FcFontList(PrnFontConfig(), pattern, objects);
  std::optional<PrnFontFile> found;
  for (int i = 0; set != nullptr && i < set->nfont && !found; ++i) {
    FcPattern* font = set->fonts[i];
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
      if (family == reinterpret_cast<const char*>(name)) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) break;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        found = PrnFontFile{reinterpret_cast<const char*>(file), index};
        break;
      }
    }
  }
  if (set != nullptr) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

PrnFaceChoice ResolvePrnFace(const std::string& face) {
  PrnFaceChoice choice;
  std::string name = face;
  if (!name.empty() && name[0] == '@') {
    choice.vertical = true;
    name.erase(0, 1);
  }
  static const std::map<std::string, std::string> table = {
      {"ＭＳ 明朝", "IPAMincho"},
      {"ＭＳ ゴシック", "IPAGothic"},
      {"ＭＳ Ｐ明朝", "IPAPMincho"},
      {"ＭＳ Ｐゴシック", "IPAPGothic"},
  };
  auto it = table.find(name);
  if (it != table.end()) {
    choice.family = it->second;
  } else if (!name.empty() && IsPrnFamilyInstalled(name)) {
    choice.family = name;
  } else {
    choice.family = kDefaultFamily;
  }
  return choice;
}

const std::vector<std::string>& PrnFaceTableFamilies() {
  static const std::vector<std::string> families = {"IPAMincho", "IPAGothic", "IPAPMincho",
                                                    "IPAPGothic"};
  return families;
}

bool IsPrnFamilyInstalled(const std::string& family) { return FindFamilyFile(family).has_value(); }

std::string PrnFaceTableProblem() {
  for (const std::string& family : PrnFaceTableFamilies()) {
    if (!IsPrnFamilyInstalled(family)) return "the font " + family + " is not installed";
    if (PrnFont::ForFamily(family) == nullptr) {
      std::lock_guard<std::mutex> lock(FontMutex());
      const auto known = LoadProblems().find(family);
      return known != LoadProblems().end() ? known->second
                                           : "the font " + family + " cannot be loaded";
    }
  }
  std::lock_guard<std::mutex> lock(FontMutex());
  return GlyphProblems().empty() ? std::string() : GlyphProblems().begin()->second;
}

bool PrnFaceTableInstalled() {
  // Once found and loaded under a font configuration, the faces stay so under it: every
  // definition read asks, and asking fontconfig each time would cost more than the read. A
  // face missing is asked again, so installing it helps.
  static std::atomic<FcConfig*> foundUnder{nullptr};
  FcConfig* current = PrnFontConfig();
  if (current != nullptr && foundUnder.load() == current && !glyphDamaged.load()) return true;
  if (!PrnFaceTableProblem().empty()) return false;
  foundUnder.store(current);
  return true;
}

PrnFont* PrnFont::ForFamily(const std::string& family) {
  std::lock_guard<std::mutex> lock(FontMutex());
  auto& fonts = LoadedFonts();
  auto it = fonts.find(family);
  if (it != fonts.end()) return it->second.get();
  if (LoadProblems().contains(family)) return nullptr;
  std::optional<PrnFontFile> file = FindFamilyFile(family);
  if (!file) return nullptr;  // not remembered: a font installed later is found then
  // A file fontconfig lists that does not load, or whose figures' glyphs are damaged, would
  // draw its text or its figures as nothing.
  std::string why;
  std::unique_ptr<PrnGlyphCheck> glyphs = PrnGlyphCheck::Open(file->path, file->index, why);
  if (!glyphs) {
    LoadProblems()[family] = FontFileNamed(file->path, family) + " cannot be loaded: " + why;
    return nullptr;
  }
  if (const std::string problem = glyphs->FiguresProblem(); !problem.empty()) {
    LoadProblems()[family] = FontFileNamed(file->path, family) + " cannot be used: " + problem;
    return nullptr;
  }

  hb_blob_t* blob = hb_blob_create_from_file_or_fail(file->path.c_str());
  if (blob == nullptr) return nullptr;
  hb_face_t* face = hb_face_create(blob, file->index);
  hb_blob_destroy(blob);
  std::unique_ptr<PrnFont> font(new PrnFont());
  font->family_ = family;
  font->path_ = file->path;
  font->glyphCheck_ = std::move(glyphs);
  font->upem_ = static_cast<int>(hb_face_get_upem(face));
  font->hbFont_ = hb_font_create(face);
  hb_font_set_scale(font->hbFont_, font->upem_, font->upem_);
  hb_font_extents_t extents{};
  if (hb_font_get_h_extents(font->hbFont_, &extents)) font->ascender_ = extents.ascender;
  hb_blob_t* os2 = hb_face_reference_table(face, HB_TAG('O', 'S', '/', '2'));
  unsigned length = 0;
  const char* data = hb_blob_get_data(os2, &length);
  if (length >= 4) {
    font->avgCharWidth_ = static_cast<std::int16_t>((static_cast<unsigned char>(data[2]) << 8) |
                                                    static_cast<unsigned char>(data[3]));
  }
  hb_blob_destroy(os2);
  hb_face_destroy(face);

  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file->path.c_str()));
  FcPatternAddInteger(pattern, FC_INDEX, file->index);
  FcPatternAddBool(pattern, FC_HINTING, FcFalse);
  font->cairoFace_ = cairo_ft_font_face_create_for_pattern(pattern);
  FcPatternDestroy(pattern);

  PrnFont* raw = font.get();
  fonts.emplace(family, std::move(font));
  return raw;
}

PrnFont* PrnFont::ForFace(const std::string& face) {
  PrnFont* font = ForFamily(ResolvePrnFace(face).family);
  return font != nullptr ? font : ForFamily(kDefaultFamily);
}

PrnFont::~PrnFont() {
  if (hbFont_ != nullptr) hb_font_destroy(hbFont_);
  if (cairoFace_ != nullptr) cairo_font_face_destroy(cairoFace_);
}

const PrnFont::Glyphs& PrnFont::Lookup(char32_t c) {
  std::lock_guard<std::mutex> lock(FontMutex());
  auto it = glyphs_.find(c);
  if (it != glyphs_.end()) return it->second;
  Glyphs g;
  hb_codepoint_t glyph = 0;
  if (!hb_font_get_nominal_glyph(hbFont_, c, &glyph)) glyph = 0;
  // Each character's glyph is checked once, as the print first needs it: one damaged since
  // the file was listed would draw as nothing.
  if (std::string problem = glyphCheck_->Problem(c); !problem.empty()) {
    GlyphProblems().try_emplace(
        family_, FontFileNamed(path_, family_) + " cannot be used: " + std::move(problem));
    glyphDamaged.store(true);
  }
  g.glyph = glyph;
  g.advance = hb_font_get_glyph_h_advance(hbFont_, glyph);
  return glyphs_.emplace(c, g).first->second;
}

unsigned PrnFont::Glyph(char32_t c) { return Lookup(c).glyph; }

std::int64_t PrnFont::AdvanceUnits(char32_t c) { return Lookup(c).advance; }

unsigned PrnFont::VerticalGlyph(char32_t c) {
  {
    std::lock_guard<std::mutex> lock(FontMutex());
    auto it = verticalGlyphs_.find(c);
    if (it != verticalGlyphs_.end()) return it->second;
  }
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(&c), 1, 0, 1);
  hb_buffer_set_direction(buffer, HB_DIRECTION_TTB);
  hb_buffer_set_script(buffer, HB_SCRIPT_HAN);
  hb_buffer_set_language(buffer, hb_language_from_string("ja", -1));
  hb_feature_t features[2];
  hb_feature_from_string("vert", -1, &features[0]);
  hb_feature_from_string("-kern", -1, &features[1]);
  unsigned glyph = Glyph(c);
  std::lock_guard<std::mutex> lock(FontMutex());
  hb_shape(hbFont_, buffer, features, 2);
  unsigned count = 0;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  if (count == 1) glyph = info[0].codepoint;
  hb_buffer_destroy(buffer);
  verticalGlyphs_[c] = glyph;
  return glyph;
}
