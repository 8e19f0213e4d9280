/*
 * Wires the conditions page to the ExportConditions rule functions. Each handler reads the
 * controls into an ExportConditions value, passes it with the client data to a rule function and,
 * where the page is refilled, writes the result back. OnSetActive restores the tag exporter's
 * saved flags into the controls, and the kind buttons recompute through OnKindClicked.
 * OnWizardNext checks the conditions, stores the flags in the tag exporter and copies the summary
 * into the sheet. Without the sheet's client data, the restore and the clicks do nothing and Next
 * is refused.
 */
#include "app/wizard/PageJouken.h"

#include "app/templates/WizardPageTemplates.h"
#include "app/wizard/ConditionControls.h"
#include "app/wizard/JvHjPropSheet.h"
#include "data/JVData.h"
#include "data/base/AppMessageBox.h"
#include "data/base/JVException.h"

CPageJouken::CPageJouken() : CJvHjPage(WizardPageTemplate(IDD)) {}

int CPageJouken::OnInitDialog() {
  // The base runs first so the controls exist before their lists are filled.
  CJvHjPage::OnInitDialog();
  InitConditionControls();
  return 1;
}

void CPageJouken::InitConditionControls() {
  Model().SetItems(IDC_ERA, {"平成"});
  Model().SetItems(IDC_INTERIM_METHOD, {"償却率を変更する", "年償却額を月数按分"});
  const std::vector<std::string> full(kOutputCaseCaptions.begin(), kOutputCaseCaptions.end());
  const std::vector<std::string> four(kOutputCaseCaptionsShort.begin(),
                                      kOutputCaseCaptionsShort.end());
  // Three case lists get the full captions and two get the short set.
  for (int id : {IDC_CASE_1601, IDC_CASE_1602, IDC_CASE_1604}) Model().SetItems(id, full);
  for (int id : {IDC_CASE_1605, IDC_CASE_1606}) Model().SetItems(id, four);
  Model().Show(IDC_REMARKS, false);
}

int CPageJouken::OnSetActive() {
  for (int id : {IDC_YEAR, IDC_MONTH, IDC_DAY}) {
    Model().Update(id, ControlAspect::kStyle,
                   [](ControlState& state) { state.zeroMargins = true; });
  }
  Sheet().SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
  // With no client data the controls keep what they hold. A failed restore shows its box but the
  // page still becomes active.
  if (CJVData* data = Sheet().GetClientData()) {
    try {
      ExportConditions page = ReadControls();
      RestoreConditions(page, *data, Sheet().GetTagExport()->GetExportFlags());
      ShowConditions(page);
    } catch (CJVException& e) {
      e.ShowMessage();
    }
  }
  return CJvHjPage::OnSetActive();
}

void CPageJouken::OnControlEvent(int id, ControlEvent event) {
  if (event == ControlEvent::kClicked && id == IDC_KAKUTEI) OnKakuteiClicked();
  if (event == ControlEvent::kClicked && id == IDC_CYUKAN) OnCyukanClicked();
  if (event == ControlEvent::kKillFocus && (id == IDC_YEAR || id == IDC_MONTH || id == IDC_DAY)) {
    SetDlgItemText(id, PadTwoDigits(GetDlgItemText(id)));
  }
  // The base sees every event after the page's own handling.
  CJvHjPage::OnControlEvent(id, event);
}

// The global-scope rule function of the same name is passed, not this member.
void CPageJouken::OnKakuteiClicked() { OnKindClicked(::OnKakuteiClicked); }

void CPageJouken::OnCyukanClicked() { OnKindClicked(::OnCyukanClicked); }

void CPageJouken::OnKindClicked(void (*click)(ExportConditions&, const CJVData&)) {
  CJVData* data = Sheet().GetClientData();
  if (data == nullptr) return;
  ExportConditions page = ReadControls();
  click(page, *data);
  ShowConditions(page);
}

long CPageJouken::OnWizardNext() {
  CJvHjPropSheet& sheet = Sheet();
  CJVData* data = sheet.GetClientData();
  // -1 keeps the wizard on this page.
  if (data == nullptr) return -1;
  try {
    const ExportConditions page = ReadControls();
    const ConditionsRefusal refusal = CheckConditions(page, *data);
    // An empty message means the conditions were accepted.
    if (!refusal.Message.empty()) {
      AfxMessageBox(refusal.Message, MB_OK | MB_ICONEXCLAMATION);
      // A refusal names a control to focus; without one, the buttons are reset and focus goes to
      // the previous tab stop, if any.
      if (refusal.FocusControl != 0) {
        GotoDlgCtrl(refusal.FocusControl);
      } else {
        sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
        if (const int previous = PreviousTabStop(Template(), Model())) GotoDlgCtrl(previous);
      }
      return -1;
    }
    ConditionsSummary summary;
    // The summary starts from the sheet's captions so StoreConditions can amend them before they
    // are copied back.
    summary.OutputCaseCaptions = sheet.OutputCaseCaptions;
    sheet.GetTagExport()->SetExportFlags(StoreConditions(page, *data, summary));
    sheet.ChosenForms = summary.ChosenForms;
    sheet.OutputCaseCaptions = summary.OutputCaseCaptions;
    sheet.CalcDateText = summary.CalcDateText;
    sheet.PrintSubtotals = summary.PrintSubtotals;
    sheet.PrintSmallAssetRemarks = summary.PrintSmallAssetRemarks;
  } catch (CJVException& e) {
    // Any failure while reading, checking or storing keeps the wizard here.
    e.ShowMessage();
    return -1;
  }
  return CJvHjPage::OnWizardNext();
}

ExportConditions CPageJouken::ReadControls() const { return ConditionsFromControls(Model()); }

void CPageJouken::ShowConditions(const ExportConditions& page) {
  ConditionsToControls(page, Model());
}
