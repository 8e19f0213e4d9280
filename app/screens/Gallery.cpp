#include "app/screens/Gallery.h"

#include <QApplication>
#include <QMessageBox>

#include "app/samples/SampleDialogs.h"
#include "app/wizard/JvHjPropSheet.h"
#include "data/base/AppMessageBox.h"
#include "data/base/ProgramTitle.h"
#include "platform/ui/qt/KdDialogView.h"
#include "platform/ui/qt/QtMessageBoxes.h"
#include "platform/ui/qt/ScreenGrab.h"
#include "platform/ui/qt/WizardSheetView.h"

namespace {

class Gallery {
 public:
  explicit Gallery(const QString& folder) : folder_(folder) {}

  void Shot(QWidget* window, const QString& name) {
    window->show();
    QApplication::processEvents();
    if (GrabScreen(window, folder_, name)) {
      written_ << name;
    } else {
      failed_ = true;
    }
    window->hide();
  }

  template <class Presenter>
  void DialogShot(Presenter& dialog, const QString& name) {
    KdDialogView view(dialog);
    view.Flush();
    Shot(&view, name);
  }

  void Box(const std::string& text, const std::string& caption, unsigned type,
           const QString& name) {
    std::unique_ptr<QMessageBox> box = MakeMessageBox(text, caption, type, nullptr);
    box->setObjectName(name);
    Shot(box.get(), name);
  }

  QStringList Result() const { return failed_ ? QStringList() : written_; }

 private:
  QString folder_;
  QStringList written_;
  bool failed_ = false;
};

}  // namespace

QStringList WriteGallery(const QString& folder) {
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
    sheet.SetupPages(mode, mode == 2 ? "/home/user/import/001.xml" : "", 2);
    WizardSheetView view(sheet);
    gallery.Shot(&view, mode == 1 ? "wizard-intro" : "wizard-intro-linked");
  }
  {
    CJvHjPropSheet sheet;
    sheet.SetupPages(1, "", 1);
    WizardSheetView view(sheet);
    while (sheet.GetActivePage() != &sheet.PageFile && !sheet.IsEnded()) sheet.PressNext();
    gallery.Shot(&view, "wizard-file");
    sheet.PageFile.SetDlgItemText(CPageFile::IDC_FILE_PATH,
                                  "/home/user/export/0012サンプル商事株式会社.xml");
    gallery.Shot(&view, "wizard-file-path");
    sheet.PressNext();
    gallery.Shot(&view, "wizard-confirm-standin");
  }
  std::string title;
  GetProgramTitle(title);
  gallery.Box("日付を正しく入力してください。", title, MB_ICONEXCLAMATION, "box-48");
  gallery.Box("データが選択されていません。", title, MB_ICONINFORMATION, "box-64");
  gallery.Box("検索条件を初期値に戻します。\nよろしいですか？", title,
              MB_ICONINFORMATION | MB_OKCANCEL, "box-65");
  gallery.Box("エクスポートするファイルを指定してください。", kApplicationTitle, MB_OK, "box-ok");
  gallery.Box("プログラムのエラーが発生しました。", title, MB_ICONSTOP, "box-stop");
  return gallery.Result();
}
