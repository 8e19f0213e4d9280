#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

class QWidget;

// Drives the real program's windows as a user would, one scenario a run. Settings from the
// environment:
//   QUENBY_PILOT        the scenario: "cancel"; "choose-client" (intro, Next, 参照, the list
//                       grabbed as "list", Enter on the data set QUENBY_PILOT_DATA, default
//                       SAMPLE_HOUJIN (under X the key goes through the X server); a refused data set's list is cancelled; the page
//                       grabbed as "client", Cancel); "finish" (intro, the client as in
//                       choose-client, the conditions as restored, by hand the file named
//                       QUENBY_PILOT_OUT in the save dialog, the confirm page, 完了; grabs
//                       intro, client, conditions, file and confirm; fails when the wizard
//                       stays open after 完了)
//                       "filter" (intro, Next, 参照, F5: the filter dialog grabbed on both tabs
//                       as "filter-client" and "filter-db"; F3 on the business-database name:
//                       the list grabbed as "kib-list", Enter; remarks containing "該当なし",
//                       Enter: the list grabbed as "list-none"; F5, F9, OK, Enter: the list
//                       grabbed as "list-all"; Esc, Cancel)
//                       "throw" (once the wizard shows, an exception escapes the event)
//                       "exit" (once the wizard shows, the program calls exit(3))
//                       "fatal" (once the wizard shows, Qt is given a fatal message)
//                       In every scenario, once a box has said that memory ran out, the
//                       pilot fails, saying whether the wizard kept its page, and cancels.
//   QUENBY_PILOT_SHOTS  a folder: each window acted on is grabbed into it as NAME.png and
//                       NAME.txt, and boxes.txt lists the message boxes met (caption, text
//                       with line breaks as \n, the button pressed; separated by tabs)
//                       Under X (the xcb platform) each window grabbed is also taken from
//                       the X server as NAME-screen.png, and screen.txt says for each
//                       whether the server shows it as the widget renders it
//                       ("NAME<TAB>as rendered", else how it differs).
//                       A password dialog met is grabbed as "password-N"; the passwords of
//                       QUENBY_PILOT_PASSWORDS (separated by commas) are typed into it in
//                       turn, and once none is left it is cancelled.
//   QUENBY_PILOT_NO_GRABS  set: no window is grabbed, only boxes.txt is kept (for runs with
//                       too little memory to grab)
//   QUENBY_PILOT_OUT    the file the pilot names on the file page
//   QUENBY_PILOT_PAUSE  seconds to wait after the scenario's last grab, before its last step
//   QUENBY_PILOT_SYNC_PAUSE  seconds the export waits once its file has taken the target's
//                       place, before the folder is synced
class Pilot : public QObject {
 public:
  // A step runs once its window is there; it answers false when it failed.
  struct Step {
    std::string name;
    std::function<QWidget*()> window;
    std::function<bool(QWidget*)> act;
    bool lastGrab = false;
  };

  Pilot();
  // False for an unknown scenario.
  bool Load(const std::string& scenario);
  // Starts polling the windows; call once the QApplication exists.
  void Start();
  // Whether every step ran; otherwise Failure() names the step that failed and why.
  bool Done() const { return next_ >= steps_.size() && failure_.empty(); }
  std::string Failure() const;

 private:
  void LoadFilter();
  void AddChooseClient();
  void AddFinish();
  void Tick();
  void HandleBox(QWidget* box);
  void HandlePassword(QWidget* dialog);
  // asLeft: the window is taken as the program left it, without handling events first.
  bool Grab(QWidget* window, const QString& name, bool asLeft = false);
  void Fail(const std::string& why);

  std::vector<Step> steps_;
  size_t next_ = 0;
  std::string failure_;
  QString shots_;
  bool grabs_ = true;
  int pauseSeconds_ = 0;
  int boxes_ = 0;
  QStringList passwords_;  // typed into the password dialog in turn; then it is cancelled
  int passwordDialogs_ = 0;
  bool busy_ = false;
  bool entered_ = false;
  bool enterSent_ = false;  // Enter went to the list through the X server
  int metAtEnter_ = 0;      // boxes and password dialogs met before it
  bool reset_ = false;
  bool listBack_ = true;
  bool linked_ = false;          // the wizard has no file page
  bool finishReturned_ = false;  // 完了's handler has returned
  bool memoryBox_ = false;       // a box said that memory ran out
  QPointer<QWidget> waiting_;  // the box or dialog left to the program's own painting
  QElapsedTimer seen_;          // since it was first seen
  // Owned by the application, so that they end with it.
  QTimer* poll_ = nullptr;
  QTimer* watchdog_ = nullptr;
};
