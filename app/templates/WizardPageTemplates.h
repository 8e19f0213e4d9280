#pragma once
#include "platform/ui/DialogTemplate.h"

// The size, font and side image every wizard page shares.
constexpr int kWizardPageWidth = 271;
constexpr int kWizardPageHeight = 153;
constexpr char kWizardPageFace[] = "ＭＳ Ｐゴシック";
constexpr int kWizardPagePoints = 9;
// The side image's width in dialog units: it ends before the leftmost control of any page.
constexpr int kWizardSideImageWidth = 62;

// The wizard's pages: 129 the introduction, 130 the client, 131 the conditions, 132 the
// export file, 133 the confirmation.
DialogTemplate WizardPageTemplate(int id);

// A page of the wizard's size, font and side image with the given controls.
DialogTemplate WizardPage(int id, std::vector<ControlTemplate> controls);
