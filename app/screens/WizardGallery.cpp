/*
 * Puts wizard sheets on their conditions, file and confirm pages and grabs each one. LoadClient
 * finds the home's first data set of a database name in the "(local)" catalogue and loads it into
 * the sheet the way the client page does. ToConditions moves the sheet from the intro to the
 * client page, loads the data set, and moves on to the conditions page. ConditionsShot and
 * WriteWizardPages grab only when that path succeeds.
 */
#include <optional>

#include "app/screens/GalleryShots.h"
#include "app/wizard/JvHjPropSheet.h"
#include "data/JVData.h"
#include "data/base/JVException.h"
#include "data/client/JVKanyosaki.h"
#include "data/era/JVYMDCalc.h"
#include "data/store/JVDB.h"
#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/ui/qt/WizardSheetView.h"

namespace {

// Loads the home's data set of the database name into the sheet as the client page does, and
// shows its texts on that page. False when the home has no such data set.
bool LoadClient(CJvHjPropSheet& sheet, const std::string& database) {
  // A "(local)" that resolves to no folder means no data set.
  const std::optional<std::filesystem::path> server = ResolveServerFolder("(local)");
  if (!server) return false;
  // Only the first data set with the database name is used; the function returns after it.
  for (const CatalogDataSet& dataSet : Catalog::ListDataSets(*server)) {
    if (dataSet.DatabaseName != database) continue;
    try {
      // Create, key and database info must be set before ReadData. On any CJVException the client
      // data is released and false is returned.
      sheet.CreateClientData();
      CJVData* data = sheet.GetClientData();
      data->CreateClass();
      data->GetDB()->SetDataKey(dataSet.DataKey);
      data->GetDB()->SetDBInfo("(local)", dataSet.DatabaseName, dataSet.DataName);
      data->ReadData(1);
      // The lock is released once the read is done, and only then is the data marked loaded.
      data->GetDB()->ReleaseLock();
      sheet.SetClientDataLoaded();
    } catch (CJVException&) {
      sheet.ReleaseClientData();
      return false;
    }
    // Fills the client page's code, name and business-year texts from the loaded client.
    const KanyosakiData& client = *sheet.GetClientData()->GetKanyosaki()->GetData();
    CPageKomonsaki& page = sheet.PageKomonsaki;
    page.SetDlgItemText(CPageKomonsaki::IDC_CODE, client.KomonsakiCode);
    page.SetDlgItemText(CPageKomonsaki::IDC_NAME, client.KomonsakiName);
    page.SetDlgItemText(CPageKomonsaki::IDC_NENDO,
                        BusinessYearText(client.JigyonendoFrom, client.JigyonendoTo));
    return true;
  }
  return false;
}

// A wizard of the launch mode on the conditions page of the data set; false without it.
bool ToConditions(CJvHjPropSheet& sheet, const std::string& database) {
  // The first step goes from the intro page to the client page.
  sheet.PressNext();
  if (!LoadClient(sheet, database)) return false;
  sheet.PressNext();
  // Success means the sheet actually landed on the conditions page.
  return sheet.GetActivePage() == &sheet.PageJouken;
}

void ConditionsShot(Gallery& gallery, const std::string& database, const QString& name,
                    bool interim = false) {
  CJvHjPropSheet sheet;
  sheet.SetupPages(1, "", 1);
  WizardSheetView view(sheet);
  // Without the data set, no picture is taken.
  if (!ToConditions(sheet, database)) return;
  if (interim) {
    // An interim date half-way through the business year.
    KanyosakiData& client = *sheet.GetClientData()->GetKanyosaki()->GetData();
    // An interim date is made only if the client has none. The month is (MM+5)%12+1; for example,
    // a year starting in April gives 9%12+1 = October.
    if (client.CyuukannYMD.YMD == 0) {
      client.CyuukannYMD = client.JigyonendoFrom;
      client.CyuukannYMD.MM = (client.JigyonendoFrom.MM + 5) % 12 + 1;
      client.CyuukannYMD.DD = 30;
      // The yyyymmdd value is recomputed from the changed date.
      client.CyuukannYMD.YMD = CJVYMDCalc::GetSeirekiYMD(&client.CyuukannYMD);
    }
    // Leaves the conditions page and enters it again after the client is changed.
    sheet.PressBack();
    sheet.PressNext();
    CPageJouken& page = sheet.PageJouken;
    page.CheckDlgButton(CPageJouken::IDC_CYUKAN, 1);
    // The click event lets the page react to the checked interim box.
    page.RaiseControlEvent(CPageJouken::IDC_CYUKAN, ControlEvent::kClicked);
  }
  gallery.Shot(&view, name);
}

}  // namespace

void WriteWizardPages(Gallery& gallery) {
  ConditionsShot(gallery, "SAMPLE_HOUJIN", "wizard-conditions");
  ConditionsShot(gallery, "SAMPLE_HOUJIN_H18", "wizard-conditions-h18");
  ConditionsShot(gallery, "SAMPLE_HOUJIN", "wizard-conditions-interim", true);
  ConditionsShot(gallery, "SAMPLE_KOJIN", "wizard-conditions-kojin");
  for (int mode : {1, 2}) {
    CJvHjPropSheet sheet;
    sheet.SetupPages(mode, mode == 2 ? "/home/user/import/1001.xml" : "", 2);
    WizardSheetView view(sheet);
    // A failure ends the whole function, so mode 2 is skipped if mode 1 could not reach the
    // conditions page.
    if (!ToConditions(sheet, "SAMPLE_HOUJIN")) return;
    sheet.PressNext();
    if (mode == 1) {
      gallery.Shot(&view, "wizard-file");
      // The path is set in the sheet and also shown in the page's control.
      sheet.ExportPath = "/home/user/export/1001株式会社さくら精機.xml";
      sheet.PageFile.SetDlgItemText(CPageFile::IDC_FILE_PATH, sheet.ExportPath);
      gallery.Shot(&view, "wizard-file-path");
      sheet.PressNext();
    }
    // In mode 1 this is the page after the file page. In mode 2 it is the page right after the
    // conditions page.
    gallery.Shot(&view, mode == 1 ? "wizard-confirm" : "wizard-confirm-linked");
  }
}
