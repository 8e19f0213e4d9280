#pragma once
#include <memory>
#include <string>
#include <vector>

#include "formlib/CPCCustWindow.h"
#include "formlib/CPCNest.h"
#include "platform/print/CPrnPos.h"
#include "platform/print/PrnTypes.h"

class CPCCust;

// Form kinds (FORMATKIND); 0 when the body names none.
constexpr unsigned PC_FORM_NEST = 1;
constexpr unsigned PC_FORM_SPREAD = 2;
constexpr unsigned PC_FORM_FIX = 3;

// One page template of a definition: its /FILEINF line and the body that describes it, with
// the windows the body defines. The form owns its windows.
class CPCCustForm {
 public:
  CPCCustForm() = default;
  CPCCustForm(const CPCCustForm&) = delete;
  CPCCustForm& operator=(const CPCCustForm&) = delete;

  void SetPCust(CPCCust* job) { job_ = job; }
  CPCCust* GetPCust() const { return job_; }
  void SetFormatId(int id) { formatId_ = id; }
  int GetFormatId(int = 0) const { return formatId_; }
  void SetFormatName(const std::string& name) { formatName_ = name; }
  const std::string& GetFormatName(int = 0) const { return formatName_; }
  void SetFormatKind(unsigned kind) { formatKind_ = kind; }
  unsigned GetFormatKind(int = 0) const { return formatKind_; }
  void SetPaperName(const std::string& name) { paperName_ = name; }
  const std::string& GetPaperName(int = 0) const { return paperName_; }
  void SetPaperSize(int width, int length) {
    paperWidth_ = width;
    paperLength_ = length;
  }
  CSize GetPaperSize(int = 0) const { return CSize{paperWidth_, paperLength_}; }
  void SetNoData(unsigned v) { noData_ = v; }
  unsigned GetNoData(int = 0) const { return noData_; }
  void SetOffSet(int x1, int y1, int x2, int y2, int unit) {
    oddOffset_.PutPos(x1, y1, unit);
    evenOffset_.PutPos(x2, y2, unit);
  }
  const CPrnPos& GetOddOffset() const { return oddOffset_; }
  const CPrnPos& GetEvenOffset() const { return evenOffset_; }
  void SetWysiwygInfo(const std::string& line) { wysiwyg_.push_back(line); }
  const std::vector<std::string>& GetWysiwygInfo() const { return wysiwyg_; }

  // Where the form's body starts in the definition file (a position after its /PAGEINF line
  // and the line number there); none until the index finds the body.
  void SetFilePos(unsigned long pos) {
    filePos_ = pos;
    hasBody_ = true;
  }
  unsigned long GetFilePos() const { return filePos_; }
  void SetFileLine(int line) { fileLine_ = line; }
  int GetFileLine() const { return fileLine_; }
  bool HasBody() const { return hasBody_; }

  void SetBaseWindow(std::unique_ptr<CPCBaseWindow> window) { base_ = std::move(window); }
  CPCBaseWindow* GetBaseWindow() const { return base_.get(); }
  void SetNest(std::unique_ptr<CPCNest> nest) { nest_ = std::move(nest); }
  CPCNest* GetNest() const { return nest_.get(); }
  void AddSpread(std::unique_ptr<CPCSpread> spread) { spreads_.push_back(std::move(spread)); }
  const std::vector<std::unique_ptr<CPCSpread>>& GetSpread() const { return spreads_; }

  // The size (width, length, 0.1 mm) of a paper name; "FREE" and "PROPERTY" are the form's own
  // size.
  CSize GetResourceSize(const std::string& paper) const;

 private:
  CPCCust* job_ = nullptr;
  int formatId_ = 0;
  std::string formatName_;
  unsigned formatKind_ = 0;
  std::string paperName_;
  int paperWidth_ = 0;
  int paperLength_ = 0;
  CPrnPos oddOffset_;
  CPrnPos evenOffset_;
  unsigned noData_ = 1;
  std::unique_ptr<CPCBaseWindow> base_;
  std::unique_ptr<CPCNest> nest_;
  std::vector<std::unique_ptr<CPCSpread>> spreads_;
  std::vector<std::string> wysiwyg_;
  unsigned long filePos_ = 0;
  int fileLine_ = 0;
  bool hasBody_ = false;
};
