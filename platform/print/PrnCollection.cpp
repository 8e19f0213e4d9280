#include "platform/print/PrnCollection.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <mutex>

#include "platform/print/PrnOutput.h"
#include "platform/print/PrnPdfWriter.h"
#include "platform/print/PrnRender.h"
#include "platform/print/PrnTypes.h"
#include "platform/sys/TempFile.h"

namespace prn_collection {
namespace {

struct State {
  std::recursive_mutex mutex;
  bool open = false;
  int pageMode = 0;
  int outlineMode = 0;
  bool spoiled = false;
  std::filesystem::path tempPath;
  std::FILE* file = nullptr;
  std::unique_ptr<PrnPdfWriter> writer;
};

State& S() {
  static State state;
  return state;
}

// Completes the PDF once: PRN_OK when its bytes are all in the temporary file, PRN_ERR_NO_PAGE
// when no page went in (a finished PDF without a page would still show a blank one).
int Finish(const std::string& title) {
  State& s = S();
  if (s.spoiled || !s.writer || s.file == nullptr) return PRN_ERR_OUTPUT;
  s.open = false;  // later documents write files of their own
  if (s.writer->PageCount() == 0) return PRN_ERR_NO_PAGE;
  if (!title.empty()) s.writer->SetTitle(title);
  const bool ok = s.writer->Finish() && std::fflush(s.file) == 0;
  return ok ? PRN_OK : PRN_ERR_OUTPUT;
}

}  // namespace

void Open(int pageMode, int outlineMode) {
  Close();
  State& s = S();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  s.tempPath = CreateTempFile("vellprn-collection-");
  if (s.tempPath.empty()) return;
  s.file = std::fopen(s.tempPath.c_str(), "wb");
  if (s.file == nullptr) return;
  s.writer = std::make_unique<PrnPdfWriter>(s.file);
  s.pageMode = pageMode;
  s.outlineMode = outlineMode;
  s.spoiled = false;
  s.open = true;
}

void Close() {
  State& s = S();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  s.writer.reset();
  if (s.file != nullptr) std::fclose(s.file);
  s.file = nullptr;
  if (!s.tempPath.empty()) unlink(s.tempPath.c_str());
  s.tempPath.clear();
  s.open = false;
}

bool IsOpen() {
  std::lock_guard<std::recursive_mutex> lock(S().mutex);
  return S().open;
}

bool AddPages(const std::vector<std::shared_ptr<CPrnPage>>& pages, bool color, int* first) {
  State& s = S();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  if (!s.open || !s.writer) return false;
  *first = s.writer->PageCount() + 1;
  for (const auto& page : pages) {
    if (!s.writer->AddPage(*page, color)) return false;
    int dpi = 0;
    std::filesystem::path png = NextPngPagePath(&dpi);
    if (!png.empty()) RenderPagePng(*page, dpi, png, color);
  }
  return true;
}

void AddOutline(const std::string& name, int first) {
  State& s = S();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  if (s.open && s.writer && s.outlineMode == 1) s.writer->AddOutline(name, first);
}

void Spoil() {
  State& s = S();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  s.spoiled = true;
}

int WriteTo(const std::string& path, const std::string& title) {
  State& s = S();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  if (const int finished = Finish(title); finished != PRN_OK) return finished;
  std::ifstream in(s.tempPath, std::ios::binary);
  PrnOutputFile out;
  if (!in || !out.Open(path)) return PRN_ERR_OUTPUT;
  char buffer[1 << 16];
  while (in) {
    in.read(buffer, sizeof buffer);
    std::streamsize got = in.gcount();
    if (got > 0 &&
        std::fwrite(buffer, 1, static_cast<size_t>(got), out.File()) != static_cast<size_t>(got)) {
      return PRN_ERR_OUTPUT;
    }
  }
  return out.Commit() ? PRN_OK : PRN_ERR_OUTPUT;
}

int WriteTo(std::ostream& out) {
  State& s = S();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  if (const int finished = Finish(""); finished != PRN_OK) return finished;
  std::ifstream in(s.tempPath, std::ios::binary);
  if (!in) return PRN_ERR_OUTPUT;
  out << in.rdbuf();
  return out ? PRN_OK : PRN_ERR_OUTPUT;
}

}  // namespace prn_collection
