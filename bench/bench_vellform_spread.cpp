// A list form printed to many pages: 40 repetitions a page of five fields, a FIX window with
// a title, the page number and the form's rules; to a PDF (print type 2) and to the data file
// (print type 3). Reports the peak resident memory of the process, which must not grow with
// the page count.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/VellformJobs.h"

namespace fs = std::filesystem;

namespace {

const char kListForm[] =
    "/MACROINF\n/END\n/USERINF\n/END\n/FILEINF\nFILECNT=1\n1=LIST\n/END\n"
    "/PAGEINF LIST\nFORMATKIND=SPREAD\nPAPER=PRN_A4Y\n&FIX\n"
    "%BOX\nPOS=1000,1000,20000,28000\nUPSTYLE=PRN_SOLID\nDOWNSTYLE=PRN_SOLID\n"
    "LEFTSTYLE=PRN_SOLID\nRIGHTSTYLE=PRN_SOLID\n%END\n"
    "%LINE\nPOS=1000,3000,20000,3000\n%END\n%LINE\nPOS=6000,3000,6000,28000\n%END\n"
    "%LINE\nPOS=11000,3000,11000,28000\n%END\n"
    "%FILEMEMBER\n!TITLE\nATR=1\nSTART=1000,1500\nWIDTH=10000,600\nFONTSIZE=400\n!END\n"
    "!PAGE\nATR=2\nSTART=17000,1500\nWIDTH=1500,500\nWIDTHFIELD=8,1\n!END\n%END\n&END\n"
    "&BLOCK ROW\nREP_Y=40,1\nBLOCKSTART=1000,3000\nXWIDTH=5000,5000,3000,3000,3000\n"
    "YWIDTH=600\n"
    "!NAME\nATR=1\nSTART=0,0\nWIDTH=1,1\nWIDTHFIELD=20,1\n!END\n"
    "!KIND\nATR=1\nSTART=1,0\nWIDTH=1,1\nWIDTHFIELD=20,1\n!END\n"
    "!QTY\nATR=2\nSTART=2,0\nWIDTH=1,1\nWIDTHFIELD=8,1\n!END\n"
    "!PRICE\nATR=2\nSTART=3,0\nWIDTH=1,1\nWIDTHFIELD=10,1\nCAMMA=PRN_ON\n!END\n"
    "!AMOUNT\nATR=2\nSTART=4,0\nWIDTH=1,1\nWIDTHFIELD=12,1\nCAMMA=PRN_ON\n!END\n"
    "&END\n/END\n";

fs::path Folder() {
  static const fs::path folder = [] {
    const fs::path f = BenchFolder("spread");
    WriteDefinition(f / "list.TPT", kListForm);
    return f;
  }();
  return folder;
}

void PrintList(benchmark::State& state, int printType) {
  const int pages = static_cast<int>(state.range(0));
  RunJobs(state, Folder(), "list", printType, [&](CPCCust& job) {
    job.PutFileMember("TITLE", "品目一覧", 1);
    for (int row = 0; row < pages * 40; ++row) {
      job.StartBlock("ROW");
      job.PutData("NAME", "部品名称");
      job.PutData("KIND", "区分A");
      job.PutData("QTY", row % 100);
      job.PutData("PRICE", 1234.5);
      job.PutData("AMOUNT", static_cast<long>(row) * 1000);
      job.EndBlock();
    }
  });
}

void BM_SpreadToPdf(benchmark::State& state) { PrintList(state, 2); }
void BM_SpreadToDataFile(benchmark::State& state) { PrintList(state, 3); }

BENCHMARK(BM_SpreadToPdf)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SpreadToDataFile)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
