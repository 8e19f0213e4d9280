#pragma once
#include "app/wizard/WizardPage.h"
#include "export/ExportConditions.h"

class CJVData;

// The conditions page: the calculation date (final or interim), the interim calculation
// method, the forms of the client's edition with the kind of list of each, and the options.
// The rules live in ExportConditions; the page moves them in and out of its controls and adds
// what a window adds: the focus after a refusal and the two-digit dates on leaving an edit.
class CPageJouken : public CJvHjPage {
 public:
  static constexpr int IDD = 131;
  static constexpr int IDC_KAKUTEI = 1000;
  static constexpr int IDC_CYUKAN = 1001;
  static constexpr int IDC_ERA = 1012;
  static constexpr int IDC_YEAR = 1065;
  static constexpr int IDC_MONTH = 1066;
  static constexpr int IDC_DAY = 1067;
  static constexpr int IDC_INTERIM_METHOD = 1339;
  static constexpr int IDC_1601 = 1013;
  static constexpr int IDC_1602 = 1014;
  static constexpr int IDC_1605 = 1015;
  static constexpr int IDC_1604 = 1019;
  static constexpr int IDC_1606 = 1016;
  static constexpr int IDC_1607H18 = 1017;
  static constexpr int IDC_1607H19 = 1020;
  static constexpr int IDC_1608 = 1022;
  static constexpr int IDC_CASE_1601 = 1143;
  static constexpr int IDC_CASE_1602 = 1144;
  static constexpr int IDC_CASE_1605 = 1145;
  static constexpr int IDC_CASE_1604 = 1151;
  static constexpr int IDC_CASE_1606 = 1152;
  static constexpr int IDC_SUBTOTALS = 1416;
  static constexpr int IDC_REMARKS = 1417;

  CPageJouken();
  int OnInitDialog() override;
  int OnSetActive() override;
  long OnWizardNext() override;
  void OnControlEvent(int id, ControlEvent event) override;

  // What the controls hold, and back.
  ExportConditions ReadControls() const;
  void ShowConditions(const ExportConditions& page);

 private:
  void InitConditionControls();
  void OnKakuteiClicked();
  void OnCyukanClicked();
  // The date of the kind clicked, and the boxes of its edition.
  void OnKindClicked(void (*click)(ExportConditions&, const CJVData&));
};
