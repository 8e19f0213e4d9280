#pragma once
#include <string>

#include "app/wizard/WizardPage.h"

// The last page: a summary of what the earlier pages gathered, and Finish, which enters the
// run in the access log, checks what can be exported (with notes on the chosen forms that
// will be missing), writes the export file and closes the wizard after a successful export.
// Every failure keeps the wizard on this page.
class CPageConfirm : public CJvHjPage {
 public:
  static constexpr int IDD = 133;
  static constexpr int IDC_SUMMARY = 1012;

  CPageConfirm();
  int OnSetActive() override;
  long OnWizardBack() override;
  int OnWizardFinish() override;
  // The summary, every line ending in CR LF except the export path that ends it.
  std::string BuildSummaryText() const;
};

// The caption of the box that tells a user who started the wizard by hand that the file
// was written.
inline constexpr char kExportedCaption[] = "連結納税のベルモfrom減価償却のベルモ";

// The failure box of a linked run whose caller named no export file (an empty link path).
inline constexpr char kNoLinkPathText[] =
    "ファイルの書き込みに失敗しました。\n呼び出し元のプログラムからファイル名が渡されていません。";
