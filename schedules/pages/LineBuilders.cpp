/*
 * Defines one LineBuilder per schedule row record, each pairing an item list from the form's
 * definitions with a keep-zero rule. The rule returns a bit mask of the items whose zero amount
 * still prints. Each Keep function ORs the list's fixed mask with carried-forward flags, which are
 * set when any amount of a group is nonzero. On the H19 forms it also ORs flags from the RuleTerms
 * that MakeRuleTerms reads from the source asset, its recalculated copy and the calculation base.
 * The builders are function-local statics, built on first call and shared by every form that uses
 * them.
 */
#include "schedules/pages/LineBuilders.h"

#include <algorithm>
#include <vector>

#include "data/assets/SisanData.h"
#include "data/codes/SisanSyuruiData.h"
#include "schedules/JVBeppyou.h"
#include "schedules/pages/ItemDefs.h"
#include "schedules/pages/JVOutPutB60S6XXX.h"
#include "schedules/pages/JVOutPutBase.h"

namespace {

// The codes of definitions without some: those a form registers but its lines do not make.
std::vector<int32_t> Without(std::span<const PRItemDef> defs, std::initializer_list<int32_t> out) {
  // Removing codes matters because the LineItems constructor throws for a code with no field in
  // the row layout. For example, ItemDefs1602 minus 10020200 and 10020400 leaves only codes that
  // the 16(2) row carries.
  std::vector<int32_t> codes = DefCodes(defs);
  std::erase_if(codes,
                [&](int32_t c) { return std::find(out.begin(), out.end(), c) != out.end(); });
  return codes;
}

// Whether any of the row's amounts at the slots is not 0.
template <const auto& Layout, int32_t... Codes>
bool AnyAmount(const BeppyouItem& row) {
  // Each code maps through Layout.Slot to its index in Amounts, and || stops at the first nonzero
  // amount. So AnyAmount<kRow1601, 10044000, 10045000> is true when either amount is not 0.
  return ((row.Amounts[Layout.Slot(Codes)] != 0.0) || ...);
}

// The flag of a code when the condition holds.
uint64_t If(const LineItems& items, bool on, int32_t code) { return on ? items.Bit(code) : 0; }

// The carried-forward amounts of 16(1) in every edition and 16(4) H19: 10043000 shows a zero
// when any of 10039000 to 10042000 is not 0, 10046000 when 10044000 or 10045000 is not 0.
template <const auto& Layout>
uint64_t CarriedForward1601(const LineItems& items, const BeppyouItem& row) {
  // For example, a row with 10040000 = 500 and the other three at 0 sets the bit of 10043000, so
  // its zero prints. With 10044000 and 10045000 both 0, the bit of 10046000 stays off.
  return If(items, AnyAmount<Layout, 10039000, 10040000, 10041000, 10042000>(row), 10043000) |
         If(items, AnyAmount<Layout, 10044000, 10045000>(row), 10046000);
}

// The same of 16(2) in every edition: 10046000 by 10042000 to 10045000, 10049000 by 10047000
// and 10048000.
template <const auto& Layout>
uint64_t CarriedForward1602(const LineItems& items, const BeppyouItem& row) {
  return If(items, AnyAmount<Layout, 10042000, 10043000, 10044000, 10045000>(row), 10046000) |
         If(items, AnyAmount<Layout, 10047000, 10048000>(row), 10049000);
}

uint64_t Keep1601(CJVOutPutB60S6XXX&, const BeppyouItem& row) {
  const LineItems& items = Lines1601().Items;
  return items.KeepMask() | CarriedForward1601<kRow1601>(items, row);
}

uint64_t Keep1602(CJVOutPutB60S6XXX&, const BeppyouItem& row) {
  const LineItems& items = Lines1602().Items;
  return items.KeepMask() | CarriedForward1602<kRow1602>(items, row);
}

uint64_t Keep1601H19(CJVOutPutB60S6XXX& page, const BeppyouItem& row) {
  const LineItems& items = Lines1601H19().Items;
  const RuleTerms t = MakeRuleTerms(page, row);
  // A row that is not a detail row has D 0, so before holds, but its G is -1. Every G-based flag
  // stays off there, and R 1 still keeps 10017000.
  const bool before = t.D < CSisanCalc::kNewRulesYMD;
  const bool limitOld = t.G == 1 && before;
  return items.KeepMask() | CarriedForward1601<kRow1601H19>(items, row) |
         If(items, t.R == 1, 10017000) | If(items, t.G != -1 && before, 10057000) |
         If(items, t.G != -1 && t.K == 0 && before, 10058000) | If(items, limitOld, 10059000) |
         If(items, limitOld, 10062000) | If(items, limitOld, 10065000) |
         If(items, (t.G == 2 || t.G == 3) && before, 10066000) | If(items, t.N == 1, 10068000) |
         If(items, t.N == 1, 10071000) | If(items, t.N == 1, 10074000);
}

uint64_t Keep1602H19(CJVOutPutB60S6XXX& page, const BeppyouItem& row) {
  const LineItems& items = Lines1602H19().Items;
  const RuleTerms t = MakeRuleTerms(page, row);
  const bool before = t.D < CSisanCalc::kNewRulesYMD;
  // As in Keep1601H19, a row that is not a detail row keeps only the fixed mask, the
  // carried-forward flags and, through R 1, 10057000.
  return items.KeepMask() | CarriedForward1602<kRow1602H19>(items, row) |
         If(items, t.R == 1, 10057000) | If(items, t.G != -1 && t.K == 0 && before, 10059000) |
         If(items, t.G == 1 && before, 10062000) | If(items, t.G == 1 && before, 10065000) |
         If(items, (t.G == 2 || t.G == 3) && before, 10066000) | If(items, t.X == 1, 10071000) |
         If(items, t.S == 1, 10075000) | If(items, t.S == 1, 10078000) |
         If(items, t.N == 1, 10081000);
}

uint64_t Keep1604H19(CJVOutPutB60S6XXX& page, const BeppyouItem& row) {
  const LineItems& items = Lines1604H19().Items;
  const RuleTerms t = MakeRuleTerms(page, row);
  // The detail check is explicit because the D of 0 on any other row would otherwise count as
  // before the new rules.
  const bool oldDetail = row.ItemKubun == BeppyouItem::kMeisai && t.D < CSisanCalc::kNewRulesYMD;
  return items.KeepMask() | CarriedForward1601<kRow1604H19>(items, row) |
         If(items, oldDetail, 10009000) | If(items, oldDetail, 10011000) |
         If(items, oldDetail, 10018000) | If(items, t.N == 1, 10076000) |
         If(items, t.N == 1, 10077000) | If(items, t.N == 1, 10068000) |
         If(items, t.R == 1, 10017000);
}

uint64_t KeepKurinobe(CJVOutPutB60S6XXX&, const BeppyouItem& row) {
  const LineItems& items = LinesKurinobe().Items;
  // 10019000 keeps its zero when 10016000 or 10017000 is not 0.
  return items.KeepMask() | If(items, AnyAmount<kRowKurinobe, 10016000, 10017000>(row), 10019000);
}

// The lump-sum and small-amount forms have no row-dependent rule, only their fixed mask.
uint64_t KeepIkkatu(CJVOutPutB60S6XXX&, const BeppyouItem&) {
  return LinesIkkatu().Items.KeepMask();
}
uint64_t KeepShougaku(CJVOutPutB60S6XXX&, const BeppyouItem&) {
  return LinesShougaku().Items.KeepMask();
}

// The -1 means what LineBuilder documents: no method-total slot, or no ListIndex slot.
constexpr int kNoSlot = -1;

}  // namespace

