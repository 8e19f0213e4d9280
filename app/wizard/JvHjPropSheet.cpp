/*
 * Sets up and tears down the wizard sheet. The constructor supplies a driver when none is given
 * and reads the installation kind, SetupPages adds the pages in wizard order for the launch mode,
 * and SetupDataSource sets the data manager's stand-alone mode and corrects the remembered server.
 * ReleaseClientData unlocks and frees the client data and is called again by the destructor. Every
 * registry access opens the same key through CJVRegist.
 */
#include "app/wizard/JvHjPropSheet.h"

#include "app/wizard/DataSetMessages.h"
#include "data/JVData.h"
#include "data/base/AppMessageBox.h"
#include "data/base/JVRegist.h"
#include "data/store/JVDB.h"
#include "export/JVTagExport.h"
#include "platform/datamanager/StandAloneMode.h"
#include "platform/sys/SystemInfo.h"
#include "schedules/BeppyouOrder.h"

namespace {

constexpr char kLocalServer[] = "(local)";

bool ReadStandAloneInstallation() {
  CJVRegist regist("MORVA", "Vi13", 1);
  // A missing value counts as stand-alone; a stored one counts when it is nonzero.
  if (regist.IsExistValue("Data", "StandAlone") == 0) return true;
  int value = 0;
  regist.GetValue("Data", &value, "StandAlone");
  return value != 0;
}

}  // namespace

CJvHjPropSheet::CJvHjPropSheet(std::unique_ptr<ITagExportDriver> driver)
    : CPropertySheet(kApplicationTitle, 0), TagExport(std::move(driver)) {
  Traced("CJvHjPropSheet()", [&] {
    // Without a driver from the caller the real one is made, so every later call through TagExport
    // finds a driver.
    if (!TagExport) TagExport = std::make_unique<CJVTagExport>();
    TagExport->SetDataSource(nullptr);
    // The run starts with no data source and with the export selection set to all forms chosen.
    TagExport->SetExportFlags(ExportSelection::AllChosen());
    SetIcon(IDR_MAINFRAME);
    StandAloneInstallation = ReadStandAloneInstallation();
  });
}

CJvHjPropSheet::~CJvHjPropSheet() {
  // Releases the database lock before the data is deleted, and clears the held data-set name so a
  // later memory box names no file.
  ReleaseClientData();
  // The driver may hold the client data too; it goes before the pages.
  TagExport.reset();
}

void CJvHjPropSheet::SetupPages(int mode, const std::string& path, int functionId) {
  Traced("SetupPages()", [&] {
    LaunchMode = mode;
    // Pages go in wizard order; the file page is added only in mode 1, between the conditions and
    // confirm pages.
    AddPage(&PageIntro);
    AddPage(&PageKomonsaki);
    AddPage(&PageJouken);
    if (mode == 1) {
      AddPage(&PageFile);
      CJVRegist regist("MORVA", "Vi13", 1);
      // Mode 1 reads the remembered export folder; any other mode takes the caller's path as the
      // export path and leaves the folder unread.
      regist.GetValue("Environment", &ExportFolderPath, "ExportFolder");
    } else {
      ExportPath = path;
    }
    AddPage(&PageConfirm);
    TagExport->SetFunctionId(functionId);
  });
}

void CJvHjPropSheet::SetupDataSource() {
  Traced("SetupDataSource()", [&] {
    CJVRegist regist("MORVA", "Vi13", 1);
    // Stand-alone mode is switched off first and switched back on only for a stand-alone
    // installation, so a networked installation always ends with it off.
    TraxDTMSetStandAloneMode(0, 0);
    const std::string computer = GetComputerName();
    if (!StandAloneInstallation) return;
    TraxDTMSetStandAloneMode(1, 0);
    if (regist.IsExistValue("Data", "DefSelectServer") == 0) return;
    std::string server;
    regist.GetValue("Data", &server, "DefSelectServer");
    // A remembered server of "(local)" or of this computer's name is kept. Any other is replaced
    // by "(local)", and a remembered database, when one is stored, is emptied.
    if (server == kLocalServer || server == computer) return;
    regist.SetValue("Data", kLocalServer, "DefSelectServer");
    if (regist.IsExistValue("Data", "DefSelectDatabase") != 0) {
      regist.SetValue("Data", "", "DefSelectDatabase");
    }
  });
}

void CJvHjPropSheet::CreateClientData() { ClientData = std::make_unique<CJVData>(); }

void CJvHjPropSheet::ReleaseClientData() {
  if (ClientData) {
    // The lock is released while the database still exists, before DeleteClass.
    if (CJVDB* db = ClientData->GetDB()) db->ReleaseLock();
    ClientData->DeleteClass();
    ClientData.reset();
  }
  // Cleared even when nothing was held, so IsClientDataLoaded is 0 after any release.
  ClientDataLoaded = 0;
  SetHeldDataSet("");
}

int CJvHjPropSheet::GetHeiseiNendo(int kind) const {
  // -1 when there is no client data; otherwise DataEditionYear decides the year for this kind.
  return ClientData ? DataEditionYear(*ClientData, kind) : -1;
}

void CJvHjPropSheet::SaveExportFolder() {
  Traced("SaveExportFolder()", [&] {
    CJVRegist regist("MORVA", "Vi13", 1);
    regist.SetValue("Environment", ExportFolderPath, "ExportFolder");
  });
}

CJvHjPropSheet& CJvHjPage::Sheet() const { return *static_cast<CJvHjPropSheet*>(GetSheet()); }
