/*
 * Expands each form's runs of item codes into its definition list, one definition per code in
 * listing order. A run climbs in steps of 1,000, and a code found in the exclusion list is kept
 * off total lines, while one found in the block-2 list prints in block 2. Each list is built once,
 * on the first call, into a function-local static and handed out as a span over it.
 */
#include "schedules/pages/ItemDefs.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Codes from From to To in steps of 1,000; a single code on its own.
struct Run {
  // Implicit, so that one brace list can mix lone codes with {from, to} pairs; a lone code yields
  // exactly its own definition.
  Run(int32_t code) : From(code), To(code) {}  // NOLINT: a lone code reads as a run
  Run(int32_t from, int32_t to) : From(from), To(to) {}
  int32_t From, To;
};

std::vector<PRItemDef> Defs(std::initializer_list<Run> runs,
                            std::initializer_list<int32_t> notOnTotals,
                            std::initializer_list<int32_t> block2 = {}) {
  auto holds = [](std::initializer_list<int32_t> codes, int32_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  };
  std::vector<PRItemDef> defs;
  for (const Run& run : runs) {
    // Only codes on the 1,000 grid up to To are reached, so 10020100 beside the run
    // 10005000–10020000 must be listed alone; a run whose To is below its From yields nothing.
    for (int32_t code = run.From; code <= run.To; code += 1000) {
      // Only the total-line flag (0 for a code in notOnTotals, else 1) and the block (2 for a code
      // in block2, else 1) vary; the three middle values are the same for every form.
      defs.push_back(
          {code, holds(notOnTotals, code) ? 0 : 1, 1, 1, 0, holds(block2, code) ? 2 : 1});
    }
  }
  return defs;
}

}  // namespace

std::span<const PRItemDef> ItemDefs1601() {
  // The first run gives 16 codes and the three lone codes bring that to 19; 10021000–10046000 adds
  // 26, making the 45 given in the header.
  static const std::vector<PRItemDef> defs =
      Defs({{10005000, 10020000}, 10020100, 10020200, 10020400, {10021000, 10046000}},
           {10007000, 10008000, 10019000, 10020000, 10020100, 10020200, 10020400, 10022000,
            10025000, 10026000, 10027000, 10029000, 10030000, 10031000});
  return defs;
}

std::span<const PRItemDef> ItemDefs1602() {
  // Four lone codes, 12 from the first run, six more lone codes and 26 from the last run make 48.
  static const std::vector<PRItemDef> defs =
      Defs({10005000,
            10006000,
            10007000,
            10008100,
            {10009000, 10020000},
            10020200,
            10020400,
            10021000,
            10022000,
            10023000,
            10023200,
            {10024000, 10049000}},
           {10007000, 10008100, 10020200, 10020400, 10022000, 10023000, 10023200, 10025000,
            10028000, 10029000, 10030000, 10032000, 10033000, 10034000});
  return defs;
}

// The H19 forms (1), (2) and (4) register, beside each code their lines do not make, the code
// the lines carry in its place: the months texts "(n/60)" of 16(1) (10077000) and 16(2)
// (10084000) and row 25 of 16(4) (10020400). Registered alone, those items never printed.
std::span<const PRItemDef> ItemDefs1601H19() {
  // Listed in the form's own order, not by code: 10053000 sits between 10007000 and 10008000, and
  // 10085000 between 10011000 and 10014000.
  static const std::vector<PRItemDef> defs =
      Defs({10005000,
            10006000,
            10007000,
            10053000,
            10008000,
            10019000,
            10009000,
            10010000,
            10011000,
            10085000,
            10014000,
            10015000,
            10016000,
            10017000,
            {10054000, 10065000},
            10076000,
            10066000,
            10067000,
            10077000,
            {10068000, 10075000},
            10029000,
            10030000,
            10031000,
            {10033000, 10046000}},
           {10007000, 10053000, 10008000, 10019000, 10060000, 10061000, 10063000, 10067000,
            10077000, 10069000, 10070000, 10072000, 10029000, 10030000, 10031000});
  return defs;
}

std::span<const PRItemDef> ItemDefs1602H19() {
  static const std::vector<PRItemDef> defs =
      Defs({10005000,
            10006000,
            10007000,
            10056000,
            10008100,
            10022000,
            10009000,
            10010000,
            10011000,
            10085000,
            {10014000, 10019000},
            10057000,
            10020000,
            {10058000, 10065000},
            10083000,
            10066000,
            10067000,
            10084000,
            {10068000, 10082000},
            10028000,
            10029000,
            10034000,
            {10036000, 10049000}},
           {10007000, 10056000, 10008100, 10022000, 10017000, 10057000, 10060000, 10061000,
            10063000, 10067000, 10084000, 10068000, 10069000, 10070000, 10073000, 10075000,
            10076000, 10077000, 10079000, 10028000, 10029000, 10034000, 10036000});
  return defs;
}

std::span<const PRItemDef> ItemDefs1604H19() {
  static const std::vector<PRItemDef> defs =
      Defs({10005000, 10006000, 10007000, 10053000, 10008000,
            10009000, 10010000, 10011000, 10013000, 10018000,
            10076000, 10077000, 10068000, 10014000, 10015000,
            10016000, 10017000, 10020200, 10075000, 10029000,
            10030000, 10031000, 10032000, 10020400, {10033000, 10046000}},
           {10007000, 10053000, 10008000, 10017000, 10020200, 10075000, 10030000, 10031000,
            10032000, 10020400, 10033000, 10035000});
  return defs;
}

std::span<const PRItemDef> ItemDefsKurinobe() {
  // Every code from 10020000 on prints in block 2, the second list, and 10021000 is also kept off
  // total lines; 10005500 and 10020500 lie off the 1,000 grid, so they stand alone.
  static const std::vector<PRItemDef> defs =
      Defs({10005000,
            10005500,
            10006000,
            10007000,
            10010000,
            10011000,
            10012000,
            {10013000, 10019000},
            10020000,
            10020500,
            10021000,
            {10022000, 10025000}},
           {10006000, 10007000, 10011000, 10012000, 10021000},
           {10020000, 10020500, 10021000, 10022000, 10023000, 10024000, 10025000});
  return defs;
}

std::span<const PRItemDef> ItemDefsIkkatu() {
  static const std::vector<PRItemDef> defs =
      Defs({10006200, 10008200, 10007000, 10009000, {10010000, 10017000}}, {10006200, 10008200});
  return defs;
}

// The small-amount forms list each asset's kind, structure and detail on three lines a column;
// registered as the lump-sum forms register, the first line of each column (10005000, 10006000,
// 10008000) was never printed, so a printed form lost every asset's kind.
std::span<const PRItemDef> ItemDefsShougaku() {
  // Seven lone codes and the eight codes of the run make 15; the first five lone codes are kept
  // off total lines.
  static const std::vector<PRItemDef> defs = Defs(
      {10005000, 10006000, 10008000, 10006200, 10008200, 10007000, 10009000, {10010000, 10017000}},
      {10005000, 10006000, 10008000, 10006200, 10008200});
  return defs;
}

std::vector<int32_t> DefCodes(std::span<const PRItemDef> defs) {
  // Keeps registration order, one code per definition; an empty span gives an empty vector.
  std::vector<int32_t> codes;
  codes.reserve(defs.size());
  for (const PRItemDef& def : defs) codes.push_back(def.ItemCode);
  return codes;
}
