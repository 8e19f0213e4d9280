#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogUnits.h"

// Draws the controls of a dialog's template on a surface widget, laid out in dialog units,
// and keeps them and the dialog's control model alike both ways: whatever the program sets
// shows at once, and what the user does goes into the model and on to the dialog as events.
// Each widget's objectName is its control id; unnamed controls have none.
class ControlBinder : public QObject, public IControlModelObserver {
 public:
  ControlBinder(CDialog& dialog, QWidget* surface, const DialogBaseUnits& units);
  ~ControlBinder() override;

  QWidget* Widget(int id) const;
  // The id of the control the widget (or one of its parts) belongs to; 0 when none.
  int IdOf(const QWidget* widget) const;
  bool Owns(const QWidget* widget) const { return IdOf(widget) != 0; }
  const std::vector<QWidget*>& Widgets() const { return widgets_; }
  CDialog& Dialog() const { return dialog_; }
  // Shows the whole model (after the dialog's set-up) and any rows still to be drawn.
  void SyncAll();
  void Flush();

  // Told after every event passed to the dialog.
  std::function<void()> afterEvent;

  void ControlChanged(int id, ControlAspect aspect) override;
  void FocusChanged(int id) override;

 private:
  void Build();
  QWidget* Make(const ControlTemplate& control);
  void Apply(int id, ControlAspect aspect);
  void ApplyRows(int id);
  void FromView(const std::function<void()>& change);
  void Raise(int id, ControlEvent event);
  void OnFocusChanged(QWidget* old, QWidget* now);

  CDialog& dialog_;
  QPointer<QWidget> surface_;
  DialogBaseUnits units_;
  std::map<int, QWidget*> byId_;
  std::map<int, QPoint> places_;  // template places, before the program's moves
  std::vector<QWidget*> widgets_;
  std::map<const QWidget*, int> ids_;
  std::vector<int> dirtyRows_;
  bool fromView_ = false;
};
