#pragma once
#include <string>

#include "app/wizard/WizardPage.h"

// The export-file page, only when started by hand: the user names the file through the save
// dialog, and its folder is kept in the registry for the next run.
class CPageFile : public CJvHjPage {
 public:
  static constexpr int IDD = 132;
  static constexpr int IDC_FILE_BUTTON = 1010;
  static constexpr int IDC_FILE_PATH = 1011;

  CPageFile();
  int OnSetActive() override;
  long OnWizardNext() override;
  void OnCommand(int id) override;
  // The save dialog; OK stores the path and its folder in the sheet, shows the path and
  // writes the folder to the registry. A failed write shows the exception box; the path stays.
  void OnFileNameButton();
};

// The client's code followed by its name, without \ / : , ; * ? < > and |.
std::string ExportFileInitialName(const std::string& code, const std::string& name);
// The part of a path before its last "/"; empty when it has none.
std::string FolderOfPath(const std::string& path);

inline constexpr char kExportFileFilter[] =
    "エクスポート ファイル(*.xml)|*.xml|All Files (*.*)|*.*||";
inline constexpr char kNoExportFileText[] = "エクスポートするファイルを指定してください。";
