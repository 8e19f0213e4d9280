/*
 * Shows a data list as a modal window over a DataListModel, which holds the rows, selection, sort,
 * filter and chosen database. IDataListHooks supplies the program's reactions: entering a row,
 * editing the filter, and loading, saving or removing the saved filter. The constructor builds the
 * widgets and attaches the model to the hooks, Start reads the first rows, and Fill rebuilds the
 * tree from the model after each read, sort or entry; the destructor detaches the model again.
 */
#include "platform/ui/qt/QtDataListDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ui/MessageBox.h"
#include "platform/ui/qt/FuncBarWidget.h"

namespace {

// Format 2 centres, 1 right-aligns and any other value left-aligns, for both headings and cells.
Qt::Alignment AlignmentOf(int format) {
  if (format == 2) return Qt::AlignHCenter | Qt::AlignVCenter;
  if (format == 1) return Qt::AlignRight | Qt::AlignVCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// Maps Qt keys to the bar's virtual-key codes by offset, so Qt::Key_F5 gives VK_F1 + 4; any other
// key gives 0, which keyPressEvent passes on.
int KeyOf(const QKeyEvent* event) {
  const int key = event->key();
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + (key - Qt::Key_F1);
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return VK_RETURN;
  if (key == Qt::Key_Escape) return VK_ESCAPE;
  return 0;
}

}  // namespace

QtDataListDialog::QtDataListDialog(const DataListSetup& setup, IDataListHooks& hooks,
                                   QWidget* parent)
    : QDialog(parent), model_(setup), hooks_(hooks), listKey_(DataListKeyOf(setup)) {
  setObjectName("datalist");
  setWindowTitle(QString::fromStdString(setup.caption));
  auto* layout = new QVBoxLayout(this);
  auto* connection = new QHBoxLayout();
  connection->addWidget(new QLabel("サーバー:", this));
  auto* server = new QLineEdit(QString::fromStdString(setup.server), this);
  server->setObjectName("server");
  server->setReadOnly(true);
  server->setFocusPolicy(Qt::NoFocus);
  connection->addWidget(server, 1);
  connection->addWidget(new QLabel("データベース:", this));
  databases_ = new QComboBox(this);
  databases_->setObjectName("database");
  databases_->setFocusPolicy(Qt::NoFocus);
  for (const std::string& entry : model_.DatabaseEntries()) {
    databases_->addItem(QString::fromStdString(entry));
  }
  // The chosen entry is set before currentIndexChanged is connected, so building the drop-down
  // does not trigger a read.
  databases_->setCurrentIndex(model_.ChosenEntry());
  connection->addWidget(databases_, 2);
  layout->addLayout(connection);

  rows_ = new QTreeWidget(this);
  rows_->setObjectName("rows");
  rows_->setRootIsDecorated(false);
  rows_->setUniformRowHeights(true);
  rows_->setAllColumnsShowFocus(true);
  QStringList titles;
  for (const stColumnInfo& column : setup.columns) titles << QString::fromStdString(column.title);
  rows_->setHeaderLabels(titles);
  for (int i = 0; i < static_cast<int>(setup.columns.size()); ++i) {
    rows_->setColumnWidth(i, setup.columns[i].width);
    rows_->headerItem()->setTextAlignment(i, AlignmentOf(setup.columns[i].format));
  }
  rows_->header()->setSectionsClickable(true);
  rows_->header()->setSortIndicatorShown(false);
  layout->addWidget(rows_, 1);

  for (const DataListKey& key : setup.keys) bar_.SetFuncBtn(key.key, key.label, 0);
  bar_.SetFuncAutoArrange(1);
  barWidget_ = new FuncBarWidget(bar_, this);
  barWidget_->setMinimumHeight(barWidget_->BarHeight());
  layout->addWidget(barWidget_);
  barWidget_->pressed = [this](int key) { Press(key); };
  // A width of 0 leaves the width to FitColumns, which only ever widens the window.
  resize(0, 420);
  FitColumns();

  connect(databases_, &QComboBox::currentIndexChanged, this, [this](int index) {
    model_.ChooseEntry(index);
    Reload(true);
  });
  connect(rows_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    model_.SortByColumn(column);
    rows_->header()->setSortIndicatorShown(true);
    rows_->header()->setSortIndicator(
        column, model_.SortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
    Fill();
  });
  connect(rows_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    model_.Select(item ? rows_->indexOfTopLevelItem(item) : -1);
  });
  connect(rows_, &QTreeWidget::itemDoubleClicked, this, [this] { Enter(); });
  hooks_.Attach(&model_);
}

// Detaches the model before it is destroyed with the dialog, so the hooks keep no pointer to it.
QtDataListDialog::~QtDataListDialog() { hooks_.Attach(nullptr); }

