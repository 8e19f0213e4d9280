// vellform run DEFINITION [--type N] [--pdf FILE] [--ini FILE] [--png-dir DIR] [--name NAME]
//                         [--pages A-B] [--first-page N] [--sample]
//                         [--paper FORMATNAME=CODE[,FIT]] [--mask] < SCRIPT
//
// runs one print job: StartPcust with the options, the calls of the script read from the
// standard input (see RunScript.h), EndPcust. A call that answers other than 1 is reported on
// stderr with its line; the last line on stdout is "EndPcust <status> pages <n>", n the pages
// that stand in the written PDF (print type 3 writes the data file of --ini instead; --pdf and
// --png-dir cannot be given with it). A print that put no page into its PDF (a job that failed
// before its first page, a form without data, a page range that leaves out every page, an
// empty script) writes nothing and fails, so a file already at its path stays as it was;
// stderr says so, naming the job's own failure (its status and what it means) when EndPcust
// answered other than 1. Every output of the run (the PDF or data file, the pages of --png-dir)
// waits in its temporary file, and all take their places together once every one was written,
// EndPcust answered 1 and the last line reached stdout (HeldOutputs: the page files an
// earlier, longer run left in --png-dir go in the same step, and an ending signal waits until
// it is done): a run that fails, whether during the job, at the write of any output or at its
// last line, writes none of them, and changes no output of an earlier run. Every file that
// could not be written (the PDF, a page's PNG, the data file) is named on stderr with the
// system's reason. An output that is a file the run reads (the definition, a bitmap it names,
// the script; the default PDF too) or another output (the PDF named as one of the pages, a
// page file already in --png-dir that leads to the PDF, to another page or to the file another
// page leads to) is refused before anything is written, with exit status 2. What would fail every call is
// refused once, before the job: a PDF or data file that cannot be written where it is named,
// the default PDF's folder that cannot be made, a temporary folder the pages cannot wait in
// (exit status 1), a definition with an error, named with its status and line (exit status
// 2). The exit status is 0 when EndPcust answered 1 and every file was written, 1 otherwise
// (no output changed then), 2 for a script that cannot be read or a line that is no call, bad
// options or a definition that cannot be read. Bitmaps are looked up in the definition's
// folder.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "JobStatus.h"
#include "RunScript.h"
#include "ToolFiles.h"
#include "formlib/job/ApiText.h"
#include "platform/files/FollowLinks.h"
#include "platform/files/HeldOutputs.h"
#include "platform/files/MadeFolders.h"
#include "platform/files/RunInputs.h"
#include "platform/print/CPrnDoc.h"
#include "platform/print/PrnFontInputs.h"
#include "platform/print/PrnOutput.h"
#include "platform/sys/StandardOutput.h"
#include "platform/sys/SystemInfo.h"
#include "platform/text/ShownPath.h"
#include "platform/ui/MaskMode.h"
#include "tools/ToolArguments.h"
#include "tools/ToolFonts.h"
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

