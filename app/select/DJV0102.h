#pragma once
#include "app/select/FilterData.h"
#include "app/select/FilterPage.h"
#include "platform/ui/KdLimitEdit.h"
#include "platform/ui/KdPushIconBtn.h"

// The filter dialog's tab "高度な検索": the conditions on the business records of the server
// product's business database.
class CDJV0102 : public CFilterPage {
 public:
  QUENBY_RUNTIME_CLASS(CDJV0102)

  static constexpr int kNameEdit = 1040;
  static constexpr int kBrowse = 1041;
  static constexpr int kKibOnly = 1030;

  // Radio groups, each in the order of its codes in FilterDbConditions.
  static const RadioGroup kKaishi;    // KanyoKaishiKubun
  static const RadioGroup kShuuryou;  // KanyoShuuryouKubun
  static const RadioGroup kTexts[4];  // Yobi1 to Yobi3, Bikou
  static constexpr int kTextEdits[4] = {1026, 1027, 1028, 1029};

  explicit CDJV0102(IFilterPageHost& host);

  // Runs the rule of 1030, which runs all the others.
  void SetInitData() override;

  void SetFilterToControls(const FilterDbConditions& conditions);
  void GetFilterFromControls(FilterDbConditions& conditions);

  int NotifyFunctionEvent(int key) override;
  int NotifyClickedEvent(int id) override;

  // The involvement dates.
  PageDate start, end;

 protected:
  void SetEditStyle() override;
  void OnControlEvent(int id, ControlEvent event) override;

 private:
  struct DateFields {
    const RadioGroup& group;
    PageDate& fields;
  };
  DateFields Start() { return {kKaishi, start}; }
  DateFields End() { return {kShuuryou, end}; }

  void DateRule(const DateFields& date, int clicked);
  void TextRule(int group, int clicked);
  void EnterRule();
  void KibOnlyRule();
  void DateToControls(const DateFields& date, int kind, const COleDateTime& value);
  void DateFromControls(const DateFields& date, int kind, COleDateTime& value);

  CKdLimitEdit name_;
  CKdLimitEdit texts_[4];
  CKdPushIconBtn browse_;
};