void QtDataListDialog::Start() {
  // The filter as the list was opened, kept so that a refused saved filter can be undone.
  const CTraxDTMDataListFilter given = model_.GetListFilter();
  hooks_.LoadFilter(listKey_);
  std::string why;
  // Only a refusal of the condition drops the saved filter and reads again without it; any other
  // failure keeps its reason in why, which is shown after the rows are filled.
  if (!model_.Read(&why) && model_.ConditionRefused()) {
    hooks_.RemoveFilter(listKey_);
    model_.GetListFilter() = given;
    why = "前回の検索条件でデータの一覧を読み込めないため、検索条件を解除しました。";
    model_.Read(nullptr);
  }
  Fill();
  if (!why.empty()) ShowMessageBox(why, windowTitle().toStdString(), MB_OK | MB_ICONINFORMATION);
}

// With tell, a failed read still fills the list from whatever the model then holds and then says
// why; without it, the failure is silent.
void QtDataListDialog::Reload(bool tell) {
  std::string why;
  if (!model_.Read(&why) && tell) {
    Fill();
    ShowMessageBox(why, windowTitle().toStdString(), MB_OK | MB_ICONINFORMATION);
    return;
  }
  Fill();
}

void QtDataListDialog::Fill() {
  // The selected index is taken before clearing so that the same row, by position, can be made
  // current again after the refill, or the model told that nothing is selected.
  const int selected = model_.Selected();
  rows_->clear();
  const auto& columns = model_.Setup().columns;
  QList<QTreeWidgetItem*> items;
  for (int row = 0; row < model_.RowCount(); ++row) {
    auto* item = new QTreeWidgetItem();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
      item->setText(c, QString::fromStdString(model_.CellText(row, c)));
      item->setTextAlignment(c, AlignmentOf(columns[c].format));
    }
    items << item;
  }
  rows_->addTopLevelItems(items);
  FitColumns();
  if (selected >= 0 && selected < model_.RowCount()) {
    rows_->setCurrentItem(rows_->topLevelItem(selected));
  } else {
    model_.Select(-1);
  }
}

void QtDataListDialog::FitColumns() {
  const auto& columns = model_.Setup().columns;
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    rows_->resizeColumnToContents(c);  // the widest text and the heading
    if (rows_->columnWidth(c) < columns[c].width) rows_->setColumnWidth(c, columns[c].width);
  }
  // The window grows to show every column, as far as the screen allows; beyond it the list
  // scrolls sideways.
  const QMargins margins = layout()->contentsMargins();
  const int wanted = rows_->header()->length() + 2 * rows_->frameWidth() +
                     rows_->verticalScrollBar()->sizeHint().width() + margins.left() +
                     margins.right();
  // Room is the screen's usable width less the window frame (frameGeometry's width minus the
  // client width): with 1920 usable and a 16-pixel frame, at most 1904. Only growth is applied.
  const int room = screen()->availableGeometry().width() - (frameGeometry().width() - width());
  const int fitted = std::min(wanted, room);
  if (fitted > width()) resize(fitted, height());
}

bool QtDataListDialog::SelectRow(int row) {
  if (row < 0 || row >= rows_->topLevelItemCount()) return false;
  // setCurrentItem signals only when the current item changes, so the model is also told directly.
  rows_->setCurrentItem(rows_->topLevelItem(row));
  model_.Select(row);
  return true;
}

void QtDataListDialog::Enter() {
  // A result of 1 from the hook closes the list as accepted, first passing the chosen database to
  // rememberDatabase when it is set; otherwise the rows are redrawn from the model.
  if (hooks_.EnterEvent() == 1) {
    if (model_.Setup().rememberDatabase) model_.Setup().rememberDatabase(model_.ChosenDatabase());
    accept();
    return;
  }
  Fill();
}

void QtDataListDialog::Press(int key) {
  const FuncKey* entry = bar_.Find(key);
  if (entry == nullptr || entry->attribute == 0) return;
  switch (key) {
    case VK_F3:
      databases_->showPopup();
      break;
    case VK_F4:
      model_.ResetSort();
      rows_->header()->setSortIndicatorShown(false);
      Fill();
      break;
    case VK_F5:
      if (hooks_.NotifyFilterEvent(model_.GetListFilter()) == 1) {
        hooks_.SaveFilter(listKey_);
        Reload(true);
      }
      break;
    case VK_RETURN:
      Enter();
      break;
    case VK_ESCAPE:
      reject();
      break;
    default:
      break;
  }
}

void QtDataListDialog::keyPressEvent(QKeyEvent* event) {
  const int key = KeyOf(event);
  // Only keys that KeyOf maps and the bar holds are taken here; the rest, an Esc the bar lacks
  // included, get QDialog's own handling.
  if (key != 0 && bar_.Find(key) != nullptr) {
    Press(key);
    return;
  }
  QDialog::keyPressEvent(event);
}

int QtDataListWindows::DoModal(const DataListSetup& setup, IDataListHooks& hooks) {
  QtDataListDialog dialog(setup, hooks);
  dialog.Start();
  return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}
