/*
 * Builds a Qt widget for each control in a dialog's template, then mirrors the dialog's control
 * model onto those widgets and the user's actions back into the model. The binder is the model's
 * observer: a model change arrives in ControlChanged and is drawn by Apply, while widget signals
 * write to the model inside FromView, which keeps that write from being echoed back, and then
 * raise the control event on the dialog. Report-list rows are drawn late: Apply queues the id in
 * dirtyRows_ and a zero-delay timer calls Flush. Focus changes across the application become
 * kill-focus and set-focus events for the controls this binder owns.
 */
#include "platform/ui/qt/ControlBinder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include "platform/ui/qt/LimitLineEdit.h"
#include "platform/ui/qt/QtFonts.h"
#include "platform/ui/qt/SideImage.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Centre and right map to their Qt alignments; every other value, left included, aligns left.
Qt::Alignment AlignmentOf(int align) {
  if (align == LVCFMT_CENTER) return Qt::AlignCenter;
  if (align == LVCFMT_RIGHT) return Qt::AlignRight | Qt::AlignVCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// A tab strip over the body of a tab control.
class TabControl : public QWidget {
 public:
  explicit TabControl(QWidget* parent) : QWidget(parent) {
    body_ = new QFrame(this);
    body_->setFrameShape(QFrame::StyledPanel);
    bar_ = new QTabBar(this);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
  }
  QTabBar* Bar() const { return bar_; }

 protected:
  // The body starts one pixel above the bar's bottom so strip and panel share a row of pixels.
  // With a bar 24 high in a control 200 high, the body spans y 23 to 199, 177 pixels.
  void resizeEvent(QResizeEvent*) override {
    const int tabHeight = bar_->sizeHint().height();
    bar_->setGeometry(0, 0, width(), tabHeight);
    body_->setGeometry(0, tabHeight - 1, width(), height() - tabHeight + 1);
  }

 private:
  QTabBar* bar_;
  QFrame* body_;
};

}  // namespace

// The binder is a child of the surface and so is deleted with it; the destructor detaches it from
// the model so no change reaches a deleted binder.
ControlBinder::ControlBinder(CDialog& dialog, QWidget* surface, const DialogBaseUnits& units)
    : QObject(surface), dialog_(dialog), surface_(surface), units_(units) {
  Build();
  dialog_.Model().SetObserver(this);
  connect(qApp, &QApplication::focusChanged, this, &ControlBinder::OnFocusChanged);
}

ControlBinder::~ControlBinder() { dialog_.Model().SetObserver(nullptr); }

void ControlBinder::Build() {
  for (const ControlTemplate& control : dialog_.Template().controls) {
    QWidget* widget = Make(control);
    // A control placed beside another is laid out in pixels from the anchor's right edge: x is a
    // pixel gap, cx a pixel width, and the anchor's top and height are reused. The anchor must be
    // built earlier; an unknown one gives QRect(), whose right() is -1, so the widget lands at x,
    // 0 with zero height.
    if (control.beside != 0) {
      const QWidget* anchor = Widget(control.beside);
      const QRect at = anchor != nullptr ? anchor->geometry() : QRect();
      widget->setGeometry(at.right() + 1 + control.x, at.top(), control.cx, at.height());
    } else if (control.kind == ControlKind::kMultiEdit ||
               control.kind == ControlKind::kReportList) {
      widget->setGeometry(DluRect(control.x, control.y, control.cx, control.cy, units_));
    } else {
      QRect rect = DluRect(control.x, control.y, control.cx, control.cy, units_);
      // Only up to 13 dialog units of a drop list's or era combo's template height are used for
      // the closed box.
      if (control.kind == ControlKind::kDropList || control.kind == ControlKind::kEraCombo) {
        rect.setHeight(std::min(rect.height(), DluToPixelsY(13, units_)));
      }
      widget->setGeometry(rect);
    }
    // Static controls get no name and no entry in byId_ or places_, so the model can't reach them
    // by id; ids_ still records them as IDC_STATIC, which IdOf reports as 0.
    if (control.id != IDC_STATIC) {
      widget->setObjectName(QString::number(control.id));
      byId_[control.id] = widget;
      places_[control.id] = widget->pos();
    }
    // Lowered so the controls inside the frame stay above it and take the clicks.
    if (control.kind == ControlKind::kGroupBox) widget->lower();
    widgets_.push_back(widget);
    ids_[widget] = control.id;
  }
  SyncAll();
}

