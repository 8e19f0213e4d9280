// A form's papers and pages: the paper lookup and substitution, the page scale, the page
// endings that hand pages to the print document.
#include "formlib/forms/CPCCustForm.h"

#include <algorithm>

#include "formlib/job/CPCCust.h"
#include "platform/print/CPrnDoc.h"
#include "platform/print/PrnPaper.h"
#include "platform/ui/DialogUnits.h"

CPCCustForm::~CPCCustForm() = default;

// "FREE" and "PROPERTY" give the form's own paper measures. Any other name goes through the paper
// lookup, and a name it does not know yields an empty size.
CSize CPCCustForm::GetResourceSize(const std::string& paper) const {
  CSize size;
  if (paper == "FREE" || paper == "PROPERTY") return CSize{paperWidth_, paperLength_};
  if (!LookupPaper(paper, &size.cx, &size.cy)) return CSize{};
  return size;
}

void CPCCustForm::SetAdjustPos(const CPrnPos& position) {
  // Adjustments accumulate: each call adds its offset to the sum of all the earlier ones.
  adjust_ = CPrnPos(adjust_.GetX() + position.GetX(), adjust_.GetY() + position.GetY());
}

CPrnPos CPCCustForm::GetOffSet(int) const {
  // The offset follows the job's extended page number, so an even number takes the even offset.
  // With no job, the odd offset is used.
  const bool even = job_ != nullptr && job_->GetExtendPageNum() % 2 == 0;
  return even ? evenOffset_ : oddOffset_;
}

void CPCCustForm::_getPaperSize(const std::string& name, int* width, int* length, int own) const {
  *width = 0;
  *length = 0;
  if (LookupPaper(name, width, length)) return;
  *width = *length = 0;
  // "PROPERTY" takes the form's own measures only when own is nonzero; otherwise it asks the print
  // document.
  if (name == "FREE" || (name == "PROPERTY" && own != 0)) {
    *width = paperWidth_;
    *length = paperLength_;
  } else if (name == "PROPERTY" && doc_ != nullptr) {
    int a = 0, b = 0, c = 0, d = 0;
    // When b is 1, c is the width and d the length; any other b swaps them. For example, c=2100,
    // d=2970, b=0 gives width 2970 and length 2100.
    if (doc_->GetPropertyInfo(&a, &b, &c, &d) == 1) {
      *width = b == 1 ? c : d;
      *length = b == 1 ? d : c;
    }
  }
}

// Percentages of the named paper over the form's own paper. For example, a target width of 2970
// over a form width of 2100 gives rx = 141. A size the lookup found also overwrites paperWidth_
// and paperLength_.
void CPCCustForm::_getReduction(const std::string& name, int* rx, int* ry) {
  *rx = *ry = 100;
  int tw = 0, tl = 0, fw = 0, fl = 0;
  _getPaperSize(name, &tw, &tl, 0);
  _getPaperSize(paperName_, &fw, &fl, 1);
  // Only a size that the lookup found replaces the designed one.
  if (fw == 0 || fl == 0) return;
  paperWidth_ = fw;
  paperLength_ = fl;
  *rx = MulDiv(tw, 100, fw);
  *ry = MulDiv(tl, 100, fl);
}

// Codes with a sized prefix take "X" when the form's paper is wider than long and "Y" otherwise;
// code 9 on a 2970 x 2100 form gives "A4X". An unknown code gives an empty name, which NewPaper
// takes as no substitute.
std::string CPCCustForm::_getPaperName(int code) const {
  const char* prefix = nullptr;
  switch (code) {
    case -1:
      return "PROPERTY";
    case 8:
      prefix = "A3";
      break;
    case 9:
      prefix = "A4";
      break;
    case 11:
      prefix = "A5";
      break;
    case 12:
      prefix = "B4";
      break;
    case 13:
      prefix = "B5";
      break;
    case 45:
      return "10INCH";
    case 46:
      return "15INCH";
    case 256:
      return "FREE";
    default:
      return "";
  }
  int w = 0, l = 0;
  _getPaperSize(paperName_, &w, &l, 0);
  return std::string(prefix) + (w > l ? "X" : "Y");
}

