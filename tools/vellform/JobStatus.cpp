/*
 * Turns a job status number into one sentence for stderr. The job's own statuses and the print
 * layer's error codes each have a fixed text. A font failure uses the print layer's account of its
 * face table when there is one, and any other number comes back as "status N".
 */
#include "JobStatus.h"

#include "platform/print/PrnFonts.h"
#include "platform/print/PrnTypes.h"

std::string JobStatusMeaning(int status) {
  switch (status) {
    case 3:
      return "the job was aborted";
    case 5:
      return "the data file could not be written";
    case 11:
      return "bad StartPcust values, or a level the form does not have";
    case 13:
      return "a call out of order: a block or record left open, or a call where none may be "
             "made";
    case 14:
      return "the definition cannot be opened or its structure is wrong";
    case 15:
      return "a definition line has too few values, or a form without a FIX window";
    case 20:
      return "a block does not fit on its page";
    case 100:
      return "an internal failure";
    case PRN_ERR_OUTPUT:
      return "the output cannot be written";
    case PRN_ERR_FONT: {
      const std::string problem = PrnFaceTableProblem();
      // An empty problem text means the print layer has nothing to add, so the general sentence is
      // used.
      return problem.empty() ? "a font cannot be used" : problem;
    }
    case PRN_ERR_BITMAP:
      return "a picture is missing or cannot be read";
    case PRN_ERR_NO_PAGE:
      return "no page was printed";
    default:
      // For example, 42 gives "status 42".
      return "status " + std::to_string(status);
  }
}
