#include "formlib/text/CPCStringScale.h"

#include <strings.h>

#include <algorithm>
#include <vector>

#include "platform/print/PrnFonts.h"
#include "platform/print/PrnUnits.h"
#include "platform/text/Cp932.h"
#include "platform/text/LCMap.h"
#include "platform/text/Utf8.h"

namespace {

bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x3093; }
bool IsKatakana(char32_t c) { return (c >= 0x30A1 && c <= 0x30F6) || (c >= 0xFF61 && c <= 0xFF9F); }
// The half-width mapping leaves the character as it is.
bool KeepsHalfWidth(char32_t c) {
  std::u32string half = HalfWidthOf(c);
  return half.size() == 1 && half[0] == c;
}
// A character that measuring puts with the full-width part: every double-byte character and
// the half-width katakana (single bytes of 0x80 and above that are no letters).
bool GoesFull(char32_t c) { return Cp932CharWidth(c) == 2 || (c >= 0xFF61 && c <= 0xFF9F); }

// The kanji test of a growing text, one character at a time, answering for every prefix in
// constant time what _CheckCharHiraKanji answers for the whole prefix.
class KanjiTest {
 public:
  void Add(char32_t c) {
    ++count_;
    last_ = c;
    if (kana_ == 0 && (IsHiragana(c) || IsKatakana(c))) {
      kana_ = IsHiragana(c) ? 1 : 2;
      kanaAt_ = count_;
      // The comparison that counts is that of the character before the katakana, over the
      // text from it to the end: it holds while no character from there on changes.
      changed_ = count_ > 1 && !KeepsHalfWidth(previous_) ? 1 : 0;
    }
    if (kana_ == 2 && !KeepsHalfWidth(c)) ++changed_;
    previous_ = c;
  }
  int Answer() const {
    if (count_ == 0) return 0;
    if (kana_ == 1) return 1;
    if (kana_ == 2) return kanaAt_ > 1 && changed_ == 0 ? 1 : 0;
    return KeepsHalfWidth(last_) ? 1 : 0;
  }

 private:
  int count_ = 0;
  int kana_ = 0;  // the first kana: 0 none yet, 1 hiragana, 2 katakana
  int kanaAt_ = 0;
  int changed_ = 0;
  char32_t last_ = 0;
  char32_t previous_ = 0;
};

}  // namespace

CPCStringScale* CPCStringScale::GetInstance() {
  static CPCStringScale instance;
  return &instance;
}

int CPCStringScale::Initialize(const std::string& printer, const std::string& port) {
  printer_ = printer;
  port_ = port;
  initialized_ = PrnFaceTableInstalled();
  face_.clear();
  size_ = 0;
  charset_ = 0;
  fontCharset_ = 0;
  cachedWidth_ = 0;
  cachedText_.clear();
  table_ = nullptr;
  return initialized_ ? 1 : 0;
}

void CPCStringScale::Uninitialize() {
  initialized_ = false;
  table_ = nullptr;
  cachedWidth_ = 0;
}

int CPCStringScale::SetFont(const std::string& face, int size, int charset) {
  if (!face_.empty() && strcasecmp(face.c_str(), face_.c_str()) == 0 && size == size_ &&
      charset == charset_) {
    return 1;
  }
  face_ = face;
  size_ = size;
  charset_ = charset;
  fontCharset_ = size >= 360 ? 128 : (charset & 0xFF);
  cachedWidth_ = 0;
  ++selections_;
  table_ = nullptr;
  PrnFont* font = initialized_ ? PrnFont::ForFace(face) : nullptr;
  if (font == nullptr) return 1;
  auto& table = tables_[{font->Family(), size}];
  if (!table) {
    table = std::make_unique<AdvanceTable>();
    table->font = font;
    table->size = size;
  }
  table_ = table.get();
  return 1;
}

std::int64_t CPCStringScale::AdvanceTable::Units(char32_t c) {
  auto it = units.find(c);
  if (it != units.end()) return it->second;
  return units.emplace(c, font->AdvanceUnits(c)).first->second;
}

