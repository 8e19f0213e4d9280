#include "platform/print/PrnOutput.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>

#include "platform/sys/QuenbyHome.h"
#include "platform/sys/WriteFailures.h"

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

PrnOutputFile::PrnOutputFile() = default;

PrnOutputFile::~PrnOutputFile() = default;

namespace {

// The number of a page file's name "page-NNNN.png"; 0 for any other name.
long PngPageNumber(const std::string& name) {
  constexpr std::string_view kPrefix = "page-", kSuffix = ".png";
  if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix)) {
    return 0;
  }
  const std::string digits =
      name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  if (digits.size() < 4 || digits.size() > 10 ||
      digits.find_first_not_of("0123456789") != std::string::npos) {
    return 0;
  }
  return std::strtol(digits.c_str(), nullptr, 10);
}

}  // namespace

void RemoveLaterPngPages() {
  std::filesystem::path folder;
  long named = 0;
  {
    std::lock_guard<std::mutex> lock(Settings().mutex);
    folder = Settings().pngFolder;
    named = Settings().pngPages;
  }
  if (folder.empty()) return;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code unknown;
    const std::filesystem::file_status kind = it->symlink_status(unknown);
    if (unknown ||
        (!std::filesystem::is_regular_file(kind) && !std::filesystem::is_symlink(kind))) {
      continue;
    }
    if (PngPageNumber(it->path().filename().string()) <= named) continue;
    std::error_code removed;
    std::filesystem::remove(it->path(), removed);
    if (removed) NoteWriteFailure(it->path(), removed.value());
  }
  if (ec) NoteWriteFailure(folder, ec.value());
}

bool PrnOutputFile::Open(const std::filesystem::path& target) {
  Discard();
  target_ = target;
  file_ = std::make_unique<AtomicFile>(target);
  if (file_->Error() == 0) return true;
  Fail(file_->Error());
  return false;
}

ByteSink* PrnOutputFile::Sink() const { return file_.get(); }

bool PrnOutputFile::Commit() {
  if (!file_) return false;
  const bool committed = file_->Commit();
  if (!committed) NoteWriteFailure(target_, file_->Error());
  file_.reset();
  return committed;
}

void PrnOutputFile::Discard() { file_.reset(); }

void PrnOutputFile::Fail(int error) {
  if (!file_) return;  // dropped already, and said so then
  if (file_->Error() != 0) error = file_->Error();
  NoteWriteFailure(target_, error);
  file_.reset();
}

namespace {

cairo_status_t WritePngBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* sink = static_cast<ByteSink*>(closure);
  const std::string_view bytes(reinterpret_cast<const char*>(data), length);
  return sink->Write(bytes) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

bool WritePngFile(cairo_surface_t* surface, const std::filesystem::path& target) {
  PrnOutputFile file;
  if (!file.Open(target)) return false;
  // A surface that could not be made (a page too large to render) has no PNG to give.
  if (const cairo_status_t made = cairo_surface_status(surface); made != CAIRO_STATUS_SUCCESS) {
    file.Discard();
    NoteWriteFailure(target, cairo_status_to_string(made));
    return false;
  }
  if (cairo_surface_write_to_png_stream(surface, &WritePngBytes, file.Sink()) !=
      CAIRO_STATUS_SUCCESS) {
    file.Fail(0);
    return false;
  }
  return file.Commit();
}