QWidget* ControlBinder::Make(const ControlTemplate& control) {
  QWidget* parent = surface_;
  const int id = control.id;
  switch (control.kind) {
    case ControlKind::kStatic: {
      auto* label = new QLabel(Q(control.text), parent);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      label->setAlignment((control.style & kCtlRightAlign ? Qt::AlignRight : Qt::AlignLeft) |
                          Qt::AlignTop);
      return label;
    }
    case ControlKind::kPicture: {
      auto* image = new SideImage(parent);
      // Kept beneath the other controls so it never covers them.
      image->lower();
      return image;
    }
    case ControlKind::kIcon: {
      auto* label = new QLabel(parent);
      label->setPixmap(parent->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32));
      return label;
    }
    case ControlKind::kGroupBox:
      return new QGroupBox(Q(control.text), parent);
    case ControlKind::kButton:
    case ControlKind::kDefButton:
    case ControlKind::kIconButton: {
      auto* button = new QPushButton(Q(control.text), parent);
      if (control.kind == ControlKind::kIconButton) {
        button->setIcon(parent->style()->standardIcon(QStyle::SP_FileDialogContentsView));
        button->setFocusPolicy(Qt::NoFocus);
      }
      if (!control.face.empty()) button->setFont(DialogFont(control.face, control.pointSize));
      // With auto-default off, only a kDefButton is the default button; focusing another button
      // does not make it the default.
      button->setAutoDefault(false);
      button->setDefault(control.kind == ControlKind::kDefButton);
      connect(button, &QPushButton::clicked, this,
              [this, id] { Raise(id, ControlEvent::kClicked); });
      return button;
    }
    case ControlKind::kCheckBox: {
      auto* box = new QCheckBox(Q(control.text), parent);
      // clicked fires only for the user's action, never for setChecked in Apply, so only real
      // clicks write to the model.
      connect(box, &QCheckBox::clicked, this, [this, id](bool checked) {
        FromView([&] { dialog_.Model().SetCheck(id, checked); });
        Raise(id, ControlEvent::kClicked);
      });
      return box;
    }
    case ControlKind::kRadio: {
      auto* radio = new QRadioButton(Q(control.text), parent);
      // Without auto-exclusivity a click on a checked radio would uncheck it, so the handler
      // checks it again before writing true to the model.
      radio->setAutoExclusive(false);
      connect(radio, &QRadioButton::clicked, this, [this, id, radio] {
        // A click always checks; the dialog's rules uncheck the others.
        radio->setChecked(true);
        FromView([&] { dialog_.Model().SetCheck(id, true); });
        Raise(id, ControlEvent::kClicked);
      });
      return radio;
    }
    case ControlKind::kEdit: {
      auto* edit = new LimitLineEdit(parent);
      // textEdited is not emitted for setText, so only typed changes reach the model; no event is
      // raised per keystroke.
      connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
        FromView([&] { dialog_.Model().SetText(id, text.toStdString()); });
      });
      edit->limitReached = [this, id] { Raise(id, ControlEvent::kMaxText); };
      return edit;
    }
    case ControlKind::kMultiEdit: {
      auto* edit = new QPlainTextEdit(parent);
      edit->setVerticalScrollBarPolicy((control.style & kCtlVScroll) ? Qt::ScrollBarAlwaysOn
                                                                     : Qt::ScrollBarAsNeeded);
      return edit;
    }
    case ControlKind::kDropList:
    case ControlKind::kEraCombo: {
      auto* combo = new QComboBox(parent);
      // activated fires for the user's choice only, not for setCurrentIndex in Apply.
      connect(combo, &QComboBox::activated, this, [this, id](int index) {
        FromView([&] { dialog_.Model().SetSelection(id, index); });
        Raise(id, ControlEvent::kSelChange);
      });
      return combo;
    }
    case ControlKind::kReportList: {
      auto* list = new QTreeWidget(parent);
      list->setRootIsDecorated(false);
      list->setUniformRowHeights(true);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      list->setSelectionBehavior(QAbstractItemView::SelectRows);
      list->header()->setStretchLastSection(false);
      // An empty selection writes row -1 to the model. The clear and setCurrentItem calls in
      // ApplyRows and Apply run under signal blockers and so don't reach here.
      connect(list, &QTreeWidget::itemSelectionChanged, this, [this, id, list] {
        const QList<QTreeWidgetItem*> items = list->selectedItems();
        const int row = items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.front());
        FromView([&] { dialog_.Model().SetSelection(id, row); });
        Raise(id, ControlEvent::kSelChange);
      });
      connect(list, &QTreeWidget::itemDoubleClicked, this,
              [this, id] { Raise(id, ControlEvent::kDblClk); });
      return list;
    }
    case ControlKind::kTab: {
      auto* tabs = new TabControl(parent);
      // currentChanged fires for any change of index; one the model already holds is dropped so it
      // raises no second event.
      connect(tabs->Bar(), &QTabBar::currentChanged, this, [this, id](int index) {
        if (dialog_.Model().Selection(id) == index) return;
        FromView([&] { dialog_.Model().SetSelection(id, index); });
        Raise(id, ControlEvent::kSelChange);
      });
      return tabs;
    }
    case ControlKind::kFrame: {
      auto* frame = new QFrame(parent);
      frame->setFrameShape(QFrame::NoFrame);
      return frame;
    }
  }
  // Kinds with no case above get a plain empty widget.
  return new QWidget(parent);
}

