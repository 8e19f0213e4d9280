/*
 * Draws each screen through a Gallery, which shows, grabs and hides a window and records its name.
 * The list of names is returned, or an empty list if any grab failed. The samples come first, then
 * the wizard sheets stepped with PressNext, then the real data list and password dialog on a
 * scratch catalogue under a temporary QUENBY_HOME that is put back afterwards. The filter,
 * business-database and status dialogs follow, and message boxes come last. PickingDataList stands
 * in for the data-list windows, so the list is grabbed and a row is chosen without a user.
 */
#include "app/screens/Gallery.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/LeftBehindBox.h"
#include "app/samples/SampleDialogs.h"
#include "app/select/DJV0030.h"
#include "app/select/DJV0100.h"
#include "app/select/DJV0104.h"
#include "app/screens/GalleryShots.h"
#include "app/select/DJV9010.h"
#include "app/wizard/JvHjPropSheet.h"
#include "app/wizard/PageConfirm.h"
#include "data/base/AppMessageBox.h"
#include "data/base/ProgramTitle.h"
#include "export/ExportFinish.h"
#include "platform/datamanager/Catalog.h"
#include "platform/ui/FuncBar.h"
#include "platform/ui/qt/KdDialogView.h"
#include "platform/ui/qt/QtDataListDialog.h"
#include "platform/ui/qt/QtMessageBoxes.h"
#include "platform/ui/qt/QtPasswordConfirmDialog.h"
#include "platform/ui/qt/ScreenGrab.h"
#include "platform/ui/qt/WizardSheetView.h"

namespace {

// Shows the real list window, grabs it, and opens the data set of the named database.
class PickingDataList : public IDataListWindows {
 public:
  // An empty pick grabs the list and then answers IDCANCEL without choosing a row.
  PickingDataList(Gallery& gallery, QString shot, std::string pick)
      : gallery_(gallery), shot_(std::move(shot)), pick_(std::move(pick)) {}
  int DoModal(const DataListSetup& setup, IDataListHooks& hooks) override {
    QtDataListDialog dialog(setup, hooks);
    dialog.Start();
    DataListModel& model = dialog.Model();
    // Every row whose database name matches is selected in turn, so the last match is the one left
    // selected.
    for (int row = 0; row < model.RowCount(); ++row) {
      if (model.Row(row).DatabaseName == pick_) dialog.SelectRow(row);
    }
    // The grab comes after the selection, so the chosen row shows in the picture.
    gallery_.Shot(&dialog, shot_);
    if (pick_.empty()) return IDCANCEL;
    // Return confirms the selection, and the dialog's Accepted result maps to IDOK.
    dialog.Press(VK_RETURN);
    return dialog.result() == QDialog::Accepted ? IDOK : IDCANCEL;
  }

 private:
  Gallery& gallery_;
  QString shot_;
  std::string pick_;
};

// A dozen data sets in one database: several clients with two business years each, one
// individual and one deleted data set, to show the list's sort.
void FillScratchCatalogue(const std::filesystem::path& server) {
  // The catalogue must exist before any data set is added to it.
  Catalog::Create(server);
  struct Row {
    const char* code;
    const char* name;
    int year;
    long kind;
    long status;
  } rows[] = {{"0012", "サンプル商事株式会社", 2011, 1, 0},
              {"0012", "サンプル商事株式会社", 2012, 1, 0},
              {"1001", "株式会社さくら精機", 2007, 1, 0},
              {"1001", "株式会社さくら精機", 2008, 1, 0},
              {"1050", "有限会社みどり運輸", 2010, 1, 0},
              {"1050", "有限会社みどり運輸", 2011, 1, 0},
              {"2003", "合同会社あおば設計", 2012, 1, 0},
              {"2003", "合同会社あおば設計", 2013, 1, 0},
              {"3100", "株式会社ひかり食品", 2009, 1, 0},
              {"3100", "株式会社ひかり食品", 2010, 1, 0},
              {"5000", "山田太郎", 2012, 2, 0},
              {"9999", "削除済みの会社", 2012, 1, 1}};
  // Keys run from 1 to 12 in row order. The password step later relies on key 3.
  long key = 0;
  for (const Row& r : rows) {
    CatalogDataSet d;
    d.DatabaseName = "SCRATCH";
    d.DataName = "scratch";
    d.DataKey = ++key;
    d.KomonsakiCode = r.code;
    d.KomonsakiName = r.name;
    // Kind 2 covers a calendar year; every other kind runs April to March. For example, 2011 kind
    // 1 gives 2011-04-01 to 2012-03-31, and 2012 kind 2 gives 2012-01-01 to 2012-12-31.
    d.JigyonendoFrom = std::to_string(r.year) + (r.kind == 2 ? "-01-01" : "-04-01");
    d.JigyonendoTo =
        std::to_string(r.kind == 2 ? r.year : r.year + 1) + (r.kind == 2 ? "-12-31" : "-03-31");
    d.HojinKojinKubun = r.kind;
    d.Status = r.status;
    // Completion flags cycle 1, 2, 3, 0 from the first key on.
    d.CompletionFlag = key % 4;
    // The day is 10+key, 11 to 22, so it is always two digits.
    d.DataUpdateDate = "2013-05-" + std::to_string(10 + key) + " 09:30:00";
    Catalog::AddDataSet(server, d);
  }
}

}  // namespace

