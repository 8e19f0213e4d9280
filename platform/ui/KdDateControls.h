#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/KdLimitEdit.h"

// The edits of a date: digits only, at most two typed. Their ranges are checked by the
// dialogs that read them, so a month of 13 reaches the dialog's check.
class CKdYearEdit : public CKdLimitEdit {};
class CKdMonthEdit : public CKdLimitEdit {};
class CKdDayEdit : public CKdLimitEdit {};

// Era flags of an era list: one bit per entry, in this order.
constexpr int kEraFlagEmpty = 1;
constexpr int kEraFlagMeiji = 2;
constexpr int kEraFlagTaisho = 4;
constexpr int kEraFlagShowa = 8;
constexpr int kEraFlagHeisei = 16;

// A drop-down list of eras; an era is its code (1 Meiji to 4 Heisei, 0 the empty entry).
class CKdEraCombo : public CKdControl {
 public:
  // Fills the list with the entries of the flags: 16 gives "平成"; 25 "", "昭和", "平成".
  void SetEraFlags(int flags);
  // Selects the era's entry; an era the list does not offer selects nothing.
  virtual void SetEraMode(int era);
  // The era of the selected entry; 0 when the empty entry or nothing is selected.
  int GetEraMode() const;
  // The codes of the entries, in list order.
  const std::vector<int>& Eras() const { return eras_; }

  // Links the edits that the era governs.
  void LinkEdits(CKdLimitEdit* year, CKdLimitEdit* month, CKdLimitEdit* day);
  // Brings the linked edits in line with the era now selected: an empty era empties them.
  // Whether they are enabled is left to the dialog's own rules. Then tells the handler.
  void OnSelchange();
  // Told of every era change brought to the linked edits, with the new era.
  std::function<void(int)> eraChanged;

 protected:
  // The user chose an entry.
  void OnReflectSelChange() override { OnSelchange(); }

 private:
  std::vector<int> eras_;
  std::vector<CKdLimitEdit*> edits_;
};

// Links an era list with its year, month and day edits.
class CKdDateControl {
 public:
  // Fills the era list by the flags and makes the three edits take digits only, two at most.
  void SetDateEdit(CKdEraCombo& era, CKdLimitEdit& year, CKdLimitEdit& month, CKdLimitEdit& day,
                   int eraFlags);
};
