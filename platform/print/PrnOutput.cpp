#include "platform/print/PrnOutput.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/files/HeldOutputs.h"
#include "platform/files/ScratchFile.h"
#include "platform/files/WriteFailures.h"
#include "platform/sys/QuenbyHome.h"

namespace {

struct OutputSettings {
  std::mutex mutex;
  std::filesystem::path pdfPath;
  bool discard = false;
  std::filesystem::path pngFolder;
  int pngDpi = 0;
  int pngPages = 0;
  // The pages kept until the run ends: where each goes, and its bytes in the scratch file.
  struct KeptPage {
    std::filesystem::path target;
    off_t at = 0;
    size_t size = 0;
  };
  std::vector<KeptPage> kept;
  std::unique_ptr<ScratchFile> scratch;
  off_t scratchBytes = 0;
  // While the outputs are held, the page files above `laterPagesNamed` in this folder go only
  // once they were placed.
  std::filesystem::path laterPagesFolder;
  long laterPagesNamed = 0;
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
  Settings().kept.clear();
  Settings().scratch.reset();
  Settings().scratchBytes = 0;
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

// Removes the page files of the folder numbered above `named`.
void RemoveLaterPngPages(const std::filesystem::path& folder, long named) {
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

// A sink that copies into another and counts the bytes.
struct CountingSink : ByteSink {
  ByteSink& to;
  size_t bytes = 0;
  explicit CountingSink(ByteSink& sink) : to(sink) {}
  bool Write(std::string_view data) override {
    bytes += data.size();
    return to.Write(data);
  }
};

cairo_status_t WritePngBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* sink = static_cast<ByteSink*>(closure);
  const std::string_view bytes(reinterpret_cast<const char*>(data), length);
  return sink->Write(bytes) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// A surface that could not be made (a page too large to render) has no PNG to give: noted.
bool SurfaceMade(cairo_surface_t* surface, const std::filesystem::path& target) {
  const cairo_status_t made = cairo_surface_status(surface);
  if (made == CAIRO_STATUS_SUCCESS) return true;
  NoteWriteFailure(target, cairo_status_to_string(made));
  return false;
}

}  // namespace

bool IsPngPageName(const std::string& name) { return PngPageNumber(name) > 0; }

bool KeepPngPage(cairo_surface_t* surface, const std::filesystem::path& target) {
  if (!SurfaceMade(surface, target)) return false;
  std::lock_guard<std::mutex> lock(Settings().mutex);
  OutputSettings& s = Settings();
  if (!s.scratch) s.scratch = std::make_unique<ScratchFile>("vellform-pages");
  CountingSink sink(*s.scratch);
  if (cairo_surface_write_to_png_stream(surface, &WritePngBytes, &sink) != CAIRO_STATUS_SUCCESS) {
    // The page waits in the scratch file: its failure is the temporary folder's.
    NoteScratchFileFailure(s.scratch->Error(), "the page images");
    // What was written of it stays in the scratch file unused; the next page follows it.
    s.scratchBytes += static_cast<off_t>(sink.bytes);
    return false;
  }
  s.kept.push_back({target, s.scratchBytes, sink.bytes});
  s.scratchBytes += static_cast<off_t>(sink.bytes);
  return true;
}

bool PlacePrintOutputs(HeldOutputs& outputs, const std::function<bool()>& say) {
  std::filesystem::path folder;
  long named = 0;
  {
    std::lock_guard<std::mutex> lock(Settings().mutex);
    folder = std::move(Settings().laterPagesFolder);
    Settings().laterPagesFolder.clear();
    named = Settings().laterPagesNamed;
  }
  HeldOutputs::Steps steps;
  bool said = true;
  if (say) steps.say = [&] { return said = say(); };
  // The later pages go in the same step as the new ones come.
  if (!folder.empty()) steps.alongside = [&] { RemoveLaterPngPages(folder, named); };
  const std::vector<HeldOutputs::Placed> outcomes = outputs.Place(steps);
  // Words that could not be said are the caller's to tell: no file failed.
  if (!said) return false;
  bool placed = true;
  for (const HeldOutputs::Placed& output : outcomes) {
    if (output.error == 0) continue;
    NoteWriteFailure(output.target, output.errorText);
    placed = false;
  }
  return placed;
}

void FinishPngPages(bool succeeded) {
  std::filesystem::path folder;
  long named = 0;
  std::vector<OutputSettings::KeptPage> kept;
  std::unique_ptr<ScratchFile> scratch;
  {
    std::lock_guard<std::mutex> lock(Settings().mutex);
    OutputSettings& s = Settings();
    folder = s.pngFolder;
    named = s.pngPages;
    kept.swap(s.kept);
    scratch = std::move(s.scratch);
    s.scratchBytes = 0;
  }
  if (!succeeded || folder.empty()) return;
  for (const OutputSettings::KeptPage& page : kept) {
    PrnOutputFile file;
    if (!file.Open(page.target)) continue;
    if (!scratch->CopyTo(*file.Sink(), page.at, page.size)) {
      // The page's own file, else the scratch file could not be read back.
      if (scratch->Error() != 0) {
        file.Discard();
        NoteScratchFileFailure(scratch->Error(), "the page images");
      } else {
        file.Fail(0);
      }
      continue;
    }
    file.Commit();
  }
  if (HeldOutputs::Holding()) {
    std::lock_guard<std::mutex> lock(Settings().mutex);
    Settings().laterPagesFolder = folder;
    Settings().laterPagesNamed = named;
    return;
  }
  RemoveLaterPngPages(folder, named);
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
  // While the outputs are held this writes the file out and leaves it waiting.
  const bool committed = file_->Commit();
  if (!committed) NoteWriteFailure(target_, file_->ErrorText());
  file_.reset();
  return committed;
}

bool PrnOutputFile::Flush() {
  if (!file_) return false;
  if (file_->Flush()) return true;
  Fail(0);
  return false;
}

void PrnOutputFile::Discard() { file_.reset(); }

void PrnOutputFile::Fail(int error) {
  if (!file_) return;  // dropped already, and said so then
  if (file_->Error() != 0) {
    NoteWriteFailure(target_, file_->ErrorText());
  } else {
    NoteWriteFailure(target_, error);
  }
  file_.reset();
}

bool WritePngFile(cairo_surface_t* surface, const std::filesystem::path& target) {
  PrnOutputFile file;
  if (!file.Open(target)) return false;
  return WritePngInto(surface, file) && file.Commit();
}

bool WritePngInto(cairo_surface_t* surface, PrnOutputFile& file) {
  if (!SurfaceMade(surface, file.Target())) {
    file.Discard();
    return false;
  }
  if (cairo_surface_write_to_png_stream(surface, &WritePngBytes, file.Sink()) !=
      CAIRO_STATUS_SUCCESS) {
    file.Fail(0);
    return false;
  }
  return true;
}
