#pragma once
#include <string>
#include <vector>

#include "tools/quenby-sample/ClientDefinition.h"

// The settings rows of a client, as a careful user of the depreciation product leaves them:
// subtotals by asset kind, the business year's end as the calculation date, the rounding of
// amounts and residual values down (kind 1), and the code lengths of the client's own codes.

// The client's row of JvKanyosaki; the client's own settings override the common ones.
Cells ClientSettings(const ClientSpec& client);

// One row for each of the six print-settings tables.
struct TableRow {
  const char* table;
  Cells cells;
};
std::vector<TableRow> PrintSettings(const ClientSpec& client);

// The row of the schedule settings (JvHoujinzei): every H19 form lists all assets with kind
// subtotals, the earlier editions as their own defaults; the H19 captions are left to the
// program's default. The client's own schedule settings override these.
Cells ScheduleSettings(const ClientSpec& client);
