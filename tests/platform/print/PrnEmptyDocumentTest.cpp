// A document, or a collection of documents, that holds no page writes nothing: the file
// that stood at its path before keeps its bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/print/CPrnDoc.h"
#include "platform/print/PrnOutput.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

CPrnPage* BlankA4() {
  auto* page = new CPrnPage();
  page->SelectPaperByName("A4Y");
  return page;
}

class EmptyDocument : public testing::Test {
 protected:
  void SetUp() override {
    home_ = FreshTestHome();
    target_ = home_ / "earlier.pdf";
    std::ofstream(target_, std::ios::binary) << "earlier bytes";
    SetPdfOutputPath(target_);
  }
  void TearDown() override {
    CPrnDoc::UninitializePdfFile();
    SetPdfOutputPath("");
  }
  // Nothing but the earlier file is in the folder.
  void ExpectEarlierFileAlone() const {
    EXPECT_EQ(ReadAll(target_), "earlier bytes");
    EXPECT_EQ(std::distance(fs::directory_iterator(home_), fs::directory_iterator()), 1);
  }
  fs::path home_, target_;
};

// No page at all, and pages that all lie outside the page range.
TEST_F(EmptyDocument, ADocumentWithoutAWrittenPageLeavesTheEarlierFile) {
  const struct {
    const char* what;
    int pages, start, end;
  } cases[] = {{"no page", 0, 1, -1}, {"pages outside the range", 2, 5, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CPrnDoc doc(1, "empty", 0, nullptr);
    doc.PutPageStartEndNum(c.start, c.end);
    ASSERT_EQ(doc.Start(), PRN_OK);
    for (int i = 0; i < c.pages; ++i) ASSERT_EQ(doc.PrintOutPage(BlankA4(), 1), PRN_OK);
    EXPECT_EQ(doc.End(), PRN_OK);
    EXPECT_EQ(doc.GetWrittenPageCount(), 0);
    ExpectEarlierFileAlone();
  }
}

TEST_F(EmptyDocument, WrittenPagesAreCountedAndAnAbortDropsThem) {
  CPrnDoc doc(1, "counted", 0, nullptr);
  doc.PutPageStartEndNum(2, -1);
  ASSERT_EQ(doc.Start(), PRN_OK);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(doc.PrintOutPage(BlankA4(), 1), PRN_OK);
  EXPECT_EQ(doc.GetWrittenPageCount(), 2);
  doc.Abort();
  EXPECT_EQ(doc.GetWrittenPageCount(), 0);
}

// Collected documents that printed no page, or whose only pages were aborted: the write
// answers that there was no page and writes nothing, into a file or a stream.
TEST_F(EmptyDocument, ACollectionWithoutAPageIsNotWritten) {
  for (const bool aborted : {false, true}) {
    SCOPED_TRACE(aborted);
    CPrnDoc::InitializePdfFile(VELLPRNT_PDF_PAGEMODE_OUTLINES, VELLPRNT_PDF_OUTLINE_DOC);
    CPrnDoc doc(1, "job", 0, nullptr);
    ASSERT_EQ(doc.Start(), PRN_OK);
    if (aborted) {
      doc.PrintOutPage(BlankA4(), 0);
      doc.Abort();
    }
    EXPECT_EQ(doc.End(), PRN_OK);
    EXPECT_EQ(CPrnDoc::WritePdfFile(target_.c_str(), "none"), PRN_ERR_NO_PAGE);
    CPrnDoc::UninitializePdfFile();
    ExpectEarlierFileAlone();
  }
  CPrnDoc::InitializeBulkFile();
  std::ostringstream out;
  EXPECT_EQ(CPrnDoc::WriteBulkFile(out), PRN_ERR_NO_PAGE);
  EXPECT_EQ(out.str(), "");
}

}  // namespace
