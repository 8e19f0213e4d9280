#pragma once
#include <string>

#include "app/base/DateEditText.h"
#include "platform/ui/KdDateControls.h"

// The era list of the filter pages: it passes a selection on to its linked edits only when
// the era changed. The stored era follows every change passed on, and SetEraMode sets it.
class CJVKdEraCombo : public CKdEraCombo {
 public:
  void SetEraMode(int era) override;
  int StoredEra() const { return era_; }

 protected:
  void OnReflectSelChange() override;

 private:
  int era_ = 4;
};

// A date edit that shows a number blank for 0 and in two digits otherwise, and re-formats
// its text that way when it loses the focus. The three edits differ only in their base.
template <class Base>
class CJVKdDateEdit : public Base {
 public:
  virtual void SetNumber(int n) { SetText(std::to_string(n)); }
  virtual void SetText(const std::string& text) { Base::SetWindowText(DateEditText(text)); }
  int GetNumber() const { return DateEditNumber(Base::GetWindowText()); }

 protected:
  void OnKillFocus() override {
    Base::OnKillFocus();
    SetText(Base::GetWindowText());
  }
};

class CJVKdYearEdit : public CJVKdDateEdit<CKdYearEdit> {};
class CJVKdMonthEdit : public CJVKdDateEdit<CKdMonthEdit> {};
class CJVKdDayEdit : public CJVKdDateEdit<CKdDayEdit> {};
