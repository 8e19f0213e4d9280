#pragma once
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
// exported, 1 cancelled, 2 anything else: a start-up that ended by an exception, or a run
// without a display, is reported as 2.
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
  // the program's exception, which has been shown in its box.
  int InitInstance();
  // The run that cannot show a window: a linked caller is told as after a failed start-up.
  void ReportNoDisplay();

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
  bool reported_ = false;
  std::unique_ptr<CallerChannel> channel_;
};
