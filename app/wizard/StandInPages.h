#pragma once
#include "app/wizard/WizardPage.h"

// A page that holds its place in the wizard until the real one is built: the first heading of
// its template, and the buttons it sets when it becomes active.
class CStandInPage : public CJvHjPage {
 public:
  CStandInPage(int templateId, unsigned buttons);
  int OnSetActive() override;

 private:
  unsigned buttons_;
};

// The conditions page (template 131), Back and Next.
class CPageJouken : public CStandInPage {
 public:
  CPageJouken() : CStandInPage(131, PSWIZB_BACK | PSWIZB_NEXT) {}
};

// The confirm page (template 133), Back and a disabled Finish: nothing can be exported yet.
class CPageConfirm : public CStandInPage {
 public:
  CPageConfirm() : CStandInPage(133, PSWIZB_BACK | PSWIZB_DISABLEDFINISH) {}
};
