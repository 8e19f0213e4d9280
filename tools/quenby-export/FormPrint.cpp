#include "tools/quenby-export/FormPrint.h"

#include <cerrno>
#include <string>
#include <vector>

#include "data/JVData.h"
#include "data/base/JVException.h"
#include "export/ExportSelection.h"
#include "export/JVTagExport.h"
#include "export/OutputGuard.h"
#include "platform/files/OpenFailures.h"
#include "platform/files/RunInputs.h"
#include "platform/files/WriteFailures.h"
#include "platform/print/CPrnDoc.h"
#include "platform/print/PrnFontInputs.h"
#include "platform/sys/SystemInfo.h"
#include "platform/text/ShownPath.h"
#include "schedules/pages/JVOutPutSet.h"
#include "schedules/pages/PrintForms.h"
#include "schedules/settings/JVHoujinzei.h"
#include "tools/ToolDataSet.h"
#include "vellform/CPCCust.h"

namespace fs = std::filesystem;

namespace {

constexpr char kTool[] = "quenby-export";

// The collected PDF of the run, dropped unless it was written.
struct PdfCollection {
  PdfCollection() {
    CPCCust::InitializePdfFile(VELLPRNT_PDF_PAGEMODE_OUTLINES, VELLPRNT_PDF_OUTLINE_DOC);
  }
  ~PdfCollection() { CPCCust::UninitializePdfFile(); }
};

// Says on err why a job ended with a status other than 1, as the page data words it; for a
// definition that cannot be used, with its path and the line its reader reached.
void ReportJobStatus(const CJVOutPutB60S6XXX& form, const CPCCust& job, int status,
                     const fs::path& definition, std::ostream& err) {
  try {
    form.PrintErrorCheck(status);
  } catch (const CJVException& e) {
    err << kTool << ": " << e.GetMessage();
    if (status == 14 || status == 15) {
      err << " (" << definition.string() << ", line " << job.GetCustFileLine() << ")";
    }
    if (const std::string opened = TakeOpenFailuresText(); !opened.empty()) err << ": " << opened;
    err << "\n";
  }
}

// One form as one job. True when its pages went into the collection.
bool PrintOneForm(CJVOutPutB60S6XXX& form, const PrintForm& printForm, const fs::path& definition,
                  std::ostream& err) {
  // The definition is read once on its own first: inside the job a definition that cannot be
  // used only ends the print (the block cannot be opened), and the job's status then names
  // the out-of-order end of that block instead of the definition.
  CPCCust check;
  check.SetDefinitionPath(definition.string());
  if (const int read = check._read(); read != 1) {
    ReportJobStatus(form, check, read, definition, err);
    return false;
  }
  const std::string name(printForm.Name);
  CPCCust job;
  int status = job.StartPcust(definition.c_str(), name.c_str(), 2, 1, -1, 1, "", -99, 0, nullptr);
  if (status == 1) {
    form.SetStartPage(1);
    form.SetEndPage(form.GetPageCount());
    form.SetFormNo(printForm.FormNo);
    try {
      form.Printout(&job);
    } catch (const CJVException& e) {
      job.EndPcust(nullptr);
      PrintProgramException(kTool, e);
      return false;
    }
    status = job.EndPcust(nullptr);
  }
  if (status == 1) return true;
  ReportJobStatus(form, job, status, definition, err);
  return false;
}

// Each file the print could not write, with the system's reason; false when there was none.
bool SayWriteFailures(std::ostream& err) {
  const std::vector<WriteFailure> failures = TakeWriteFailures();
  for (const WriteFailure& failure : failures) {
    err << kTool << ": " << ShownPath(failure.path.string())
        << " could not be written: " << failure.reason << "\n";
  }
  return !failures.empty();
}

}  // namespace

void DeclarePrintInputs(const fs::path& formsFolder) {
  AddRunInputFolder(formsFolder);
  // A link in the folder leads to a file elsewhere, which the print reads by it: that file is
  // an input too, refused as an output before anything is written.
  std::error_code ec;
  for (fs::directory_iterator it(formsFolder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (it->is_symlink(kind)) AddRunInputFile(it->path());
  }
  DeclareFontInputs();
}

int PrintExportedForms(CJVTagExport& driver, const CJVData& data, const fs::path& formsFolder,
                       const fs::path& pdf, std::ostream& err) {
  const ExportSelection chosen = driver.GetExportFlags();
  const int year = driver.GetHeiseiNendo(data.GetHoujinzei()->GetJyouken()->CalcKessannKubun);
  const ExportFormGroup group = ExportFormGroupOfYear(year);
  // The page-data set holds the forms in the order of the selection's forms.
  CJVOutPutSet& set = driver.GetExportData().GetOutPutSet();
  PdfCollection collection;
  int printed = 0;
  for (int index = group.First; index < group.End; ++index) {
    const ExportFormWords& words = kExportForms[static_cast<std::size_t>(index)];
    if (chosen[words.Flag] != 1 || chosen[words.LineCount] == 0) continue;
    CJVOutPutB60S6XXX& form = *set.GetOutPut(index);
    const PrintForm* printForm = FindPrintFormByKubun(form.GetBeppyouKubun());
    if (printForm == nullptr) continue;
    const fs::path definition = formsFolder / (std::to_string(printForm->FormNo) + ".TPT");
    // A folder that cannot be searched names its reason instead of ending the tool.
    std::error_code ec;
    if (!fs::is_regular_file(definition, ec)) {
      err << kTool << ": " << printForm->Name << " (" << printForm->FormNo
          << ") not printed: no definition file " << definition.string()
          << (ec ? " (" + GetSystemErrorText(ec.value()) + ")" : std::string()) << "\n";
      continue;
    }
    if (!PrintOneForm(form, *printForm, definition, err)) {
      SayWriteFailures(err);
      err << kTool << ": " << printForm->Name << " (" << printForm->FormNo << ") failed; "
          << pdf.string() << " not written\n";
      return 1;
    }
    ++printed;
  }
  if (printed == 0) {
    err << kTool << ": no form could be printed; " << pdf.string() << " not written\n";
    return 1;
  }
  const int written = CPCCust::WritePdfFile(pdf.c_str(), "別表十六");
  if (written == PRN_ERR_NO_PAGE) {
    err << kTool << ": no page was printed; " << pdf.string() << " not written\n";
    return 1;
  }
  if (written != 1) {
    if (!SayWriteFailures(err)) {
      err << kTool << ": " << pdf.string() << " could not be written: " << GetSystemErrorText(EIO)
          << "\n";
    }
    return 1;
  }
  return 0;
}