int CPCCustForm::NewPaper() {
  page_ = std::make_unique<CPrnPage>(doc_);
  // The scales count in hundredths of a per cent, so 10000 is full size.
  int sx = 10000, sy = 10000;
  auto reduce = [&](const std::string& name) {
    int rx = 100, ry = 100;
    _getReduction(name, &rx, &ry);
    if (rx != 100 || ry != 100) {
      sx = rx * 100;
      sy = ry * 100;
    }
  };
  std::string scaleName;
  int result = 1;
  const std::string job = job_ != nullptr ? job_->GetPaperName() : "";
  if (!job.empty()) {
    result = page_->SelectPaperByName(job);
    scaleName = job;
    reduce(job);
  } else if (paperName_.empty()) {
    result = page_->SelectPaperBySize(paperLength_, paperWidth_);
    scaleName = "FREE";
  } else if (paperName_ == "PROPERTY") {
    result = page_->SelectPaperByName(paperName_);
    reduce(paperName_);
    scaleName = paperName_;
  } else if (paperName_ == "FREE") {
    result = page_->SelectPaperBySize(paperLength_, paperWidth_);
    scaleName = paperName_;
  } else {
    result = page_->SelectPaperByName(paperName_);
    scaleName = paperName_;
  }
  // The substitute paper is selected only when its name differs, and code 256 selects by size.
  // With paperFit_ zero, any earlier reduction is dropped back to full size.
  if (paperCode_ != 0) {
    const std::string substitute = _getPaperName(paperCode_);
    if (!substitute.empty()) {
      if (paperName_ != substitute) {
        if (paperCode_ == 256) {
          page_->SelectPaperBySize(paperLength_, paperWidth_);
        } else {
          page_->SelectPaperByName(substitute);
        }
        scaleName = substitute;
      }
      if (paperFit_ != 0) {
        reduce(substitute);
      } else {
        sx = sy = 10000;
      }
    }
  }
  int w = 0, l = 0;
  _getPaperSize(scaleName, &w, &l, 0);
  // When the scale paper's size is unknown, both scales become 0 and the page is left unscaled.
  if (w == 0 || l == 0) {
    scaleX_ = scaleY_ = 0;
  } else {
    // For example, w=2100 and scaleLengthX_=21 give kx = 2121*10000/2100 = 10100, which is 101%.
    // This is then multiplied with sx and the job scale, each on the 10000 base.
    const int kx = MulDiv(w + scaleLengthX_, 10000, w);
    const int ky = sameFactor_ != 0 ? kx : MulDiv(l + scaleLengthY_, 10000, l);
    scaleX_ = MulDiv(MulDiv(sx, kx, 10000), jobScaleX_, 10000);
    scaleY_ = MulDiv(MulDiv(sy, ky, 10000), jobScaleY_, 10000);
    if (scaleX_ != 10000 || scaleY_ != 10000) page_->PutScaleXY(scaleX_, scaleY_);
  }
  if (paperServer_ != -99) page_->PutPaperServer(paperServer_);
  return result;
}

int CPCCustForm::HandOver(CPrnPage* page, int more) {
  // Without a document, the page is deleted here and counts as printed (1). Either way the page's
  // ownership passes in.
  const int printed = doc_ != nullptr ? doc_->PrintOutPage(page, more) : (delete page, 1);
  if (job_ != nullptr) {
    job_->AddOutPage(*this);
    job_->AddPageNum();
  }
  SpreadInit();
  // A result of 3 sets the job's abort flag, but only after the page counts and the spread reset
  // have run.
  if (printed == 3 && job_ != nullptr) job_->SetAbortFlg(1);
  return printed;
}

// The job's paper is used only when its reduction differs from full size. That check goes through
// _getReduction, which may also overwrite the form's paper measures.
int CPCCustForm::_outWhitePage() {
  auto blank = std::make_unique<CPrnPage>();
  const std::string job = job_ != nullptr ? job_->GetPaperName() : "";
  int rx = 100, ry = 100;
  if (!job.empty()) _getReduction(job, &rx, &ry);
  if (!job.empty() && (rx != 100 || ry != 100)) {
    blank->SelectPaperByName(job);
  } else if (!paperName_.empty()) {
    blank->SelectPaperByName(paperName_);
  } else {
    blank->SelectPaperBySize(paperLength_, paperWidth_);
  }
  return HandOver(blank.release(), 1);
}

int CPCCustForm::NextPage(int more) {
  // A first-page check of 3 puts out a blank page first; if that fails, its result stops the page.
  if (job_ != nullptr && job_->FirstPageCheck() == 3) {
    const int blank = _outWhitePage();
    if (blank != 1) return blank;
  }
  // The base draws onto the open page before the page is handed over, and a drawing result other
  // than 1 keeps the page.
  if (!base_) return 15;
  if (!page_) return 13;
  const int drawn = base_->PrintOut(page_.get());
  if (drawn != 1) return drawn;
  return HandOver(page_.release(), more);
}

int CPCCustForm::PrintOutWindow(CPCValControl*, int more) {
  const int started = NewPaper();
  if (started != 1) return started;
  return NextPage(more);
}

// An open page is finished; otherwise a new paper is started and put out.
int CPCCustForm::NodataNextPage(int more) {
  if (page_) return NextPage(more);
  return PrintOutWindow(job_ != nullptr ? job_->GetValControl() : nullptr, more);
}

int CPCCustForm::BreakEndPcust() { return page_ ? NextPage(0) : 1; }

int CPCCustForm::EndPcust() {
  if (page_) return NextPage(0);
  // With no open page and noData_ set to 1, nothing is printed.
  if (noData_ == 1) return 1;
  return PrintOutWindow(job_ != nullptr ? job_->GetValControl() : nullptr, 0);
}

void CPCCustForm::AddExpendPage() {
  if (job_ != nullptr) job_->AddExpendPage();
}

void CPCCustForm::SpreadInit() {
  for (const auto& spread : spreads_) spread->Init();
}

void CPCCustForm::NestInit() {
  if (nest_) nest_->Init();
}

// True when any field of the base or of any spread answers CheckID with 1 for the name.
bool CPCCustForm::ShowsFileMember(const std::string& name) const {
  auto shows = [&](const auto& fields) {
    return std::ranges::any_of(fields, [&](const auto& f) { return f->CheckID(name) == 1; });
  };
  if (base_ && shows(base_->GetFields())) return true;
  return std::ranges::any_of(spreads_, [&](const auto& s) { return shows(s->GetFields()); });
}
