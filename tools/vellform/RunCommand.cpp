// vellform run DEFINITION [--type N] [--pdf FILE] [--ini FILE] [--png-dir DIR] [--name NAME]
//                         [--pages A-B] [--first-page N] [--sample]
//                         [--paper FORMATNAME=CODE[,FIT]] [--mask] < SCRIPT
//
// runs one print job: StartPcust with the options, the calls of the script read from the
// standard input (see RunScript.h), EndPcust. A call that answers other than 1 is reported on
// stderr with its line; the last line on stdout is "EndPcust <status> pages <n>". A print
// that put no page into its PDF (a job that failed before its first page, a form without
// data, a page range that leaves out every page) writes no PDF, so a file already at its
// path stays as it was; stderr says so. The exit status is 0 when EndPcust answered 1, 1
// otherwise, 2 for a script line that is no call or bad options. Bitmaps are looked up in the
// definition's folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "RunScript.h"
#include "platform/print/CPrnDoc.h"
#include "platform/print/PrnOutput.h"
#include "platform/ui/MaskMode.h"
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

int RunUsage() {
  std::fprintf(stderr,
               "usage: vellform run DEFINITION [--type N] [--pdf FILE] [--ini FILE] "
               "[--png-dir DIR] [--name NAME] [--pages A-B] [--first-page N] [--sample] "
               "[--paper FORMATNAME=CODE[,FIT]] [--mask] < SCRIPT\n");
  return 2;
}

bool ParseInt(const std::string& text, int& out) {
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0') return false;
  out = static_cast<int>(v);
  return true;
}

bool ParseOptions(int argc, char** argv, RunOptions& o) {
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
      if (!o.definition.empty()) return false;
      o.definition = arg;
      continue;
    }
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (arg == "--type") {
      if (!ParseInt(value, o.type)) return false;
    } else if (arg == "--pdf") {
      o.pdf = value;
    } else if (arg == "--ini") {
      o.ini = value;
    } else if (arg == "--png-dir") {
      o.pngDir = value;
    } else if (arg == "--name") {
      o.name = value;
    } else if (arg == "--pages") {
      const size_t dash = value.find('-', 1);
      if (dash == std::string::npos || !ParseInt(value.substr(0, dash), o.start) ||
          !ParseInt(value.substr(dash + 1), o.end)) {
        return false;
      }
    } else if (arg == "--first-page") {
      if (!ParseInt(value, o.firstPage)) return false;
    } else if (arg == "--paper") {
      if (value.find('=') == std::string::npos) return false;
      o.papers.push_back(value);
    } else {
      return false;
    }
  }
  return !o.definition.empty();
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
  if (!ParseOptions(argc, argv, o)) return RunUsage();
  std::vector<ScriptCall> calls;
  std::string error;
  if (!ParseScript(std::cin, calls, error)) {
    std::fprintf(stderr, "vellform: %s\n", error.c_str());
    return 2;
  }
  if (!o.pdf.empty()) SetPdfOutputPath(o.pdf);
  if (!o.pngDir.empty()) {
    std::filesystem::create_directories(o.pngDir);
    SetPngPagesFolder(o.pngDir, 100);
  }
  if (o.mask) SetPrintMaskMode(1);
  CPCCust job;
  const std::string folder = std::filesystem::path(o.definition).parent_path().string();
  job.SetBMPImageFileDir(folder.empty() ? "." : folder.c_str());
  job.EnableSamplePrint(o.sample ? 1 : 0);
  if (!o.ini.empty()) job.SetOutFilePath(o.ini.c_str());
  for (const std::string& paper : o.papers) {
    if (!PutPaper(job, paper)) return RunUsage();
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
  int pages = 0;
  const int ended = job.EndPcust(&pages);
  const CPrnDoc* doc = job.GetPrnDoc();
  if (o.type != 3 && doc != nullptr && doc->GetWrittenPageCount() == 0) {
    std::string pdf = o.pdf;
    if (pdf.empty()) pdf = doc->GetOutputPath().string();
    std::fprintf(stderr, "vellform: no page was printed; %s was not written\n",
                 pdf.empty() ? "the PDF" : pdf.c_str());
  }
  std::printf("EndPcust %d pages %d\n", ended, pages);
  return ended == 1 ? 0 : 1;
}
