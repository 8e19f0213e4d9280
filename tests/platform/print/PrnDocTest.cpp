/*
 * Tests how CPrnDoc writes its PDF: to the home's print folder by default or to a path set with
 * SetPdfOutputPath. It checks what Start and End answer when the target cannot be written, and
 * that aborts and refused writes leave the earlier file in place with no temporary file. It also
 * covers the page range and print type 3, which keeps pages in memory. A collection opened by
 * InitializePdfFile or InitializeBulkFile gathers the pages of every document until WritePdfFile
 * or WriteBulkFile, and is closed by the matching Uninitialize call. Failed writes are checked
 * through the WriteFailures list.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/files/WriteFailures.h"
#include "platform/print/CPrnDoc.h"
#include "platform/print/CPrnStringElement.h"
#include "platform/print/PrnOutput.h"
#include "support/Command.h"
#include "support/TestHome.h"
#include "support/TextPage.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  // Searching again from one past each match also counts overlapping matches.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A started document of one page, ended: the result of End (0 when it did not start).
int PrintOnePage(const char* name, const std::string& text) {
  CPrnDoc doc(1, name, 0, nullptr);
  if (doc.Start() != PRN_OK) return 0;
  // The second argument is 0 for the last page here; the calls below pass 1 while more pages
  // follow.
  doc.PrintOutPage(TextPage(text), 0);
  return doc.End();
}

class PrnDocTest : public testing::Test {
 protected:
  void SetUp() override {
    home_ = FreshTestHome();
    // The output path is cleared before and after each test, so a path set by one test does not
    // carry into the next.
    SetPdfOutputPath("");
  }
  void TearDown() override { SetPdfOutputPath(""); }
  fs::path home_;
};

TEST_F(PrnDocTest, WritesToTheHomeUnlessAPathIsSet) {
  // Only the last part of the Windows-style name is used, so the file becomes print/report.pdf
  // under the home, and the print folder is made owner-only.
  ASSERT_EQ(PrintOnePage("C:\\forms\\report", "one"), PRN_OK);
  const fs::path expected = home_ / "print" / "report.pdf";
  EXPECT_EQ(ReadAll(expected).substr(0, 5), "%PDF-");
  EXPECT_EQ(fs::status(home_ / "print").permissions() & fs::perms::all, fs::perms::owner_all);

  const fs::path given = home_ / "given.pdf";
  SetPdfOutputPath(given);
  ASSERT_EQ(PrintOnePage("report", "two"), PRN_OK);
  EXPECT_TRUE(fs::exists(given));
}

TEST_F(PrnDocTest, AnAbortedDocumentLeavesTheEarlierFile) {
  const fs::path target = home_ / "kept.pdf";
  SetPdfOutputPath(target);
  ASSERT_EQ(PrintOnePage("kept", "first"), PRN_OK);
  const std::string before = ReadAll(target);
  CPrnDoc doc(1, "kept", 0, nullptr);
  ASSERT_EQ(doc.Start(), PRN_OK);
  doc.PrintOutPage(TextPage("second"), 1);
  // After Abort, PrintOutPage answers PRN_ABORTED while End still answers PRN_OK, and kept.pdf
  // keeps the bytes of the first print.
  EXPECT_EQ(doc.Abort(), PRN_OK);
  EXPECT_EQ(doc.IsAbort(), 1);
  EXPECT_EQ(doc.PrintOutPage(TextPage("third"), 0), PRN_ABORTED);
  EXPECT_EQ(doc.End(), PRN_OK);
  EXPECT_EQ(ReadAll(target), before);
  // The home holds only kept.pdf.
  EXPECT_EQ(std::distance(fs::directory_iterator(home_), fs::directory_iterator()), 1)
      << "no temporary file is left";
}

TEST_F(PrnDocTest, AnUnwritableTargetAnswers101) {
  std::ofstream(home_ / "plain") << "a file, not a folder";
  // The parent is a regular file, so Start itself fails.
  SetPdfOutputPath(home_ / "plain" / "out.pdf");
  CPrnDoc doc(1, "x", 0, nullptr);
  EXPECT_EQ(doc.Start(), PRN_ERR_OUTPUT);
}

// A PDF never takes the place of a FIFO or a folder of its name: the document does not start.
TEST_F(PrnDocTest, ATargetThatIsNoRegularFileAnswers101AndStays) {
  ASSERT_EQ(mkfifo((home_ / "fifo.pdf").c_str(), 0600), 0);
  fs::create_directory(home_ / "folder.pdf");
  for (const char* name : {"fifo.pdf", "folder.pdf"}) {
    SetPdfOutputPath(home_ / name);
    CPrnDoc doc(1, "x", 0, nullptr);
    EXPECT_EQ(doc.Start(), PRN_ERR_OUTPUT) << name;
  }
  EXPECT_TRUE(fs::is_fifo(home_ / "fifo.pdf"));
  EXPECT_TRUE(fs::is_empty(home_ / "folder.pdf"));
  // The two entries are the FIFO and the folder, both unchanged.
  EXPECT_EQ(std::distance(fs::directory_iterator(home_), fs::directory_iterator()), 2)
      << "no temporary file is left";
}

// A write that the file-size limit refuses ends the document with 101 and leaves no file.
TEST_F(PrnDocTest, ARefusedWriteAnswers101AndLeavesNoPartialFile) {
  const fs::path folder = home_ / "limited";
  fs::create_directory(folder);
  SetPdfOutputPath(folder / "big.pdf");
  // The child runs in its own process so that the file-size limit and the ignored signal apply
  // only to it.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
    // process.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    CPrnDoc doc(1, "big", 0, nullptr);
    if (doc.Start() != PRN_OK) _exit(3);
    for (int i = 0; i < 5; ++i)
      doc.PrintOutPage(TextPage("別表十六（一）の明細" + std::to_string(i)), 1);
    // _exit skips the test framework's exit handlers in the child. Status 0 means End answered
    // PRN_ERR_OUTPUT, 3 means Start failed, and 1 means anything else.
    _exit(doc.End() == PRN_ERR_OUTPUT ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // No partial PDF and no temporary file remain.
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(PrnDocTest, PrintTypeThreeTakesPagesAndWritesNothing) {
  CPrnDoc doc(3, "data", 0, nullptr);
  // With print type 3 and KeepPages, the document holds its pages without Start and writes
  // nothing, so no print folder appears.
  doc.KeepPages(true);
  EXPECT_EQ(doc.PrintOutPage(TextPage("a"), 1), PRN_OK);
  EXPECT_EQ(doc.PrintOutPage(TextPage("b"), 0), PRN_OK);
  EXPECT_EQ(doc.GetKeptPages().size(), 2u);
  EXPECT_EQ(doc.End(), PRN_OK);
  EXPECT_FALSE(fs::exists(home_ / "print"));
}

TEST_F(PrnDocTest, OnlyPagesInTheRangeAreWritten) {
  SetPdfOutputPath(home_ / "range.pdf");
  CPrnDoc doc(1, "range", 0, nullptr);
  // Of the five pages, only pages 2 and 3 are written.
  doc.PutPageStartEndNum(2, 3);
  ASSERT_EQ(doc.Start(), PRN_OK);
  for (int i = 1; i <= 5; ++i) doc.PrintOutPage(TextPage("page " + std::to_string(i)), i < 5);
  ASSERT_EQ(doc.End(), PRN_OK);
  EXPECT_EQ(PdfPageCount(home_ / "range.pdf"), 2);
}

TEST_F(PrnDocTest, DocumentsBetweenInitializeAndWriteShareOnePdf) {
  SetPdfOutputPath(home_ / "own.pdf");
  // From here until WritePdfFile, documents put their pages into the collection instead of into
  // own.pdf.
  CPrnDoc::InitializePdfFile(VELLPRNT_PDF_PAGEMODE_OUTLINES, VELLPRNT_PDF_OUTLINE_DOC);
  for (const char* name : {"FirstDocument", "SecondDocument"}) {
    CPrnDoc doc(1, name, 0, nullptr);
    ASSERT_EQ(doc.Start(), PRN_OK);
    doc.PrintOutPage(TextPage(name), 1);
    doc.PrintOutPage(TextPage(name), 0);
    ASSERT_EQ(doc.End(), PRN_OK);
  }
  CPrnDoc dropped(1, "Dropped", 0, nullptr);
  ASSERT_EQ(dropped.Start(), PRN_OK);
  dropped.PrintOutPage(TextPage("dropped"), 0);
  // The aborted document's page is dropped from the collection, so it adds no page and no outline
  // entry.
  dropped.Abort();
  const fs::path together = home_ / "together.pdf";
  EXPECT_EQ(CPrnDoc::WritePdfFile(together.c_str(), "Together"), PRN_OK);
  CPrnDoc::UninitializePdfFile();

  EXPECT_FALSE(fs::exists(home_ / "own.pdf"));
  const std::string pdf = ReadAll(together);
  // Two documents of two pages each make 4 pages, and each name appears once as a PDF string in
  // parentheses.
  EXPECT_EQ(PdfPageCount(together), 4);
  EXPECT_EQ(CountOf(pdf, "(FirstDocument)"), 1);
  EXPECT_EQ(CountOf(pdf, "(SecondDocument)"), 1);
  EXPECT_EQ(CountOf(pdf, "(Dropped)"), 0);

  CPrnDoc::InitializeBulkFile();
  ASSERT_EQ(PrintOnePage("bulk", "bulk"), PRN_OK);
  std::ostringstream out;
  EXPECT_EQ(CPrnDoc::WriteBulkFile(out), PRN_OK);
  CPrnDoc::UninitializeBulkFile();
  EXPECT_EQ(out.str().substr(0, 5), "%PDF-");
  // A bulk file gets no outline, so the document name does not appear.
  EXPECT_EQ(CountOf(out.str(), "(bulk)"), 0) << "no outline in a bulk file";
}

// A long collected document goes into the collection as it prints: its outline entry still
// names its first page, and an abort after pages went in leaves a collection that refuses to
// be written rather than one holding part of a document.
TEST_F(PrnDocTest, ALongCollectedDocumentStreamsAndItsAbortSpoilsTheCollection) {
  for (const bool abort : {false, true}) {
    SCOPED_TRACE(abort);
    CPrnDoc::InitializePdfFile(VELLPRNT_PDF_PAGEMODE_OUTLINES, VELLPRNT_PDF_OUTLINE_DOC);
    CPrnDoc first(1, "ShortDocument", 0, nullptr);
    ASSERT_EQ(first.Start(), PRN_OK);
    first.PrintOutPage(TextPage("short"), 0);
    ASSERT_EQ(first.End(), PRN_OK);
    {
      CPrnDoc doc(1, "LongDocument", 0, nullptr);
      ASSERT_EQ(doc.Start(), PRN_OK);
      // 150 pages, the last one marked 0, plus the short document's single page make 151.
      for (int i = 0; i < 150; ++i) ASSERT_EQ(doc.PrintOutPage(TextPage("long"), i < 149), PRN_OK);
      if (abort) {
        // An abort after the pages went into the collection spoils it, so WritePdfFile answers
        // PRN_ERR_OUTPUT.
        doc.Abort();
      } else {
        ASSERT_EQ(doc.End(), PRN_OK);
      }
    }
    const fs::path together = home_ / "long.pdf";
    // Removes the file left by the earlier iteration, so the abort case can check that none is
    // written.
    fs::remove(together);
    EXPECT_EQ(CPrnDoc::WritePdfFile(together.c_str(), "Long"), abort ? PRN_ERR_OUTPUT : PRN_OK);
    CPrnDoc::UninitializePdfFile();
    if (abort) {
      EXPECT_FALSE(fs::exists(together));
    } else {
      EXPECT_EQ(PdfPageCount(together), 151);
      EXPECT_EQ(CountOf(ReadAll(together), "(LongDocument)"), 1);
    }
  }
}

// The collection's pages wait in a scratch file without a name, so that no end of the
// process, a kill among them, leaves it in the temporary folder.
TEST_F(PrnDocTest, TheCollectionsScratchFileHasNoName) {
  const fs::path temporary = FreshTestHome();
  const char* before = std::getenv("TMPDIR");
  const std::string kept = before != nullptr ? before : "";
  // TMPDIR points at the empty folder only while InitializePdfFile runs, and is restored right
  // after.
  setenv("TMPDIR", temporary.c_str(), 1);
  CPrnDoc::InitializePdfFile(VELLPRNT_PDF_PAGEMODE_OUTLINES, VELLPRNT_PDF_OUTLINE_DOC);
  if (before != nullptr) {
    setenv("TMPDIR", kept.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  ASSERT_EQ(PrintOnePage("collected", "collected"), PRN_OK);
  // The folder stays empty both while pages wait and after the write, so the scratch file never
  // appears there under a name.
  EXPECT_TRUE(fs::is_empty(temporary));
  const fs::path together = home_ / "collected.pdf";
  EXPECT_EQ(CPrnDoc::WritePdfFile(together.c_str(), "Collected"), PRN_OK);
  CPrnDoc::UninitializePdfFile();
  EXPECT_EQ(PdfPageCount(together), 1);
  EXPECT_TRUE(fs::is_empty(temporary));
}

// A PDF that cannot be written is noted with the file and the system's reason, for the
// program to name: the document's own file and the collection's alike.
TEST_F(PrnDocTest, AFileThatCannotBeWrittenIsNotedWithItsReason) {
  // Drains any failures left by earlier tests.
  TakeWriteFailures();
  ASSERT_EQ(mkfifo((home_ / "fifo.pdf").c_str(), 0600), 0);
  SetPdfOutputPath(home_ / "fifo.pdf");
  CPrnDoc doc(1, "x", 0, nullptr);
  EXPECT_EQ(doc.Start(), PRN_ERR_OUTPUT);

  CPrnDoc::InitializePdfFile(VELLPRNT_PDF_PAGEMODE_OUTLINES, VELLPRNT_PDF_OUTLINE_DOC);
  ASSERT_EQ(PrintOnePage("collected", "collected"), PRN_OK);
  const fs::path missing = home_ / "missing" / "together.pdf";
  EXPECT_EQ(CPrnDoc::WritePdfFile(missing.c_str(), "Together"), PRN_ERR_OUTPUT);
  CPrnDoc::UninitializePdfFile();

  const std::vector<WriteFailure> failures = TakeWriteFailures();
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0].path, home_ / "fifo.pdf");
  // Failures come back in the order they happened: the FIFO with its own reason, then the missing
  // folder with the system's text for ENOENT.
  EXPECT_EQ(failures[0].reason, "it is a FIFO, not a regular file");
  EXPECT_EQ(failures[1].path, missing);
  EXPECT_EQ(failures[1].reason, "No such file or directory");
  EXPECT_TRUE(TakeWriteFailures().empty());
}

}  // namespace