// Values from the command line are shown as paths are: no control character reaches the
// terminal.
int RunUsage(const std::string& error) {
  std::fprintf(stderr, "vellform: %s\n\n%s", ShownPath(error).c_str(), kRunUsage);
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

// How each option takes its value.
OptionValue KindOf(const std::string& option) {
  if (option == "--pdf" || option == "--ini") return OptionValue::kFile;
  if (option == "--png-dir") return OptionValue::kFolder;
  if (option == "--paper") return OptionValue::kRepeatable;  // one entry a form
  return OptionValue::kText;
}

// Options whose output the print type does not write; an empty text when there is none.
std::string UnwrittenOutput(const RunOptions& o) {
  if (o.type == 3 && !o.pngDir.empty()) {
    return "--type 3 writes no pages: --png-dir cannot be used with it";
  }
  if (o.type == 3 && !o.pdf.empty()) return "--type 3 writes no PDF: --pdf cannot be used with it";
  if (o.type != 3 && !o.ini.empty()) {
    return "only --type 3 writes the data file: --ini cannot be used without it";
  }
  if (o.type == 3 && o.ini.empty()) return "--type 3 writes the data file: give it with --ini FILE";
  return {};
}

// The options; an empty text when they are good, else what is wrong with them.
std::string ParseOptions(int argc, char** argv, RunOptions& o) {
  static const std::set<std::string> kValued = {"--type", "--pdf",   "--ini",        "--png-dir",
                                                "--name", "--pages", "--first-page", "--paper"};
  OptionValues values;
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
    if (!kValued.contains(arg)) return "unknown option " + arg;
    if (i + 1 >= argc) return arg + " takes a value";
    const std::string value = argv[++i];
    if (std::string wrong = values.Take(arg, value, KindOf(arg)); !wrong.empty()) return wrong;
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
    } else {
      if (value.find('=') == std::string::npos) {
        return "--paper takes FORMATNAME=CODE[,FIT]: " + value;
      }
      o.papers.push_back(value);
    }
  }
  if (o.definition.empty()) return "no definition given";
  // The job takes its texts as UTF-8, each other byte as "？": a name that is not would be
  // written as another file's.
  if (ApiText(o.ini.c_str()) != o.ini) return "--ini takes a file name in UTF-8: " + o.ini;
  return UnwrittenOutput(o);
}

// The PDF that one of the pages of --png-dir would replace (its name, links followed, is a
// page's name in that folder): refused on stderr with both named; 2 then, else 0.
int RefusePdfAmongPages(const RunOptions& o) {
  if (o.pdf.empty() || o.pngDir.empty()) return 0;
  std::string name = FollowSymbolicLinks(o.pdf).filename().string();
  // A page's name in other case is one with it where the folder ignores case: refused too.
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (!IsPngPageName(name)) return 0;
  const std::filesystem::path page = std::filesystem::path(o.pngDir) / name;
  if (OutputOverInput(o.pdf, {page}) != page) return 0;
  std::fprintf(stderr,
               "vellform: --pdf \"%s\" is a page of --png-dir \"%s\" (%s); nothing is written "
               "over it: choose another file\n",
               ShownPath(o.pdf).c_str(), ShownPath(o.pngDir).c_str(),
               ShownPath(page.string()).c_str());
  return 2;
}

