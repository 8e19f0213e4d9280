#pragma once
#include "app/wizard/WizardPage.h"

// The first page: what the run will do, in export wording when started by hand and in
// import wording when a calling program started it.
class CPageIntro : public CJvHjPage {
 public:
  static constexpr int IDD = 129;
  static constexpr int IDC_EXPORT_TEXT = 1014;
  static constexpr int IDC_IMPORT_TEXT = 1015;

  CPageIntro();
  int OnSetActive() override;
  long OnWizardNext() override;
};
