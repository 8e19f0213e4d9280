#include "Pilot.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "ScreenMatch.h"
#include "XServerKey.h"
#include "platform/files/AtomicFile.h"
#include "platform/ui/FuncBar.h"
#include "platform/ui/qt/KdDialogView.h"
#include "platform/ui/qt/QtDataListDialog.h"
#include "platform/ui/qt/ScreenGrab.h"

namespace {

constexpr int kTimeoutMs = 300 * 1000;
constexpr int kOwnPaintMs = 300;

QWidget* VisibleTopLevel(const char* objectName) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->objectName() == objectName) return widget;
  }
  return nullptr;
}

QWidget* Sheet() { return VisibleTopLevel("sheet"); }

QMessageBox* VisibleBox() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
      return box;
    }
  }
  return nullptr;
}

bool Click(QWidget* window, const char* button) {
  auto* found = window->findChild<QPushButton*>(button);
  if (found == nullptr || !found->isEnabled() || !found->isVisible()) return false;
  QTest::mouseClick(found, Qt::LeftButton);
  return true;
}

// Clicks from the event loop, so that a modal window the click opens does not hold the pilot.
bool ClickLater(QWidget* window, const char* button) {
  auto* found = window->findChild<QPushButton*>(button);
  if (found == nullptr || !found->isEnabled() || !found->isVisible()) return false;
  QTimer::singleShot(0, found, [found] { found->click(); });
  return true;
}

QtDataListDialog* DataList() {
  // Only the data list's window carries that name.
  return static_cast<QtDataListDialog*>(VisibleTopLevel("datalist"));
}

bool Busy() { return VisibleTopLevel("processing") != nullptr; }

// The filter dialog and the business-database list, by their templates.
QWidget* FilterDialog() { return VisibleTopLevel("222"); }
QWidget* KibList() { return VisibleTopLevel("140"); }

// The data list once no dialog of its own is open over it.
QWidget* BareDataList() {
  return FilterDialog() == nullptr && KibList() == nullptr ? DataList() : nullptr;
}

// A control of a page of a dialog's window.
QWidget* PageControl(QWidget* window, int page, int id) {
  return static_cast<KdDialogView*>(window)->Control(page, id);
}

// Presses the key on the widget from the event loop, so that a modal window it opens does
// not hold the pilot; then runs after.
bool PressLater(QWidget* widget, Qt::Key key, std::function<void()> after = {}) {
  if (widget == nullptr) return false;
  QTimer::singleShot(0, widget, [widget, key, after] {
    QTest::keyClick(widget, key);
    if (after) after();
  });
  return true;
}

// Selects the row of the data set opened by that database name.
bool SelectDataSet(QtDataListDialog* list, const std::string& database) {
  DataListModel& model = list->Model();
  for (int row = 0; row < model.RowCount(); ++row) {
    if (model.Row(row).DatabaseName == database) return list->SelectRow(row);
  }
  return false;
}

// The sheet while the wizard page of the template shows.
QWidget* SheetOnPage(const char* templateId) {
  QWidget* sheet = Sheet();
  if (sheet == nullptr) return nullptr;
  QWidget* page = sheet->findChild<QWidget*>(templateId);
  return page != nullptr && page->isVisible() ? sheet : nullptr;
}

QFileDialog* VisibleFileDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QFileDialog*>(widget);
        dialog != nullptr && dialog->isVisible()) {
      return dialog;
    }
  }
  return nullptr;
}

// A box's text as given: the zero width spaces that let a long path wrap are left out.
QString Escaped(QString text) {
  // A backslash of the text is doubled, so that a line break of the text is told from a
  // backslash and an n.
  return text.remove(QChar(0x200B))
      .replace('\\', "\\\\")
      .replace('\n', "\\n")
      .replace('\t', ' ');
}

}  // namespace

namespace {

int syncPauseSeconds = 0;

int SlowFolderSync(int folder) {
  sleep(static_cast<unsigned>(syncPauseSeconds));
  return fsync(folder);
}

}  // namespace