QWidget* ControlBinder::Widget(int id) const {
  auto found = byId_.find(id);
  return found != byId_.end() ? found->second : nullptr;
}

int ControlBinder::IdOf(const QWidget* widget) const {
  // Walks up the parents, stopping at the surface, so a part inside a control (a combo's inner
  // edit, a tree's viewport) maps to the control's id. A static control ends the walk with 0, as
  // does a widget outside the surface.
  for (const QWidget* w = widget; w != nullptr && w != surface_; w = w->parentWidget()) {
    auto found = ids_.find(w);
    if (found != ids_.end()) return found->second == IDC_STATIC ? 0 : found->second;
  }
  return 0;
}

void ControlBinder::SyncAll() {
  for (const auto& [id, widget] : byId_) {
    // The order matters: style sets the place, limit and read-only state before text; items come
    // before selection so a combo's index refers to the new list; rows are only queued here and
    // drawn by the Flush below.
    for (ControlAspect aspect :
         {ControlAspect::kStyle, ControlAspect::kItems, ControlAspect::kRows, ControlAspect::kText,
          ControlAspect::kCheck, ControlAspect::kEnabled, ControlAspect::kVisible,
          ControlAspect::kSelection}) {
      Apply(id, aspect);
    }
  }
  Flush();
  // An id with no widget leaves the focus where Qt put it.
  if (QWidget* focused = Widget(dialog_.Model().Focus())) focused->setFocus(Qt::OtherFocusReason);
}

void ControlBinder::ControlChanged(int id, ControlAspect aspect) {
  // While FromView runs a model write from a widget, every notification is dropped, including
  // those for other controls that the write causes.
  if (fromView_) return;
  Apply(id, aspect);
}

void ControlBinder::FocusChanged(int id) {
  if (fromView_) return;
  if (QWidget* widget = Widget(id)) widget->setFocus(Qt::OtherFocusReason);
}

