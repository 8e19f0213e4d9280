#pragma once
#include <memory>
#include <string>
#include <vector>

#include "formlib/forms/CPCCustWindow.h"
#include "formlib/forms/CPCNest.h"
#include "platform/print/CPrnPage.h"
#include "platform/print/CPrnPos.h"
#include "platform/print/PrnTypes.h"

class CPCCust;
class CPCValControl;
class CPrnDoc;

// Form kinds (FORMATKIND); 0 when the body names none.
constexpr unsigned PC_FORM_NEST = 1;
constexpr unsigned PC_FORM_SPREAD = 2;
constexpr unsigned PC_FORM_FIX = 3;

// One page template of a definition: its /FILEINF line and the body that describes it, with
// the windows the body defines. The form owns its windows and the page it is filling; it
// starts pages on the right paper and scale, lets its windows put their elements on them and
// hands them to the print document. It is never copied: the windows and the page are its own.
class CPCCustForm {
 public:
  CPCCustForm() = default;
  ~CPCCustForm();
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
  // Whether a field of the FIX window or of a SPREAD window prints the file member `name`.
  bool ShowsFileMember(const std::string& name) const;
  void SetNest(std::unique_ptr<CPCNest> nest) { nest_ = std::move(nest); }
  CPCNest* GetNest() const { return nest_.get(); }
  void AddSpread(std::unique_ptr<CPCSpread> spread) { spreads_.push_back(std::move(spread)); }
  const std::vector<std::unique_ptr<CPCSpread>>& GetSpread() const { return spreads_; }

  // The size (width, length, 0.1 mm) of a paper name; "FREE" and "PROPERTY" are the form's own
  // size.
  CSize GetResourceSize(const std::string& paper) const;

  // Set by the job before the first page.
  void SetPrnDoc(CPrnDoc* doc) { doc_ = doc; }
  CPrnDoc* GetPrnDoc() const { return doc_; }
  void PutPaper(int code, int fit) {
    paperCode_ = code;
    paperFit_ = fit;
  }
  int GetPaperCode() const { return paperCode_; }
  int GetPaperSizeFit() const { return paperFit_; }
  void PutPaperServer(int server) { paperServer_ = server; }
  int GetPaperServer() const { return paperServer_; }
  // Adds the position to the form's position adjustment.
  void SetAdjustPos(const CPrnPos& position);
  const CPrnPos& GetAdjustPos() const { return adjust_; }
  void SetScaleLength(int dx, int dy, int same) {
    scaleLengthX_ = dx;
    scaleLengthY_ = dy;
    sameFactor_ = same;
  }
  // The job's scale of the form (parts per 10000), by which every page's scale is multiplied;
  // a later call replaces an earlier one. With same nonzero y takes the x factor.
  void SetScale(int fx, int fy, int same) {
    jobScaleX_ = fx;
    jobScaleY_ = same != 0 ? fx : fy;
  }
  // The scale of the last page started, as NewPaper computed it.
  void GetScale(CSize& scale) const { scale = CSize{scaleX_, scaleY_}; }
  // The odd-page or the even-page offset by the parity of the job's expanded page number.
  CPrnPos GetOffSet(int = 0) const;
  CPrnPage* GetPrnPage() const { return page_.get(); }

  // Pages. `more` is 1 when the job goes on after the page, 0 for its last page.
  int NewPaper();
  int NextPage(int more);
  int PrintOutWindow(CPCValControl* store, int more);
  int NodataNextPage(int more);
  int BreakEndPcust();
  int EndPcust();
  void AddExpendPage();
  void SpreadInit();
  void NestInit();

  // Data routed by the job.
  int StartBlock(const std::string& name);
  int EndBlock();
  int PutData(const std::string& member, const std::string& value);
  int PutData(const std::string& member, short value);
  int PutData(const std::string& member, int value);
  int PutData(const std::string& member, long value);
  int PutData(const std::string& member, float value);
  int PutData(const std::string& member, double value);
  int StartLevel(int level);
  int EndLevel();
  int StartRecord();
  int EndRecord();
  bool IsBlockOpen() const { return blockOpen_; }

  // The paper size lookup (0.1 mm): a named paper, "FREE" the form's size, "PROPERTY" the
  // form's size with own nonzero, else the printer's; 0 and 0 for an unknown name.
  void _getPaperSize(const std::string& name, int* width, int* length, int own) const;
  // The size of a paper relative to the form's designed paper, in percent.
  void _getReduction(const std::string& name, int* rx, int* ry);
  // The paper that a paper code substitutes; empty for an unknown code.
  std::string _getPaperName(int code) const;

 private:
  template <class T>
  int PutDataOf(const std::string& member, T value);
  int _outWhitePage();
  // Hands the page to the print document and counts it.
  int HandOver(CPrnPage* page, int more);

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
  CPrnDoc* doc_ = nullptr;
  std::unique_ptr<CPrnPage> page_;
  CPCSpread* openSpread_ = nullptr;
  bool blockOpen_ = false;
  CPrnPos adjust_;
  int scaleX_ = 10000;
  int scaleY_ = 10000;
  int jobScaleX_ = 10000;
  int jobScaleY_ = 10000;
  int paperCode_ = 0;
  int paperFit_ = 1;
  int scaleLengthX_ = 0;
  int scaleLengthY_ = 0;
  int sameFactor_ = 0;
  int paperServer_ = -99;
};
