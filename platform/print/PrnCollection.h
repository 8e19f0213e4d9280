#pragma once
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/print/CPrnPage.h"

// The one PDF that documents share between an initialise and its write (the PDF file and the
// bulk file alike): pages stream into a temporary file, and the write copies it out.
namespace prn_collection {

void Open(int pageMode, int outlineMode);
void Close();
bool IsOpen();
// Renders a finished document's pages into the collection; false when the PDF failed.
bool AddDocument(const std::string& name, const std::vector<std::shared_ptr<CPrnPage>>& pages,
                 bool color);
// Completes the PDF and copies it out; PRN_OK or PRN_ERR_OUTPUT. The collection then takes
// no more documents.
int WriteTo(const std::string& path, const std::string& title);
int WriteTo(std::ostream& out);

}  // namespace prn_collection
