#pragma once
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "platform/ui/qt/KdDialogView.h"
#include "platform/ui/qt/QtMessageBoxes.h"
#include "platform/ui/qt/ScreenGrab.h"

// The screens of the gallery as they are drawn: each shown, grabbed and hidden again.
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

// The wizard's conditions, file and confirm pages, on the sample data sets of the home when
// it holds them.
void WriteWizardPages(Gallery& gallery);
