// The job's structure calls: blocks, levels, records, the next form and the page break.
#include "formlib/forms/CPCNest.h"
#include "formlib/job/ApiText.h"
#include "formlib/job/CPCCust.h"
#include "formlib/job/JobGuard.h"

int CPCCust::StartBlock(const char* blockName) {
  return Guard([&] {
    blockStarted_ = true;
    if (!started_ || inBlock_ || inRecord_) return Refuse();
    if (result_ != 1) return result_;
    pageBroken_ = false;
    const int read = ReadIfNeeded();
    if (read != 1) return read;
    if (current_ == nullptr) return Keep(13);
    const std::string name = ApiText(blockName);
    store_->ClearBlockMembers();
    int status = current_->StartBlock(name);
    if (status == 20) {
      // The full page went out and was counted; the next page is the next position's form
      // when the definition has one (a form for the pages after the first), and the block
      // starts again on it.
      ++formStep_;
      _formset();
      status = current_->StartBlock(name);
    }
    inBlock_ = true;
    if (printType_ == 3) store_->StartBlockData(name);
    return Keep(status);
  });
}

int CPCCust::EndBlock() {
  return Guard([&] {
    if (!started_ || !inBlock_ || inRecord_) return Refuse();
    if (result_ != 1) return result_;
    inBlock_ = false;
    return Keep(current_->EndBlock());
  });
}

int CPCCust::StartLevel(int level) {
  return Guard([&] {
    if (!started_ || inRecord_) return Refuse();
    if (result_ != 1) return result_;
    pageBroken_ = false;
    const int read = ReadIfNeeded();
    if (read != 1) return read;
    int status = _fixOut();
    if (status == 1) status = current_->StartLevel(level);
    return Keep(status);
  });
}

int CPCCust::EndLevel() {
  return Guard([&] {
    if (!started_ || inRecord_ || current_ == nullptr) return Refuse();
    if (result_ != 1) return result_;
    const int status = current_->EndLevel();
    if (status != 1) _endPrndoc();
    return Keep(status);
  });
}

int CPCCust::StartRecord() {
  return Guard([&] {
    if (!started_ || inRecord_ || current_ == nullptr) return Refuse();
    pageBroken_ = false;
    // A record is data: a NEST form that received records is printed, not aborted.
    blockStarted_ = true;
    // The conditions of a record's lines test that record's values.
    store_->ClearBlockMembers();
    if (printType_ == 3 && current_->GetNest() != nullptr) {
      store_->StartBlockData(current_->GetNest()->GetBlockName());
    }
    const int status = current_->StartRecord();
    inRecord_ = true;
    return Keep(status);
  });
}

int CPCCust::EndRecord() {
  return Guard([&] {
    if (!started_ || !inRecord_) return Refuse();
    inRecord_ = false;
    return Keep(current_->EndRecord());
  });
}

int CPCCust::NextForm() {
  return Guard([&] {
    // Between jobs there is no form to move on from.
    if (!started_) return 13;
    if (result_ != 1) return result_;
    const int read = ReadIfNeeded();
    if (read != 1) return read;
    // What the form holds prints before the next form starts, as the end of the job would
    // print it: a FIX form's page, the open page, the FIX window of a form that prints without
    // data. A block, record or level still open holds values not yet on the page: the move
    // is refused and they stay, so the caller may close it and move on.
    const unsigned kind = current_->GetFormatKind();
    const CPCNest* nest = current_->GetNest();
    const bool levelOpen = kind == PC_FORM_NEST && nest != nullptr && nest->HasCurrentLevel();
    if (inBlock_ || inRecord_ || levelOpen) return 13;
    if (printType_ != 3) {
      int printed = 1;
      if (kind == PC_FORM_FIX) {
        printed = current_->PrintOutWindow(store_.get(), 1);
      } else if (kind == PC_FORM_SPREAD || kind == PC_FORM_NEST) {
        printed = pageBroken_ ? current_->BreakEndPcust() : current_->EndPcust();
      }
      if (printed != 1) {
        _endPrndoc();
        return Keep(printed);
      }
    }
    StepForm();
    _formset();
    if (current_->GetFormatKind() == PC_FORM_NEST) current_->NestInit();
    if (current_->GetFormatKind() == PC_FORM_SPREAD) current_->SpreadInit();
    return 1;
  });
}

int CPCCust::BreakPage(int more) {
  return Guard([&] {
    if (!started_) return 13;
    if (result_ != 1) return result_;
    // A block or record still open holds values not yet on the page: the break is refused
    // and they stay, so the caller may close it and break then.
    if (inBlock_ || inRecord_) return 13;
    pageBroken_ = true;
    const int read = ReadIfNeeded();
    if (read != 1) return read;
    const bool printing = printType_ != 3;
    int status = 1;
    switch (current_->GetFormatKind()) {
      case PC_FORM_NEST:
        if (printing) status = current_->NodataNextPage(more);
        if (printing && status == 1 && more != 0) status = current_->NewPaper();
        if (status == 1) {
          _formset();
          current_->NestInit();
        }
        break;
      case PC_FORM_SPREAD:
        if (printing) status = current_->NodataNextPage(more);
        if (status == 1) {
          _formset();
          current_->SpreadInit();
        }
        break;
      case PC_FORM_FIX:
        if (printing) status = current_->PrintOutWindow(store_.get(), more);
        if (status == 1) {
          StepForm();
          _formset();
        }
        break;
      default:
        break;
    }
    if (status != 1) {
      _endPrndoc();
      return Keep(status);
    }
    return 1;
  });
}