Pilot::Pilot() {
  shots_ = QString::fromLocal8Bit(qgetenv("QUENBY_PILOT_SHOTS"));
  grabs_ = qgetenv("QUENBY_PILOT_NO_GRABS").isEmpty();
  pauseSeconds_ = std::atoi(qgetenv("QUENBY_PILOT_PAUSE").constData());
  syncPauseSeconds = std::atoi(qgetenv("QUENBY_PILOT_SYNC_PAUSE").constData());
  const QString passwords = QString::fromLocal8Bit(qgetenv("QUENBY_PILOT_PASSWORDS"));
  if (!passwords.isEmpty()) passwords_ = passwords.split(',');
  if (syncPauseSeconds > 0) AtomicFile::SetFolderSync(SlowFolderSync);
}

bool Pilot::Load(const std::string& scenario) {
  if (scenario == "cancel") {
    steps_.push_back(
        {"intro", Sheet, [this](QWidget* sheet) { return Grab(sheet, "intro"); }, true});
    steps_.push_back({"cancel", Sheet, [](QWidget* sheet) { return Click(sheet, "cancel"); }});
    return true;
  }
  if (scenario == "choose-client") {
    AddChooseClient();
    steps_.push_back({"cancel", Sheet, [](QWidget* sheet) { return Click(sheet, "cancel"); }});
    return true;
  }
  if (scenario == "filter") {
    LoadFilter();
    return true;
  }
  if (scenario == "finish") {
    AddFinish();
    return true;
  }
  if (scenario == "exit") {
    steps_.push_back({"exit", Sheet, [](QWidget*) -> bool { std::exit(3); }});
    return true;
  }
  if (scenario == "fatal") {
    steps_.push_back({"fatal", Sheet, [](QWidget*) -> bool {
                        qFatal("a fatal message from a window's event");
                      }});
    return true;
  }
  if (scenario == "throw") {
    steps_.push_back({"throw", Sheet, [](QWidget*) -> bool {
                        throw std::runtime_error("an exception from a window's event");
                      }});
    return true;
  }
  return false;
}

void Pilot::LoadFilter() {
  auto list = [] { return static_cast<QWidget*>(DataList()); };
  // The list is back once the key's handling returned: after a filter, with its rows read
  // again.
  auto pressList = [this](int key) {
    return [this, key](QWidget* window) {
      auto* list = static_cast<QtDataListDialog*>(window);
      listBack_ = false;
      QTimer::singleShot(0, list, [this, list, key] {
        list->Press(key);
        listBack_ = true;
      });
      return true;
    };
  };
  auto listBack = [this]() -> QWidget* { return listBack_ ? BareDataList() : nullptr; };
  steps_.push_back({"intro", Sheet, [](QWidget* sheet) { return Click(sheet, "next"); }});
  steps_.push_back({"browse", Sheet, [](QWidget* sheet) { return ClickLater(sheet, "1000"); }});
  steps_.push_back({"search", list, pressList(VK_F5)});
  steps_.push_back({"filter-client", FilterDialog,
                    [this](QWidget* filter) { return Grab(filter, "filter-client"); }});
  steps_.push_back({"database-tab", FilterDialog, [](QWidget* filter) {
                      auto* tabs = filter->findChild<QTabBar*>();
                      if (tabs == nullptr) return false;
                      tabs->setCurrentIndex(1);
                      return true;
                    }});
  steps_.push_back(
      {"filter-db", FilterDialog, [this](QWidget* filter) { return Grab(filter, "filter-db"); }});
  steps_.push_back({"reference", FilterDialog, [](QWidget* filter) {
                      QWidget* name = PageControl(filter, 137, 1040);
                      if (name == nullptr) return false;
                      filter->activateWindow();
                      name->setFocus(Qt::OtherFocusReason);
                      QApplication::processEvents();
                      return PressLater(name, Qt::Key_F3);
                    }});
  steps_.push_back({"kib-list", KibList, [this](QWidget* kib) {
                      return Grab(kib, "kib-list") && PressLater(kib, Qt::Key_Return);
                    }});
  steps_.push_back({"remarks",
                    []() -> QWidget* { return KibList() == nullptr ? FilterDialog() : nullptr; },
                    [](QWidget* filter) {
                      auto* contains = qobject_cast<QRadioButton*>(PageControl(filter, 137, 1182));
                      QWidget* text = PageControl(filter, 137, 1029);
                      if (contains == nullptr || text == nullptr) return false;
                      QTest::mouseClick(contains, Qt::LeftButton);
                      text->setFocus(Qt::OtherFocusReason);
                      // Japanese text arrives as the input method's commit, as it does when
                      // typed.
                      QInputMethodEvent typed;
                      typed.setCommitString(QStringLiteral("該当なし"));
                      QApplication::sendEvent(text, &typed);
                      return PressLater(text, Qt::Key_Return);
                    }});
  // Grabbed once F5's handling returned, so the rows are those read after the filter.
  steps_.push_back(
      {"list-none", listBack, [this](QWidget* window) { return Grab(window, "list-none"); }});
  steps_.push_back({"search-again", BareDataList, pressList(VK_F5)});
  steps_.push_back({"reset", FilterDialog, [this](QWidget* filter) {
                      return PressLater(filter, Qt::Key_F9, [this] { reset_ = true; });
                    }});
  steps_.push_back({"confirm", [this]() -> QWidget* { return reset_ ? FilterDialog() : nullptr; },
                    [](QWidget* filter) { return PressLater(filter, Qt::Key_Return); }});
  steps_.push_back(
      {"list-all", listBack, [this](QWidget* window) { return Grab(window, "list-all"); }, true});
  steps_.push_back({"close-list", BareDataList, pressList(VK_ESCAPE)});
  steps_.push_back({"cancel", []() -> QWidget* { return DataList() ? nullptr : Sheet(); },
                    [](QWidget* sheet) { return Click(sheet, "cancel"); }});
}