RuleTerms MakeRuleTerms(CJVOutPutB60S6XXX& page, const BeppyouItem& row) {
  RuleTerms t;
  // Rows that are not detail rows, or that have no copy, return the RuleTerms defaults unchanged.
  if (row.ItemKubun != BeppyouItem::kMeisai || row.Sisan == nullptr) return t;
  SisanData* copy = row.Sisan.get();
  // A detail row with a copy is taken to carry a SisanRecord in MotoData.
  t.D = static_cast<const SisanRecord*>(row.MotoData)->Data.SyutokuNengappi.YMD;
  t.G = page.GetOutPutBase()->GetSisanCalc()->GetGendoToutatuKubun(copy);
  // A copy without a kind gives K 0, unlike the default K of 1. So 10058000 of 16(1) H19 can keep
  // its zero on such a detail row.
  t.K = copy->SisanSyuruiPtr != nullptr ? copy->SisanSyuruiPtr->SeibutuKubun : 0;
  // R is 0 only when the helper returns 1.
  t.R = page._fnIsHjJyokyakubiJyokyaku(copy) == 1 ? 0 : 1;
  if (t.D >= CSisanCalc::kNewRulesYMD) {
    t.N = 1;
    // Both flags at 1 force S to 1; otherwise S compares the two amounts. For example, a guarantee
    // of 100 against a pre-adjustment amount of 80 gives S 1 and X 0.
    if (copy->TaiyouNennsuuHenkouKubun == 1 && copy->HoshougakuUnderKubun == 1) {
      t.S = 1;
    } else {
      t.S = copy->ShoukyakuHosyougaku > copy->ChouseiMaeShoukyakugaku ? 1 : 0;
    }
    // X is the complement of S, so on a new-rules row exactly one of them is 1. Before the new
    // rules, N, S and X all stay 0.
    t.X = 1 - t.S;
  }
  return t;
}

