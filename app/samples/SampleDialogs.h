#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/base/JVComDialog.h"
#include "app/base/JVKdDateControls.h"
#include "app/select/DJV0104.h"
#include "platform/ui/KdPushIconBtn.h"
#include "platform/ui/PropertySheet.h"

// Sample dialogs of the window layer, for the gallery, the benches and the window tests:
// each shows the layer's controls with canned data.

// A dialog with the bar "F3 参照" (unusable), "F9 初期値", "F12 漢字", "確定" and "ｷｬﾝｾﾙ", an era
// list of Heisei only and one of the empty entry, Showa and Heisei, each with its year, month
// and day, and a name edit of at most 52 bytes.
class SampleComDialog : public CJVComDialog {
 public:
  QUENBY_RUNTIME_CLASS(SampleComDialog)
  SampleComDialog();
  int OnInitDialog() override;

  CJVKdEraCombo heiseiEra;
  CJVKdYearEdit heiseiYear;
  CJVKdMonthEdit heiseiMonth;
  CJVKdDayEdit heiseiDay;
  CJVKdEraCombo showaEra;
  CJVKdYearEdit showaYear;
  CJVKdMonthEdit showaMonth;
  CJVKdDayEdit showaDay;
  CKdLimitEdit name;

 protected:
  void SetFunction() override;
  void SetEditStyle() override;
  void SetDisplayMessage() override;
  void SetInitData() override;

 private:
  CKdDateControl heiseiDate_;
  CKdDateControl showaDate_;
};

// The business-database list with the given number of made-up databases, the default first.
class SampleListDialog : public CDJV0104 {
 public:
  QUENBY_RUNTIME_CLASS(SampleListDialog)
  explicit SampleListDialog(int rows);

 private:
  std::vector<CTraxCMDKibDBInfo> databases_;
};

// A tab control with two child pages, shown one at a time.
class SampleTabDialog : public CJVComDialog {
 public:
  QUENBY_RUNTIME_CLASS(SampleTabDialog)
  SampleTabDialog();
  ~SampleTabDialog() override;
  int OnInitDialog() override;
  void ShowTabPage(int index);
  CJVComDialog& Page(int index) { return *pages_[index]; }

 protected:
  void OnControlEvent(int id, ControlEvent event) override;
  void SetFunction() override;

 private:
  std::unique_ptr<CJVComDialog> pages_[2];
  CKdPushIconBtn browse_;
};

// A wizard page that sets its buttons when it becomes active.
class SampleWizardPage : public CPropertyPage {
 public:
  SampleWizardPage(int templateId, const std::string& heading, unsigned buttons);
  int OnSetActive() override;

 private:
  unsigned buttons_;
};

// A two-page wizard sheet: Next on the first page, Back and Finish on the last.
class SampleWizard : public CPropertySheet {
 public:
  SampleWizard();
  SampleWizardPage first;
  SampleWizardPage last;
};