void Pilot::AddChooseClient() {
  const char* named = std::getenv("QUENBY_PILOT_DATA");
  const std::string data = named != nullptr && *named != '\0' ? named : "SAMPLE_HOUJIN";
  steps_.push_back({"intro", Sheet, [](QWidget* sheet) { return Click(sheet, "next"); }});
  steps_.push_back({"browse", Sheet, [](QWidget* sheet) { return ClickLater(sheet, "1000"); }});
  steps_.push_back({"list", [] { return static_cast<QWidget*>(DataList()); },
                    [this](QWidget* list) { return Grab(list, "list"); }});
  steps_.push_back({"enter", [] { return static_cast<QWidget*>(DataList()); },
                    [this, data](QWidget* window) {
                      auto* list = static_cast<QtDataListDialog*>(window);
                      if (!SelectDataSet(list, data)) return false;
                      // Under X the key comes through the X server, as the user's key does.
                      constexpr unsigned kReturnKeysym = 0xff0d;
                      if (PressThroughXServer(list, kReturnKeysym)) {
                        enterSent_ = true;
                        metAtEnter_ = boxes_ + passwordDialogs_;
                        return true;
                      }
                      QTimer::singleShot(0, list, [this, list] {
                        list->Press(VK_RETURN);
                        entered_ = true;
                      });
                      return true;
                    }});
  // A refused data set leaves the list open: the pilot cancels it.
  steps_.push_back({"after-enter",
                    [this]() -> QWidget* {
                      // A key sent through the X server has been handled once the list
                      // closed or a box or dialog of its own was met.
                      const bool handled =
                          entered_ || (enterSent_ && (DataList() == nullptr ||
                                                      boxes_ + passwordDialogs_ > metAtEnter_));
                      if (!handled || Busy()) return nullptr;
                      if (QWidget* list = DataList()) return list;
                      return Sheet();
                    },
                    [](QWidget* window) {
                      if (window->objectName() == "datalist") {
                        auto* list = static_cast<QtDataListDialog*>(window);
                        QTimer::singleShot(0, list, [list] { list->Press(VK_ESCAPE); });
                      }
                      return true;
                    }});
  steps_.push_back({"client", []() -> QWidget* { return DataList() || Busy() ? nullptr : Sheet(); },
                    [this](QWidget* sheet) { return Grab(sheet, "client"); }, true});
}

