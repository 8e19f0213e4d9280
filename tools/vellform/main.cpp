// vellform: tools of the form-layout library.
//
//   vellform sheet --pdf FILE [--png FILE] [--dpi N]
//
// prints the print layer's proof sheet (figures, hatches and shades, every face of the face
// table, vertical writing, text attributes, a bitmap) into a PDF, and with --png renders the
// page as a PNG too (default 254 dpi, 0.1 mm a pixel). It shows that the fonts and the
// drawing work on a machine.
//
//   vellform check DEFINITION [--sample]
//
// reads a form definition as a print job reads it (without a print document) and prints
// every object it made; the last line is "status 1", or "status S at line L" with exit
// status 1. With --sample the forms get the sample text.
//
//   vellform fields DEFINITION --form NAME [--member ID=TEXT | --member ID[n]=TEXT]...
//            [--mask] --pdf FILE [--png FILE] [--dpi N]
//
// prints one page of the form's paper with the figures and file-member fields of its FIX
// window: each value is put as a text file member (index 1 unless given) and laid out as the
// window lays it out, shifted by the window's start. Bitmaps are read from the definition's
// folder; each picture that cannot be used there is named on stderr, the page printed without
// it, and the exit status is 1. --mask prints masked fields masked. The proof of a form's
// fixed part, without a job.
//
// An output that is a file the command reads (the definition, a bitmap it names) or its other
// output is refused before anything is written, with exit status 2. A file that cannot be
// written (a PDF, a PNG) is named on stderr with the system's reason,
// each file that was written is named as written, and the exit status is 1. A definition
// that cannot be read is named with the reason, and so is bad usage, with exit status 2.
// `vellform --help` prints the usage of every command.
#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RunScript.h"
#include "ToolFiles.h"
#include "formlib/job/CPCCust.h"
#include "formlib/proof/DefinitionDump.h"
#include "formlib/proof/FieldsProof.h"
#include "formlib/proof/ProofSheet.h"
#include "formlib/values/CPCValControl.h"
#include "platform/files/HeldOutputs.h"
#include "platform/files/TempFile.h"
#include "platform/print/CPrnDoc.h"
#include "platform/print/CPrnPage.h"
#include "platform/print/PrnBitmap.h"
#include "platform/print/PrnFontInputs.h"
#include "platform/print/PrnOutput.h"
#include "platform/print/PrnRender.h"
#include "platform/sys/EndingHold.h"
#include "platform/sys/SystemInfo.h"
#include "platform/text/ShownPath.h"
#include "platform/ui/MaskMode.h"
#include "tools/ToolArguments.h"
#include "tools/ToolFonts.h"
#include "tools/ToolMain.h"
#include "tools/ToolOutputs.h"

