// A print job's opening, definition read, form selection, page counters and end.
#include <algorithm>
#include <cstdlib>

#include "formlib/definition/CPCCustFile.h"
#include "formlib/forms/CPCNest.h"
#include "formlib/job/ApiText.h"
#include "formlib/job/CPCCust.h"
#include "formlib/job/JobGuard.h"
#include "platform/text/Utf8.h"

int CPCCust::Keep(int status) {
  if (status != 1 && result_ == 1) result_ = status;
  return status;
}

int CPCCust::Refuse() {
  // A failure before it stays the job's result: the caller learns what went wrong first.
  Keep(13);
  return 13;
}

namespace {

// The paper-override text from its fifth character on; false for a text of one to three
// characters, which has no paper name after the prefix.
bool PaperAfterPrefix(const std::string& text, std::string& paper) {
  size_t at = 0;
  for (int skipped = 0; skipped < 4; ++skipped) {
    if (at >= text.size()) return false;
    at += static_cast<size_t>(Utf8DecodeAt(text, at).length);
  }
  paper = text.substr(at);
  return true;
}

}  // namespace

int CPCCust::_parameterset(const char* definition, const char* documentName, int printType,
                           int startPage, int endPage, int firstPageNumber,
                           const char* paperOverride, int paperServer) {
  if (printType < 1 || printType > 6 || startPage < 1) return 0;
  if (endPage != -1 && endPage < startPage) return 0;
  const std::string given = ApiText(paperOverride);
  // The first four characters are a prefix the library skips; a shorter text names nothing.
  std::string paper;
  if (!given.empty() && !PaperAfterPrefix(given, paper)) return 0;
  path_ = ApiText(definition);
  documentName_ = ApiText(documentName);
  if (documentName_.empty()) documentName_ = path_;
  printType_ = printType;
  startPage_ = startPage;
  endPage_ = endPage;
  pageNumber_ = firstPageNumber;
  if (!given.empty()) paperOverride_ = paper;
  paperServer_ = paperServer;
  return 1;
}

int CPCCust::StartPcust(const char* definition, const char* documentName, int printType,
                        int startPage, int endPage, int firstPageNumber, const char* paperOverride,
                        int paperServer, int documentValue, const RECT* documentRect) {
  return Guard([&] {
    blockStarted_ = false;
    if (started_ || inBlock_ || inRecord_) return Refuse();
    reader_.reset();
    store_.reset();
    if (_parameterset(definition, documentName, printType, startPage, endPage, firstPageNumber,
                      paperOverride, paperServer) != 1) {
      result_ = 11;
      return 11;
    }
    current_ = nullptr;
    forms_.clear();
    doc_.reset();
    doc_ =
        std::make_unique<CPrnDoc>(printType_, documentName_.c_str(), documentValue, documentRect);
    store_ = std::make_unique<CPCValControl>();
    started_ = true;
    // A refused opening before does not fail this job: the object can run jobs again.
    result_ = 1;
    doc_->EnableColorMode(colorMode_);
    doc_->SetBMPImageFileDir(bitmapFolder_.c_str());
    doc_->PutPageStartEndNum(startPage_, endPage_);
    int status = PutFileMemberOf("PAGE", pageNumber_, 1);
    if (status == 1) status = doc_->PutDuplex(duplex_);
    if (status == 1) status = doc_->PutPaperServer(paperServer_);
    return Keep(status);
  });
}

int CPCCust::_custRead() {
  int status = _read();
  if (status != 1) return status;
  _setPaperSize();
  _setAdjustPos();
  _setSizeRate();
  for (const auto& form : forms_) form->SetPrnDoc(doc_.get());
  status = printType_ != 3 ? doc_->Start() : 1;
  _formset();
  Keep(_setDocResourceInfo());
  return status;
}

int CPCCust::ReadIfNeeded() {
  if (definitionRead_) return 1;
  definitionRead_ = true;
  return Keep(_custRead());
}

void CPCCust::StepForm() {
  AddExpendPage();
  ++formStep_;
}

void CPCCust::_formset() {
  if (forms_.empty()) return;
  for (const auto& form : forms_) {
    if (form->GetFormatId() == formStep_) {
      current_ = form.get();
      return;
    }
    if (form->GetFormatId() > formStep_) {
      current_ = forms_.front().get();
      return;
    }
  }
  if (current_ == nullptr || current_->GetFormatKind() == PC_FORM_FIX) {
    current_ = forms_.front().get();
  }
}

int CPCCust::_fixOut() {
  // A deeper level of a nest that is open belongs to the form that holds the nest.
  const CPCNest* nest = current_ != nullptr ? current_->GetNest() : nullptr;
  if (nest != nullptr && nest->HasCurrentLevel()) return 1;
  const size_t last = forms_.size() - 1;
  const size_t first = static_cast<size_t>(formStep_ - 1);
  size_t at = first;
  for (; at < forms_.size() && forms_[at]->GetFormatKind() == PC_FORM_FIX; ++at) {
    const int printed = forms_[at]->PrintOutWindow(store_.get(), at == last ? 0 : 1);
    if (printed != 1) return printed;
    if (at != last) StepForm();
  }
  // The level goes to the form behind the covers just printed, the one that holds the nest.
  if (at != first && at < forms_.size()) current_ = forms_[at].get();
  return 1;
}

