/*
 * Implements the export-file page. Next refuses an empty path and opens the save dialog instead. A
 * path accepted in the dialog goes into the sheet's ExportPath and ExportFolderPath and is shown
 * in the path edit, then the folder is saved through the sheet. The two free helpers give the
 * dialog its starting name and the folder to remember.
 */
#include "app/wizard/PageFile.h"

#include <string_view>

#include "app/templates/WizardPageTemplates.h"
#include "app/wizard/JvHjPropSheet.h"
#include "data/base/AppMessageBox.h"
#include "platform/ui/SaveFileDialog.h"

std::string ExportFileInitialName(const std::string& code, const std::string& name) {
  // Text is UTF-8, whose multi-byte characters hold no ASCII byte: dropping these bytes never
  // touches another character.
  constexpr std::string_view kRemoved = "\\/:,;*?<>|";
  std::string result;
  // The code and name are joined first and then filtered, so "01/A" and "x:y" give "01Axy"; two
  // empty inputs give an empty name.
  for (char c : code + name) {
    if (kRemoved.find(c) == std::string_view::npos) result += c;
  }
  return result;
}

std::string FolderOfPath(const std::string& path) {
  // Only "/" counts as a separator: "/home/a/b.xml" gives "/home/a", and "/b.xml" gives "" because
  // the slash sits at index 0.
  const std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

CPageFile::CPageFile() : CJvHjPage(WizardPageTemplate(IDD)) {}

int CPageFile::OnSetActive() {
  Model().Update(IDC_FILE_PATH, ControlAspect::kStyle,
                 [](ControlState& state) { state.zeroMargins = true; });
  Sheet().SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
  return CJvHjPage::OnSetActive();
}

long CPageFile::OnWizardNext() {
  if (GetDlgItemText(IDC_FILE_PATH).empty()) {
    AfxMessageBox(kNoExportFileText, MB_ICONEXCLAMATION);
    // The dialog opens at once so the user can choose. Returning -1 keeps the wizard on this page
    // even if the dialog is cancelled.
    OnFileNameButton();
    return -1;
  }
  return CJvHjPage::OnWizardNext();
}

void CPageFile::OnCommand(int id) {
  if (id == IDC_FILE_BUTTON) OnFileNameButton();
}

void CPageFile::OnFileNameButton() {
  CJvHjPropSheet& sheet = Sheet();
  SaveFileRequest request;
  request.defaultExtension = "xml";
  request.filter = kExportFileFilter;
  request.overwritePrompt = true;
  request.initialFolder = sheet.ExportFolderPath;
  request.initialName = ExportFileInitialName(sheet.ClientCodeText, sheet.ClientNameText);
  const std::optional<std::string> chosen = SaveFileDialog().Show(request);
  // Cancel leaves the sheet, the edit and the registry untouched.
  if (!chosen) return;
  sheet.ExportPath = *chosen;
  sheet.ExportFolderPath = FolderOfPath(*chosen);
  SetDlgItemText(IDC_FILE_PATH, *chosen);
  // The path is already stored, so a failed folder write only costs the remembered folder.
  try {
    sheet.SaveExportFolder();
  } catch (CJVException& e) {
    e.ShowMessage();
  }
}
