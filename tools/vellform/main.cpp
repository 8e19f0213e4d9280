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
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "formlib/CPCCust.h"
#include "formlib/DefinitionDump.h"
#include "formlib/ProofSheet.h"
#include "platform/print/CPrnDoc.h"
#include "platform/print/PrnOutput.h"
#include "platform/print/PrnRender.h"
#include "platform/sys/TempFile.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: vellform sheet --pdf FILE [--png FILE] [--dpi N]\n"
               "       vellform check DEFINITION [--sample]\n");
  return 2;
}

int Sheet(const std::string& pdf, const std::string& png, int dpi) {
  std::string pattern = (TempFolder() / "vellform-sheet-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::fprintf(stderr, "vellform: cannot make a temporary folder\n");
    return 1;
  }
  const std::filesystem::path folder = pattern;
  int status = 1;
  if (WriteProofBitmap(folder / "proof.bmp")) {
    SetPdfOutputPath(pdf);
    CPrnDoc doc(1, "VellForm proof sheet", 0, nullptr);
    doc.SetBMPImageFileDir(folder.c_str());
    status = doc.Start();
    if (status == PRN_OK) {
      auto page = BuildProofSheet();
      if (!png.empty()) status = RenderPagePng(*page, dpi, png);
      int printed = doc.PrintOutPage(page.release(), 0);
      int ended = doc.End();
      if (status == PRN_OK) status = printed != PRN_OK ? printed : ended;
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  if (status != PRN_OK) {
    std::fprintf(stderr, "vellform: the proof sheet was not printed (status %d)\n", status);
    return 1;
  }
  return 0;
}

int SheetCommand(int argc, char** argv) {
  std::string pdf, png;
  int dpi = 254;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    if (arg == "--pdf") {
      pdf = argv[++i];
    } else if (arg == "--png") {
      png = argv[++i];
    } else if (arg == "--dpi") {
      dpi = std::atoi(argv[++i]);
      if (dpi <= 0 || dpi > 2400) return Usage();
    } else {
      return Usage();
    }
  }
  if (pdf.empty()) return Usage();
  return Sheet(pdf, png, dpi);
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
      return Usage();
    }
  }
  if (definition.empty()) return Usage();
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
  return 1;
}

}  // namespace

int RunCommand(int argc, char** argv);  // RunCommand.cpp

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  if (std::strcmp(argv[1], "sheet") == 0) return SheetCommand(argc, argv);
  if (std::strcmp(argv[1], "check") == 0) return CheckCommand(argc, argv);
  if (std::strcmp(argv[1], "run") == 0) return RunCommand(argc, argv);
  return Usage();
}
