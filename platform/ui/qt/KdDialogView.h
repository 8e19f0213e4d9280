#pragma once
#include <QDialog>
#include <memory>
#include <vector>

#include "platform/ui/KdDialog.h"
#include "platform/ui/qt/ControlBinder.h"

class FuncBarWidget;
class QMouseEvent;

// The window of a dialog: its template's controls in dialog units of its font, its child
// dialogs at their frames, and the function-key bar along the bottom. Every key pressed in
// it goes through the dialog (CKdDialog::PressKey); so do closing the window and right clicks
// on a dialog's or page's surface.
class KdDialogView : public QDialog {
 public:
  explicit KdDialogView(CKdDialog& dialog, QWidget* parent = nullptr);
  ~KdDialogView() override;

  CKdDialog& Dialog() const { return dialog_; }
  // The widget of a control: "<id>" of this dialog, or "<template>/<id>" of a child dialog.
  QWidget* Control(int id) const;
  QWidget* Control(int templateId, int id) const;
  FuncBarWidget* Bar() const { return bar_; }
  // Draws the rows still pending, so a grab shows them.
  void Flush();

  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Surface {
    CKdDialog* dialog;
    QWidget* widget;
    std::unique_ptr<ControlBinder> binder;
  };
  void AddSurface(CKdDialog& dialog, QWidget* widget);
  void WatchKeys(QWidget* widget);
  bool RightClick(QWidget* widget, QMouseEvent* event);
  void HandleOutcome(KeyOutcome outcome);
  void CheckEnded();
  const Surface* SurfaceOf(const QWidget* widget) const;

  CKdDialog& dialog_;
  std::vector<Surface> surfaces_;
  FuncBarWidget* bar_ = nullptr;
  bool closing_ = false;
};
