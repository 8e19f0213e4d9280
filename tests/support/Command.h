#pragma once
#include <cstdio>
#include <string>

// The standard output of a shell command (for reading files back with outside tools).
inline std::string CommandOutput(const std::string& command) {
  std::string out;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
    pclose(pipe);
  }
  return out;
}

// The page count that pdfinfo reads from a PDF; -1 when it cannot.
inline int PdfPageCount(const std::string& path) {
  std::string info = CommandOutput("pdfinfo '" + path + "' 2>/dev/null");
  size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}
