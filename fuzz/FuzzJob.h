#pragma once
// What the print-job fuzz targets share: pages drawn and discarded, and a scratch folder.
#include <unistd.h>

#include <cstdlib>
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

// The folder for the definition and the data file of a target: made once a process, in
// memory (/dev/shm) where the machine has it, and removed when the process ends.
inline const std::filesystem::path& FuzzJobFolder(const char* target) {
  static const std::filesystem::path folder = [target] {
    std::error_code ec;
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(memory, ec) ? memory : std::filesystem::temp_directory_path();
    const std::filesystem::path made =
        base / (std::string(target) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(made);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(FuzzJobFolder(""), ignored);
    });
    return made;
  }();
  return folder;
}
