#pragma once
#include <cstdint>

#include "schedules/pages/LineItems.h"

class CJVOutPutB60S6XXX;

// One line builder per row record: the items it makes, which source fields a detail line
// sets, whether a method-total row marks its line, and the keep-zero flags of a row (the
// fixed ones and those the rules give).
struct LineBuilder {
  enum class Source { kSisan, kIkkatu, kShougaku };
  const LineItems& Items;
  Source Records = Source::kSisan;
  // The int slot of HouhouGoukeiFlag in the row; -1 when the builder never sets GoukeiFlag.
  int HouhouGoukeiSlot = -1;
  // The int slot of ListIndex in the row of the deferred-asset forms; -1 for the others.
  int ListIndexSlot = -1;
  uint64_t (*KeepZero)(CJVOutPutB60S6XXX& page, const BeppyouItem& row) = nullptr;
};

// What the keep-zero rules read of a row: the acquisition date of the source asset (D), the
// depreciable-limit state of the copy (G: -1 not applicable, else 1, 2 or 3), the living-asset
// flag of its kind (K), whether it is still held at the calculation date (R), whether it is
// of the 2007 rules (N), and on 16(2) H19 whether the guarantee amount applies (S) or not (X).
// A row that is not a detail row has G -1, K 1, D 0, R 1 and the rest 0.
struct RuleTerms {
  int G = -1;
  int K = 1;
  int D = 0;
  int R = 1;
  int S = 0;
  int N = 0;
  int X = 0;
};
RuleTerms MakeRuleTerms(CJVOutPutB60S6XXX& page, const BeppyouItem& row);

const LineBuilder& Lines1601();      // 16(1) and 16(1) H18
const LineBuilder& Lines1602();      // 16(2) and 16(2) H18
const LineBuilder& Lines1601H19();   // 16(1) H19
const LineBuilder& Lines1602H19();   // 16(2) H19
const LineBuilder& Lines1604H19();   // 16(4) H19
const LineBuilder& LinesKurinobe();  // the deferred-asset forms, both lists
const LineBuilder& LinesIkkatu();    // the lump-sum forms
const LineBuilder& LinesShougaku();  // the small-amount forms
