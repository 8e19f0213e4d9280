#include "platform/print/PrnCollection.h"

#include <mutex>

#include "platform/files/ScratchFile.h"
#include "platform/files/TempFile.h"
#include "platform/files/WriteFailures.h"
#include "platform/print/PrnOutput.h"
#include "platform/print/PrnPdfWriter.h"
#include "platform/print/PrnRender.h"
#include "platform/print/PrnTypes.h"
#include "platform/sys/SystemInfo.h"

namespace prn_collection {
namespace {

struct State {
  std::recursive_mutex mutex;
  bool open = false;
  int pageMode = 0;
  int outlineMode = 0;
  bool spoiled = false;
  // Unnamed, so that no end of the process leaves it behind.
  std::unique_ptr<ScratchFile> scratch;
  std::unique_ptr<PrnPdfWriter> writer;
};

State& S() {
  static State state;
  return state;
}

void NoteScratchFailure(int error) { NoteScratchFileFailure(error, "the pages"); }

// Completes the PDF once: PRN_OK when its bytes are all in the scratch file, PRN_ERR_NO_PAGE
// when no page went in (a finished PDF without a page would still show a blank one).
int Finish(const std::string& title) {
  State& s = S();
  if (s.spoiled || !s.writer) return PRN_ERR_OUTPUT;
  s.open = false;  // later documents write files of their own
  if (s.writer->PageCount() == 0) return PRN_ERR_NO_PAGE;
  if (!title.empty()) s.writer->SetTitle(title);
  return s.writer->Finish() ? PRN_OK : PRN_ERR_OUTPUT;
}

}  // namespace

void Open(int pageMode, int outlineMode) {
  Close();
  State& s = S();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  s.scratch = std::make_unique<ScratchFile>("vellprn-collection-");
  // Kept when it could not be made, and said once: no page can be printed.
  if (s.scratch->Error() != 0) {
    NoteScratchFailure(s.scratch->Error());
    return;
  }
  s.writer = std::make_unique<PrnPdfWriter>(s.scratch.get());
  s.pageMode = pageMode;
  s.outlineMode = outlineMode;
  s.spoiled = false;
  s.open = true;
}

void Close() {
  State& s = S();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  s.writer.reset();
  s.scratch.reset();
  s.open = false;
}

bool IsOpen() {
  std::lock_guard<std::recursive_mutex> lock(S().mutex);
  return S().open;
}

bool AddPages(const std::vector<std::shared_ptr<CPrnPage>>& pages, bool color, int* first) {
  State& s = S();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  if (!s.open || !s.writer || s.writer->Failed()) return false;
  *first = s.writer->PageCount() + 1;
  for (const auto& page : pages) {
    if (!s.writer->AddPage(*page, color)) {
      NoteScratchFailure(s.scratch->Error());
      return false;
    }
    RenderNextPngPage(*page, color);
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
  if (const int finished = Finish(title); finished != PRN_OK) {
    // A spoiled collection failed with a document, which said why; a scratch file that could
    // not be made was named when it was tried; the rest failed in the scratch file.
    if (finished == PRN_ERR_OUTPUT && !s.spoiled && s.scratch && s.writer) {
      NoteScratchFailure(s.scratch->Error());
    }
    return finished;
  }
  PrnOutputFile out;
  if (!out.Open(path)) return PRN_ERR_OUTPUT;
  if (!s.scratch->CopyTo(*out.Sink())) {
    // The PDF's own failure, else the scratch file could not be read back.
    if (s.scratch->Error() != 0) {
      NoteScratchFailure(s.scratch->Error());
      out.Discard();
    } else {
      out.Fail(EIO);
    }
    return PRN_ERR_OUTPUT;
  }
  return out.Commit() ? PRN_OK : PRN_ERR_OUTPUT;
}

namespace {

class StreamSink : public ByteSink {
 public:
  explicit StreamSink(std::ostream& out) : out_(out) {}
  bool Write(std::string_view bytes) override {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out_);
  }

 private:
  std::ostream& out_;
};

}  // namespace

int WriteTo(std::ostream& out) {
  State& s = S();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  if (const int finished = Finish(""); finished != PRN_OK) return finished;
  StreamSink sink(out);
  return s.scratch->CopyTo(sink) ? PRN_OK : PRN_ERR_OUTPUT;
}

}  // namespace prn_collection
