#include <benchmark/benchmark.h>

#include <string>

#include "formlib/text/CPCStringScale.h"

namespace {

// A mixed text of kanji, kana and ASCII, as the schedules' names and remarks are.
std::string MixedText(int characters) {
  const char* pieces[] = {"減", "価", "償", "却", "の", "ア", "ｶ", "A", "1", " "};
  std::string text;
  for (int i = 0; i < characters; ++i) text += pieces[(i * 7) % 10];
  return text;
}

CPCStringScale& Scale() {
  CPCStringScale& scale = *CPCStringScale::GetInstance();
  scale.Initialize("PDF", "FILE:");
  scale.SetFont("ＭＳ Ｐ明朝", 350, 128);
  return scale;
}

void BM_StringWidth(benchmark::State& state) {
  CPCStringScale& scale = Scale();
  const std::string text = MixedText(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(scale.GetStringWidth(text));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StringWidth)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

// The fitting of a text into a width that holds about half of it.
void BM_FitString(benchmark::State& state) {
  CPCStringScale& scale = Scale();
  const std::string text = MixedText(static_cast<int>(state.range(0)));
  const int max = scale.GetStringWidth(text) / 2;
  std::string fitted;
  for (auto _ : state) benchmark::DoNotOptimize(scale.GetStringWidth(text, max, fitted));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FitString)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

}  // namespace
