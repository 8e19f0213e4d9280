// A form definition is outside input: any bytes, read as a plain file and again with every
// line encoded, must give status 1, 14 or 15 at a line of the file, and every condition read
// must evaluate, without a crash, a leak or undefined behaviour.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "formlib/fields/CPCFieldKinds.h"
#include "formlib/job/CPCCust.h"
#include "formlib/text/CPCStringScale.h"
#include "platform/text/Base64.h"

namespace {

// Aborting turns a broken rule into a crash that the fuzzer reports, with this input kept to
// reproduce it.
void Check(bool ok) {
  if (!ok) std::abort();
}

// Both results are discarded; what matters is that each evaluation finishes. The file-member query
// asks for "A" with 2, the same pair that EvaluateAll puts beforehand.
void Evaluate(const CPCModeBranch& branch) {
  branch.IsTrue();
  branch.IsTrueFileMember("A", 2);
}

void EvaluateField(const CPCFieldChar& field) {
  Evaluate(field.GetModeBranch());
  // A flag field's two marks carry conditions of their own. They are reached only through the
  // cast, which the attribute check guards.
  if (field.GetAttribute() == PC_FIELD_FLAG) {
    const auto& flag = static_cast<const CPCFlgField&>(field);
    Evaluate(flag.Mark(1).condition);
    Evaluate(flag.Mark(2).condition);
  }
}

void EvaluateAll(CPCCust& job) {
  // Values are put first, so conditions naming A, B or C meet set members and not only empty ones.
  // A is put twice: a text with 1 and a number with 2.
  CPCValControl* store = job.GetValControl();
  store->PutFileMember("A", "a", 1);
  store->PutFileMember("A", 5, 2);
  store->PutJuncMember("B", 1.5);
  store->PutBlockMember("C", short{3});
  // Visits every part of each form that carries a condition: the base window and its fixed figures
  // and fields, each spread and its fields, and each nest level's texts and fields before and
  // after.
  for (const auto& form : job.GetForms()) {
    if (const CPCBaseWindow* fix = form->GetBaseWindow()) {
      Evaluate(fix->GetModeBranch());
      for (const auto& figure : fix->GetFixedFields()) Evaluate(figure->GetModeBranch());
      for (const auto& field : fix->GetFields()) EvaluateField(*field);
    }
    for (const auto& spread : form->GetSpread()) {
      Evaluate(spread->GetModeBranch());
      for (const auto& field : spread->GetFields()) EvaluateField(*field);
    }
    if (const CPCNest* nest = form->GetNest()) {
      for (const auto& level : nest->GetLevels()) {
        for (const auto& t : level->GetBeforeTexts()) Evaluate(t->GetModeBranch());
        for (const auto& t : level->GetAfterTexts()) Evaluate(t->GetModeBranch());
        for (const auto& f : level->GetBeforeFields()) EvaluateField(*f);
        for (const auto& f : level->GetAfterFields()) EvaluateField(*f);
      }
    }
  }
}

void ReadOnce(const std::filesystem::path& path, int lines) {
  CPCCust job;
  job.SetDefinitionPath(path.string());
  job.EnableSamplePrint(1);
  // Any status other than 1, 14 or 15 aborts.
  const int status = job._read();
  Check(status == 1 || status == 14 || status == 15);
  // The line reported must lie between 0 and the number of lines counted from the input.
  Check(job.GetCustFileLine() >= 0 && job.GetCustFileLine() <= lines);
  // Evaluation runs even after a failed read, so a partly read definition must evaluate too.
  EvaluateAll(job);
}

}  // namespace

// The measuring object loads the fonts once, before the first input: what the font library
// keeps for the process is no leak of one input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CPCStringScale::GetInstance()->Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The folder is made once per process and named by its pid, so parallel fuzzing processes never
  // share files. The atexit handler rebuilds the path because a captureless lambda is needed as a
  // function pointer.
  static const std::filesystem::path folder = [] {
    auto f =
        std::filesystem::temp_directory_path() / ("fuzz-vellform-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(
          std::filesystem::temp_directory_path() / ("fuzz-vellform-" + std::to_string(::getpid())),
          ec);
    });
    return f;
  }();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  int lines = 0;
  std::string encoded;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    const bool last = end == std::string::npos;
    if (last) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    // A '\r' is dropped only before a '\n', so an unterminated last line keeps its '\r'.
    if (!last && !line.empty() && line.back() == '\r') line.pop_back();
    encoded += VellBpStringEncode64(line) + "\r\n";
    ++lines;
    start = end + 1;
  }
  // The plain file gets the bytes unchanged. Both reads are checked against the same line count,
  // since the encoded file has one line per input line.
  std::ofstream(folder / "d.TPT", std::ios::binary | std::ios::trunc) << bytes;
  ReadOnce(folder / "d.TPT", lines);
  std::ofstream(folder / "d.TPTX", std::ios::binary | std::ios::trunc) << encoded;
  ReadOnce(folder / "d.TPTX", lines);
  return 0;
}
