/*
 * Builds placeholder pages from a trimmed copy of a real page's template. Each time a page becomes
 * active, it sets the buttons given at construction.
 */
#include "app/wizard/StandInPages.h"

#include "app/templates/WizardPageTemplates.h"
#include "app/wizard/JvHjPropSheet.h"

namespace {

// The page's template with its side image and its first text only.
DialogTemplate FirstHeadingOf(int templateId) {
  const DialogTemplate full = WizardPageTemplate(templateId);
  // A template with no control that has text gives a page with no controls.
  for (const ControlTemplate& control : full.controls) {
    if (!control.text.empty()) return WizardPage(templateId, {control});
  }
  return WizardPage(templateId, {});
}

}  // namespace

CStandInPage::CStandInPage(int templateId, unsigned buttons)
    : CJvHjPage(FirstHeadingOf(templateId)), buttons_(buttons) {}

int CStandInPage::OnSetActive() {
  Sheet().SetWizardButtons(buttons_);
  return CJvHjPage::OnSetActive();
}
