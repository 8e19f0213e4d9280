#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "export/TagExportDriver.h"
#include "data/base/ComObject.h"
#include "platform/caller/CallerChannel.h"

// The application object: reads the link command line, prepares the registry roots and the
// data manager's settings, runs the wizard once and tells a calling program the outcome.
//
// Every link run ends with "ENABLE 1" for the calling window; only function id 2 is posted
// its result (and the window brought to the foreground) before that. The result is 0
// exported, 1 cancelled, 2 anything else: a start-up that ended by an exception, a run
// without a display, and a run cut short (by a signal, exit, a fatal message or an exception
// that escaped the wizard) are reported as 2, or as 0 when the export file was already in
// place. The caller hears the ending once, and whole, however many ends come together.
class CQuenbyApp : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CQuenbyApp)

  using ChannelFactory = std::function<std::unique_ptr<CallerChannel>(int32_t window)>;
  using DriverFactory = std::function<std::unique_ptr<ITagExportDriver>()>;

  // The command-line text: the arguments joined with single blanks.
  explicit CQuenbyApp(std::string commandLine);

  // 1 for a link command line (its fields are then set), else 0 with FunctionId 1. Reads
  // the text only; nothing else happens.
  int ParseLinkCommandLine();
  // Reads the command line and opens the link to a calling window, with its ending made ready,
  // so that from now on every end of the run can tell the caller. Once only; InitInstance
  // and ReportNoDisplay open it when it is not open yet.
  void OpenLink();
  // The whole run. 0 after the wizard ran (Finish or Cancel); 1 when the start-up ended by
  // the program's exception, which has been shown in its box. Any other exception passes on,
  // once the caller has been told.
  int InitInstance();
  // The run that cannot show a window: a linked caller is told as after a failed start-up.
  void ReportNoDisplay();
  // The run cut short (by a signal, exit, a fatal message or an exception that escaped the
  // event loop), once the link is open: a linked caller is told what a failed run tells it
  // (0 when a file has been put in place since the link opened: in a linked run that is only
  // the export file), unless it was told already. Only what a signal handler may do.
  void ReportCutShort();

  int32_t CallerWindow = 0;
  int32_t CallerMessage = 0;
  int32_t FunctionId = 0;
  std::string LinkPath;
  // 0 exported, 1 cancelled, 2 finished without a successful export.
  int LinkResult = 2;

  // The link to the calling window; the socket link unless a test gives its own.
  ChannelFactory MakeChannel;
  // The wizard's export driver; the real one unless a test gives its own.
  DriverFactory MakeDriver;

 private:
  void DisableCaller();
  void ReportToCaller();
  void BindRegistryRoots();
  // The result of a run cut short: 0 once the export file is in place, else 2.
  int CutShortResult() const;
  // Sends the ending of the result unless an ending was sent or is being sent; returns once
  // the one ending is sent whole, whoever sends it. Safe in a signal handler.
  void SendEndingOnce(int result);

  enum Ending { kNotSent, kSending, kSent };

  std::string commandLine_;
  bool linked_ = false;
  // Set once the channel holds the endings; the caller is told once only.
  std::atomic<bool> endingReady_ = false;
  std::atomic<int> ending_ = kNotSent;
  unsigned placedAtLink_ = 0;  // AtomicFile::PlacedCount() when the link opened
  std::unique_ptr<CallerChannel> channel_;
};