void Pilot::AddFinish() {
  AddChooseClient();
  steps_.front().act = [this](QWidget* sheet) {
    return Grab(sheet, "intro") && Click(sheet, "next");
  };
  steps_.back().act = [this](QWidget* sheet) {
    return Grab(sheet, "client") && Click(sheet, "next");
  };
  steps_.push_back(
      {"conditions", [] { return SheetOnPage("131"); },
       [this](QWidget* sheet) { return Grab(sheet, "conditions") && Click(sheet, "next"); }});
  // Started by hand the file page comes next; a linked run goes straight to the confirm page.
  steps_.push_back({"file-button",
                    []() -> QWidget* {
                      if (QWidget* sheet = SheetOnPage("132")) return sheet;
                      return SheetOnPage("133");
                    },
                    [this](QWidget* sheet) {
                      linked_ = SheetOnPage("133") != nullptr;
                      return linked_ || ClickLater(sheet, "1010");
                    }});
  steps_.push_back({"file-dialog",
                    [this]() -> QWidget* {
                      return linked_ ? Sheet() : static_cast<QWidget*>(VisibleFileDialog());
                    },
                    [this](QWidget* window) {
                      if (linked_) return true;
                      auto* dialog = static_cast<QFileDialog*>(window);
                      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                      const QString out = QString::fromLocal8Bit(qgetenv("QUENBY_PILOT_OUT"));
                      if (name == nullptr || out.isEmpty()) return false;
                      name->setText(out);
                      // Accepted at once: the dialog's folder model fills in the background and,
                      // given an event loop turn, can put a name of its own over the typed one.
                      // The dialog's own loop returns once this step is done.
                      QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
                      return true;
                    }});
  steps_.push_back({"file",
                    [this]() -> QWidget* {
                      if (linked_) return Sheet();
                      return VisibleFileDialog() != nullptr ? nullptr : SheetOnPage("132");
                    },
                    [this](QWidget* sheet) {
                      return linked_ || (Grab(sheet, "file") && Click(sheet, "next"));
                    }});
  steps_.push_back({"confirm", [] { return SheetOnPage("133"); },
                    [this](QWidget* sheet) {
                      if (!Grab(sheet, "confirm")) return false;
                      auto* finish = sheet->findChild<QPushButton*>("finish");
                      if (finish == nullptr || !finish->isEnabled()) return false;
                      QTimer::singleShot(0, finish, [this, finish] {
                        finish->click();
                        finishReturned_ = true;
                      });
                      return true;
                    },
                    true});
}

void Pilot::Start() {
  if (!shots_.isEmpty()) {
    QDir().mkpath(shots_);
    QFile boxes(QDir(shots_).filePath("boxes.txt"));
    if (boxes.open(QIODevice::WriteOnly | QIODevice::Truncate)) boxes.close();
  }
  poll_ = new QTimer(qApp);
  watchdog_ = new QTimer(qApp);
  connect(poll_, &QTimer::timeout, this, [this] { Tick(); });
  poll_->start(50);
  watchdog_->setSingleShot(true);
  connect(watchdog_, &QTimer::timeout, this, [this] {
    Fail("no end after 300 s");
    std::fprintf(stderr, "quenby-pilot: %s\n", Failure().c_str());
    std::fflush(stderr);
    std::_Exit(1);
  });
  watchdog_->start(kTimeoutMs);
}

std::string Pilot::Failure() const {
  if (!failure_.empty()) return failure_;
  if (next_ < steps_.size()) return "step " + steps_[next_].name + " did not run";
  return "";
}

void Pilot::Fail(const std::string& why) {
  if (failure_.empty()) {
    const std::string step = next_ < steps_.size() ? steps_[next_].name : "end";
    failure_ = "step " + step + " failed: " + why;
  }
}

