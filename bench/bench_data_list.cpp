// The data list on a catalogue of 10,000 data sets (5,000 clients, two business years each)
// in one database: read, convert and sort the seven columns under the fixed filter, the
// latest business year, a client-name "contains" condition and a list of 2,500 codes.
#include "ListBenchHome.h"

namespace {

ListBenchHome& Home() {
  static ListBenchHome home;
  return home;
}

void BM_FixedFilter(benchmark::State& state) {
  Home();
  RunList(state, CTraxDTMDataListFilter(BuildFilterCondition(Conditions())));
}

void BM_LatestBusinessYear(benchmark::State& state) {
  Home();
  FilterClientConditions c = Conditions();
  c.NendoKubun = 4;
  RunList(state, CTraxDTMDataListFilter(BuildFilterCondition(c)));
}

void BM_NameContains(benchmark::State& state) {
  Home();
  FilterClientConditions c = Conditions();
  c.KomonsakiKubun = 2;
  c.KomonsakiItem = 1;
  c.KomonsakiText = "ベンチ12";
  RunList(state, CTraxDTMDataListFilter(BuildFilterCondition(c)));
}

void BM_CodeList(benchmark::State& state) {
  Home();
  std::vector<std::string> codes;
  for (int client = 0; client < kClients; client += 2) codes.push_back(Code(client));
  CTraxDTMDataListFilter filter(BuildFilterCondition(Conditions()));
  filter.SetCodeFilterList(codes);
  RunList(state, filter);
}

BENCHMARK(BM_FixedFilter)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LatestBusinessYear)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NameContains)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CodeList)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