namespace {

constexpr char kTool[] = "vellform";

struct PageFiles {
  std::string pdf, png;
  int dpi = 254;
};

constexpr char kUsage[] =
    "usage: vellform sheet --pdf FILE [--png FILE] [--dpi N]\n"
    "       vellform check DEFINITION [--sample]\n"
    "       vellform run DEFINITION [--type N] [--pdf FILE] [--ini FILE] [--png-dir DIR]\n"
    "                [--name NAME] [--pages A-B] [--first-page N] [--sample]\n"
    "                [--paper FORMATNAME=CODE[,FIT]] [--mask] < SCRIPT\n"
    "       vellform fields DEFINITION --form NAME [--member ID[n]=TEXT]... [--mask]\n"
    "                --pdf FILE [--png FILE] [--dpi N]\n";

// Bad usage: what is wrong, when there is something to say, and the usage; exit status 2.
// Values from the command line are shown as paths are: no control character reaches the
// terminal.
int Usage(const std::string& wrong = "") {
  if (!wrong.empty()) std::fprintf(stderr, "vellform: %s\n\n", ShownPath(wrong).c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

// The answer of PrintPage when build makes no page.
constexpr int kNoPage = -1;

// What PrintPage did: the PDF's status (PRN_OK, the status, or kNoPage) and whether the PNG
// asked for was written.
struct Printed {
  int pdf = PRN_OK;
  bool png = false;
};

// Prints the page that build makes into the PDF and, with a PNG path, renders it too: both
// files are written, or neither. The page is built once the bitmap folder is
// set, so that its bitmaps are found.
Printed PrintPage(const std::function<std::unique_ptr<CPrnPage>()>& build, const std::string& title,
                  const std::filesystem::path& bitmaps, const PageFiles& files) {
  SetPdfOutputPath(files.pdf);
  // Both files wait until both were written, and then take their places together: an ending
  // signal meanwhile leaves both new or both as they were.
  HeldOutputs held;
  CPrnDoc doc(1, title.c_str(), 0, nullptr);
  doc.SetBMPImageFileDir(bitmaps.c_str());
  Printed result;
  result.pdf = doc.Start();
  if (result.pdf != PRN_OK) return result;
  std::unique_ptr<CPrnPage> page = build();
  if (page == nullptr) {
    doc.End();
    result.pdf = kNoPage;
    return result;
  }
  // A run that fails changes no file of an earlier run: the PNG is written first but takes
  // its place only after the PDF, and a PDF goes without its PNG only when none was asked for.
  PrnOutputFile png;
  if (!files.png.empty() &&
      !(png.Open(files.png) && RenderPagePngInto(*page, files.dpi, png) && png.Flush())) {
    doc.Abort();
    result.pdf = PRN_ERR_OUTPUT;
    return result;
  }
  const int printed = doc.PrintOutPage(page.release(), 0);
  const int ended = doc.End();
  result.pdf = printed != PRN_OK ? printed : ended;
  if (!files.png.empty()) {
    if (result.pdf == PRN_OK) {
      result.png = png.Commit();
    } else {
      png.Discard();
    }
  }
  // A PDF whose PNG failed is dropped with it.
  if (result.pdf == PRN_OK && !(files.png.empty() || result.png)) result.pdf = PRN_ERR_OUTPUT;
  if (result.pdf == PRN_OK && !PlacePrintOutputs(held)) {
    result.pdf = PRN_ERR_OUTPUT;
    result.png = false;
  }
  return result;
}

// Says how a page command's files came out: each file that could not be written with the
// system's reason and, when anything failed, each file that was written. True when all were.
bool SayPrinted(const char* what, const Printed& printed, const PageFiles& files) {
  const int failures = ReportFileFailures();
  const bool pdf = printed.pdf == PRN_OK;
  const bool png = files.png.empty() || printed.png;
  // A glyph found damaged as the page was drawn is named with its font.
  if (!pdf && failures == 0 && (printed.pdf != PRN_ERR_FONT || RefuseUnusableFonts(kTool) == 0)) {
    std::fprintf(stderr, "vellform: %s was not printed (status %d)\n", what, printed.pdf);
  }
  if (pdf && png) return true;
  if (pdf) std::fprintf(stderr, "vellform: %s written\n", ShownPath(files.pdf).c_str());
  if (!files.png.empty() && printed.png) {
    std::fprintf(stderr, "vellform: %s written\n", ShownPath(files.png).c_str());
  }
  return false;
}

int Sheet(const PageFiles& files) {
  std::string pattern = (TempFolder() / "vellform-sheet-XXXXXX").string();
  {
    // The folder made and its note taken together: an ending signal between them would leave
    // a folder no handler knows of.
    const EndingHold hold;
    const bool made = !hold.Refused() && mkdtemp(pattern.data()) != nullptr;
    if (!made) {
      const int error = hold.Refused() ? EINTR : errno;
      std::fprintf(stderr, "vellform: cannot make a temporary folder in %s: %s\n",
                   TempFolder().c_str(), GetSystemErrorText(error).c_str());
      return 1;
    }
    // An ending signal removes it too.
    NoteTemporaryFolder(pattern.c_str());
  }
  const std::filesystem::path folder = pattern;
  Printed printed{PRN_ERR_OUTPUT, false};
  if (WriteProofBitmap(folder / "proof.bmp")) {
    printed = PrintPage(BuildProofSheet, "VellForm proof sheet", folder, files);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  ForgetTemporaryFolder(pattern.c_str());
  return SayPrinted("the proof sheet", printed, files) ? 0 : 1;
}

// Reads --pdf, --png and --dpi at argv[i] (and its value); empty when it did, else what is
// wrong with the argument.
std::string PageOption(int argc, char** argv, int& i, PageFiles& files, OptionValues& values) {
  const std::string arg = argv[i];
  if (arg != "--pdf" && arg != "--png" && arg != "--dpi") return "unknown argument " + arg;
  if (i + 1 >= argc) return arg + " takes a value";
  const OptionValue kind = arg == "--dpi" ? OptionValue::kText : OptionValue::kFile;
  if (std::string wrong = values.Take(arg, argv[i + 1], kind); !wrong.empty()) return wrong;
  if (arg == "--pdf") {
    files.pdf = argv[++i];
  } else if (arg == "--png") {
    files.png = argv[++i];
  } else {
    long dpi = 0;
    if (!ParseWholeNumber(argv[i + 1], 1, 2400, dpi)) return "--dpi takes a number from 1 to 2400";
    files.dpi = static_cast<int>(dpi);
    ++i;
  }
  return {};
}

int SheetCommand(int argc, char** argv) {
  PageFiles files;
  OptionValues values;
  for (int i = 2; i < argc; ++i) {
    if (const std::string wrong = PageOption(argc, argv, i, files, values); !wrong.empty()) {
      return Usage(wrong);
    }
  }
  if (files.pdf.empty()) return Usage("no --pdf FILE given");
  DeclareFontInputs();
  if (RefuseOutputsOverInputs(kTool, {{"--pdf", files.pdf}, {"--png", files.png}}) != 0) return 2;
  if (RefuseUnusableFonts(kTool) != 0) return 1;
  return Sheet(files);
}

// ID=TEXT or ID[n]=TEXT into the store as a text file member.
bool PutMember(CPCValControl& store, const std::string& member) {
  const size_t equals = member.find('=');
  if (equals == std::string::npos || equals == 0) return false;
  std::string id = member.substr(0, equals);
  int index = 1;
  const size_t bracket = id.find('[');
  if (bracket != std::string::npos) {
    if (id.back() != ']') return false;
    index = std::atoi(id.c_str() + bracket + 1);
    id.resize(bracket);
  }
  store.PutFileMember(id, member.substr(equals + 1), index);
  return true;
}

int FieldsCommand(int argc, char** argv) {
  std::string definition, form;
  std::vector<std::string> members;
  PageFiles files;
  OptionValues values;
  bool mask = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--mask") {
      mask = true;
    } else if ((arg == "--form" || arg == "--member") && i + 1 < argc) {
      const OptionValue kind = arg == "--form" ? OptionValue::kText : OptionValue::kRepeatable;
      if (std::string wrong = values.Take(arg, argv[i + 1], kind); !wrong.empty()) {
        return Usage(wrong);
      }
      (arg == "--form" ? form : members.emplace_back()) = argv[++i];
    } else if (definition.empty() && !arg.starts_with("--")) {
      definition = arg;
    } else if (const std::string wrong = PageOption(argc, argv, i, files, values); !wrong.empty()) {
      return Usage(wrong);
    }
  }
  if (definition.empty() || form.empty() || files.pdf.empty()) {
    return Usage("fields takes a DEFINITION, --form NAME and --pdf FILE");
  }
  if (!DefinitionReadable(definition)) return 2;
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::absolute(definition, ec).parent_path();
  if (ec) folder = std::filesystem::path(definition).parent_path();
  // The bitmaps the definition names are looked up, and named as inputs, in its folder.
  SetPrnBitmapFolder(folder);
  // The definition's fields are laid out with the fonts as it is read.
  if (RefuseUnusableFonts(kTool) != 0) return 1;
  CPCCust job;
  job.SetDefinitionPath(definition);
  const int read = job._read();
  if (read != 1) {
    SayDefinitionUnread(definition, read, job.GetCustFileLine());
    return 1;
  }
  DeclareFontInputs();
  if (RefuseOutputsOverInputs(kTool, {{"--pdf", files.pdf}, {"--png", files.png}}) != 0) return 2;
  for (const std::string& member : members) {
    if (!PutMember(*job.GetValControl(), member)) {
      return Usage("--member takes ID=TEXT or ID[n]=TEXT: " + member);
    }
  }
  SetPrintMaskMode(mask ? 1 : 0);
  std::vector<std::string> leftOut;
  const Printed printed = PrintPage([&] { return BuildFieldsPage(job, form, &leftOut); },
                                    "VellForm fields", folder, files);
  if (printed.pdf == kNoPage) {
    std::fprintf(stderr, "vellform: no form %s with a FIX window\n", ShownPath(form).c_str());
    return 1;
  }
  const bool written = SayPrinted("the page", printed, files);
  if (printed.pdf != PRN_OK) return 1;
  // The page is printed without them, but it is not the page the definition describes.
  for (const std::string& name : leftOut) {
    std::fprintf(stderr, "vellform: picture %s left out: missing, outside %s or no picture\n",
                 ShownPath(name).c_str(), ShownPath(folder.string()).c_str());
  }
  return written && leftOut.empty() ? 0 : 1;
}

int CheckCommand(int argc, char** argv) {
  std::string definition;
  bool sample = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--sample") {
      sample = true;
    } else if (definition.empty() && !arg.starts_with("--")) {
      definition = arg;
    } else {
      return Usage("unknown argument " + arg);
    }
  }
  if (definition.empty()) return Usage("no DEFINITION given");
  if (!DefinitionReadable(definition)) return 2;
  CPCCust job;
  job.SetDefinitionPath(definition);
  job.EnableSamplePrint(sample ? 1 : 0);
  const int status = job._read();
  std::vector<std::string> userLines;
  job.GetUseInf(&userLines);
  std::fputs(DumpDefinition(job, userLines).c_str(), stdout);
  if (status == 1) {
    std::printf("status 1\n");
    return 0;
  }
  std::printf("status %d at line %d\n", status, job.GetCustFileLine());
  // What the status does not tell: a file it could not open, and why.
  ReportFileFailures();
  return 1;
}

}  // namespace

