#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "app/wizard/PageConfirm.h"
#include "app/wizard/PageFile.h"
#include "app/wizard/PageIntro.h"
#include "app/wizard/PageJouken.h"
#include "app/wizard/PageKomonsaki.h"
#include "data/base/ComObject.h"
#include "export/TagExportDriver.h"
#include "platform/ui/PropertySheet.h"

class CJVData;

// The wizard: the introduction, client, conditions, export-file (started by hand only) and
// confirm pages, and the state of the run that more than one page needs. It owns the chosen
// client's data and the export driver for the whole run.
class CJvHjPropSheet : public CPropertySheet, public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJvHjPropSheet)

  // The program's icon resource.
  static constexpr int IDR_MAINFRAME = 128;

  // The caption is the application title; the driver is the real one unless a test gives
  // its own. Reads whether this is a stand-alone installation from the registry.
  explicit CJvHjPropSheet(std::unique_ptr<ITagExportDriver> driver = nullptr);
  ~CJvHjPropSheet() override;

  // 1 started by hand (the file page is added), 2 started by a calling program, with its
  // path as the export path. Hands the function id to the export driver.
  void SetupPages(int mode, const std::string& path, int functionId);
  // The data manager's settings for the data selection: the stand-alone mode and, in a
  // stand-alone installation, a remembered server other than this computer reset to "(local)".
  void SetupDataSource();

  void CreateClientData();
  // Frees whatever container the sheet holds, loaded or not.
  void ReleaseClientData();
  void SetClientDataLoaded() { ClientDataLoaded = 1; }
  int IsClientDataLoaded() const { return ClientDataLoaded; }
  CJVData* GetClientData() const { return ClientData.get(); }
  ITagExportDriver* GetTagExport() const { return TagExport.get(); }

  // The edition year of the client data for the final (any kind but 2) or the interim (2)
  // calculation; -1 without client data. The export driver uses the same rule.
  int GetHeiseiNendo(int kind) const;

  // Writes ExportFolderPath into "ExportFolder" of key "Environment".
  void SaveExportFolder();

  int LaunchMode = 0;
  int ExportResult = 0;
  // The earlier file left beside the export file that Finish's box named, not to be named
  // again as the program ends.
  std::filesystem::path LeftBehindShown;
  CPageIntro PageIntro;
  CPageKomonsaki PageKomonsaki;
  CPageJouken PageJouken;
  CPageFile PageFile;
  CPageConfirm PageConfirm;
  std::string ExportPath;
  std::string ExportFolderPath;
  std::string ClientCodeText;
  std::string ClientNameText;
  std::string BusinessYearText;
  std::string CalcDateText;
  std::array<int, 15> ChosenForms{};
  std::array<std::string, 5> OutputCaseCaptions{};
  int PrintSubtotals = 0;
  int PrintSmallAssetRemarks = 0;
  int ClientDataLoaded = 0;
  std::unique_ptr<CJVData> ClientData;
  std::unique_ptr<ITagExportDriver> TagExport;
  // The number "StandAlone" of key "Data"; a missing value counts as a stand-alone
  // installation, since the data manager reaches only the local server.
  bool StandAloneInstallation = true;
};
