#include "platform/print/PrnOutput.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

#include "platform/sys/AtomicFile.h"
#include "platform/sys/QuenbyHome.h"

namespace {

struct OutputSettings {
  std::mutex mutex;
  std::filesystem::path pdfPath;
  bool discard = false;
  std::filesystem::path pngFolder;
  int pngDpi = 0;
  int pngPages = 0;
};

OutputSettings& Settings() {
  static OutputSettings settings;
  return settings;
}

}  // namespace

void SetPdfOutputPath(const std::filesystem::path& path) {
  std::lock_guard<std::mutex> lock(Settings().mutex);
  Settings().pdfPath = path;
}

std::filesystem::path PdfOutputPath() {
  std::lock_guard<std::mutex> lock(Settings().mutex);
  return Settings().pdfPath;
}

std::filesystem::path DefaultPdfPath(const std::string& documentName) {
  std::string name = documentName;
  size_t cut = name.find_last_of("/\\");
  if (cut != std::string::npos) name.erase(0, cut + 1);
  if (name.empty() || name == "." || name == "..") name = "print";
  return QuenbyHome() / "print" / (name + ".pdf");
}

void SetPrintOutputDiscard(bool discard) {
  std::lock_guard<std::mutex> lock(Settings().mutex);
  Settings().discard = discard;
}

bool PrintOutputDiscard() {
  std::lock_guard<std::mutex> lock(Settings().mutex);
  return Settings().discard;
}

void SetPngPagesFolder(const std::filesystem::path& folder, int dpi) {
  std::lock_guard<std::mutex> lock(Settings().mutex);
  Settings().pngFolder = folder;
  Settings().pngDpi = dpi;
  Settings().pngPages = 0;
}

std::filesystem::path NextPngPagePath(int* dpi) {
  std::lock_guard<std::mutex> lock(Settings().mutex);
  OutputSettings& s = Settings();
  if (s.pngFolder.empty()) return {};
  *dpi = s.pngDpi;
  char name[32];
  std::snprintf(name, sizeof name, "page-%04d.png", ++s.pngPages);
  return s.pngFolder / name;
}

bool PrnOutputFile::Open(const std::filesystem::path& target) {
  Discard();
  // A FIFO, a device or a folder of that name is never replaced by the PDF.
  struct stat existing {};
  if (stat(target.c_str(), &existing) == 0 && TargetKindError(existing.st_mode) != 0) {
    return false;
  }
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return false;
  file_ = fdopen(fd, "wb");
  if (file_ == nullptr) {
    close(fd);
    unlink(pattern.c_str());
    return false;
  }
  temp_ = pattern;
  target_ = target;
  return true;
}

bool PrnOutputFile::Commit() {
  if (file_ == nullptr) return false;
  bool ok = std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  if (ok) ok = std::rename(temp_.c_str(), target_.c_str()) == 0;
  if (!ok) unlink(temp_.c_str());
  temp_.clear();
  return ok;
}

void PrnOutputFile::Discard() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temp_.empty()) {
    unlink(temp_.c_str());
    temp_.clear();
  }
}
