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
// without a display, and a run ended by a signal or by an exception that escaped the wizard
// are reported as 2.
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
  // The whole run. 0 after the wizard ran (Finish or Cancel); 1 when the start-up ended by
  // the program's exception, which has been shown in its box. Any other exception passes on,
  // once the caller has been told.
  int InitInstance();
  // The run that cannot show a window: a linked caller is told as after a failed start-up.
  void ReportNoDisplay();
  // The run cut short (by a signal, or by an exception that escaped the event loop), once the
  // link is open: a linked caller is told what a failed run tells it, unless it was told
  // already. Only what a signal handler may do.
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
  void OpenChannel();
  void ReportToCaller();
  void BindRegistryRoots();

  std::string commandLine_;
  bool linked_ = false;
  // Set once the channel holds the ending of a failed run; the caller is told once only.
  std::atomic<bool> endingReady_ = false;
  std::atomic<bool> reported_ = false;
  std::unique_ptr<CallerChannel> channel_;
};