int CPCStringScale::WidthOfUnits(std::int64_t units) const {
  if (table_ == nullptr) return 0;
  return static_cast<int>(RoundDiv(units * table_->size, table_->font->Upem()));
}

std::int64_t CPCStringScale::UnitsOf(const std::string& text) {
  if (table_ == nullptr) return 0;
  std::int64_t units = 0;
  for (size_t pos = 0; pos < text.size();) {
    const Utf8Char c = Utf8DecodeAt(text, pos);
    units += table_->Units(c.code);
    pos += c.length;
  }
  return units;
}

int CPCStringScale::GetStringWidth(const std::string& text) {
  // The half- and full-width parts are measured alike, so their sum is the whole text's.
  return WidthOfUnits(UnitsOf(text));
}

int CPCStringScale::GetStringWidth(const std::string& text, int maxWidth, std::string& fitted) {
  return _OutPutString(text, maxWidth, fitted);
}

int CPCStringScale::_OutPutString(const std::string& text, int maxWidth, std::string& fitted) {
  fitted.clear();
  if (maxWidth <= 0) return 0;
  // Prefix sums of the advances and the kanji test of each prefix's full-width part, so
  // that every prefix is judged in constant time. The buffer is kept between calls.
  prefixes_.clear();
  prefixes_.push_back({0, 0, false});
  KanjiTest test;
  std::int64_t units = 0;
  for (size_t pos = 0; pos < text.size();) {
    const Utf8Char c = Utf8DecodeAt(text, pos);
    pos += c.length;
    if (table_ != nullptr) units += table_->Units(c.code);
    if (GoesFull(c.code)) test.Add(c.code);
    prefixes_.push_back({units, pos, test.Answer() != 0});
  }
  const int fullSpace = std::max(GetCharWidthA("　"), size_);
  int halfSpace = GetCharWidthA(" ");
  if (halfSpace < size_ && size_ < 360) halfSpace = size_ / 2;
  for (size_t n = prefixes_.size(); n-- > 0;) {
    const int width = WidthOfUnits(prefixes_[n].units);
    const std::int64_t cell = prefixes_[n].kanji ? fullSpace : halfSpace;
    if (maxWidth > width && maxWidth > static_cast<std::int64_t>(n) * cell) {
      fitted = text.substr(0, prefixes_[n].bytes);
      return width;
    }
  }
  return 0;
}

int CPCStringScale::GetCharWidthA(const std::string& text) {
  if (cachedWidth_ != 0 && text == cachedText_) return cachedWidth_;
  cachedWidth_ = GetStringWidth(text);
  cachedText_ = text;
  return cachedWidth_;
}

int CPCStringScale::GetMojisuCount(const std::string& text) { return Cp932CharCount(text); }

std::string CPCStringScale::_CutString(const std::string& text, int count) {
  size_t pos = 0;
  for (int n = 0; n < count && pos < text.size(); ++n) pos += Utf8DecodeAt(text, pos).length;
  return text.substr(0, pos);
}

int CPCStringScale::LeftCutByMojisu(const std::string& text, int count, std::string& rest) {
  rest = text.substr(_CutString(text, count).size());
  return 1;
}

int CPCStringScale::_CheckCharHiraKanji(const std::string& text) {
  int last = 0;
  for (size_t pos = 0; pos < text.size();) {
    Utf8Char c = Utf8DecodeAt(text, pos);
    if (IsHiragana(c.code)) return 1;
    if (IsKatakana(c.code)) break;
    const std::string rest = text.substr(pos);
    last = VellBpLCMapString(LCMAP_HALFWIDTH, rest) == rest ? 1 : 0;
    pos += c.length;
  }
  return last;
}

void CPCStringScale::_GetDivideHalfCharString(const std::string& text, std::string& half,
                                              std::string& full) {
  half.clear();
  full.clear();
  for (size_t pos = 0; pos < text.size();) {
    Utf8Char c = Utf8DecodeAt(text, pos);
    (GoesFull(c.code) ? full : half).append(text, pos, c.length);
    pos += c.length;
  }
}