void Pilot::Tick() {
  if (busy_) return;
  busy_ = true;
  QWidget* box = VisibleBox();
  QWidget* password = box == nullptr ? VisibleTopLevel("password-confirm") : nullptr;
  if (box != nullptr || password != nullptr) {
    // A box or dialog is left to the program's own loop for a while before it is taken, so
    // that it is on the screen as the program alone paints it.
    QWidget* shown = box != nullptr ? box : password;
    if (shown != waiting_) {
      waiting_ = shown;
      seen_.start();
    } else if (seen_.hasExpired(kOwnPaintMs)) {
      waiting_ = nullptr;
      if (box != nullptr) {
        HandleBox(box);
      } else {
        HandlePassword(password);
      }
    }
  } else if (memoryBox_ && failure_.empty()) {
    // The run ends here, by the wizard's Cancel; whether its page stayed is told.
    Fail(Sheet() != nullptr ? "memory ran out; the wizard kept its page"
                            : "memory ran out; the wizard is gone");
    poll_->stop();
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->isVisible()) top->close();
    }
  } else if (finishReturned_ && Sheet() != nullptr && failure_.empty()) {
    Fail("the wizard stayed open after 完了");
    poll_->stop();
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->isVisible()) top->close();
    }
  } else if (next_ < steps_.size() && failure_.empty()) {
    Step& step = steps_[next_];
    if (QWidget* window = step.window()) {
      // With no window manager the window may not take the focus at once.
      if (!QTest::qWaitForWindowActive(window, 1000)) (void)QTest::qWaitForWindowExposed(window);
      if (!step.act(window)) {
        Fail("its window did not answer");
        poll_->stop();
        for (QWidget* top : QApplication::topLevelWidgets()) {
          if (top->isVisible()) top->close();
        }
      } else {
        if (step.lastGrab && pauseSeconds_ > 0) QTest::qWait(pauseSeconds_ * 1000);
        ++next_;
      }
    }
  }
  busy_ = false;
}

void Pilot::HandleBox(QWidget* window) {
  auto* box = static_cast<QMessageBox*>(window);
  Grab(box, "box-" + QString::number(++boxes_), true);
  QAbstractButton* button = box->defaultButton();
  if (button == nullptr && !box->buttons().isEmpty()) button = box->buttons().first();
  const QString pressed = button != nullptr ? button->text() : QString();
  memoryBox_ = memoryBox_ || box->text().startsWith(QStringLiteral("メモリが不足"));
  if (!shots_.isEmpty()) {
    QFile boxes(QDir(shots_).filePath("boxes.txt"));
    if (boxes.open(QIODevice::WriteOnly | QIODevice::Append)) {
      boxes.write(
          (Escaped(box->windowTitle()) + "\t" + Escaped(box->text()) + "\t" + pressed + "\n")
              .toUtf8());
    }
  }
  if (button != nullptr) {
    QTest::mouseClick(button, Qt::LeftButton);
  } else {
    box->done(0);
  }
}

void Pilot::HandlePassword(QWidget* dialog) {
  Grab(dialog, "password-" + QString::number(++passwordDialogs_), true);
  if (passwords_.isEmpty()) {
    Click(dialog, "cancel");
    return;
  }
  auto* entry = dialog->findChild<QLineEdit*>("password");
  if (entry == nullptr) {
    Fail("the password dialog has no entry");
    return;
  }
  entry->setText(passwords_.takeFirst());
  Click(dialog, "ok");
}

bool Pilot::Grab(QWidget* window, const QString& name, bool asLeft) {
  if (shots_.isEmpty() || !grabs_) return true;
  // A box or dialog was left to the program's own painting; a page is given its updates.
  if (!asLeft) QApplication::processEvents();
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    // Under X the window is also taken from the server, as the user sees it.
    QImage shown;
    const QString mismatch = ScreenMismatch(window, &shown);
    shown.save(QDir(shots_).filePath(name + "-screen.png"));
    QFile screen(QDir(shots_).filePath("screen.txt"));
    if (screen.open(QIODevice::WriteOnly | QIODevice::Append)) {
      screen.write((name + "\t" + (mismatch.isEmpty() ? QStringLiteral("as rendered") : mismatch) +
                    "\n")
                       .toUtf8());
    }
  }
  return GrabScreen(window, shots_, name);
}
