// vellform run DEFINITION [--type N] [--pdf FILE] [--ini FILE] [--png-dir DIR] [--name NAME]
//                         [--pages A-B] [--first-page N] [--sample]
//                         [--paper FORMATNAME=CODE[,FIT]] [--mask] < SCRIPT
//
// runs one print job: StartPcust with the options, the calls of the script read from the
// standard input (see RunScript.h), EndPcust. A call that answers other than 1 is reported on
// stderr with its line; the last line on stdout is "EndPcust <status> pages <n>", n the pages
// that stand in the written PDF. A print that put no page into its PDF (a job that failed
// before its first page, a form without data, a page range that leaves out every page)
// writes no PDF, so a file already at its path stays as it was; stderr says so. Every file
// that could not be written (the PDF, a page's PNG, the data file) is named on stderr with
// the system's reason. --png-dir keeps only this run's pages: page files an earlier, longer
// run left there are removed, once the run has written every other file: a run that fails
// changes no page of an earlier run. An output that is a file the run reads (the definition,
// a bitmap it names, the script) or the other output is refused before anything is written,
// with exit status 2. The exit status is 0 when EndPcust answered 1 and every file
// was written, 1 otherwise, 2 for a script line that is no call, bad options or a
// definition that cannot be read. Bitmaps are looked up in the definition's folder.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "RunScript.h"
#include "ToolFiles.h"
#include "platform/print/CPrnDoc.h"
#include "platform/print/PrnOutput.h"
#include "platform/sys/RunInputs.h"
#include "platform/sys/SystemInfo.h"
#include "platform/text/ShownPath.h"
#include "platform/ui/MaskMode.h"
#include "tools/ToolArguments.h"
#include "tools/ToolOutputs.h"
#include "vellform/CPCCust.h"

namespace {

struct RunOptions {
  std::string definition;
  int type = 2;
  std::string pdf, ini, pngDir, name;
  int start = 1, end = -1, firstPage = 1;
  bool sample = false, mask = false;
  std::vector<std::string> papers;  // FORMATNAME=CODE[,FIT]
};

constexpr char kRunUsage[] =
    "usage: vellform run DEFINITION [--type N] [--pdf FILE] [--ini FILE] [--png-dir DIR] "
    "[--name NAME] [--pages A-B] [--first-page N] [--sample] [--paper FORMATNAME=CODE[,FIT]] "
    "[--mask] < SCRIPT\n";

int RunUsage(const std::string& error) {
  std::fprintf(stderr, "vellform: %s\n\n%s", error.c_str(), kRunUsage);
  return 2;
}

// A whole number of the int range, nothing around it.
bool ParseInt(const std::string& text, int& out) {
  long value = 0;
  if (!ParseWholeNumber(text, INT_MIN, INT_MAX, value)) return false;
  out = static_cast<int>(value);
  return true;
}

// A-B: the first page from 1, the last from the first on, or -1 for every page after it.
bool ParsePages(const std::string& value, RunOptions& o) {
  const size_t dash = value.find('-', 1);
  return dash != std::string::npos && ParseInt(value.substr(0, dash), o.start) &&
         ParseInt(value.substr(dash + 1), o.end) && o.start >= 1 &&
         (o.end == -1 || o.end >= o.start);
}

// The options; an empty text when they are good, else what is wrong with them.
std::string ParseOptions(int argc, char** argv, RunOptions& o) {
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--sample") {
      o.sample = true;
      continue;
    }
    if (arg == "--mask") {
      o.mask = true;
      continue;
    }
    if (!arg.starts_with("--")) {
      if (!o.definition.empty()) return "one definition only: " + arg;
      o.definition = arg;
      continue;
    }
    if (i + 1 >= argc) return arg + " takes a value";
    const std::string value = argv[++i];
    if (arg == "--type") {
      if (!ParseInt(value, o.type) || o.type < 1 || o.type > 6) {
        return "--type takes a print type from 1 to 6: " + value;
      }
    } else if (arg == "--pdf") {
      o.pdf = value;
    } else if (arg == "--ini") {
      o.ini = value;
    } else if (arg == "--png-dir") {
      o.pngDir = value;
    } else if (arg == "--name") {
      o.name = value;
    } else if (arg == "--pages") {
      if (!ParsePages(value, o)) {
        return "--pages takes A-B, pages from 1, B not before A (or -1 for the rest): " + value;
      }
    } else if (arg == "--first-page") {
      if (!ParseInt(value, o.firstPage)) return "--first-page takes a number: " + value;
    } else if (arg == "--paper") {
      if (value.find('=') == std::string::npos) {
        return "--paper takes FORMATNAME=CODE[,FIT]: " + value;
      }
      o.papers.push_back(value);
    } else {
      return "unknown option " + arg;
    }
  }
  if (o.definition.empty()) return "no definition given";
  if (o.type == 3 && o.ini.empty()) return "--type 3 writes the data file: give it with --ini FILE";
  return {};
}

