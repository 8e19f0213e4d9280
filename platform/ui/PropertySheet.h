#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"

// Wizard buttons a page sets, and the sheet's answer after Finish.
constexpr unsigned PSWIZB_BACK = 0x1;
constexpr unsigned PSWIZB_NEXT = 0x2;
constexpr unsigned PSWIZB_FINISH = 0x4;
constexpr unsigned PSWIZB_DISABLEDFINISH = 0x8;
constexpr int ID_WIZFINISH = 0x3025;

class CPropertySheet;

// A page of a wizard sheet. Its hooks run as the user moves through the sheet.
class CPropertyPage : public CDialog {
 public:
  using CDialog::CDialog;

  // Every activation, going forward and going back; TRUE (1) shows the page.
  virtual int OnSetActive() { return 1; }
  // 0 moves on, -1 stays on the page.
  virtual long OnWizardNext() { return 0; }
  virtual long OnWizardBack() { return 0; }
  // TRUE (1) ends the sheet, FALSE stays.
  virtual int OnWizardFinish() { return 1; }

  CPropertySheet* GetSheet() const { return sheet_; }

 private:
  friend class CPropertySheet;
  CPropertySheet* sheet_ = nullptr;
  bool initialized_ = false;
};

// A wizard sheet: pages in order, a caption, an icon and a start page, the buttons Back,
// Next (or Finish in its place) and Cancel, and no Help button. The flags a page sets take
// effect after its handler has returned, as a posted message would. Cancel ends the sheet at
// once, without a question.
class CPropertySheet {
 public:
  explicit CPropertySheet(std::string caption, int startPage = 0);
  virtual ~CPropertySheet() = default;
  CPropertySheet(const CPropertySheet&) = delete;
  CPropertySheet& operator=(const CPropertySheet&) = delete;

  void AddPage(CPropertyPage* page);  // not owned
  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  CPropertyPage* GetPage(int index) const { return pages_.at(index); }
  int GetActiveIndex() const { return active_; }
  CPropertyPage* GetActivePage() const;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption) { caption_ = caption; }
  // The resource id of the sheet's icon; the window layer draws the program's icon for it.
  void SetIcon(int iconId) { iconId_ = iconId; }
  int Icon() const { return iconId_; }

  // ID_WIZFINISH or IDCANCEL, through the window layer.
  int DoModal();

  // Sets the buttons; they change once the running handler has returned.
  void SetWizardButtons(unsigned flags);
  // The buttons as they show now.
  unsigned GetWizardButtons() const { return buttons_; }

  // What the window calls: the first activation, then the user's buttons.
  void Start();
  void PressNext();
  void PressBack();
  void PressFinish();
  void PressCancel();
  bool IsEnded() const { return ended_; }
  int Result() const { return result_; }

  // Told after every change of the active page, the buttons or the end.
  std::function<void()> changed;

 protected:
  virtual void OnInitDialog() {}

 private:
  void Activate(int index);
  void ApplyPending();
  void End(int result);
  void Changed() {
    if (changed) changed();
  }

  std::string caption_;
  int startPage_ = 0;
  int iconId_ = 0;
  std::vector<CPropertyPage*> pages_;
  int active_ = -1;
  unsigned buttons_ = PSWIZB_BACK | PSWIZB_NEXT;
  std::vector<unsigned> pending_;
  bool ended_ = false;
  int result_ = 0;
};
