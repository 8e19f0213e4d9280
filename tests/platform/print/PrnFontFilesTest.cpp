// The font files the print opens: inputs of the run by where their links lead, and a file that
// does not load fails the print, named with the reason, instead of drawing its text as nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/RunInputs.h"
#include "platform/print/CPrnDoc.h"
#include "platform/print/PrnFontInputs.h"
#include "platform/print/PrnFonts.h"
#include "platform/print/PrnOutput.h"
#include "support/FontCopies.h"
#include "support/TestHome.h"
#include "support/TextPage.h"

namespace fs = std::filesystem;

namespace {

// A user's font folder of links to copies kept elsewhere: the copies are inputs, so that no
// output takes the place of a font through its real name.
TEST(PrnFontFiles, AFontReachedThroughALinkIsAnInput) {
  const fs::path root = FreshTestHome();
  const FontCopies fonts =
      MakeFontCopies(root / "kept", root / "data" / "fonts", root / "fonts.conf", root / "cache");
  const int failures = UnderFontConfig(fonts.config, [&] {
    ClearRunInputs();
    DeclareFontInputs();
    int failures = 0, bit = 1;
    for (const auto& [family, copy] : fonts.files) {
      if (!OutputOverInput(copy)) failures |= bit;
      bit <<= 1;
    }
    return failures;
  });
  EXPECT_EQ(failures, 0) << "a bit for each family whose copy is no input";
}

// A font file fontconfig still lists but cut short: the face table cannot be used, the reason
// names the file, and a document refuses to start, writing nothing.
TEST(PrnFontFiles, AFontFileThatDoesNotLoadFailsThePrint) {
  const fs::path root = FreshTestHome();
  const FontCopies fonts =
      MakeFontCopies(root / "fonts", root / "fonts", root / "fonts.conf", root / "cache");
  const fs::path cut = fonts.files.at("IPAGothic");
  CutFontFile(cut);
  const fs::path pdf = root / "out.pdf";
  const int failures = UnderFontConfig(fonts.config, [&] {
    int failures = 0;
    const std::string problem = PrnFaceTableProblem();
    if (problem.find(cut.string()) == std::string::npos) failures |= 1;
    if (problem.find("cannot be loaded: ") == std::string::npos) failures |= 2;
    if (PrnFaceTableInstalled()) failures |= 4;
    SetPdfOutputPath(pdf);
    CPrnDoc doc(1, "cut", 0, nullptr);
    if (doc.Start() != PRN_ERR_FONT) failures |= 8;
    return failures;
  });
  EXPECT_EQ(failures, 0) << "1, 2: the problem does not name the file and why; 4: the table "
                            "counts as installed; 8: the document started";
  EXPECT_FALSE(fs::exists(pdf));
}

// Damage that leaves the file loading but draws nothing: every glyph gone, refused before the
// print as the figures are; the glyphs of the kanji alone gone, found as the print first draws
// one, and then that document and every later one write nothing.
TEST(PrnFontFiles, AFontWhoseGlyphsAreDamagedFailsThePrint) {
  const struct {
    const char* what;
    double from;  // of the glyph table, zeroed from there on
    bool refusedBefore;
  } cases[] = {{"every glyph", 0, true}, {"the kanji", 0.05, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path root = FreshTestHome();
    const FontCopies fonts =
        MakeFontCopies(root / "fonts", root / "fonts", root / "fonts.conf", root / "cache");
    const fs::path damaged = fonts.files.at("IPAMincho");
    ASSERT_TRUE(OverwriteFontTable(damaged, "glyf", 0, c.from));
    const fs::path pdf = root / "out.pdf";
    const int failures = UnderFontConfig(fonts.config, [&] {
      int failures = 0;
      const std::string before = PrnFaceTableProblem();
      if (before.empty() == c.refusedBefore) failures |= 1;
      SetPdfOutputPath(pdf);
      CPrnDoc doc(1, "damaged", 0, nullptr);
      if (doc.Start() == PRN_OK) {
        if (c.refusedBefore) failures |= 2;
        doc.PrintOutPage(TextPage("別表十六"), 0);
        if (doc.End() != PRN_ERR_FONT) failures |= 4;
      }
      const std::string problem = PrnFaceTableProblem();
      if (problem.find(damaged.string() + " (IPAMincho) cannot be used: the glyph of \"") ==
          std::string::npos) {
        failures |= 8;
      }
      if (problem.find("draws nothing") == std::string::npos) failures |= 16;
      if (PrnFaceTableInstalled()) failures |= 32;
      CPrnDoc later(1, "later", 0, nullptr);
      if (later.Start() != PRN_ERR_FONT) failures |= 64;
      return failures;
    });
    EXPECT_EQ(failures, 0) << "1: refused before the print or not as it should; 2: started; 4: "
                              "ended well; 8, 16: the problem does not name the file, the glyph "
                              "and why; 32: the table counts as sound; 64: a later one started";
    EXPECT_FALSE(fs::exists(pdf));
  }
}

}  // namespace
