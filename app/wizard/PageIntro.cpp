/*
 * On entry the intro offers only Next and shows one wording, the import one when LaunchMode is 2.
 * Leaving turns on Back for the next page.
 */
#include "app/wizard/PageIntro.h"

#include "app/templates/WizardPageTemplates.h"
#include "app/wizard/JvHjPropSheet.h"

CPageIntro::CPageIntro() : CJvHjPage(WizardPageTemplate(IDD)) {}

int CPageIntro::OnSetActive() {
  Sheet().SetWizardButtons(PSWIZB_NEXT);
  const bool import = Sheet().LaunchMode == 2;
  Model().Show(IDC_EXPORT_TEXT, !import);
  Model().Show(IDC_IMPORT_TEXT, import);
  return CJvHjPage::OnSetActive();
}

long CPageIntro::OnWizardNext() {
  Sheet().SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
  return CJvHjPage::OnWizardNext();
}
