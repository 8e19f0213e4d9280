/*
 * Runs one print document from Start, through PrintOutPage, to End or Abort. Start picks one of
 * three outputs: the open shared collection, a writer with no sink when output is discarded, or a
 * PDF file opened at the configured path or at a default path whose folders it makes. Each page
 * handed over while started is counted, and only pages in range are written, either into pending_
 * for the collection or straight to the writer and then to a PNG. DropOutput is the one place that
 * releases the writer, discards the file, clears waiting pages and spoils the collection. The
 * static methods pass straight to prn_collection.
 */
#include "platform/print/CPrnDoc.h"

#include <cerrno>

#include "platform/files/MadeFolders.h"
#include "platform/files/WriteFailures.h"
#include "platform/print/PrnBitmap.h"
#include "platform/print/PrnCollection.h"
#include "platform/print/PrnFonts.h"
#include "platform/print/PrnOutput.h"
#include "platform/print/PrnPaper.h"
#include "platform/print/PrnPdfWriter.h"
#include "platform/print/PrnRender.h"

CPrnDoc::CPrnDoc(int printType, const char* name, int value, const RECT* rect)
    : printType_(printType), name_(name != nullptr ? name : ""), value_(value) {
  // Without a rectangle, rect_ keeps its zero initial value.
  if (rect != nullptr) rect_ = *rect;
}

CPrnDoc::~CPrnDoc() { DropOutput(); }

void CPrnDoc::DropOutput() {
  // The writer was built on file_->Sink(), so it is released before the file it writes into.
  writer_.reset();
  if (file_) file_->Discard();
  file_.reset();
  pending_.clear();
  // A nonzero collectedFirst_ means some pages already went into the shared collection and cannot
  // be taken back out, so the collection is spoiled instead.
  if (collectedFirst_ != 0) prn_collection::Spoil();
  collectedFirst_ = 0;
}

bool CPrnDoc::FlushPending() {
  int first = 0;
  const bool ok = prn_collection::AddPages(pending_, colorMode_ != 0, &first);
  // Only the first flush that adds pages records where this document begins, so later flushes
  // never move the outline entry. Pending pages are cleared even when AddPages failed.
  if (ok && collectedFirst_ == 0 && !pending_.empty()) collectedFirst_ = first;
  pending_.clear();
  return ok;
}

int CPrnDoc::Start() {
  // A second Start changes nothing. The font check comes before any output is opened, so a missing
  // face leaves nothing behind.
  if (started_) return PRN_OK;
  if (!PrnFaceTableInstalled()) return PRN_ERR_FONT;
  if (prn_collection::IsOpen()) {
    collecting_ = true;
  } else if (PrintOutputDiscard()) {
    writer_ = std::make_unique<PrnPdfWriter>(nullptr);
  } else {
    target_ = PdfOutputPath();
    if (target_.empty()) {
      // No output path was configured, so a default path is made from the document name in folders
      // created with mode 0700.
      target_ = DefaultPdfPath(name_);
      // Noted, so that a run whose outputs all fail can take it away again.
      if (!MakeNotedFolders(target_.parent_path(), 0700)) {
        // errno is read right after the failing call, before anything else can overwrite it.
        NoteWriteFailure(target_.parent_path(), errno);
        return PRN_ERR_OUTPUT;
      }
    }
    file_ = std::make_unique<PrnOutputFile>();
    if (!file_->Open(target_)) {
      // The file is released so that a later DropOutput does not discard a file that never opened.
      file_.reset();
      return PRN_ERR_OUTPUT;
    }
    writer_ = std::make_unique<PrnPdfWriter>(file_->Sink());
    writer_->SetTitle(name_);
  }
  // started_ is set only on success. After a failed Start, PrintOutPage drops every page and
  // answers PRN_OK.
  started_ = true;
  return PRN_OK;
}

int CPrnDoc::End() {
  if (!started_ || aborted_) {
    DropOutput();
    return PRN_OK;
  }
  // started_ is cleared first, so a second End takes the drop-only branch above.
  started_ = false;
  if (collecting_) {
    const bool ok = FlushPending();
    if (!PrnFaceTableInstalled()) return DropDamagedPrint();
    if (ok && collectedFirst_ != 0) prn_collection::AddOutline(name_, collectedFirst_);
    collectedFirst_ = 0;
    // A failed flush counts only while the collection is still open.
    return ok || !prn_collection::IsOpen() ? PRN_OK : PRN_ERR_OUTPUT;
  }
  if (written_ == 0) {
    // A finished PDF without a page would still show one blank page.
    DropOutput();
    return PRN_OK;
  }
  if (!PrnFaceTableInstalled()) return DropDamagedPrint();
  // Commit runs only after Finish succeeds. A failure of either one is reported through Fail.
  bool ok = writer_ && writer_->Finish();
  writer_.reset();
  if (file_ && ok) ok = file_->Commit();
  if (file_ && !ok) file_->Fail(0);
  DropOutput();
  // Pages of a file that was not written are not in any output.
  if (!ok) written_ = 0;
  return ok ? PRN_OK : PRN_ERR_OUTPUT;
}

