#pragma once
#include <array>

#include "schedules/settings/BepInfoBlock.h"

// The option rows of one output case for one list: OptionA and OptionB.
struct OptionCase {
  OptionRow OptionA;
  OptionRow OptionB;
};

// The option rows of output cases 1 to 5 (index 0 is case 1) of one table group.
using OptionTable = std::array<OptionCase, 5>;

// Group 1601: the 16(1) forms of every edition and 16(4) H19.
extern const OptionTable kOptionTable1601;
// Group 1602: 16(2) before H19.
extern const OptionTable kOptionTable1602;
// Group 1602H19: 16(2) H19; as group 1601 but without the blank rows in front of the
// method totals of the summary.
extern const OptionTable kOptionTable1602H19;
// Family B (deferred assets, two lists): both lists take the same rows.
extern const OptionTable kOptionTableFamilyB;
