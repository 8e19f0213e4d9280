#include "ToolFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "formlib/definition/CPCCustFile.h"
#include "formlib/job/CPCCust.h"
#include "platform/print/PrnBitmap.h"
#include "platform/print/PrnOutput.h"
#include "platform/sys/MadeFolders.h"
#include "platform/sys/OpenFailures.h"
#include "platform/sys/SystemInfo.h"
#include "platform/sys/WriteFailures.h"
#include "platform/text/ShownPath.h"

int ReportWriteFailures() {
  const std::vector<WriteFailure> failures = TakeWriteFailures();
  for (const WriteFailure& failure : failures) {
    std::fprintf(stderr, "vellform: %s could not be written: %s\n",
                 ShownPath(failure.path.string()).c_str(), failure.reason.c_str());
  }
  // The files it could not read (the definition, a bitmap) fail the job with a status only.
  const std::vector<OpenFailure> unopened = TakeOpenFailures();
  for (const OpenFailure& failure : unopened) {
    std::fprintf(stderr, "vellform: cannot open %s: %s\n", ShownPath(failure.path.string()).c_str(),
                 failure.reason.c_str());
  }
  return static_cast<int>(failures.size() + unopened.size());
}

// Opened without waiting: a pipe (a definition given as <(...)) opens at once.
bool DefinitionReadable(const std::string& definition) {
  bool encoded = false;
  const std::string resolved = CPCCustFile::ResolvePath(definition, &encoded);
  int error = 0;
  const int file = open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat info {};
  if (file < 0) {
    error = errno;
  } else if (fstat(file, &info) != 0) {
    error = errno;
  } else if (S_ISDIR(info.st_mode)) {
    error = EISDIR;
  }
  if (file >= 0) close(file);
  if (error == 0) return true;
  std::fprintf(stderr, "vellform: cannot read the definition %s: %s\n", ShownPath(resolved).c_str(),
               GetSystemErrorText(error).c_str());
  return false;
}

void DeclareDefinitionInputs(const std::string& definition,
                             const std::filesystem::path& bitmapFolder) {
  SetPrnBitmapFolder(bitmapFolder);
  CPCCust probe;
  probe.SetDefinitionPath(definition);
  // What it reads is named as it is read; a definition that fails is the job's to report.
  probe._read();
}

bool TargetUsable(const std::string& file) {
  if (file.empty()) return true;
  // Opened as the writer opens it, and dropped: nothing is written.
  PrnOutputFile probe;
  if (probe.Open(file)) {
    probe.Discard();
    return true;
  }
  ReportWriteFailures();
  return false;
}

bool MakeFolder(const std::filesystem::path& folder) {
  if (MakeNotedFolders(folder, 0777)) return true;
  const int error = errno;
  RemoveNotedFolders();
  std::fprintf(stderr, "vellform: cannot make the folder %s: %s\n",
               ShownPath(folder.string()).c_str(), GetSystemErrorText(error).c_str());
  return false;
}