int RunCommand(int argc, char** argv);  // RunCommand.cpp
const char* RunUsageText();             // RunCommand.cpp

namespace {

// Whether the words after the command ask for its help.
bool AsksForHelp(int argc, char** argv) {
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
  }
  return false;
}

int Main(int argc, char** argv) {
  if (argc < 2) return Usage("no command given");
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const struct {
    const char* name;
    int (*body)(int, char**);
    const char* usage;
  } commands[] = {
      {"sheet", SheetCommand, "usage: vellform sheet --pdf FILE [--png FILE] [--dpi N]\n"},
      {"check", CheckCommand, "usage: vellform check DEFINITION [--sample]\n"},
      {"run", RunCommand, RunUsageText()},
      {"fields", FieldsCommand,
       "usage: vellform fields DEFINITION --form NAME [--member ID[n]=TEXT]... [--mask]\n"
       "                --pdf FILE [--png FILE] [--dpi N]\n"}};
  for (const auto& command : commands) {
    if (std::strcmp(argv[1], command.name) != 0) continue;
    // Every command shows its own help, wherever --help stands among its words.
    if (AsksForHelp(argc, argv)) {
      std::fputs(command.usage, stdout);
      return 0;
    }
    return command.body(argc, argv);
  }
  return Usage(std::string("unknown command ") + argv[1]);
}

}  // namespace

int main(int argc, char** argv) {
  return ToolMain(kTool, [&] { return Main(argc, argv); });
}
