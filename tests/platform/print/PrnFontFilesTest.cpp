// The font files the print opens: inputs of the run by where their links lead, and a file that
// does not load fails the print, named with the reason, instead of drawing its text as nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/print/CPrnDoc.h"
#include "platform/print/PrnFontInputs.h"
#include "platform/print/PrnFonts.h"
#include "platform/print/PrnOutput.h"
#include "platform/sys/RunInputs.h"
#include "support/FontCopies.h"
#include "support/TestHome.h"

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

}  // namespace
