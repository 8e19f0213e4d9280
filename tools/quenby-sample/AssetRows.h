#pragma once
#include "tools/quenby-sample/ClientDefinition.h"
#include "tools/quenby-sample/ClientIndex.h"
#include "tools/quenby-sample/OpeningValues.h"
#include "tools/quenby-sample/TableWriter.h"

// Turn the compact asset rows into full rows of the asset tables; `n` is the row's position
// in its table (from 0), which numbers its internal code and its DataCounter.

// The columns of an asset's row that its depreciation follows, as every row has them: the
// acquisition, the method, life and cost, the kind's residual and limit ratios, booked in full.
Cells DepreciationCells(const AssetSpec& asset, const DefaultSisanSyuruiRow& kind);

// An asset bought before the business year opens it with the inputs `opening` finds.
void WriteAssetRow(TableWriter& sisan, const ClientSpec& client, const ClientIndex& index,
                   OpeningValues& opening, const AssetSpec& asset, long n);
void WriteSmallAssetRow(TableWriter& shougaku, const ClientSpec& client, const ClientIndex& index,
                        const SmallAssetSpec& asset, long n);
void WriteLumpRow(TableWriter& meisai, const ClientSpec& client, const ClientIndex& index,
                  const LumpSpec& asset, long n);

// The yearly totals of the lump-sum assets: per group, one row for every business year whose
// assets are still being written off, the current year always included, with the part of
// each earlier year's total not yet charged at the start of the current year.
void WriteLumpTotals(TableWriter& goukei, const ClientSpec& client);