int CPrnDoc::DropDamagedPrint() {
  // A glyph found damaged as the pages were drawn left its text, or its figures, out of
  // them: none of them is written, nor the collection they went into.
  written_ = 0;
  if (collecting_) prn_collection::Spoil();
  DropOutput();
  return PRN_ERR_FONT;
}

int CPrnDoc::Abort() {
  aborted_ = true;
  written_ = 0;
  DropOutput();
  return PRN_OK;
}

int CPrnDoc::PutDuplex(int duplex) {
  duplex_ = duplex;
  return PRN_OK;
}

int CPrnDoc::PutPaperServer(int server) {
  paperServer_ = server;
  return PRN_OK;
}

int CPrnDoc::PutPaperResourceInfo(const char* paper, CSize, int) {
  paperResource_ = paper != nullptr ? paper : "";
  return PRN_OK;
}

void CPrnDoc::SetBMPImageFileDir(const char* folder) {
  SetPrnBitmapFolder(folder != nullptr ? folder : "");
}

void CPrnDoc::PutPageStartEndNum(int start, int end) {
  // A start below 1 becomes 1. InRange treats an end below the start as no upper limit: start 3,
  // end -1 writes pages 3, 4, 5 and on.
  startPage_ = start < 1 ? 1 : start;
  endPage_ = end;
}

int CPrnDoc::GetPrinterInfo(std::string& printer, std::string& port) const {
  printer = "PDF";
  port = "FILE:";
  return PRN_OK;
}

int CPrnDoc::GetPropertyInfo(int* a, int* b, int* width, int* length) const {
  // The paper size goes through locals, so any of the four pointers may be null.
  if (a != nullptr) *a = 1;
  if (b != nullptr) *b = 1;
  int w = 0, l = 0;
  GetPropertyPaper(&w, &l);
  if (width != nullptr) *width = w;
  if (length != nullptr) *length = l;
  return PRN_OK;
}

void CPrnDoc::RenderPng(const CPrnPage& page) const { RenderNextPngPage(page, colorMode_ != 0); }

int CPrnDoc::PrintOutPage(CPrnPage* page, int more) {
  // The page is owned at once, so every early return frees it unless it was kept.
  std::shared_ptr<CPrnPage> owned(page);
  if (aborted_) return PRN_ABORTED;
  if (!owned) return PRN_OK;
  // Kept pages include those handed before Start or outside the range.
  if (keepPages_) {
    kept_.push_back(owned);
    keptFlags_.push_back(more);
  }
  // handed_ counts only while started, because of the short-circuit. With range 2 to 3, pages 2
  // and 3 are written and pages 1 and 4 are skipped.
  if (!started_ || !InRange(++handed_)) return PRN_OK;
  ++written_;
  if (collecting_) {
    pending_.push_back(std::move(owned));
    // The 64th waiting page triggers a flush.
    if (pending_.size() < kPendingPages) return PRN_OK;
    return FlushPending() || !prn_collection::IsOpen() ? PRN_OK : PRN_ERR_OUTPUT;
  }
  const bool added = writer_->AddPage(*owned, colorMode_ != 0);
  // Said at once: the job may drop the document without ending it.
  if (!added && file_) file_->Fail(0);
  // The PNG is rendered even when AddPage failed.
  RenderPng(*owned);
  return added ? PRN_OK : PRN_ERR_OUTPUT;
}

void CPrnDoc::InitializePdfFile(VellPrntPdfPageMode pageMode, VellPrntPdfOutlineMode outline) {
  prn_collection::Open(pageMode, outline);
}

void CPrnDoc::UninitializePdfFile() { prn_collection::Close(); }

int CPrnDoc::WritePdfFile(const char* path, const std::string& title) {
  return prn_collection::WriteTo(path != nullptr ? path : "", title);
}

void CPrnDoc::InitializeBulkFile() {
  prn_collection::Open(VELLPRNT_PDF_PAGEMODE_NONE, VELLPRNT_PDF_OUTLINE_NONE);
}

void CPrnDoc::UninitializeBulkFile() { prn_collection::Close(); }

int CPrnDoc::WriteBulkFile(const char* path) {
  // A bulk file is written with an empty title. The collection was opened without page or outline
  // modes.
  return prn_collection::WriteTo(path != nullptr ? path : "", "");
}

int CPrnDoc::WriteBulkFile(std::ostream& out) { return prn_collection::WriteTo(out); }
