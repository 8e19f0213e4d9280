// The job's settings: the bitmap folder, the per-form paper, scale and position entries and
// how a definition read applies them, the data-file path, and the print layer's statics.
#include <cstdlib>

#include "formlib/job/ApiText.h"
#include "formlib/job/CPCCust.h"
#include "formlib/job/DataFile.h"
#include "formlib/job/JobGuard.h"

namespace {

// The decimal value of a text, as the paper entries keep their codes.
int DecimalOf(const std::string& text) {
  // Parses base 10 and stops at the first non-digit, so "12abc" gives 12, while an empty or
  // non-numeric text gives 0.
  return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace

// Keeps the folder for the next StartPcust, which passes it to its new print document; while a job
// is open, it also reaches the current document at once.
void CPCCust::SetBMPImageFileDir(const char* folder) {
  Guard([&] {
    bitmapFolder_ = ApiText(folder);
    if (started_ && doc_) doc_->SetBMPImageFileDir(bitmapFolder_.c_str());
    return 1;
  });
}

// Only read by _makeOutDataFile when a print-type-3 job ends; an empty path there makes
// WriteDataFile return 5.
void CPCCust::SetOutFilePath(const char* path) {
  Guard([&] {
    outFilePath_ = ApiText(path);
    return 1;
  });
}

// Paper, scale and position entries are accepted only between jobs (13 while one is started) and
// are applied to the forms when the definition is read.
int CPCCust::PutPaperSize(const char* formatName, const char* paperCode, const char* paperServer,
                          int fit) {
  return Guard([&] {
    if (started_) return 13;
    const std::string code = ApiText(paperCode);
    papers_.push_back(std::make_unique<_PAPERTYPE>(
        _PAPERTYPE{ApiText(formatName), DecimalOf(code), ApiText(paperServer), fit}));
    return 1;
  });
}

// Kind 1 entry: the size is built in HIMETRIC and _setSizeRate reads it back in the same unit.
int CPCCust::PutScale(const char* formatName, int x, int y, int value) {
  return Guard([&] {
    if (started_) return 13;
    scales_.push_back(std::make_unique<_SCALETYPE>(
        _SCALETYPE{ApiText(formatName), CPrnSize(x, y, PRN_POS_HIMETRIC), 1, value}));
    return 1;
  });
}

// Kind 2 entry: the size is in LOMETRIC, the unit _setSizeRate reads back for length scales.
int CPCCust::PutScaleLength(const char* formatName, int x, int y, int value) {
  return PutScaleLength(formatName, CPrnSize(x, y, PRN_POS_LOMETRIC), value);
}

int CPCCust::PutScaleLength(const char* formatName, const CPrnSize& size, int value) {
  return Guard([&] {
    if (started_) return 13;
    scales_.push_back(
        std::make_unique<_SCALETYPE>(_SCALETYPE{ApiText(formatName), size, 2, value}));
    return 1;
  });
}

// Scaling by 10 into HIMETRIC (0.01 mm) means x and y are tenths of a millimetre: x=5 becomes 50,
// which is 0.5 mm.
int CPCCust::AdjustPos(const char* formatName, int x, int y) {
  return AdjustPos(formatName, CPrnPos(x * 10, y * 10, PRN_POS_HIMETRIC));
}

int CPCCust::AdjustPos(const char* formatName, const CPrnPos& position) {
  return Guard([&] {
    if (started_) return 13;
    // Names and positions go into two parallel lists; _setAdjustPos pairs them by index.
    SetAdjustFormatArray(formatName);
    SetAdjustPosArray(position);
    return 1;
  });
}

void CPCCust::SetAdjustFormatArray(const char* formatName) {
  Guard([&] {
    adjustNames_.push_back(ApiText(formatName));
    return 1;
  });
}

void CPCCust::SetAdjustPosArray(const CPrnPos& position) {
  Guard([&] {
    adjustPos_.push_back(std::make_unique<CPrnPos>(position));
    return 1;
  });
}

// Each entry is applied, in the order it was put, to every form whose name matches; an entry
// naming no form is ignored.
void CPCCust::_setPaperSize() {
  for (const auto& entry : papers_) {
    for (const auto& form : forms_) {
      if (form->GetFormatName() != entry->formatName) continue;
      form->PutPaper(entry->paperCode, entry->fit);
      // The paper server is kept as text and only turned into a number here, so "" or a
      // non-numeric text gives 0.
      form->PutPaperServer(DecimalOf(entry->paperServer));
    }
  }
}

void CPCCust::_setAdjustPos() {
  // Pairs only as many entries as the shorter list holds.
  const size_t pairs = std::min(adjustNames_.size(), adjustPos_.size());
  for (size_t i = 0; i < pairs; ++i) {
    for (const auto& form : forms_) {
      if (form->GetFormatName() == adjustNames_[i]) form->SetAdjustPos(*adjustPos_[i]);
    }
  }
}

void CPCCust::_setSizeRate() {
  for (const auto& entry : scales_) {
    for (const auto& form : forms_) {
      if (form->GetFormatName() != entry->formatName) continue;
      // Each kind reads its size in the unit it was built in.
      if (entry->kind == 1) {
        form->SetScale(entry->size.GetX(PRN_POS_HIMETRIC), entry->size.GetY(PRN_POS_HIMETRIC),
                       entry->value);
      } else {
        form->SetScaleLength(entry->size.GetX(PRN_POS_LOMETRIC), entry->size.GetY(PRN_POS_LOMETRIC),
                             entry->value);
      }
    }
  }
}

int CPCCust::_setDocResourceInfo() {
  // Before the definition is read, or without a current form, nothing is sent and the result is 1.
  if (!doc_ || !reader_ || current_ == nullptr) return 1;
  const std::string& paper = current_->GetPaperName();
  return doc_->PutPaperResourceInfo(paper.c_str(), current_->GetResourceSize(paper),
                                    current_->GetPaperSizeFit());
}

int CPCCust::_makeOutDataFile() {
  // No store means no job was ever started.
  if (!store_) return 13;
  return WriteDataFile(outFilePath_, *store_);
}

void CPCCust::InitializePdfFile(VellPrntPdfPageMode pageMode, VellPrntPdfOutlineMode outline) {
  CPrnDoc::InitializePdfFile(pageMode, outline);
}
void CPCCust::UninitializePdfFile() { CPrnDoc::UninitializePdfFile(); }
int CPCCust::WritePdfFile(const char* path, const std::string& title) {
  // Exceptions from the print layer become 100 instead of leaving through the API.
  try {
    return CPrnDoc::WritePdfFile(path, title);
  } catch (...) {
    return 100;
  }
}
void CPCCust::InitializeBulkFile() { CPrnDoc::InitializeBulkFile(); }
void CPCCust::UninitializeBulkFile() { CPrnDoc::UninitializeBulkFile(); }
int CPCCust::WriteBulkFile(const char* path) {
  try {
    return CPrnDoc::WriteBulkFile(path);
  } catch (...) {
    return 100;
  }
}
int CPCCust::WriteBulkFile(std::ostream& out) {
  try {
    return CPrnDoc::WriteBulkFile(out);
  } catch (...) {
    return 100;
  }
}
