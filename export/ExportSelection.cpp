/*
 * Builds the wizard's starting selection, and maps an edition year to its slice of kExportForms.
 */
#include "export/ExportSelection.h"

ExportSelection ExportSelection::AllChosen() {
  ExportSelection selection;
  for (const ExportFormWords& form : kExportForms) selection[form.Flag] = 1;
  return selection;
}

ExportFormGroup ExportFormGroupOfYear(int editionYear) {
  if (editionYear < 18) return {0, 4};
  if (editionYear == 18) return {4, 9};
  return {9, 15};
}