void ControlBinder::Apply(int id, ControlAspect aspect) {
  QWidget* widget = Widget(id);
  if (widget == nullptr) return;
  const ControlState& state = dialog_.Model().State(id);
  // Signals are blocked while the widget is set, so programmatic changes are not taken for the
  // user's and fed back into the model.
  const QSignalBlocker blocker(widget);
  switch (aspect) {
    case ControlAspect::kEnabled:
      widget->setEnabled(state.enabled);
      return;
    case ControlAspect::kVisible:
      widget->setHidden(!state.visible);
      return;
    case ControlAspect::kStyle:
      // Moves are offsets from the template place, not added up: applying kStyle twice with moveX
      // 5 leaves the widget 5 pixels right of its place, not 10.
      if (auto place = places_.find(id); place != places_.end()) {
        widget->move(place->second + QPoint(state.moveX, state.moveY));
      }
      // Falls through to the per-type style handling below.
      break;
    case ControlAspect::kRows:
      if (qobject_cast<QTreeWidget*>(widget) != nullptr) {
        // An id is queued once however many row changes arrive first; an earlier Flush may empty
        // the queue, and a later timer then finds nothing to draw.
        if (std::find(dirtyRows_.begin(), dirtyRows_.end(), id) == dirtyRows_.end()) {
          dirtyRows_.push_back(id);
          QTimer::singleShot(0, this, [this] { Flush(); });
        }
        // With redraw off painting is frozen, and ApplyRows keeps the id queued until redraw is on
        // again.
        if (state.redraw)
          widget->setUpdatesEnabled(true);
        else
          widget->setUpdatesEnabled(false);
      }
      return;
    default:
      break;
  }
  if (auto* edit = qobject_cast<LimitLineEdit*>(widget)) {
    // An equal text is skipped, leaving the widget as it is.
    if (aspect == ControlAspect::kText && edit->text() != Q(state.text)) {
      edit->SetProgramText(Q(state.text));
    } else if (aspect == ControlAspect::kStyle) {
      edit->setReadOnly(state.readOnly);
      edit->SetLimit(state.limitBytes, state.editKind);
      edit->setTextMargins(state.zeroMargins ? QMargins() : QMargins(2, 0, 2, 0));
      // imeMode 2 turns input methods off; any other value leaves them on.
      edit->setAttribute(Qt::WA_InputMethodEnabled, state.imeMode != 2);
    }
  } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
    // The program's texts end their lines in CR LF; the view breaks the line at each pair.
    if (aspect == ControlAspect::kText) multi->setPlainText(Q(state.text).replace("\r\n", "\n"));
    if (aspect == ControlAspect::kStyle) multi->setReadOnly(state.readOnly);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    if (aspect == ControlAspect::kText) button->setText(Q(state.text));
    if (aspect == ControlAspect::kCheck) button->setChecked(state.checked);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    // An icon label shows a pixmap and its text is never set, since QLabel::setText would replace
    // the pixmap.
    if (aspect == ControlAspect::kText && label->pixmap().isNull()) label->setText(Q(state.text));
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    if (aspect == ControlAspect::kText) group->setTitle(Q(state.text));
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    if (aspect == ControlAspect::kItems) {
      // The items are rebuilt from scratch, then the index is set again because clear reset it; -1
      // leaves no item current.
      combo->clear();
      for (const std::string& item : state.items) combo->addItem(Q(item));
    }
    if (aspect == ControlAspect::kItems || aspect == ControlAspect::kSelection) {
      combo->setCurrentIndex(state.selection);
    }
  } else if (auto* tabs = dynamic_cast<TabControl*>(widget)) {
    const QSignalBlocker barBlocker(tabs->Bar());
    if (aspect == ControlAspect::kItems) {
      while (tabs->Bar()->count() > 0) tabs->Bar()->removeTab(0);
      for (const std::string& item : state.items) tabs->Bar()->addTab(Q(item));
    }
    // Every aspect reaching this branch sets the tab index, but only when the selection is 0 or
    // more; -1 leaves the current tab as it is.
    if (state.selection >= 0) tabs->Bar()->setCurrentIndex(state.selection);
  } else if (auto* list = qobject_cast<QTreeWidget*>(widget)) {
    if (aspect == ControlAspect::kSelection) {
      // topLevelItem gives nullptr for -1 or a row out of range, which clears the current item and
      // selection; an out-of-range scrollTo scrolls nowhere.
      QTreeWidgetItem* item = list->topLevelItem(state.selection);
      list->setCurrentItem(item);
      if (item == nullptr) list->clearSelection();
      if (QTreeWidgetItem* shown = list->topLevelItem(state.scrollTo)) list->scrollToItem(shown);
    }
  }
}

