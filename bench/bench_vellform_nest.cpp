// A tree form printed to many pages: accounts (level 1) each with four items (level 2), one
// line a record and 50 lines a page, the items held back and printed under their account
// when the next account starts; to a PDF (print type 2) and to the data file (print type 3).
// The time must grow in proportion to the record count; the peak resident memory of the PDF
// must not grow at all (the data file holds every record until the job ends).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/VellformJobs.h"

namespace fs = std::filesystem;

namespace {

const char kTreeForm[] =
    "/MACROINF\n/END\n/USERINF\n/END\n/FILEINF\nFILECNT=1\n1=TREE\n/END\n"
    "/PAGEINF TREE\nFORMATKIND=NEST\nPAPER=PRN_A4Y\n&FIX\n"
    "%STRING\nSTART=1000,1000\nVALUE=勘定明細\nFONTSIZE=500\n%END\n&END\n"
    "&BLOCK NEST_01\nREP=50\nNEXTPAGE=2\nBLOCKSTART=1000,3000\nXWIDTH=1000\nYWIDTH=500\n"
    "#RECORDMEMBER\nLEVEL=1\nLINE=1,0\n"
    "%DATAMEMBER\n"
    "!NAME\nATR=1\nSTART=0,B0\nWIDTH=8,1\nWIDTHFIELD=40,1\nFONTSIZE=350\n!END\n"
    "!AMOUNT\nATR=2\nSTART=10,B0\nWIDTH=5,1\nWIDTHFIELD=20,1\nFONTSIZE=350\n"
    "CAMMA=PRN_ON\nARRANGEMENT=PRN_RIGHT\n!END\n"
    "%END\n#END\n"
    "#RECORDMEMBER\nLEVEL=2\nLINE=1,0\n"
    "%DATAMEMBER\n"
    "!NAME\nATR=1\nSTART=1,B0\nWIDTH=8,1\nWIDTHFIELD=40,1\nFONTSIZE=300\n!END\n"
    "!AMOUNT\nATR=2\nSTART=10,B0\nWIDTH=5,1\nWIDTHFIELD=20,1\nFONTSIZE=300\n"
    "CAMMA=PRN_ON\nARRANGEMENT=PRN_RIGHT\n!END\n"
    "%END\n#END\n"
    "&END\n/END\n";

constexpr int kItemsPerAccount = 4;

fs::path Folder() {
  static const fs::path folder = [] {
    const fs::path f = BenchFolder("nest");
    WriteDefinition(f / "tree.TPT", kTreeForm);
    return f;
  }();
  return folder;
}

void PutRecord(CPCCust& job, const char* name, long amount) {
  job.StartRecord();
  job.PutData("NAME", name);
  job.PutData("AMOUNT", amount);
  job.EndRecord();
}

void PrintTree(benchmark::State& state, int printType) {
  const int records = static_cast<int>(state.range(0));
  RunJobs(state, Folder(), "tree", printType, [&](CPCCust& job) {
    job.StartLevel(1);
    for (int account = 0; account < records / (1 + kItemsPerAccount); ++account) {
      PutRecord(job, "現金預金", account * 1000L);
      job.StartLevel(2);
      for (int item = 0; item < kItemsPerAccount; ++item) PutRecord(job, "小口現金", item);
      job.EndLevel();
    }
    job.EndLevel();
  });
}

void BM_NestToPdf(benchmark::State& state) { PrintTree(state, 2); }
void BM_NestToDataFile(benchmark::State& state) { PrintTree(state, 3); }

BENCHMARK(BM_NestToPdf)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NestToDataFile)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
