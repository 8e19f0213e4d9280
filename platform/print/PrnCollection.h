#pragma once
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/print/CPrnPage.h"

// The one PDF that documents share between an initialise and its write (the PDF file and the
// bulk file alike): pages stream into an unnamed scratch file (no end of the process leaves
// it), and the write copies it out as a PrnOutputFile, noting a failure with its reason.
namespace prn_collection {

void Open(int pageMode, int outlineMode);
void Close();
bool IsOpen();
// Renders pages of a document still being printed; *first gets the collection's number of
// the first of them. False when the PDF failed.
bool AddPages(const std::vector<std::shared_ptr<CPrnPage>>& pages, bool color, int* first);
// The outline entry of a document whose pages start at the collection's page `first`.
void AddOutline(const std::string& name, int first);
// A document that had pages rendered into the collection failed: the collection can no longer
// be written (a PDF with part of a document in it would pass for a whole one).
void Spoil();
// Completes the PDF and copies it out; PRN_OK, PRN_ERR_NO_PAGE when it holds no page (nothing
// is written) or PRN_ERR_OUTPUT. The collection then takes no more documents.
int WriteTo(const std::string& path, const std::string& title);
int WriteTo(std::ostream& out);

}  // namespace prn_collection
