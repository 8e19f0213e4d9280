#pragma once
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/print/CPrnPage.h"
#include "platform/print/PrnTypes.h"

class PrnPdfWriter;
class PrnOutputFile;

enum VellPrntPdfPageMode : int {
  VELLPRNT_PDF_PAGEMODE_NONE = 0,
  VELLPRNT_PDF_PAGEMODE_OUTLINES = 1
};
enum VellPrntPdfOutlineMode : int { VELLPRNT_PDF_OUTLINE_NONE = 0, VELLPRNT_PDF_OUTLINE_DOC = 1 };

// A print document: a started document writes the pages handed to it into one PDF (see
// PrnOutput.h for where), rendering each page as it comes and freeing it. The file is written
// under a temporary name and renamed at End, so an aborted or failed document leaves an
// earlier file untouched, and so does one that holds no page (a PDF must not stand for a
// print that printed nothing). Pages count from 1; only those in the page range are written.
//
// Between InitializePdfFile (or InitializeBulkFile) and the matching write, the documents
// that end put their pages into one shared PDF instead, which the write puts at its path;
// a collection without a page is not written either.
class CPrnDoc {
 public:
  CPrnDoc(int printType, const char* name, int value, const RECT* rect);
  ~CPrnDoc();
  CPrnDoc(const CPrnDoc&) = delete;
  CPrnDoc& operator=(const CPrnDoc&) = delete;

  // 1; PRN_ERR_FONT when a font of the face table is missing, PRN_ERR_OUTPUT when the output
  // cannot be opened. Every file that cannot be written (the PDF, a page's PNG) is noted with
  // the system's reason (WriteFailures.h); a PNG that fails does not fail the document.
  int Start();
  // Writes the PDF: 1, or PRN_ERR_OUTPUT (the target is then left as it was), or PRN_ERR_FONT
  // when a glyph was found damaged as its pages were drawn (nothing is written, and a
  // collection it went into is spoiled). A document without a written page writes nothing and
  // answers 1.
  int End();
  int Abort();
  int IsAbort() const { return aborted_ ? 1 : 0; }

  int PutDuplex(int duplex);
  int PutPaperServer(int server);
  int PutPaperResourceInfo(const char* paper, CSize size, int fit);
  void EnableColorMode(int on) { colorMode_ = on; }
  int IsEnableColorMode() const { return colorMode_; }
  void SetBMPImageFileDir(const char* folder);
  // The range of pages written, counted from 1; an end of -1 (or below the start) for none.
  void PutPageStartEndNum(int start, int end);
  int GetPrinterInfo(std::string& printer, std::string& port) const;
  // 1, 1, and the width and length of the property paper (0.1 mm).
  int GetPropertyInfo(int* a, int* b, int* width, int* length) const;
  // Takes the page. 1; 3 when the document is aborted; PRN_ERR_OUTPUT when the PDF can no
  // longer be written. A document that was not started drops the page and answers 1.
  int PrintOutPage(CPrnPage* page, int more);

  static void InitializePdfFile(VellPrntPdfPageMode pageMode, VellPrntPdfOutlineMode outline);
  static void UninitializePdfFile();
  // 1; PRN_ERR_NO_PAGE when no document put a page into the collection (nothing is written);
  // PRN_ERR_OUTPUT when it cannot be written.
  static int WritePdfFile(const char* path, const std::string& title);
  static void InitializeBulkFile();
  static void UninitializeBulkFile();
  static int WriteBulkFile(const char* path);
  static int WriteBulkFile(std::ostream& out);

  // For tests: keep every page handed over (its elements and settings).
  void KeepPages(bool keep) { keepPages_ = keep; }
  const std::vector<std::shared_ptr<CPrnPage>>& GetKeptPages() const { return kept_; }
  // The continuation flag handed with each kept page.
  const std::vector<int>& GetKeptFlags() const { return keptFlags_; }

  // The pages of the page range that went into the document's output and stay there (none
  // after an abort, or when the PDF could not be written).
  int GetWrittenPageCount() const { return written_; }
  int GetPrintType() const { return printType_; }
  const std::string& GetName() const { return name_; }
  int GetDuplex() const { return duplex_; }
  int GetPaperServer() const { return paperServer_; }
  const std::string& GetPaperResourceName() const { return paperResource_; }
  std::filesystem::path GetOutputPath() const { return target_; }

 private:
  bool InRange(int page) const {
    return page >= startPage_ && (endPage_ < startPage_ || page <= endPage_);
  }
  void RenderPng(const CPrnPage& page) const;
  // Renders the waiting pages into the collection; false when the PDF failed.
  bool FlushPending();
  void DropOutput();
  // Ends a print a damaged glyph spoiled: PRN_ERR_FONT, nothing written.
  int DropDamagedPrint();

  int printType_;
  std::string name_;
  int value_;
  RECT rect_{};
  bool started_ = false;
  bool aborted_ = false;
  bool collecting_ = false;
  int colorMode_ = 1;
  int duplex_ = 1;
  int paperServer_ = -99;
  std::string paperResource_;
  int startPage_ = 1;
  int endPage_ = -1;
  int handed_ = 0;
  int written_ = 0;
  bool keepPages_ = false;
  std::filesystem::path target_;
  std::unique_ptr<PrnOutputFile> file_;
  std::unique_ptr<PrnPdfWriter> writer_;
  // A collected document's pages wait here, so that an abort can still drop the document
  // whole; past kPendingPages they go into the collection (memory stays bounded on documents
  // of thousands of pages), and an abort after that spoils the collection.
  static constexpr std::size_t kPendingPages = 64;
  std::vector<std::shared_ptr<CPrnPage>> pending_;
  int collectedFirst_ = 0;  // the collection's number of this document's first page; 0 none
  std::vector<std::shared_ptr<CPrnPage>> kept_;
  std::vector<int> keptFlags_;
};
