/*
 * The confirmation page. When it becomes active it writes a summary of the run's settings into the
 * summary edit and offers Back and Finish; Finish runs the export through CExportRun and reports
 * the outcome in a box. The summary reads only the sheet's fields and the client data, so it shows
 * what the sheet holds at the moment of activation. Every Finish path returns 0 except a
 * successful export, which goes on to the base class.
 */
#include "app/wizard/PageConfirm.h"

#include "app/templates/WizardPageTemplates.h"
#include "app/wizard/JvHjPropSheet.h"
#include "data/JVData.h"
#include "data/base/AppMessageBox.h"
#include "data/base/JVException.h"
#include "export/ExportFinish.h"
#include "export/ExportSelection.h"
#include "platform/text/ShownPath.h"
#include "schedules/settings/JVHoujinzei.h"

namespace {

constexpr char kCrLf[] = "\r\n";

// The output-case caption shown after each form of the summary, by its ChosenForms index;
// -1 for the forms without a list.
constexpr int kCaptionOfForm[15] = {0, 1, 2, -1, 0, 1, 2, -1, -1, 0, 1, 3, 4, -1, -1};

}  // namespace

CPageConfirm::CPageConfirm() : CJvHjPage(WizardPageTemplate(IDD)) {}

int CPageConfirm::OnSetActive() {
  // The margins are cleared before the text is set, so the text is laid out without them.
  Model().Update(IDC_SUMMARY, ControlAspect::kStyle,
                 [](ControlState& state) { state.zeroMargins = true; });
  SetDlgItemText(IDC_SUMMARY, BuildSummaryText());
  // Next is replaced with Finish here; OnWizardBack puts Next back.
  Sheet().SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
  return CJvHjPage::OnSetActive();
}

long CPageConfirm::OnWizardBack() {
  Sheet().SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
  return CJvHjPage::OnWizardBack();
}

std::string CPageConfirm::BuildSummaryText() const {
  const CJvHjPropSheet& sheet = Sheet();
  std::string text = std::string("[顧問先]") + kCrLf;
  text += "コード\t：" + sheet.ClientCodeText + kCrLf;
  text += "名称\t：" + sheet.ClientNameText + kCrLf;
  text += "事業年度\t：" + sheet.BusinessYearText + kCrLf;
  text += "計算日\t：" + sheet.CalcDateText + kCrLf;
  text += kCrLf;
  text += std::string("[出力帳票の設定]") + kCrLf;
  const CJVData* data = sheet.GetClientData();
  // Without client data the year is -1, and that value is still passed to ExportFormGroupOfYear.
  const int year = data != nullptr
                       ? sheet.GetHeiseiNendo(data->GetHoujinzei()->GetJyouken()->CalcKessannKubun)
                       : -1;
  const ExportFormGroup group = ExportFormGroupOfYear(year);
  // Only the forms in the year's group, from First up to but not including End, are listed, and of
  // those only the chosen ones.
  for (int form = group.First; form < group.End; ++form) {
    if (sheet.ChosenForms[form] == 0) continue;
    text += std::string("・") + kExportForms[form].Name + " ";
    if (kCaptionOfForm[form] >= 0) text += sheet.OutputCaseCaptions[kCaptionOfForm[form]];
    text += kCrLf;
  }
  if (sheet.PrintSubtotals != 0) text += std::string("・小計を出力する") + kCrLf;
  if (sheet.PrintSmallAssetRemarks != 0) text += std::string("・少額資産の備考を出力する") + kCrLf;
  // The file section is added only when the wizard was started by hand, since only then did the
  // file page set the path.
  if (sheet.LaunchMode == 1) {
    text += std::string(kCrLf) + "[ファイル]" + kCrLf + ShownPath(sheet.ExportPath);
  }
  return text;
}

int CPageConfirm::OnWizardFinish() {
  CJvHjPropSheet& sheet = Sheet();
  // Without client data there is nothing to export; it returns 0, like every outcome other than
  // kExported.
  if (sheet.GetClientData() == nullptr) return 0;
  CExportRun run(sheet.LaunchMode, sheet.ExportPath, sheet.GetClientData(), *sheet.GetTagExport());
  FinishResult result;
  try {
    // Each question from the run becomes an OK/Cancel box, and only OK lets the run go on.
    result = run.Finish([](const std::string& question) {
      return AfxMessageBox(question, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
    });
  } catch (CJVException& e) {
    // A nonzero result is copied to the sheet even when Finish throws, so the sheet keeps the last
    // result reported.
    if (run.ExportResult != 0) sheet.ExportResult = run.ExportResult;
    e.ShowMessage();
    return 0;
  }
  if (run.ExportResult != 0) sheet.ExportResult = run.ExportResult;
  switch (result.Outcome) {
    case FinishOutcome::kAccessLogRefused:
    case FinishOutcome::kCancelled:
      return 0;
    case FinishOutcome::kNothingToExport:
      AfxMessageBox(result.Text, MB_OK | MB_ICONEXCLAMATION);
      return 0;
    case FinishOutcome::kExportFailed:
      // Only a calling program can name no file: the file page asks for one.
      AfxMessageBox(sheet.ExportPath.empty() ? kNoLinkPathText : result.Text,
                    MB_OK | MB_ICONEXCLAMATION);
      return 0;
    case FinishOutcome::kExported:
      if (sheet.LaunchMode == 1) {
        ShowMessageBox(result.Text, kExportedCaption, MB_OK | MB_ICONINFORMATION);
        // The box named the earlier file left beside the export file: the end names the rest.
        sheet.LeftBehindShown = sheet.GetTagExport()->GetLeftBehind().hidden;
      }
      // Only a successful export reaches the base class's finish.
      return CJvHjPage::OnWizardFinish();
  }
  // Reached only for an outcome value that none of the cases names.
  return 0;
}
