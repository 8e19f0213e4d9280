/*
 * Builds and drives the Qt window of a property-sheet wizard. The constructor makes one widget per
 * page, fills each through a ControlBinder, stacks them and adds the button row. Button clicks go
 * to the sheet's Press methods. Both the sheet's changed callback and each binder's afterEvent
 * call Refresh, which shows the active page, updates the buttons and closes the dialog once the
 * sheet has ended. The destructor clears changed because that callback captures this.
 */
#include "platform/ui/qt/WizardSheetView.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "platform/ui/qt/QtFonts.h"
#include "platform/ui/qt/SideImage.h"

namespace {

QPushButton* MakeButton(const char* name, const char* text, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setObjectName(name);
  // With autoDefault off, no button becomes the dialog's default when it takes focus.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

WizardSheetView::WizardSheetView(CPropertySheet& sheet, QWidget* parent)
    : QDialog(parent), sheet_(sheet) {
  setObjectName("sheet");
  setWindowTitle(QString::fromStdString(sheet.Caption()));
  setWindowIcon(ProgramIcon());
  stack_ = new QStackedWidget(this);
  QSize pageSize;
  for (int i = 0; i < sheet.GetPageCount(); ++i) {
    CPropertyPage* page = sheet.GetPage(i);
    const DialogTemplate& tmpl = page->Template();
    // The page widget starts without a parent until addWidget puts it in the stack. Its font comes
    // from the page template, and the dialog units are measured from that font.
    auto* widget = new QWidget();
    widget->setObjectName(QString::number(tmpl.id));
    widget->setFont(DialogFont(tmpl.face, tmpl.pointSize));
    const DialogBaseUnits units = BaseUnitsOf(widget->font());
    // The stack is sized to the largest page. Each template's cx by cy in dialog units is
    // converted with that page's own font units, and expandedTo keeps the maximum width and height
    // separately.
    pageSize = pageSize.expandedTo(DluRect(0, 0, tmpl.cx, tmpl.cy, units).size());
    binders_.push_back(std::make_unique<ControlBinder>(*page, widget, units));
    binders_.back()->afterEvent = [this] { Refresh(); };
    stack_->addWidget(widget);
  }
  stack_->setFixedSize(pageSize);
  // The dialog takes the first page's font so that the button row matches it. With no pages, the
  // default font stays.
  if (sheet.GetPageCount() > 0) setFont(stack_->widget(0)->font());

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  back_ = MakeButton("back", "< 戻る(&B)", this);
  next_ = MakeButton("next", "次へ(&N) >", this);
  finish_ = MakeButton("finish", "完了", this);
  cancel_ = MakeButton("cancel", "キャンセル", this);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  buttons->addWidget(back_);
  buttons->addWidget(next_);
  buttons->addWidget(finish_);
  buttons->addSpacing(8);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 8);
  layout->addWidget(stack_);
  layout->addWidget(line);
  auto* row = new QWidget(this);
  buttons->setContentsMargins(8, 0, 8, 0);
  row->setLayout(buttons);
  layout->addWidget(row);
  // SetFixedSize makes the window exactly its layout's size, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(back_, &QPushButton::clicked, this, [this] { sheet_.PressBack(); });
  connect(next_, &QPushButton::clicked, this, [this] { sheet_.PressNext(); });
  connect(finish_, &QPushButton::clicked, this, [this] { sheet_.PressFinish(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { sheet_.PressCancel(); });
  // The callback is set before Start so that any change Start reports already reaches Refresh. The
  // SyncAll and Refresh calls that follow then show the state the sheet has after Start.
  sheet_.changed = [this] { Refresh(); };
  sheet_.Start();
  for (auto& binder : binders_) binder->SyncAll();
  Refresh();
}

WizardSheetView::~WizardSheetView() { sheet_.changed = nullptr; }

QWidget* WizardSheetView::PageWidget(int index) const { return stack_->widget(index); }

QWidget* WizardSheetView::Control(int templateId, int id) const {
  for (const auto& binder : binders_) {
    if (binder->Dialog().Template().id == templateId) return binder->Widget(id);
  }
  return nullptr;
}

QPushButton* WizardSheetView::Button(const char* name) const {
  return findChild<QPushButton*>(QString::fromUtf8(name));
}

void WizardSheetView::Refresh() {
  if (sheet_.IsEnded()) {
    if (!closing_) {
      closing_ = true;
      // closing_ makes done run only once, even when more callbacks arrive after the sheet has
      // ended. After that, reject and closeEvent stop forwarding cancel to the sheet.
      done(sheet_.Result());
    }
    return;
  }
  // A negative active index leaves the current page shown.
  if (sheet_.GetActiveIndex() >= 0) stack_->setCurrentIndex(sheet_.GetActiveIndex());
  const unsigned flags = sheet_.GetWizardButtons();
  // Finish takes Next's place whenever either finish flag is set. It is enabled only by
  // PSWIZB_FINISH, so PSWIZB_DISABLEDFINISH alone shows it greyed.
  const bool finish = (flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
  back_->setEnabled((flags & PSWIZB_BACK) != 0);
  next_->setEnabled((flags & PSWIZB_NEXT) != 0);
  next_->setVisible(!finish);
  finish_->setVisible(finish);
  finish_->setEnabled((flags & PSWIZB_FINISH) != 0);
}

void WizardSheetView::reject() {
  if (closing_) {
    QDialog::reject();
    return;
  }
  // Esc only asks the sheet to cancel and does not close the dialog itself. The dialog closes when
  // Refresh sees that the sheet has ended.
  sheet_.PressCancel();
}

void WizardSheetView::closeEvent(QCloseEvent* event) {
  if (!closing_) sheet_.PressCancel();
  // The close is always accepted. Unless done() is already closing the dialog, the sheet is first
  // told to cancel.
  event->accept();
}
