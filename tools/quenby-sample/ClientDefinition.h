#pragma once
#include <string>
#include <vector>

#include "data/base/JVRegist.h"
#include "tools/quenby-sample/Value.h"

// One client's data set as the sample describes it: compact rows that the data-set writer
// turns into full table rows. Codes name offices, departments, kinds and regions by their
// external codes; the writer gives every row its internal code.

// An office, department or impairment group.
struct CodeSpec {
  std::string code;
  std::string name;
};

// A row of one of a region's tax-agent attachment tables (JvZeimuShousho, JvZeiHou33211 ...
// and the new forms' tables ending in N). The writer adds the region's keys and numbers the
// rows of each table from 0 (DataCounter) in list order.
struct AttachmentSpec {
  std::string table;
  Cells cells;
};

// A declaration region: its code and name, the other columns of its row and its attachments.
struct RegionSpec {
  std::string code;
  std::string name;
  Cells cells;
  std::vector<AttachmentSpec> attachments = {};
};

// One fixed asset. Everything the writer can derive (internal codes, the kind's ratios and
// expense shares, the opening book value, the declaration class and region) is derived;
// `extra` holds whatever else the asset carries and overrides what was derived.
struct AssetSpec {
  std::string code;  // asset code; with `sub`, the register's code
  std::string sub;   // sub-number, "" for none
  std::string name;
  std::string kind;  // asset-kind code
  int method = 0;    // depreciation method code; 0 for an asset that is not depreciated
  int life = 0;      // useful life in years (in months for the equal-amount and lease methods)
  Ymd acquired;
  double cost = 0;  // acquisition cost as booked (after a direct compression entry)
  std::string office;
  std::string dept;
  std::string kouzou;   // structure
  std::string saimoku;  // detail
  Cells extra;
};

// One small-amount asset, written off in the year of acquisition.
struct SmallAssetSpec {
  std::string code;
  std::string name;
  std::string kind;
  int life = 0;
  Ymd acquired;
  double cost = 0;
  std::string dept;
  Cells extra;
};

// One lump-sum asset: group 1 is written off over three years, group 2 in the year bought.
struct LumpSpec {
  std::string code;
  std::string name;
  int group = 1;
  Ymd acquired;
  double cost = 0;
  std::string quantity;
  std::string unit;
  std::string dept;
  Cells extra;
};

// One client data set.
struct ClientSpec {
  // The catalogue's row.
  std::string databaseName;  // also the name of its data-store file
  long dataKey = 0;
  std::string code;
  std::string name;
  std::string furigana;
  std::string yago;  // trade name of an individual
  std::string yagoFurigana;
  std::string mailAddress;
  std::string updated;  // "2008-05-26 17:42:00"
  int kind = 1;         // 1 corporation, 2 individual
  Ymd yearFrom;
  Ymd yearTo;

  Cells settings;  // client settings beyond the common ones (establishment, interim date...)
  Cells scheduleSettings;  // schedule settings beyond the common ones (output cases...)
  std::vector<CodeSpec> offices;
  std::vector<CodeSpec> departments;
  std::vector<CodeSpec> impairmentGroups;
  std::vector<DefaultSisanSyuruiRow> extraKinds;  // after the fourteen built-in kinds
  std::vector<RegionSpec> regions;
  std::vector<AssetSpec> assets;
  std::vector<SmallAssetSpec> smallAssets;
  std::vector<LumpSpec> lumpAssets;
};
