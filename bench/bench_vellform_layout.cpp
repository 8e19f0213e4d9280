/*
 * Times the layout of character fields into print elements. BM_LayOutFields builds 10,000 fields
 * of three kinds once, then lays out every field into a fresh element list on each iteration.
 * BM_CramHugeText lays out a single field whose 100,000-character text is crammed from a very
 * large font.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "formlib/fields/CPCFieldChar.h"
#include "formlib/text/CPCStringScale.h"

namespace {

// A field of 30 cells on one line, 60 mm × 5 mm, a 3.5 mm font; kind 0 plain, 1 with CRAM,
// 2 proportional with a text that is fitted (cut) into the width.
std::unique_ptr<CPCFieldChar> MakeField(int kind, int i) {
  auto field = std::make_unique<CPCFieldChar>();
  // The y position cycles through 100 rows 600 units apart; for example, i = 250 gives 2000 + 50 ×
  // 600 = 32000.
  field->SetFieldPos(CPrnPos(1000, 2000 + i % 100 * 600), CPrnSize(6000, 500), 1);
  field->SetFieldSize(CSize{30, 1}, 1);
  CPCFont font;
  font.SetSize(350);
  CPCArrangement arrangement;
  arrangement.SetArrangement(0);
  std::string value = "減価償却資産 " + std::to_string(i);
  if (kind == 1) {
    arrangement.SetCram(1);
    value += " の取得価額と償却累計額の合計";
  } else if (kind == 2) {
    font.SetProportional(1);
    font.SetFace("ＭＳ Ｐ明朝");
    value += " の取得価額と償却累計額の合計、期末帳簿価額";
  }
  field->SetFont(font, 1);
  field->SetArrangement(arrangement, 1);
  field->PutFileMemberData(value, 1);
  return field;
}

void BM_LayOutFields(benchmark::State& state) {
  // The string-scale singleton is initialized before any field is built or laid out.
  CPCStringScale::GetInstance()->Initialize();
  std::vector<std::unique_ptr<CPCFieldChar>> fields;
  // Taking i % 3 as the kind gives 3,334 plain fields and 3,333 of each of the other two kinds.
  for (int i = 0; i < 10000; ++i) fields.push_back(MakeField(i % 3, i));
  for (auto _ : state) {
    // A new element list on each iteration keeps the output from growing across iterations.
    PrnElements elements;
    for (auto& field : fields) field->MakeElemFileMember(elements);
    benchmark::DoNotOptimize(elements.data());
  }
  // Each iteration counts as one item per field, so the item count is iterations × 10,000.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(fields.size()));
}
BENCHMARK(BM_LayOutFields)->Unit(benchmark::kMillisecond);

// 100,000 characters crammed into one line from a 1 m font.
void BM_CramHugeText(benchmark::State& state) {
  CPCFieldChar field;
  field.SetFieldPos(CPrnPos(1000, 2000), CPrnSize(10000, 1000), 1);
  field.SetFieldSize(CSize{10, 1}, 1);
  CPCFont font;
  font.SetSize(100000);
  field.SetFont(font, 1);
  CPCArrangement arrangement;
  arrangement.SetCram(1);
  field.SetArrangement(arrangement, 1);
  field.PutFileMemberData(std::string(100000, 'a'), 1);
  for (auto _ : state) {
    PrnElements elements;
    field.MakeElemFileMember(elements);
    benchmark::DoNotOptimize(elements.data());
  }
}
BENCHMARK(BM_CramHugeText)->Unit(benchmark::kMillisecond);

}  // namespace
