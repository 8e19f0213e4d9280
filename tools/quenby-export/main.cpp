// quenby-export: writes the Schedule 16 export file of one corporation's data set as the
// export wizard would, without a window: load, conditions, check, the access-log entry and
// the file; with --print-pdf, the exported forms printed into one PDF.

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "data/JVData.h"
#include "data/base/JVException.h"
#include "data/store/JVDB.h"
#include "export/ExportConditions.h"
#include "export/ExportFinish.h"
#include "export/JVTagExport.h"
#include "export/OutputGuard.h"
#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/files/HeldOutputs.h"
#include "platform/files/RunInputs.h"
#include "platform/sys/StandardOutput.h"
#include "platform/sys/SystemInfo.h"
#include "platform/text/ShownPath.h"
#include "tools/ToolDataSet.h"
#include "tools/ToolFonts.h"
#include "tools/ToolMain.h"
#include "tools/ToolOutputs.h"
#include "tools/ToolPassword.h"
#include "tools/quenby-export/ExportOptions.h"
#include "tools/quenby-export/FormPrint.h"

namespace {

// Printed for --help or -h with status 0, and to standard error after an argument error with
// status 2.
constexpr char kUsage[] =
    "usage: quenby-export [--home DIR] [conditions] [--print-pdf FILE [--print-forms DIR]]\n"
    "                     [--password-stdin] DATABASE [OUTPUT.xml]\n"
    "\n"
    "Loads the corporation's data set that the home's local server knows by the database\n"
    "name DATABASE, sets the export conditions as the export wizard starts them, checks them\n"
    "and writes the export file OUTPUT.xml (CP932 text under the Shift_JIS label). The run\n"
    "is entered in the data set's access log. Notes on chosen forms that are not exported,\n"
    "or only in part, go to standard output; errors to standard error.\n"
    "\n"
    "  --home DIR               the home (default: $QUENBY_HOME, else ~/.local/share/quenby)\n"
    "  --final, --interim       the calculation kind; the date becomes that kind's date\n"
    "  --date YYYYMMDD          the calculation date\n"
    "  --interim-method 1|2     the interim calculation method\n"
    "  --forms 1,2,4,6,7,8      the forms 16(1), (2), (4), (6), (7), (8) to export\n"
    "  --case FORM=N            output case N (1-5) of form 1, 2, 4 or 6 (not 3 for 6)\n"
    "  --subtotals yes|no       print subtotals per asset kind\n"
    "  --print-pdf FILE         also print every exported form that has lines into the PDF\n"
    "                           FILE, one form after the other; OUTPUT.xml may then be left\n"
    "                           out, and nothing is exported\n"
    "  --print-forms DIR        the forms' definition files <FormNo>.TPT (default: ../forms\n"
    "                           beside this program); a form without one is not printed\n"
    "  --password-stdin         read the data set's password from the first line of\n"
    "                           standard input; a data set locked by its password is\n"
    "                           refused without it\n"
    "  --help                   show this text\n"
    "\n"
    "Each option is given once (--case once a form); an empty file or folder name is refused.\n"
    "Without conditions every form is exported with the stored kind, date, output cases and\n"
    "subtotals. The export file and the PDF are written to temporary files first and take\n"
    "their places together at the end, once both were written and every note reached\n"
    "standard output and standard error. Exit status: 0 the files were written; 1 nothing\n"
    "was written, neither the export file nor the PDF (load refused, conditions refused,\n"
    "nothing to export, access log refused, export failed, a print job failed, a file could\n"
    "not be written, standard output or standard error could not be written, or an error);\n"
    "2 bad arguments, no such data set, not a\n"
    "corporation's data set, an output that would overwrite a file the run reads (the data\n"
    "set, the catalogue or any file of the server's folder, the registry, the program folder,\n"
    "the forms folder and the forms installed beside this program, the font configuration,\n"
    "the password file on standard input) or the other output, or a data set locked by its\n"
    "password without the right password. When the files are written but a folder cannot be\n"
    "synced, or an earlier file they replaced cannot be removed from beside them (it is\n"
    "left there under a hidden name), a warning goes to standard error naming it, and the\n"
    "status is still 0.\n";

// An empty --print-forms means the forms folder installed beside the program.
std::filesystem::path FormsFolder(const ExportOptions& options) {
  return options.printForms.empty() ? InstalledFormsFolder()
                                    : std::filesystem::path(options.printForms);
}

// The run's outputs, written and waiting, take their places together now, once standard
// output and standard error have taken every note: a run that fails changes no file. 0 when
// all were placed.
int PlaceOutputs(HeldOutputs& outputs) {
  // Place calls say; said keeps its last answer, which records whether standard output and
  // standard error took every note.
  HeldOutputs::Steps steps;
  // The status of a lost note is said as the program ends; no file is written then.
  bool said = true;
  steps.say = [&said] { return said = StandardStreamsWritten(); };
  const std::vector<HeldOutputs::Placed> outcomes = outputs.Place(steps);
  // When a note was lost, status 1 is returned and no outcome is reported.
  if (!said) return 1;
  int status = 0;
  // A target not written sets status 1; a folder that could not be synced only warns and leaves
  // the status at 0.
  for (const HeldOutputs::Placed& placed : outcomes) {
    if (placed.error != 0) {
      std::cerr << "quenby-export: " << ShownPath(placed.target.string())
                << " could not be written: " << placed.errorText << "\n";
      status = 1;
    } else if (placed.folderSyncError != 0) {
      std::cerr << "quenby-export: warning: " << ShownPath(placed.target.string())
                << " is written, but its folder could not be synced ("
                << GetSystemErrorText(placed.folderSyncError)
                << "); a power cut may still lose it\n";
    }
  }
  return status;
}

int Print(const ExportOptions& options, const CJVData& data, CJVTagExport& driver) {
  // The PDF's messages, including a failed job or write, go to standard error.
  return PrintExportedForms(driver, data, FormsFolder(options), options.printPdf, std::cerr);
}

// The page data as the export's check builds it, printed without an export file (and without
// an access-log entry, which records exports).
int PrintOnly(const ExportOptions& options, CJVData& data, CJVTagExport& driver, CExportRun& run) {
  // The driver is pointed at the data here because the export run's Finish, which would otherwise
  // do it, is skipped.
  driver.SetDataSource(&data);
  std::string notes;
  // Notes are printed and flushed before the result is judged; a result of 1 means nothing was
  // left to export.
  const int checked = run.BuildNotExportedNotes(notes);
  std::cout << notes << std::flush;
  if (checked == 1) {
    std::cerr << "quenby-export: " << NothingToExportText(1) << "\n";
    return 1;
  }
  return Print(options, data, driver);
}

int Export(const ExportOptions& options, const CatalogDataSet& dataSet) {
  CJVData data;
  // CreateClass comes before GetDB, and the key and names are set before ReadData(1). The lock is
  // released right after the load, so the export works on loaded data alone.
  data.CreateClass();
  data.GetDB()->SetDataKey(dataSet.DataKey);
  data.GetDB()->SetDBInfo("(local)", dataSet.DatabaseName, dataSet.DataName);
  data.ReadData(1);
  data.GetDB()->ReleaseLock();
  WarnMissingScheduleSettings("quenby-export", data);

  // The driver as the wizard starts it: every form chosen, started by hand.
  CJVTagExport driver;
  // As the wizard starts: function 1, with every form chosen before the stored conditions are
  // restored.
  driver.SetFunctionId(1);
  driver.SetExportFlags(ExportSelection::AllChosen());

  ExportConditions page;
  // The stored conditions go onto the page first, and the options then overwrite only what they
  // name. A control the client disables gives status 2, as bad arguments do.
  RestoreConditions(page, data, driver.GetExportFlags());
  std::string error;
  if (!ApplyExportOptions(options, page, data, error)) {
    std::cerr << "quenby-export: " << error << "\n";
    return 2;
  }
  // A refusal with a message gives status 1, since it concerns the data rather than the argument
  // text.
  const ConditionsRefusal refusal = CheckConditions(page, data);
  if (!refusal.Message.empty()) {
    std::cerr << "quenby-export: " << refusal.Message << "\n";
    return 1;
  }
  ConditionsSummary summary;
  // The driver's selection becomes the one the finished page yields.
  driver.SetExportFlags(StoreConditions(page, data, summary));

  CExportRun run(1, options.output, &data, driver);
  // An empty output can only come with --print-pdf, as parsing requires; such a run writes no
  // export file and no access-log entry.
  if (options.output.empty()) return PrintOnly(options, data, driver, run);
  // The callback always answers true, so Finish proceeds without asking.
  const FinishResult result = run.Finish([](const std::string&) { return true; });
  std::cout << result.Notes << std::flush;
  switch (result.Outcome) {
    // Exported: the PDF follows only when --print-pdf was given, built from the page data the
    // check made.
    case FinishOutcome::kExported:
      // The file waits for its place (PlaceOutputs), where a failed sync of its folder shows.
      return options.printPdf.empty() ? 0 : Print(options, data, driver);
    case FinishOutcome::kAccessLogRefused:
      return 1;
    case FinishOutcome::kExportFailed:
      // Running out of memory gets its own message naming the output; any other failure falls
      // through to result.Text.
      if (!result.MemoryRanOut) break;
      std::cerr << "quenby-export: memory ran out: " << ShownPath(options.output)
                << " is not written: " << GetSystemErrorText(ENOMEM) << "\n";
      return 1;
    default:
      break;
  }
  std::cerr << "quenby-export: " << result.Text << "\n";
  return 1;
}

int Main(int argc, char** argv) {
  // --help wins over any other argument, even one that is bad.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
  }
  ExportOptions options;
  std::string error;
  if (!ParseExportOptions(argc, argv, options, error)) {
    std::cerr << "quenby-export: " << error << "\n\n" << kUsage;
    return 2;
  }
  const std::optional<CatalogDataSet> dataSet =
      FindLocalDataSet(options.home, options.database, "quenby-export");
  // No matching data set gives status 2.
  if (!dataSet) return 2;
  // Before anything is written (the access log included): what the run may read, and no
  // output over it.
  DeclareExportInputs();
  // The forms folder, its linked files and the font inputs are declared only when a PDF is
  // printed.
  if (!options.printPdf.empty()) DeclarePrintInputs(FormsFolder(options));
  // With --password-stdin, standard input is an input too, so no output may overwrite what it
  // reads.
  if (options.passwordStdin) AddRunInputDescriptor(STDIN_FILENO, "standard input");
  // Each output is checked under its label against every declared input and against the other
  // output; a clash gives status 2 before anything is written.
  if (RefuseOutputsOverInputs(
          "quenby-export", {{"OUTPUT", options.output}, {"--print-pdf", options.printPdf}}) != 0) {
    return 2;
  }
  // The password is confirmed after the inputs are declared and before the corporation check.
  if (ConfirmToolPassword(*dataSet, options.passwordStdin, "quenby-export") != 0) return 2;
  // Only data sets whose HojinKojinKubun is 1 are exported; any other value gives status 2.
  if (dataSet->HojinKojinKubun != 1) {
    std::cerr << "quenby-export: \"" << ShownPath(options.database)
              << "\" is not a corporation's data set; only corporations are exported\n";
    return 2;
  }
  // Fonts are checked before the load and again after the print, since drawing can find damaged
  // glyphs.
  if (!options.printPdf.empty() && RefuseUnusableFonts("quenby-export") != 0) return 1;
  try {
    // Outputs written during Export wait in it; only PlaceOutputs puts them in place, and each
    // return that skips that call leaves them unplaced.
    HeldOutputs outputs;
    const int status = Export(options, *dataSet);
    // A glyph found damaged as the forms were drawn left its text out of them.
    if (!options.printPdf.empty() && RefuseUnusableFonts("quenby-export") != 0) return 1;
    // A nonzero status from Export is returned as it is; a status of 0 still depends on placing
    // the files.
    return status == 0 ? PlaceOutputs(outputs) : status;
  } catch (const CJVException& e) {
    // A load or export exception becomes a load-failure message naming the data set, with status
    // 1.
    SayLoadFailure("quenby-export", e, *dataSet);
    return 1;
  } catch (const std::bad_alloc&) {
    throw;  // said as memory that ran out (RunGuarded)
  } catch (const std::exception& e) {
    std::cerr << "quenby-export: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Main runs inside ToolMain under the tool's name, and ToolMain's result becomes the process
  // status.
  return ToolMain("quenby-export", [&] { return Main(argc, argv); });
}
