/*
 * Shows a CKdDialog as a modal Qt dialog: its controls, the child dialogs its set-up made and its
 * function-key bar, each surface kept in step with its model by a ControlBinder. One event filter
 * turns the keys the dialog handles into PressKey on the dialog owning the focused control, and
 * right clicks on a surface into RightClick. Whatever ends the dialog, a key, a click, a bar
 * button, Esc or the close box, leads to CheckEnded, which calls done once with the dialog's
 * result.
 */
#include "platform/ui/qt/KdDialogView.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/ui/MessageBox.h"
#include "platform/ui/qt/FuncBarWidget.h"
#include "platform/ui/qt/QtFonts.h"

namespace {

// Keys with no mapping give 0, which the filter passes on to Qt; F1 to F12 map by offset, as both
// sets are consecutive.
int VirtualKey(int qtKey) {
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return VK_F1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Down:
      return VK_DOWN;
    default:
      return 0;
  }
}

}  // namespace

KdDialogView::KdDialogView(CKdDialog& dialog, QWidget* parent) : QDialog(parent), dialog_(dialog) {
  const DialogTemplate& tmpl = dialog.Template();
  setObjectName(QString::number(tmpl.id));
  setWindowTitle(QString::fromStdString(tmpl.caption));
  setFont(DialogFont(tmpl.face, tmpl.pointSize));
  const DialogBaseUnits units = BaseUnitsOf(font());
  // The set-up runs first, so the controls it makes are drawn; the model shows whole after.
  dialog.OnInitDialog();
  AddSurface(dialog, this);
  // Keys and right clicks on the dialog's own surface reach eventFilter through this.
  installEventFilter(this);
  // Child dialogs made by the set-up sit at the top-left corner of their frames.
  for (const CKdDialog::Child& child : dialog.Children()) {
    const DialogTemplate& childTemplate = child.dialog->Template();
    auto* widget = new QWidget(this);
    widget->setObjectName(QString::number(childTemplate.id));
    widget->setFont(DialogFont(childTemplate.face, childTemplate.pointSize));
    const DialogBaseUnits childUnits = BaseUnitsOf(widget->font());
    QPoint at;
    // A child whose frame id isn't in the template stays at the dialog's top-left corner.
    if (const ControlTemplate* frame = tmpl.Find(child.frameId)) {
      at = DluRect(frame->x, frame->y, 0, 0, units).topLeft();
    }
    widget->setGeometry(
        QRect(at, DluRect(0, 0, childTemplate.cx, childTemplate.cy, childUnits).size()));
    AddSurface(*child.dialog, widget);
    widget->installEventFilter(this);
    widget->setVisible(child.dialog->IsWindowVisible());
    CKdDialog* page = child.dialog;
    // The hook captures the widget, so the destructor clears it on every child.
    page->windowChanged = [widget, page] { widget->setVisible(page->IsWindowVisible()); };
  }
  bar_ = new FuncBarWidget(dialog.GetFuncBar(), this);
  bar_->pressed = [this](int key) {
    // A bar press acts as the key pressed on the model's focused control, not from a line edit.
    HandleOutcome(dialog_.PressKey(key, dialog_.Model().Focus(), false));
  };
  const QSize body = DluRect(0, 0, tmpl.cx, tmpl.cy, units).size();
  const int barHeight = bar_->BarHeight();
  // The bar sits below the body, shifted by the dialog's height change; the window grows by the
  // bar's height only when the bar is visible, and otherwise the bar lies outside the fixed size.
  bar_->setGeometry(0, body.height() + dialog.WindowHeightChange(), body.width(), barHeight);
  setFixedSize(body.width(), body.height() + dialog.WindowHeightChange() +
                                 (dialog.GetFuncBar().IsVisible() ? barHeight : 0));
}

KdDialogView::~KdDialogView() {
  for (const CKdDialog::Child& child : dialog_.Children()) child.dialog->windowChanged = nullptr;
}

