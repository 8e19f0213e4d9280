/*
 * Writes definition files in the stored form (CP932 text with CR LF line ends, or every line
 * Base64-encoded as well) and reads them back through a fresh CPCCust job. The read returns the
 * job with its `_read` status and the line it reached. ReadDefinitionText first writes the text to
 * a numbered file, then reads it.
 */
#include "DefinitionFiles.h"

#include <atomic>
#include <fstream>
#include <sstream>

#include "platform/text/Base64.h"
#include "platform/text/Cp932.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

void WriteDefinition(const fs::path& path, const std::string& text) {
  std::string out;
  std::istringstream in(text);
  // getline drops each "\n", so every line gets "\r\n"; a last line without "\n" still gets one,
  // and a trailing "\n" adds no empty line.
  for (std::string line; std::getline(in, line);) out += Utf8ToCp932(line) + "\r\n";
  WriteBytes(path, out);
}

void WriteEncodedDefinition(const fs::path& path, const std::string& text) {
  std::string out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    out += VellBpStringEncode64(Utf8ToCp932(line)) + "\r\n";
  }
  WriteBytes(path, out);
}

DefinitionRead ReadDefinitionFile(const fs::path& path, bool sample) {
  DefinitionRead read;
  read.job = std::make_unique<CPCCust>();
  read.job->SetDefinitionPath(path.string());
  read.job->EnableSamplePrint(sample ? 1 : 0);
  read.status = read.job->_read();
  read.line = read.job->GetCustFileLine();
  return read;
}

DefinitionRead ReadDefinitionText(const std::string& text, bool sample) {
  // The counter gives each written text its own file name: def0.TPT, def1.TPT and so on.
  static std::atomic<int> counter{0};
  const fs::path folder = FreshTestHome();
  const fs::path path = folder / ("def" + std::to_string(counter++) + ".TPT");
  WriteDefinition(path, text);
  return ReadDefinitionFile(path, sample);
}

std::string OneForm(const std::string& body) {
  return "/MACROINF\n/END\n/USERINF\n/END\n/FILEINF\nFILECNT=1\n1=F\n/END\n/PAGEINF F\n" + body +
         "/END\n";
}
