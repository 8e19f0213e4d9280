#pragma once
#include <filesystem>
#include <ostream>

class CJVData;
class CJVTagExport;

// Names the files a print may read in the run's input list: every file of the forms folder,
// the definitions and the bitmaps they name alike (and the files its links lead to), and any
// name in it; and what fontconfig reads for the print.
void DeclarePrintInputs(const std::filesystem::path& formsFolder);

// Prints every form of the data's edition that the driver's last check chose and found lines
// for, and that has a definition file <FormNo>.TPT in the forms folder, into one PDF with an
// outline entry per form, from the page data the check built. A form without a definition
// file is named on err. 0 when the PDF was written; 1 when a job failed (its message on err,
// no PDF written), no form could be printed or the PDF could not be written (err names it
// with the system's reason).
int PrintExportedForms(CJVTagExport& driver, const CJVData& data,
                       const std::filesystem::path& formsFolder, const std::filesystem::path& pdf,
                       std::ostream& err);