void KdDialogView::AddSurface(CKdDialog& dialog, QWidget* widget) {
  auto binder = std::make_unique<ControlBinder>(dialog, widget, BaseUnitsOf(widget->font()));
  binder->afterEvent = [this] { CheckEnded(); };
  // Each control and all its present descendants are watched, so a key in a combo's inner edit is
  // seen; widgets made later are not watched.
  for (QWidget* control : binder->Widgets()) WatchKeys(control);
  surfaces_.push_back({&dialog, widget, std::move(binder)});
}

void KdDialogView::WatchKeys(QWidget* widget) {
  widget->installEventFilter(this);
  for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
}

// The dialog's own surface is always the first, added before any child.
QWidget* KdDialogView::Control(int id) const { return surfaces_.front().binder->Widget(id); }

QWidget* KdDialogView::Control(int templateId, int id) const {
  for (const Surface& surface : surfaces_) {
    if (surface.dialog->Template().id == templateId) return surface.binder->Widget(id);
  }
  return nullptr;
}

void KdDialogView::Flush() {
  for (Surface& surface : surfaces_) surface.binder->Flush();
}

const KdDialogView::Surface* KdDialogView::SurfaceOf(const QWidget* widget) const {
  // Child pages are tried before the dialog itself.
  for (auto it = surfaces_.rbegin(); it != surfaces_.rend(); ++it) {
    if (it->binder->Owns(widget)) return &*it;
  }
  return nullptr;
}

bool KdDialogView::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    return RightClick(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const int vk = VirtualKey(key->key());
  if (vk == 0) return false;
  auto* widget = static_cast<QWidget*>(watched);
  const Surface* surface = SurfaceOf(widget);
  // A key on a widget no binder owns, such as the dialog itself, goes to the main dialog with
  // focus id 0.
  CKdDialog& owner = surface != nullptr ? *surface->dialog : dialog_;
  const int focusId = surface != nullptr ? surface->binder->IdOf(widget) : 0;
  const bool lineEdit = qobject_cast<QLineEdit*>(widget) != nullptr;
  const KeyOutcome outcome = owner.PressKey(vk, focusId, lineEdit);
  // kPass hands the key back to Qt for its usual handling; any other outcome consumes it.
  if (outcome == KeyOutcome::kPass) return false;
  HandleOutcome(outcome);
  return true;
}

bool KdDialogView::RightClick(QWidget* widget, QMouseEvent* event) {
  if (event->button() != Qt::RightButton) return false;
  // Only a click on a dialog's or page's own surface; a control keeps its clicks.
  for (const Surface& surface : surfaces_) {
    if (surface.widget != widget) continue;
    surface.dialog->RightClick(event->type() == QEvent::MouseButtonDblClick);
    CheckEnded();
    return true;
  }
  return false;
}

void KdDialogView::HandleOutcome(KeyOutcome outcome) {
  switch (outcome) {
    case KeyOutcome::kMoveNext:
      focusNextChild();
      break;
    case KeyOutcome::kMovePrev:
      focusPreviousChild();
      break;
    default:
      break;
  }
  CheckEnded();
}

void KdDialogView::CheckEnded() {
  // closing_ makes done run only once, though CheckEnded runs after every event and reject or
  // closeEvent may follow done.
  if (!dialog_.IsEnded() || closing_) return;
  closing_ = true;
  done(dialog_.Result());
}

// Until closing has begun, a reject becomes an Esc press on the dialog, which decides whether to
// end.
void KdDialogView::reject() {
  if (closing_) {
    QDialog::reject();
    return;
  }
  HandleOutcome(dialog_.PressKey(VK_ESCAPE, dialog_.Model().Focus(), false));
}

void KdDialogView::closeEvent(QCloseEvent* event) {
  if (closing_) {
    QDialog::closeEvent(event);
    return;
  }
  // Closing the window is a cancel, whatever the bar says of Esc.
  if (dialog_.NotifyCancelEvent() == 1) dialog_.EndDialog(IDCANCEL);
  if (!dialog_.IsEnded()) {
    event->ignore();
    return;
  }
  CheckEnded();
  event->accept();
}