// Reads and parses the script on standard input; false when it cannot be read or holds a
// line that is no call, said on stderr.
bool ReadScript(std::vector<ScriptCall>& calls) {
  std::string text, error;
  int reason = 0;
  if (!ReadScriptInput(text, reason)) {
    std::fprintf(stderr, "vellform: cannot read the script from standard input: %s\n",
                 GetSystemErrorText(reason).c_str());
    return false;
  }
  std::istringstream in(text);
  if (ParseScript(in, calls, error)) return true;
  std::fprintf(stderr, "vellform: %s\n", ShownPath(error).c_str());
  return false;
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

const char* RunUsageText() { return kRunUsage; }

int RunCommand(int argc, char** argv) {
  RunOptions o;
  if (const std::string wrong = ParseOptions(argc, argv, o); !wrong.empty()) {
    return RunUsage(wrong);
  }
  std::vector<ScriptCall> calls;
  AddRunInputDescriptor(0, "standard input");
  if (!ReadScript(calls)) return 2;
  if (!DefinitionReadable(o.definition)) return 2;
  // The definition's fields are laid out with the fonts as it is read, so a font that does not
  // load is named before; print type 3 writes its data file without a font.
  if (o.type != 3 && RefuseUnusableFonts("vellform") != 0) return 1;
  const std::string folder = std::filesystem::path(o.definition).parent_path().string();
  if (!DeclareDefinitionInputs(o.definition, folder.empty() ? "." : folder)) return 2;
  // The fonts the print draws with, and fontconfig's own files, are read for the run too.
  DeclareFontInputs();
  // The PDF the job writes where no --pdf names one, under the document's name.
  const std::string defaultPdf =
      o.type == 3 || !o.pdf.empty()
          ? std::string()
          : DefaultPdfPath(o.name.empty() ? o.definition : o.name).string();
  // The pages are named at print time, each checked now as the named outputs are.
  const std::vector<ToolOutput> named = {
      {"--pdf", o.pdf}, {"the default PDF", defaultPdf}, {"--ini", o.ini}};
  if (RefuseOutputsOverInputs("vellform", named) != 0 ||
      RefusePagesOverInputs("vellform", {"--png-dir", o.pngDir}, IsPngPageName, named) != 0) {
    return 2;
  }
  if (RefusePdfAmongPages(o) != 0) return 2;
  CPCCust job;
  job.SetBMPImageFileDir(folder.empty() ? "." : folder.c_str());
  job.EnableSamplePrint(o.sample ? 1 : 0);
  if (!o.ini.empty()) job.SetOutFilePath(o.ini.c_str());
  for (const std::string& paper : o.papers) {
    if (!PutPaper(job, paper)) return RunUsage("--paper takes FORMATNAME=CODE[,FIT]: " + paper);
  }
  // Tried once, before the job, which would otherwise fail at every call.
  if (!DefaultPdfFolderMade(defaultPdf) || !TargetUsable(o.pdf) || !TargetUsable(defaultPdf) ||
      !TargetUsable(o.ini) || (!o.pngDir.empty() && !PagesCanWait())) {
    RemoveNotedFolders();
    return 1;
  }
  if (!o.pngDir.empty()) {
    if (!MakeFolder(o.pngDir)) return 2;
    SetPngPagesFolder(o.pngDir, 100);
  }
  if (!o.pdf.empty()) SetPdfOutputPath(o.pdf);
  if (o.mask) SetPrintMaskMode(1);
  // Every output waits until all were written and the job ended well.
  HeldOutputs outputs;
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
  // The pages that went into the PDF, which waits for the other outputs.
  const CPrnDoc* doc = job.GetPrnDoc();
  const int printed = doc != nullptr ? doc->GetWrittenPageCount() : 0;
  // A print that put no page into its PDF wrote no PDF: it writes nothing, as a failed run.
  const bool noPage = o.type != 3 && printed == 0;
  int failed = ReportFileFailures();
  FinishPngPages(ended == 1 && failed == 0 && !noPage);
  failed += ReportFileFailures();
  std::string pdf = o.pdf.empty() ? defaultPdf : o.pdf;
  pdf = pdf.empty() ? std::string("the PDF") : ShownPath(pdf);
  const std::string target = o.type == 3 ? ShownPath(o.ini) : pdf;
  // A file that could not be written has been named already; a job that failed is named by
  // its own failure, not by the pages it left unprinted.
  const bool jobFailed = ended != 1 && failed == 0;
  if (jobFailed) {
    std::fprintf(stderr, "vellform: the job failed (%d: %s); %s was not written\n", ended,
                 JobStatusMeaning(ended).c_str(), target.c_str());
  } else if (noPage && failed == 0) {
    std::fprintf(stderr, "vellform: no page was printed; %s was not written\n", pdf.c_str());
  }
  // The last line is said before the outputs take their places: a run whose words are lost
  // changes no output. Outputs not placed are dropped with their holder; the folders made for
  // them (--png-dir's, the default PDF's) go too.
  bool said = false;
  const bool placed = ended == 1 && failed == 0 && !noPage && PlacePrintOutputs(outputs, [&] {
                        said = true;
                        std::printf("EndPcust %d pages %d\n", ended, printed);
                        return StandardStreamsWritten();
                      });
  if (!placed) RemoveNotedFolders();
  failed += ReportFileFailures();
  if (printed > 0 && !placed && !jobFailed) {
    std::fprintf(stderr, "vellform: the run failed: %s was not written\n", pdf.c_str());
  }
  if (!said) std::printf("EndPcust %d pages 0\n", ended);
  return placed ? 0 : 1;
}
