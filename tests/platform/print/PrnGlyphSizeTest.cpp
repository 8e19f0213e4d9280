// Text elements whose size no glyph can have (none, negative, beyond 10 m) draw nothing and
// leave the rest of the page drawn; the font library is never asked to scale to them (a
// sanitizer build sees a font object it leaked for a negative size).
#include <gtest/gtest.h>

#include <string>

#include "platform/print/CPrnDoc.h"
#include "platform/print/CPrnStringElement.h"
#include "platform/print/PrnOutput.h"
#include "support/Command.h"
#include "support/TestHome.h"

namespace {

void AddText(CPrnPage& page, const std::string& text, int size, int y) {
  CPrnStringElement s;
  s.PutString(text);
  s.PutFontFaceName("ＭＳ 明朝");
  s.PutPoint(CPrnLength(size));
  s.PutPos(CPrnPos(2000, y));
  page.AddElement(s);
}

TEST(PrnGlyphSize, TextOfNoDrawableSizeLeavesThePageDrawn) {
  for (const int size : {0, -2147483647, 2000000000}) {
    const auto pdf = FreshTestHome() / "glyphs.pdf";
    SetPdfOutputPath(pdf);
    {
      CPrnDoc doc(1, "glyphs", 0, nullptr);
      ASSERT_EQ(doc.Start(), PRN_OK);
      auto* page = new CPrnPage();
      page->SelectPaperByName("A4Y");
      AddText(*page, "BEFORE", 500, 2000);
      AddText(*page, "NOSIZE", size, 4000);
      AddText(*page, "AFTER", 500, 6000);
      doc.PrintOutPage(page, 0);
      ASSERT_EQ(doc.End(), PRN_OK);
    }
    SetPdfOutputPath("");
    const std::string text = CommandOutput("pdftotext '" + pdf.string() + "' - 2>/dev/null");
    EXPECT_NE(text.find("BEFORE"), std::string::npos) << size;
    EXPECT_NE(text.find("AFTER"), std::string::npos) << size << ": " << text;
    EXPECT_EQ(text.find("NOSIZE"), std::string::npos) << size;
  }
}

}  // namespace