void ControlBinder::Flush() {
  std::vector<int> ids;
  // The queue is swapped out first because ApplyRows pushes an id back while redraw is off, which
  // would otherwise grow the vector being looped over.
  ids.swap(dirtyRows_);
  for (int id : ids) ApplyRows(id);
}

// Rebuilds the whole list from the model each time, columns, headings, widths, alignments and
// rows, then sets the selection again since clear dropped it.
void ControlBinder::ApplyRows(int id) {
  auto* list = qobject_cast<QTreeWidget*>(Widget(id));
  if (list == nullptr) return;
  const ControlState& state = dialog_.Model().State(id);
  if (!state.redraw) {
    dirtyRows_.push_back(id);  // drawn when redrawing is switched on again
    return;
  }
  const QSignalBlocker blocker(list);
  list->setUpdatesEnabled(false);
  list->clear();
  list->setColumnCount(static_cast<int>(state.columns.size()));
  QStringList headings;
  for (const ListColumn& column : state.columns) headings << Q(column.heading);
  list->setHeaderLabels(headings);
  for (size_t c = 0; c < state.columns.size(); ++c) {
    list->setColumnWidth(static_cast<int>(c), state.columns[c].width);
    list->headerItem()->setTextAlignment(static_cast<int>(c), AlignmentOf(state.columns[c].align));
  }
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<int>(state.rows.size()));
  for (size_t r = 0; r < state.rows.size(); ++r) {
    auto* item = new QTreeWidgetItem();
    // Extra cells are dropped and missing ones stay empty: a row of three strings in a two-column
    // list shows the first two.
    for (size_t c = 0; c < state.rows[r].size() && c < state.columns.size(); ++c) {
      item->setText(static_cast<int>(c), Q(state.rows[r][c]));
      item->setTextAlignment(static_cast<int>(c), AlignmentOf(state.columns[c].align));
    }
    // Each row's rowData goes into column 0 as user data, so rowData needs an entry for every row.
    item->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(state.rowData[r]));
    items.push_back(item);
  }
  list->addTopLevelItems(items);
  list->setUpdatesEnabled(true);
  Apply(id, ControlAspect::kSelection);
}

// The flag is set only for the length of the change, so ControlChanged and FocusChanged ignore
// what that write triggers.
void ControlBinder::FromView(const std::function<void()>& change) {
  fromView_ = true;
  change();
  fromView_ = false;
}

// The dialog handles the event first; afterEvent then lets the owner react to the result, such as
// the dialog having ended.
void ControlBinder::Raise(int id, ControlEvent event) {
  dialog_.RaiseControlEvent(id, event);
  if (afterEvent) afterEvent();
}

// Focus moving within one control has equal ids and raises nothing. Moving from control 5 to 7
// raises kill-focus on 5, records 7 as the model's focus without echoing it back, then raises
// set-focus on 7; moving to a widget outside the surface raises only kill-focus.
void ControlBinder::OnFocusChanged(QWidget* old, QWidget* now) {
  const int oldId = IdOf(old);
  const int newId = IdOf(now);
  if (oldId != 0 && oldId != newId) Raise(oldId, ControlEvent::kKillFocus);
  if (newId != 0 && newId != oldId) {
    FromView([&] { dialog_.Model().SetFocus(newId); });
    Raise(newId, ControlEvent::kSetFocus);
  }
}
