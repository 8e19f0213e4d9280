#pragma once
// What the print-job fuzz targets share: pages drawn and discarded, and a scratch folder.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "formlib/text/CPCStringScale.h"
#include "platform/print/PrnOutput.h"

// Pages are drawn but no file is written; the string measurement is ready.
inline int InitializeFuzzJobs() {
  SetPrintOutputDiscard(true);
  CPCStringScale::GetInstance()->Initialize();
  return 0;
}

// The folder of one input's definition and data file: in memory (/dev/shm) where the machine
// has it, named by the target and the process, and removed with the object. A fuzzer ends
// without running the exit handlers, so nothing may wait for the end of the process.
class FuzzJobFolder {
 public:
  explicit FuzzJobFolder(const char* target) {
    std::error_code ec;
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(memory, ec) ? memory : std::filesystem::temp_directory_path();
    path_ = base / (std::string(target) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path_);
  }
  ~FuzzJobFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  FuzzJobFolder(const FuzzJobFolder&) = delete;
  FuzzJobFolder& operator=(const FuzzJobFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};