QStringList WriteGallery(const QString& folder) {
  // Each screen sits in its own block, so its dialog and view are destroyed before the next one is
  // built.
  Gallery gallery(folder);
  {
    SampleComDialog dialog;
    gallery.DialogShot(dialog, "sample-comdialog");
  }
  {
    SampleListDialog dialog(40);
    gallery.DialogShot(dialog, "sample-list");
  }
  {
    SampleTabDialog dialog;
    KdDialogView view(dialog);
    gallery.Shot(&view, "sample-tabs");
    // The same view is grabbed again after switching to the second page from outside.
    dialog.ShowTabPage(1);
    gallery.Shot(&view, "sample-tabs-2");
  }
  {
    SampleWizard sheet;
    WizardSheetView view(sheet);
    gallery.Shot(&view, "sample-wizard-first");
    sheet.PressNext();
    gallery.Shot(&view, "sample-wizard-last");
  }
  for (int mode : {1, 2}) {
    CJvHjPropSheet sheet;
    // Only mode 2 gets an import file path. The other values go to SetupPages unchanged.
    sheet.SetupPages(mode, mode == 2 ? "/home/user/import/001.xml" : "", 2);
    WizardSheetView view(sheet);
    gallery.Shot(&view, mode == 1 ? "wizard-intro" : "wizard-intro-linked");
  }
  WriteWizardPages(gallery);
  {
    CJvHjPropSheet sheet;
    sheet.SetupPages(1, "", 1);
    WizardSheetView view(sheet);
    // Moves from the intro page to the client page before the grab.
    sheet.PressNext();
    gallery.Shot(&view, "wizard-client");
    // The real list and load on the home's catalogue, when it holds the sample corporation.
    PickingDataList picker(gallery, "datalist-sample", "SAMPLE_HOUJIN");
    // The picker is a local, so it is uninstalled as soon as OnBrowse returns.
    SetDataListWindows(&picker);
    sheet.PageKomonsaki.OnBrowse();
    SetDataListWindows(nullptr);
    // This grab happens only when the browse actually loaded a client, that is, when the home
    // holds that database.
    if (sheet.IsClientDataLoaded() == 1) gallery.Shot(&view, "wizard-client-chosen");
  }
  {
    // The old value is copied into kept before setenv, because the pointer from getenv is not
    // guaranteed to stay valid afterwards.
    const char* previous = std::getenv("QUENBY_HOME");
    const std::string kept = previous != nullptr ? previous : "";
    // The temporary folder is removed when this block ends, after QUENBY_HOME has been put back.
    QTemporaryDir scratch;
    setenv("QUENBY_HOME", scratch.path().toUtf8().constData(), 1);
    FillScratchCatalogue(std::filesystem::path(scratch.path().toStdString()) / "server");
    CDJV9010 list;
    list.SetOpenMode(2);
    // OnInitDialog supplies the list's setup. Only the server name is then replaced with
    // "(local)".
    DataListSetup setup = list.OnInitDialog();
    setup.server = "(local)";
    PickingDataList picker(gallery, "datalist-sort", "");
    picker.DoModal(setup, list);
    // The data manager's password confirmation, empty and after a wrong entry.
    const std::filesystem::path server =
        std::filesystem::path(scratch.path().toStdString()) / "server";
    // The password screens are drawn only if data set 3 accepted the password.
    if (Catalog::SetDataPassword(server, 3, "sakura")) {
      CTraxDTMPWDConfirmDialog confirm("MORVA", "Vi13", "(local)", "SCRATCH", 3);
      QtPasswordConfirmDialog window(confirm);
      gallery.Shot(&window, "password-confirm");
      // "sakra" differs from the stored "sakura", so Submit shows the wrong-entry state. If the
      // field is not found, Submit runs on an empty entry.
      if (auto* entry = window.findChild<QLineEdit*>("password")) entry->setText("sakra");
      window.Submit();
      gallery.Shot(&window, "password-confirm-wrong");
    }
    // Restores the earlier value, or removes the variable if none was set.
    if (previous != nullptr) {
      setenv("QUENBY_HOME", kept.c_str(), 1);
    } else {
      unsetenv("QUENBY_HOME");
    }
  }
  {
    // The filter dialog on the home's server product, as the client list opens it.
    CDJV0100 dialog;
    FilterClientConditions client;
    GetDefaultFilter(client);
    // A fixed filter of corporations only; ResetFilter reads this text to set HojinKojin.
    client.FixedFilter = "HojinKojinKubun = 1";
    dialog.SetClientFilter(client);
    dialog.SetDorvoInstalled(1);
    dialog.SetHelpMode(0);
    KdDialogView view(dialog);
    gallery.Shot(&view, "filter-client");
    // Passing false switches even if the tab is already selected.
    dialog.ShowTabPage(1, false);
    gallery.Shot(&view, "filter-db");
    dialog.DatabasePage().CheckDlgButton(CDJV0102::kKibOnly, 1);
    // Checking the box does not trigger the page's handling, so a click event is raised after it.
    dialog.DatabasePage().RaiseControlEvent(CDJV0102::kKibOnly, ControlEvent::kClicked);
    gallery.Shot(&view, "filter-db-kibonly");
  }
  {
    std::vector<CTraxCMDKibDBInfo> list;
    const char* names[] = {"本社事業者", "DATABASE(既定)", "大阪支店"};
    for (int i = 0; i < 3; ++i) {
      CTraxCMDKibDBInfo info;
      info.KibKey = "KIB" + std::to_string(i + 1);
      info.KibName = names[i];
      info.SaveDate.SetDateTime(2013, 5, 24 - i, 16, 20, 0);
      list.push_back(info);
    }
    // The third database gets a null save date.
    list[2].SaveDate.SetStatus(COleDateTime::null);
    CDJV0104 dialog;
    // The first entry is made the current selection.
    dialog.SetSelectData(list[0]);
    dialog.SetListData(&list);
    gallery.DialogShot(dialog, "kib-list");
  }
  struct StatusShot {
    const char* name;
    long status, takenOut, readOnly;
    const char* text;
  } statuses[] = {{"status-1", 1, 0, 0, ""},
                  {"status-0-out-readonly", 0, 1, 1, "決算確認のため持ち出し"},
                  {"status-3-readonly", 3, 0, 1, "印刷済み。修正しないこと。"},
                  {"status-7", 7, 1, 0, ""}};
  // One status dialog is built and grabbed for each row of the table.
  for (const StatusShot& shot : statuses) {
    DataListItem item;
    item.CompletionStatus = shot.status;
    item.TakenOut = shot.takenOut;
    item.ReadOnly = shot.readOnly;
    item.Text = shot.text;
    CDJV0030 dialog;
    dialog.SetStatusData(item);
    gallery.DialogShot(dialog, shot.name);
  }
  std::string title;
  GetProgramTitle(title);
  // The boxes use the program's title as the caption, except where kApplicationTitle is given.
  gallery.Box("日付を正しく入力してください。", title, MB_ICONEXCLAMATION, "box-48");
  gallery.Box("データが選択されていません。", title, MB_ICONINFORMATION, "box-64");
  gallery.Box("検索条件を初期値に戻します。\nよろしいですか？", title,
              MB_ICONINFORMATION | MB_OKCANCEL, "box-65");
  gallery.Box("エクスポートするファイルを指定してください。", kApplicationTitle, MB_OK, "box-ok");
  gallery.Box("プログラムのエラーが発生しました。", title, MB_ICONSTOP, "box-stop");
  // Finish's boxes: a path too long for a line, a caller that named no file, a folder not
  // synced, an earlier file left.
  gallery.Box(std::string(kExportFailedText) + "\n/nonexistent/" + std::string(146, 'a') +
                  ".xml\nNo such file or directory",
              kApplicationTitle, MB_OK | MB_ICONEXCLAMATION, "box-write-failed-long-path");
  // Each box's object name is also its picture's name.
  gallery.Box(kNoLinkPathText, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION, "box-no-link-path");
  gallery.Box(std::string(kExportedText) + "\n\n" + kFolderNotSyncedText +
                  "\n/home/user/export/SAMPLE_HOUJIN.xml\nInput/output error",
              kExportedCaption, MB_OK | MB_ICONINFORMATION, "box-exported-folder-not-synced");
  gallery.Box(std::string(kExportedText) + "\n\n" + kEarlierFileLeftText +
                  "\n/home/user/export/.SAMPLE_HOUJIN.xml.Ab12Cd34\nInput/output error",
              kExportedCaption, MB_OK | MB_ICONINFORMATION, "box-exported-earlier-file-left");
  // The wizard's end: the earlier files its other writes left (the registry's).
  gallery.Box(std::string(kFilesLeftText) +
                  "\n/home/user/.local/share/quenby/registry/.user.reg.Ab12Cd34\nInput/output error",
              kApplicationTitle, MB_OK | MB_ICONEXCLAMATION, "box-files-left");
  // Empty if any single grab failed, even though the other files were written.
  return gallery.Result();
}
