// The value store under many members: file and block members put and found, and the
// data-file entries inserted at their places in the worst order (every insertion in the
// middle of the list).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "formlib/values/CPCValControl.h"

namespace {

// A print job runs inside a long-lived program whose heap keeps the pages that earlier jobs
// used. Each round here is such a job; left to its defaults, glibc hands the freed heap back
// to the kernel at the end of every round, and the next round pays a page fault for every
// page again, which would measure the kernel rather than the store.
const bool kHeapKept = [] {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  return true;
}();

std::vector<std::string> Names(int n) {
  std::vector<std::string> names;
  names.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) names.push_back("MEMBER" + std::to_string(i));
  return names;
}

void BM_PutAndFindMembers(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto names = Names(n);
  for (auto _ : state) {
    CPCValControl store;
    for (int i = 0; i < n; ++i) {
      store.PutFileMember(names[static_cast<size_t>(i)], i, 1 + i % 3);
      store.PutBlockMember(names[static_cast<size_t>(i)], "value");
    }
    int found = 0;
    for (int i = 0; i < n; ++i) {
      found += store.FindFileMember(names[static_cast<size_t>(i)], 1 + i % 3) >= 0;
      found += store.FindBlockMember(names[static_cast<size_t>(i)]) >= 0;
      found += store.FindMemberType(names[static_cast<size_t>(i)], 1) >= 0;
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PutAndFindMembers)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond);

void BM_DataEntriesInTheMiddle(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int groups = 100;
  const auto names = Names(groups);
  for (auto _ : state) {
    CPCValControl store;
    // Blocks and members started round robin: from the second round on every entry goes
    // behind its own group, in the middle of the list.
    for (int i = 0; i < n; ++i) {
      const std::string& name = names[static_cast<size_t>(i % groups)];
      store.StartBlockData(name);
      store.PutBlockMemberData("x", "v");
      store.PutFileMemberData(name, "v");
    }
    int read = 0;
    std::string block, member, value;
    int occurrence = 0;
    for (int i = 0; i < store.GetBlockMemberDataCount(); ++i) {
      store.GetBlockMemberData(i, block, member, value, occurrence);
      read += occurrence;
    }
    benchmark::DoNotOptimize(read);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DataEntriesInTheMiddle)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
