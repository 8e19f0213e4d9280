#pragma once
// How every tool starts and ends, whatever stops it: a closed standard descriptor is held so
// that no file takes its number; SIGPIPE and SIGXFSZ ignored so that a
// write fails with its reason; an ending signal removes the tool's temporaries and ends it as
// the signal would; an exception is said as the tool (RunGuarded); the earlier files left
// beside the files it wrote are named (ToolLeftBehind.h); standard output is checked to its
// closing, and output that was lost makes the status other than 0.
#include "platform/sys/ProgramSignals.h"
#include "platform/sys/StandardDescriptors.h"
#include "platform/sys/StandardOutput.h"
#include "tools/ToolArguments.h"
#include "tools/ToolLeftBehind.h"

enum class ToolEnding {
  kRemoveTemporaries,  // the ending signals remove the temporaries (RemoveTemporariesOnEndingSignals)
  kOwn,                // the tool catches the ending signals itself
};

template <class Body>
int ToolMain(const char* tool, Body body, ToolEnding ending = ToolEnding::kRemoveTemporaries) {
  HoldClosedStandardDescriptors();
  IgnoreWriteSignals();
  if (ending == ToolEnding::kRemoveTemporaries) RemoveTemporariesOnEndingSignals();
  CheckStandardOutput();
  const int status = RunGuarded(tool, body);
  SayLeftBehindFiles(tool);
  return FinishStandardOutput(tool, status);
}