int CPCCust::EndRemainingFix() {
  const size_t last = forms_.size() - 1;
  const size_t first = static_cast<size_t>(formStep_ - 1);
  if (first > last && std::ranges::any_of(unprinted_, [&](const std::string& name) {
        return current_->ShowsFileMember(name);
      })) {
    // The job passed the last form and came back to the first; what was put on it since the
    // last page prints.
    printingFix_ = true;
    const int printed = current_->PrintOutWindow(store_.get(), 0);
    printingFix_ = false;
    return printed;
  }
  for (size_t at = first; at < forms_.size(); ++at) {
    if (current_->GetFormatKind() != PC_FORM_FIX) return current_->EndPcust();
    printingFix_ = true;
    const int printed = current_->PrintOutWindow(store_.get(), at == last ? 0 : 1);
    printingFix_ = false;
    if (printed != 1) return printed;
    if (at != last) {
      StepForm();
      _formset();
    }
  }
  return 1;
}

namespace {
constexpr long kMaxOpenLevels = 100000000;
}  // namespace

int CPCCust::CloseLevels() {
  const CPCNest* nest = current_->GetNest();
  if (current_->GetFormatKind() != PC_FORM_NEST || nest == nullptr) return 1;
  // The levels still open end as EndLevel ends them, the records they hold back printed; each
  // end goes up one level of the record tree, which a job's calls opened one by one.
  for (long n = 0; nest->HasCurrentLevel() && n < kMaxOpenLevels; ++n) {
    const int ended = current_->EndLevel();
    if (ended != 1) return ended;
  }
  return 1;
}

int CPCCust::_endPrndoc() {
  if (printType_ == 3 || !doc_) return 1;
  return doc_->End();
}

void CPCCust::_init() {
  printType_ = 2;
  startPage_ = 1;
  endPage_ = -1;
  pageNumber_ = 1;
  expandedPage_ = 1;
  formStep_ = 1;
  printedPages_ = 0;
  definitionRead_ = false;
  pageBroken_ = false;
  started_ = false;
  inBlock_ = false;
  inRecord_ = false;
  printingFix_ = false;
  unprinted_.clear();
  result_ = 1;
}

int CPCCust::EndPcust(int* printedPages) {
  return Guard([&] {
    if (!started_) return 13;
    colorMode_ = doc_->IsEnableColorMode();
    // A print document aborted under the job holds none of its pages: the job cannot end
    // with 1, also when the abort flag was cleared since.
    if (printType_ != 3 && doc_->IsAbort() != 0) Keep(3);
    if (result_ != 1) {
      // A cancel (3) can be taken back and the job go on, so its pages stay with the print
      // document: the end that answers 1 writes them all, a job dropped after it none.
      if (result_ != 3) _endPrndoc();
      return result_;
    }
    // A block or record still open holds values that never reached a page: the job fails
    // rather than end without them.
    if (inBlock_ || inRecord_) {
      _endPrndoc();
      return Refuse();
    }
    const int read = ReadIfNeeded();
    if (read != 1) {
      _endPrndoc();
      return read;
    }
    started_ = false;
    const unsigned kind = current_ != nullptr ? current_->GetFormatKind() : 0;
    // Every failure from here on ends the job too.
    auto end = [&](int status, bool endDocument) {
      if (endDocument) _endPrndoc();
      _init();
      return status;
    };
    if (printType_ == 3) {
      const int written = _makeOutDataFile();
      if (written != 1) return end(written, false);
    } else if (kind == PC_FORM_FIX) {
      const int printed = EndRemainingFix();
      if (printed != 1) return end(printed, true);
    } else if (kind == PC_FORM_NEST || kind == PC_FORM_SPREAD) {
      const int closed = CloseLevels();
      if (closed != 1) return end(closed, true);
      const int ended = pageBroken_ ? current_->BreakEndPcust() : current_->EndPcust();
      if (ended != 1) return end(ended, true);
    }
    int status = 1;
    if (printType_ != 3) {
      // A form without data prints nothing; the pages the job printed before it stay.
      if (current_ != nullptr && current_->GetNoData() == 1 && !blockStarted_ &&
          printedPages_ == 0 && (kind == PC_FORM_SPREAD || kind == PC_FORM_NEST)) {
        const int aborted = doc_->Abort();
        if (aborted != 1) return end(aborted, false);
      }
      status = doc_->End();
    }
    if (printedPages != nullptr) *printedPages = printedPages_;
    return end(status, false);
  });
}

int CPCCust::Abort() {
  return Guard([&] { return doc_ ? doc_->Abort() : 13; });
}

int CPCCust::IsAbort() const { return doc_ ? doc_->IsAbort() : 0; }

void CPCCust::SetAbortFlg(int flag) {
  if (result_ == 1 || result_ == 3) result_ = flag == 1 ? 3 : 1;
}

int CPCCust::AddPageNum() {
  ++pageNumber_;
  return PutFileMemberOf("PAGE", pageNumber_, 1);
}

int CPCCust::CheckPageOut() const {
  if (expandedPage_ < startPage_) return -1;
  if (endPage_ != -1 && expandedPage_ > endPage_) return -1;
  return expandedPage_ == endPage_ ? 1 : 0;
}

int CPCCust::FirstPageCheck() const {
  if (duplex_ != 2 && duplex_ != 3) return 1;
  if (printedPages_ > 0) return 0;
  return startPage_ % 2 == 0 ? 3 : 2;
}

CPrnPage* CPCCust::GetPrnPage() const {
  return current_ != nullptr ? current_->GetPrnPage() : nullptr;
}
