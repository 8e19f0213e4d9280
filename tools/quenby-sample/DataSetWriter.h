#pragma once
#include <filesystem>
#include <functional>

#include "tools/quenby-sample/ClientDefinition.h"

// Fills more fixed assets one at a time, for a register too large to hold as rows; answers
// false when there are no more.
using AssetGenerator = std::function<bool(AssetSpec& next)>;

// Writes a client's data set into its data-store file: every client table, then the client
// settings and print settings, code tables, asset kinds, regions, fixed assets (the listed
// ones, then the generated ones), small-amount and lump-sum assets with the lump-sum yearly
// totals, and the schedule settings, in one transaction. Throws std::runtime_error when the
// file cannot be written and std::logic_error for a fault in the sample rows.
void WriteDataSet(const std::filesystem::path& file, const ClientSpec& client,
                  const AssetGenerator& moreAssets = {});

// Why a write of the file (a database the sample writes) failed where SQLite kept no errno:
// EFBIG when the file or its journal reached the file-size limit, ENOSPC when its disk is
// full, else 0.
int LikelyWriteError(const std::filesystem::path& file);
