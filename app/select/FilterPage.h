#pragma once
#include <string>
#include <vector>

#include "app/base/JVComDialog.h"
#include "app/base/JVKdDateControls.h"

// What the filter dialog offers its tab pages; the pages call it directly for what they
// pass on (their keys, the business-database reference, the state of F3 and of the bar).
class IFilterPageHost {
 public:
  virtual ~IFilterPageHost() = default;
  virtual const std::string& FixedFilter() const = 0;
  virtual void OpenKibDBList() = 0;
  // Makes the key usable (1) or not (0) on the dialog's bar.
  virtual void EnableFuncKey(int key, int usable) = 0;
  virtual int FunctionEvent(int key) = 0;
  virtual void ChangeViewIcon(int show) = 0;
};

// A group of radios of which one is checked. Codes are the places in the group.
struct RadioGroup {
  std::vector<int> ids;

  // The place of the first checked radio, or -1 when none is.
  int Checked(const CDialog& page) const;
  // Checks the radio of the place and unchecks the others.
  void Check(CDialog& page, int place) const;
  bool Holds(int id) const;
  // The place of the radio of the id; -1 when it is not in the group.
  int PlaceOf(int id) const;
};

// The era list and the year, month and day edits of one date of a page, linked.
struct PageDate {
  void Subclass(CDialog& page, int eraId, int yearId, int monthId, int dayId);
  // Links them, fills the era list by the flags, and lets the edits take digits only.
  void SetDateEdit(int eraFlags);

  CJVKdEraCombo era;
  CJVKdYearEdit year;
  CJVKdMonthEdit month;
  CJVKdDayEdit day;

 private:
  CKdDateControl link_;
};

// A tab page of the filter dialog: a child dialog without a bar of its own, whose keys and
// clicks go on to the filter dialog.
class CFilterPage : public CJVComDialog {
 public:
  CFilterPage(DialogTemplate dialogTemplate, IFilterPageHost& host);

  int OnInitDialog() override;
  // Matches the controls' enabled states to their contents.
  void SetInitData() override {}

 protected:
  IFilterPageHost& Host() const { return host_; }
  // Enables each control of the ids.
  void EnableAll(const std::vector<int>& ids, bool enabled);

 private:
  IFilterPageHost& host_;
};