const LineBuilder& Lines1601() {
  // Every keep code must be among the registered codes, or Bit throws on the first call.
  static const LineItems items(
      CJVBeppyou1601::kLayout, DefCodes(ItemDefs1601()),
      {10009000, 10011000, 10012000, 10013000, 10014000, 10017000, 10018000, 10037000});
  static const LineBuilder builder{items, LineBuilder::Source::kSisan,
                                   kRow1601.Slot("HouhouGoukeiFlag"), kNoSlot, Keep1601};
  return builder;
}

const LineBuilder& Lines1602() {
  static const LineItems items(
      CJVBeppyou1602::kLayout, Without(ItemDefs1602(), {10020200, 10020400}),
      {10009000, 10011000, 10012000, 10013000, 10014000, 10017000, 10018000, 10021000, 10040000});
  // The row of the editions before H19 has no method totals.
  static const LineBuilder builder{items, LineBuilder::Source::kSisan, kNoSlot, kNoSlot, Keep1602};
  return builder;
}

const LineBuilder& Lines1601H19() {
  static const LineItems items(
      CJVBeppyou1601H19::kLayout, Without(ItemDefs1601H19(), {10067000}),
      {10009000, 10011000, 10014000, 10054000, 10056000, 10075000, 10036000, 10037000});
  static const LineBuilder builder{items, LineBuilder::Source::kSisan,
                                   kRow1601H19.Slot("HouhouGoukeiFlag"), kNoSlot, Keep1601H19};
  return builder;
}

const LineBuilder& Lines1602H19() {
  static const LineItems items(
      CJVBeppyou1602H19::kLayout, Without(ItemDefs1602H19(), {10067000}),
      {10009000, 10011000, 10014000, 10018000, 10058000, 10082000, 10039000, 10040000});
  static const LineBuilder builder{items, LineBuilder::Source::kSisan,
                                   kRow1602H19.Slot("HouhouGoukeiFlag"), kNoSlot, Keep1602H19};
  return builder;
}

const LineBuilder& Lines1604H19() {
  static const LineItems items(CJVBeppyou1604H19::kLayout, Without(ItemDefs1604H19(), {10032000}),
                               {10014000, 10075000, 10036000, 10037000});
  static const LineBuilder builder{items, LineBuilder::Source::kSisan,
                                   kRow1604H19.Slot("HouhouGoukeiFlag"), kNoSlot, Keep1604H19};
  return builder;
}

const LineBuilder& LinesKurinobe() {
  static const LineItems items(
      CJVBeppyouKurinobe::kLayout, DefCodes(ItemDefsKurinobe()), {10014000, 10024000, 10025000},
      {10020000, 10020500, 10021000, 10022000, 10023000, 10024000, 10025000});
  static const LineBuilder builder{items, LineBuilder::Source::kSisan, kNoSlot,
                                   kRowKurinobe.Slot("ListIndex"), KeepKurinobe};
  return builder;
}

const LineBuilder& LinesIkkatu() {
  static const LineItems items(CJVBeppyouIkkatu::kLayout, DefCodes(ItemDefsIkkatu()), {10012000});
  static const LineBuilder builder{items, LineBuilder::Source::kIkkatu, kNoSlot, kNoSlot,
                                   KeepIkkatu};
  return builder;
}

const LineBuilder& LinesShougaku() {
  static const LineItems items(
      CJVBeppyouShougaku::kLayout,
      {10005000, 10006000, 10007000, 10008000, 10009000, 10010000, 10011000, 10012000, 10013000,
       10014000, 10015000, 10016000, 10017000},
      {});
  static const LineBuilder builder{items, LineBuilder::Source::kShougaku, kNoSlot, kNoSlot,
                                   KeepShougaku};
  return builder;
}
