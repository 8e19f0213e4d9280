#pragma once
#include <string>

#include "app/wizard/WizardPage.h"

struct WarekiYMD;

// The client page: the user picks one corporation's data set in the data list; the page
// loads it into the sheet's client data and shows its code, name and business year. The
// data set stays locked only while it loads.
class CPageKomonsaki : public CJvHjPage {
 public:
  static constexpr int IDD = 130;
  static constexpr int IDC_BROWSE = 1000;
  static constexpr int IDC_CODE = 1001;
  static constexpr int IDC_NAME = 1002;
  static constexpr int IDC_NENDO = 1003;

  CPageKomonsaki();
  int OnSetActive() override;
  long OnWizardNext() override;
  void OnCommand(int id) override;
  // Frees the client chosen before, runs the data list and loads the data set opened there.
  void OnBrowse();
};

// The business year as the page shows it: both days as era dates joined by "～"; a day not
// set leaves its side empty.
std::string BusinessYearText(const WarekiYMD& from, const WarekiYMD& to);

inline constexpr char kNoClientText[] = "顧問先を選択してください。";
