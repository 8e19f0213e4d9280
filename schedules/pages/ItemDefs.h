#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "schedules/pages/PRItem.h"

// The item definitions each form registers before its page data is built, in registration
// order. Every one is shown and printed and takes no text-map value; a few are not shown on
// total lines, and the second list of the deferred-asset forms prints in block 2.
//
// Some codes have no item in the form's lines and some items have no definition; the print
// and screen operations are the only readers of the definitions.
std::span<const PRItemDef> ItemDefs1601();      // 16(1) before H19 (45)
std::span<const PRItemDef> ItemDefs1602();      // 16(2) before H19 (48)
std::span<const PRItemDef> ItemDefs1601H19();   // 16(1) H19 (55)
std::span<const PRItemDef> ItemDefs1602H19();   // 16(2) H19 (62)
std::span<const PRItemDef> ItemDefs1604H19();   // 16(4) H19 (38)
std::span<const PRItemDef> ItemDefsKurinobe();  // the deferred-asset forms (21)
std::span<const PRItemDef> ItemDefsIkkatu();    // the lump-sum forms (12)
std::span<const PRItemDef> ItemDefsShougaku();  // the small-amount forms (15)

// The codes of definitions, in their order.
std::vector<int32_t> DefCodes(std::span<const PRItemDef> defs);
