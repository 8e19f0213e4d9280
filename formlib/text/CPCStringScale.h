#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class PrnFont;

// The library's one measuring object: widths of texts in 0.01 mm in the fonts the print
// layer draws with, character counts and cuts by characters. Widths are measured at the
// exact size from the fonts' advances (no kerning, no ligatures), summed exactly and rounded
// once to 0.01 mm, so a text that fits when measured fits when printed.
class CPCStringScale {
 public:
  static CPCStringScale* GetInstance();

  // Keeps the names of the measuring printer; 1 when the fonts of the face table are
  // installed, else 0 (nothing can then be measured). Forgets the selected font.
  int Initialize(const std::string& printer = "", const std::string& port = "");
  void Uninitialize();
  // Selects the font (size in 0.01 mm); nothing is done when face (in any case), size and
  // character set repeat. From size 360 on the font is asked with character set 128. 1.
  int SetFont(const std::string& face, int size, int charset);
  int GetStringWidth(const std::string& text);
  // The width of the longest leading part of the text whose width, and whose character count
  // times the minimum cell, both stay below maxWidth; fitted receives that part.
  int GetStringWidth(const std::string& text, int maxWidth, std::string& fitted);
  // The width of a short text; the last one measured is kept until the font changes.
  int GetCharWidthA(const std::string& text);
  int GetMojisuCount(const std::string& text);
  // rest receives the text after its first count characters. 1.
  int LeftCutByMojisu(const std::string& text, int count, std::string& rest);
  // 1 when the text counts as kanji or hiragana text (see the .cpp), else 0.
  int _CheckCharHiraKanji(const std::string& text);
  std::string _CutString(const std::string& text, int count);
  // Half-width characters (single bytes below 0x80) to half, all others to full.
  void _GetDivideHalfCharString(const std::string& text, std::string& half, std::string& full);
  int _OutPutString(const std::string& text, int maxWidth, std::string& fitted);

  bool IsInitialized() const { return initialized_; }
  const std::string& GetPrinterName() const { return printer_; }
  const std::string& GetPortName() const { return port_; }
  const std::string& GetFace() const { return face_; }
  int GetSize() const { return size_; }
  int GetCharSet() const { return charset_; }
  // The character set the selected font was asked with.
  int GetFontCharSet() const { return fontCharset_; }
  // How many times SetFont did select a font.
  int GetSelectionCount() const { return selections_; }

 private:
  CPCStringScale() = default;
  // The advances of one font at one size, each character's looked up once.
  struct AdvanceTable {
    PrnFont* font = nullptr;
    int size = 0;
    std::unordered_map<char32_t, std::int64_t> units;
    std::int64_t Units(char32_t c);
  };
  int WidthOfUnits(std::int64_t units) const;
  std::int64_t UnitsOf(const std::string& text);

  bool initialized_ = false;
  std::string printer_;
  std::string port_;
  std::string face_;
  int size_ = 0;
  int charset_ = 0;
  int fontCharset_ = 0;
  int selections_ = 0;
  int cachedWidth_ = 0;
  std::string cachedText_;
  AdvanceTable* table_ = nullptr;
  // One entry per prefix of the text being fitted: its advances, its bytes, its kanji test.
  struct Prefix {
    std::int64_t units;
    size_t bytes;
    bool kanji;
  };
  std::vector<Prefix> prefixes_;
  std::map<std::pair<std::string, int>, std::unique_ptr<AdvanceTable>> tables_;
};
