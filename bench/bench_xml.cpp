#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "export/JVTagExportTable.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/TempFile.h"
#include "platform/xml/TagDocument.h"

namespace {

constexpr int kLines = 100000;
constexpr int kTagsPerLine = 60;

// Counts the bytes and keeps none.
class NullSink : public ByteSink {
 public:
  bool Write(std::string_view bytes) override {
    size += bytes.size();
    return true;
  }
  size_t size = 0;
};

// Resident memory of the process in kB.
long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// Lines shaped like the export's: the tags of the H19 16(1) table, half of the values
// empty, amounts, and now and then a Japanese text.
struct Shape {
  std::vector<std::string> tags;
  std::vector<std::vector<std::string>> values;  // a few kinds of line, used in turn
  std::vector<std::string> lineNumbers;
};

const Shape& ExportShape() {
  static const Shape shape = [] {
    Shape s;
    CJVTagExportTable tables;
    for (int i = 0; i < kTagsPerLine; ++i) s.tags.push_back(tables.GetAt(13, i)->Tag);
    const char* const japanese[] = {"建物附属設備", "器具及び備品", "①ｿﾌﾄｳｪｱ", "㈱髙橋商店～"};
    for (int kind = 0; kind < 16; ++kind) {
      std::vector<std::string> line;
      for (int i = 0; i < kTagsPerLine; ++i) {
        if ((i + kind) % 2 == 0) {
          line.emplace_back();
        } else if ((i * 7 + kind) % 29 == 0) {
          line.emplace_back(japanese[(i + kind) % 4]);
        } else {
          line.push_back(std::to_string(1000 + (i * 7919 + kind * 104729) % 90000000));
        }
      }
      s.values.push_back(std::move(line));
    }
    for (int k = 1; k <= kLines; ++k) s.lineNumbers.push_back(std::to_string(k));
    return s;
  }();
  return shape;
}

// Writes the document and answers the largest growth of resident memory seen, in kB.
long WriteDocument(ByteSink& sink, long startKb) {
  const Shape& shape = ExportShape();
  long growth = 0;
  sink.Write("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n");
  TagDocument document(sink);
  TagHandle report = document.GetRootTag().AddTag("REPORT");
  TagHandle data = report.AddTag("DATA");
  TagHandle form = data.AddTag("HJK160119");
  for (int k = 0; k < kLines; ++k) {
    TagHandle line = form.AddTag("TEIGAKU_MEISAI_19");
    line.SetAttr("line", shape.lineNumbers[static_cast<size_t>(k)]);
    const std::vector<std::string>& values = shape.values[static_cast<size_t>(k) % 16];
    for (int i = 0; i < kTagsPerLine; ++i) {
      line.AddTag(shape.tags[static_cast<size_t>(i)], values[static_cast<size_t>(i)], 1);
    }
    if (k % 1000 == 0) growth = std::max(growth, ResidentKb() - startKb);
  }
  if (document.Save() != 1) throw std::runtime_error("the document was not saved");
  return std::max(growth, ResidentKb() - startKb);
}

void Report(benchmark::State& state, size_t bytes, long growthKb) {
  state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
  state.counters["elements"] = double(kLines) * kTagsPerLine;
  state.counters["file_MB"] = double(bytes) / 1e6;
  state.counters["rss_growth_MB"] = double(growthKb) / 1024;
}

// 6,000,000 text elements into a sink that keeps nothing: the writer alone.
void BM_TagDocumentNullSink(benchmark::State& state) {
  ExportShape();
  const long start = ResidentKb();
  long growth = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    NullSink sink;
    growth = std::max(growth, WriteDocument(sink, start));
    bytes = sink.size;
  }
  Report(state, bytes, growth);
}
BENCHMARK(BM_TagDocumentNullSink)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same into a file that replaces its target, fsync included.
void BM_TagDocumentAtomicFile(benchmark::State& state) {
  ExportShape();
  const std::filesystem::path target = TempFolder() / "quenby-bench-xml.xml";
  const long start = ResidentKb();
  long growth = 0;
  for (auto _ : state) {
    AtomicFile file(target);
    growth = std::max(growth, WriteDocument(file, start));
    if (!file.Commit()) throw std::runtime_error("the file was not committed");
  }
  Report(state, std::filesystem::file_size(target), growth);
  std::filesystem::remove(target);
}
BENCHMARK(BM_TagDocumentAtomicFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
