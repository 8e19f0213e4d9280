#include <benchmark/benchmark.h>

#include <string>

#include "platform/number/VellNumber.h"

namespace {

// The calculators' most frequent use: a money value made from a double and read back as whole
// units.
void BM_DoubleToWholeUnits(benchmark::State& state) {
  double value = 1234567.0;
  for (auto _ : state) {
    std::string text = CVellNumber(value).GetString(256);
    benchmark::DoNotOptimize(text);
    value += 0.37;
  }
}
BENCHMARK(BM_DoubleToWholeUnits);

// A depreciation step: amount times rate, truncated to whole units.
void BM_ProductToWholeUnits(benchmark::State& state) {
  double value = 1000000.0;
  const CVellNumber rate(0.06552);
  for (auto _ : state) {
    std::string text = (CVellNumber(value) * rate).GetString(256);
    benchmark::DoNotOptimize(text);
    value += 1.0;
  }
}
BENCHMARK(BM_ProductToWholeUnits);

// Months apportioned: amount * months / 12, 30 decimals kept by the division.
void BM_MulDivToWholeUnits(benchmark::State& state) {
  double value = 1000000.0;
  const CVellNumber months(7);
  const CVellNumber year(12);
  for (auto _ : state) {
    std::string text = (CVellNumber(value) * months / year).GetString(1024);
    benchmark::DoNotOptimize(text);
    value += 1.0;
  }
}
BENCHMARK(BM_MulDivToWholeUnits);

}  // namespace