// FORMATNAME=CODE[,FIT] as a paper entry of the job; fit is on unless given as 0.
bool PutPaper(CPCCust& job, const std::string& entry) {
  const size_t eq = entry.find('=');
  const std::string form = entry.substr(0, eq);
  std::string code = entry.substr(eq + 1);
  int fit = 1;
  if (const size_t comma = code.find(','); comma != std::string::npos) {
    if (!ParseInt(code.substr(comma + 1), fit)) return false;
    code = code.substr(0, comma);
  }
  int number = 0;
  if (!ParseInt(code, number)) return false;
  return job.PutPaperSize(form.c_str(), code.c_str(), "-99", fit) == 1;
}

}  // namespace

int RunCommand(int argc, char** argv) {
  RunOptions o;
  if (const std::string wrong = ParseOptions(argc, argv, o); !wrong.empty()) {
    return RunUsage(wrong);
  }
  std::vector<ScriptCall> calls;
  std::string error;
  AddRunInputDescriptor(0, "standard input");
  errno = 0;
  if (!ParseScript(std::cin, calls, error)) {
    std::fprintf(stderr, "vellform: %s\n", error.c_str());
    return 2;
  }
  // A script that cannot be read is not an empty one.
  if (std::ferror(stdin) != 0) {
    std::fprintf(stderr, "vellform: cannot read the standard input: %s\n",
                 GetSystemErrorText(errno != 0 ? errno : EIO).c_str());
    return 2;
  }
  if (!DefinitionReadable(o.definition)) return 2;
  // A file whose folder is missing is refused once, before the job, which would otherwise
  // fail at every call.
  if (!FolderOfFileUsable(o.pdf) || !FolderOfFileUsable(o.ini)) return 1;
  const std::string folder = std::filesystem::path(o.definition).parent_path().string();
  DeclareDefinitionInputs(o.definition, folder.empty() ? "." : folder);
  if (RefuseOutputsOverInputs("vellform", {{"--pdf", o.pdf}, {"--ini", o.ini}}) != 0) return 2;
  if (!o.pngDir.empty()) {
    if (const std::optional<std::filesystem::path> input = RunInputNamedIn(o.pngDir, IsPngPageName)) {
      std::fprintf(stderr,
                   "vellform: --png-dir \"%s\" holds %s, a file this run reads; nothing is written "
                   "over it: choose another folder\n",
                   ShownPath(o.pngDir).c_str(), ShownPath(input->string()).c_str());
      return 2;
    }
  }
  if (!o.pngDir.empty()) {
    if (!MakeFolder(o.pngDir)) return 2;
    SetPngPagesFolder(o.pngDir, 100);
  }
  if (!o.pdf.empty()) SetPdfOutputPath(o.pdf);
  if (o.mask) SetPrintMaskMode(1);
  CPCCust job;
  job.SetBMPImageFileDir(folder.empty() ? "." : folder.c_str());
  job.EnableSamplePrint(o.sample ? 1 : 0);
  if (!o.ini.empty()) job.SetOutFilePath(o.ini.c_str());
  for (const std::string& paper : o.papers) {
    if (!PutPaper(job, paper)) return RunUsage("--paper takes FORMATNAME=CODE[,FIT]: " + paper);
  }
  const int started = job.StartPcust(o.definition.c_str(), o.name.c_str(), o.type, o.start, o.end,
                                     o.firstPage, "", -99, 0, nullptr);
  if (started != 1) std::fprintf(stderr, "StartPcust -> %d\n", started);
  for (const ScriptCall& call : calls) {
    const int status = RunScriptCall(job, call);
    if (status != 1) {
      std::fprintf(stderr, "line %d: %s -> %d\n", call.line, call.call.c_str(), status);
    }
  }
  const int ended = job.EndPcust(nullptr);
  // The pages that stand in the written PDF, whatever the job counted.
  const CPrnDoc* doc = job.GetPrnDoc();
  const int pages = doc != nullptr ? doc->GetWrittenPageCount() : 0;
  // The pages take their places only after a run that wrote all its other files: a run that
  // fails changes no page an earlier run left.
  const int before = ReportWriteFailures();
  FinishPngPages(ended == 1 && before == 0);
  const int failed = before + ReportWriteFailures();
  // A file that could not be written has been named already.
  if (o.type != 3 && doc != nullptr && pages == 0 && failed == 0) {
    std::string pdf = o.pdf;
    if (pdf.empty()) pdf = doc->GetOutputPath().string();
    std::fprintf(stderr, "vellform: no page was printed; %s was not written\n",
                 pdf.empty() ? "the PDF" : pdf.c_str());
  }
  std::printf("EndPcust %d pages %d\n", ended, pages);
  return ended == 1 && failed == 0 ? 0 : 1;
}
