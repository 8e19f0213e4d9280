#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "formlib/job/CPCCust.h"

// Definition files for the reader's tests: texts written as the format stores them (CP932,
// CR LF line ends), plain or with every line Base64-encoded.

// Writes the UTF-8 text (lines separated by "\n") as CP932 with CR LF line ends.
void WriteDefinition(const std::filesystem::path& path, const std::string& text);
// Writes every line of the text Base64-encoded, with CR LF line ends.
void WriteEncodedDefinition(const std::filesystem::path& path, const std::string& text);
// Writes raw bytes.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// A read of a definition: the job that read it, its status and the line it reached.
struct DefinitionRead {
  std::unique_ptr<CPCCust> job;
  int status = 0;
  int line = 0;
  const CPCCustForm& Form(size_t i = 0) const { return *job->GetForms().at(i); }
};
DefinitionRead ReadDefinitionFile(const std::filesystem::path& path, bool sample = false);
// Writes the text into a fresh file and reads it.
DefinitionRead ReadDefinitionText(const std::string& text, bool sample = false);

// The three header sections with one form 1 "F" and the given body lines after its
// /PAGEINF line, ended by /END.
std::string OneForm(const std::string& body);
