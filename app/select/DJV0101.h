#pragma once
#include "app/select/FilterData.h"
#include "app/select/FilterPage.h"
#include "platform/ui/KdLimitEdit.h"

// The filter dialog's tab "検索": the conditions on the clients of the data list.
class CDJV0101 : public CFilterPage {
 public:
  QUENBY_RUNTIME_CLASS(CDJV0101)

  // Radio groups, each in the order of its codes in FilterClientConditions.
  static const RadioGroup kKomonsaki;  // KomonsakiKubun
  static const RadioGroup kNendo;      // NendoKubun
  static const RadioGroup kHojinKojin;
  static const RadioGroup kComment;  // CommentKubun

  explicit CDJV0101(IFilterPageHost& host);

  // Runs the enable rules in their order, to match the controls to their contents.
  void SetInitData() override;

  // The record into the controls. Values the page cannot show are first stored as the
  // page reads them back (an unknown item, year-end kind or corporation choice).
  void SetFilterToControls(FilterClientConditions& conditions);
  // The controls into the record; a group without a checked radio is not read.
  void GetFilterFromControls(FilterClientConditions& conditions);

  // The dates of the year-end condition, read by the filter dialog's input check.
  PageDate start, end;

 protected:
  void SetEditStyle() override;
  void OnControlEvent(int id, ControlEvent event) override;

 private:
  void ItemRule();
  void KomonsakiRule(int clicked);
  void NendoRule(int clicked);
  void CommentRule(int clicked);

  CKdLimitEdit code_, name_, comment_;
};
