/*
 * Implements the client page. Browse frees any loaded client and runs the data list, limited to
 * corporations, with server and database defaults from the registry. It then creates the sheet's
 * client data, hands it the dialog's lock and connection, reads the data set and fills the code,
 * name and business-year edits. Next copies those three texts into the sheet; when no code is
 * shown, it asks for a client and opens Browse instead.
 */
#include "app/wizard/PageKomonsaki.h"

#include <new>

#include "app/select/DJV9010.h"
#include "app/templates/WizardPageTemplates.h"
#include "app/wizard/DataSetMessages.h"
#include "app/wizard/JvHjPropSheet.h"
#include "data/JVData.h"
#include "data/base/AppMessageBox.h"
#include "data/base/JVRegist.h"
#include "data/client/JVKanyosaki.h"
#include "data/era/JVYMDCalc.h"
#include "data/store/JVDB.h"
#include "platform/ui/WaitCursor.h"

namespace {

// Only corporations are listed: the program's own constant, never a setting.
constexpr char kCorporationsOnly[] = "HojinKojinKubun = 1";
// Used when the registry holds no default server.
constexpr char kLocalServer[] = "(local)";

}  // namespace

std::string BusinessYearText(const WarekiYMD& from, const WarekiYMD& to) {
  return CJVYMDCalc::FormatYMD(&from.YMD, "ＷYY年MM月DD日", 1) + "～" +
         CJVYMDCalc::FormatYMD(&to.YMD, "ＷYY年MM月DD日", 1);
}

CPageKomonsaki::CPageKomonsaki() : CJvHjPage(WizardPageTemplate(IDD)) {}

int CPageKomonsaki::OnSetActive() {
  for (int id : {IDC_CODE, IDC_NAME, IDC_NENDO}) {
    Model().Update(id, ControlAspect::kStyle,
                   [](ControlState& state) { state.zeroMargins = true; });
  }
  return CJvHjPage::OnSetActive();
}

long CPageKomonsaki::OnWizardNext() {
  // An empty code means no client has been loaded yet.
  if (GetDlgItemText(IDC_CODE).empty()) {
    AfxMessageBox(kNoClientText, MB_ICONEXCLAMATION);
    OnBrowse();
    return -1;
  }
  CJvHjPropSheet& sheet = Sheet();
  sheet.ClientCodeText = GetDlgItemText(IDC_CODE);
  sheet.ClientNameText = GetDlgItemText(IDC_NAME);
  sheet.BusinessYearText = GetDlgItemText(IDC_NENDO);
  return CJvHjPage::OnWizardNext();
}

void CPageKomonsaki::OnCommand(int id) {
  if (id == IDC_BROWSE) OnBrowse();
}

void CPageKomonsaki::OnBrowse() {
  CJvHjPropSheet& sheet = Sheet();
  // Releasing first and blanking the edits means a cancelled or failed browse leaves no earlier
  // client shown or held.
  if (sheet.IsClientDataLoaded() == 1) {
    sheet.ReleaseClientData();
    for (int id : {IDC_CODE, IDC_NAME, IDC_NENDO}) SetDlgItemText(id, "");
  }
  CDJV9010 dialog;
  dialog.SetFixedFilter(kCorporationsOnly);
  DataListSetup setup;
  // A registry failure ends the browse before the list is shown.
  try {
    CJVRegist regist(CDJV9010::kDataKind, CDJV9010::kProgram, 1);
    dialog.SetDorvoInstalled(regist.IsDorvoInstall());
    dialog.SetHelpMode(0);
    dialog.SetOpenMode(2);
    setup = dialog.OnInitDialog();
    regist.GetValue("Data", &setup.server, "DefSelectServer");
    if (setup.server.empty()) setup.server = kLocalServer;
    regist.GetValue("Data", &setup.database, "DefSelectDatabase");
  } catch (CJVException& e) {
    e.ShowMessage();
    return;
  }
  // The list calls this with the database the user picks; a failed write only shows its box.
  setup.rememberDatabase = [](const std::string& database) {
    try {
      CJVRegist(CDJV9010::kDataKind, CDJV9010::kProgram, 1)
          .SetValue("Data", database, "DefSelectDatabase");
    } catch (CJVException& e) {
      e.ShowMessage();
    }
  };
  // On cancel the sheet is left with no client data.
  if (DataListWindows().DoModal(setup, dialog) != IDOK) return;

  CTraxDTMLock* lock = dialog.GetLockObject();
  std::string server, database, dataName;
  dialog.GetConnect(&server, &database, &dataName);
  // Whatever the load made goes, and with it the lock, before a box is shown.
  auto release = [&] {
    if (lock != nullptr) lock->Release();
    sheet.ReleaseClientData();
  };
  try {
    sheet.CreateClientData();
    CJVData* data = sheet.GetClientData();
    data->CreateClass();
    CJVDB* db = data->GetDB();
    db->SetDataKey(dialog.GetDataKey());
    db->SetAccessObject(lock);
    // The database now owns the lock, so clearing the local pointer keeps release() from releasing
    // it a second time.
    lock = nullptr;
    db->SetDBInfo(server, database, dataName);
    {
      // The wait cursor is scoped to the read alone.
      CWaitCursor wait;
      data->ReadData(1);
    }
    // The lock is dropped as soon as the read is done.
    db->ReleaseLock();
    sheet.SetClientDataLoaded();
    // The held data set is recorded only after a complete load.
    SetHeldDataSet(ShownDataSetFile(server, dataName));
    const KanyosakiData* client = data->GetKanyosaki()->GetData();
    SetDlgItemText(IDC_CODE, client->KomonsakiCode);
    SetDlgItemText(IDC_NAME, client->KomonsakiName);
    SetDlgItemText(IDC_NENDO, BusinessYearText(client->JigyonendoFrom, client->JigyonendoTo));
  } catch (CJVException& e) {
    ShowLoadFailureBox(e, server, dataName);
    release();
  } catch (const std::bad_alloc&) {
    release();
    ShowOutOfMemoryBox(ShownDataSetFile(server, dataName));
  }
}
