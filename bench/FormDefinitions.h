#pragma once
// Form definitions of the form-library benchmarks: written from UTF-8 text into a folder of
// the process's own, as the format stores them (CP932, CR LF).
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/sys/TempFile.h"
#include "platform/text/Cp932.h"

// A temporary folder named after the bench and the process, made on first use and removed
// when the program ends.
inline std::filesystem::path BenchFolder(const std::string& name) {
  struct Folder {
    std::filesystem::path path;
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder folder{TempFolder() /
                             ("bench-vellform-" + name + "-" + std::to_string(::getpid()))};
  std::filesystem::create_directories(folder.path);
  return folder.path;
}

// Writes the definition text, one line per "\n", as CP932 lines ending in CR LF.
inline void WriteDefinition(const std::filesystem::path& file, std::string_view text) {
  std::string bytes;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    bytes += Utf8ToCp932(std::string(text.substr(start, end - start))) + "\r\n";
    start = end + 1;
  }
  std::ofstream(file, std::ios::binary) << bytes;
}

// The peak resident memory of the process so far, in MB.
inline double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}
