/*
 * Holds the checks made once before a vellform job and the reporting of the file failures that the
 * checks and the job record. Each check that fails says why on stderr, mostly through
 * ReportFileFailures, which takes and prints the noted write and open failures. DefinitionReadable
 * and DeclareDefinitionInputs look at the definition. TargetUsable, DefaultPdfFolderMade and
 * PagesCanWait look at where outputs will go, and MakeFolder makes the pages folder.
 */
#include "ToolFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "formlib/definition/CPCCustFile.h"
#include "formlib/job/CPCCust.h"
#include "platform/files/MadeFolders.h"
#include "platform/files/OpenFailures.h"
#include "platform/files/ScratchFile.h"
#include "platform/files/WriteFailures.h"
#include "platform/print/PrnBitmap.h"
#include "platform/print/PrnOutput.h"
#include "platform/sys/SystemInfo.h"
#include "platform/text/ShownPath.h"

// Takes both noted lists, so each failure is printed once. The count returned is the failures of
// both lists together.
int ReportFileFailures() {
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

void SayDefinitionUnread(const std::string& definition, int status, int line) {
  std::fprintf(stderr, "vellform: %s: status %d at line %d\n", ShownPath(definition).c_str(),
               status, line);
  // Names the files the read could not open, after the status line.
  ReportFileFailures();
}

// Opened without waiting: a pipe (a definition given as <(...)) opens at once.
bool DefinitionReadable(const std::string& definition) {
  // The resolved path is the one opened and the one shown in the message.
  bool encoded = false;
  const std::string resolved = CPCCustFile::ResolvePath(definition, &encoded);
  int error = 0;
  // O_NONBLOCK lets a pipe with no writer open at once instead of waiting.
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

bool DeclareDefinitionInputs(const std::string& definition,
                             const std::filesystem::path& bitmapFolder) {
  // The bitmap folder is set before the read, so it is in force while the definition is read.
  SetPrnBitmapFolder(bitmapFolder);
  CPCCust probe;
  probe.SetDefinitionPath(definition);
  // What it reads is named as it is read.
  const int status = probe._read();
  // Any status other than 1 is reported with the line that the probe's read reached.
  if (status == 1) return true;
  SayDefinitionUnread(definition, status, probe.GetCustFileLine());
  return false;
}

bool TargetUsable(const std::string& file) {
  // An empty name means that output is not written, so there is nothing to check.
  if (file.empty()) return true;
  // Opened as the writer opens it, and dropped: nothing is written.
  PrnOutputFile probe;
  if (probe.Open(file)) {
    probe.Discard();
    return true;
  }
  ReportFileFailures();
  return false;
}

bool DefaultPdfFolderMade(const std::string& pdf) {
  if (pdf.empty()) return true;
  const std::filesystem::path folder = std::filesystem::path(pdf).parent_path();
  // Made as the job makes it, and noted, so that a run that fails takes it away again.
  if (MakeNotedFolders(folder, 0700)) return true;
  NoteWriteFailure(folder, errno);
  ReportFileFailures();
  return false;
}

bool PagesCanWait() {
  ScratchFile probe("vellform-pages");
  // Error 0 means the scratch file could be made, so the page images have a place to wait.
  if (probe.Error() == 0) return true;
  NoteScratchFileFailure(probe.Error(), "the page images");
  ReportFileFailures();
  return false;
}

bool MakeFolder(const std::filesystem::path& folder) {
  // Unlike the default PDF's folder, which is made with 0700, this one is made with 0777.
  if (MakeNotedFolders(folder, 0777)) return true;
  // errno is saved before RemoveNotedFolders can change it.
  const int error = errno;
  // Removes the folders noted so far, including any made on the way to this one.
  RemoveNotedFolders();
  std::fprintf(stderr, "vellform: cannot make the folder %s: %s\n",
               ShownPath(folder.string()).c_str(), GetSystemErrorText(error).c_str());
  return false;
}
