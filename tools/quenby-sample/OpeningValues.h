#pragma once
#include <map>
#include <memory>
#include <string>

#include "tools/quenby-sample/ClientDefinition.h"
#include "tools/quenby-sample/ClientIndex.h"

class CJVData;
class CSisanYearRoll;
struct SisanSyuruiData;

// The inputs that a client's register carries into its business year for an asset bought in
// an earlier one, found as the register found them: the asset is computed with the real
// calculator in every business year from the one of its acquisition, each year's closing
// figures opening the next (calc/SisanYearRoll.h says which inputs roll over).
//
// The earlier years see what describes the asset itself: its kind, method, life and cost, a
// compression entry, residual value, limit and memorandum value given by hand, the booking
// percentage and the business use, and a retirement in an earlier year. What the row gives
// for the current year alone (a retirement in it, an impairment, given amounts, special or
// increased depreciation, a change of method, life or transitional measure) plays no part in
// them. A compression reserve is taken as never reversed in those years.
//
// The row's own cells override the derived ones. A carried excess or shortfall that the row
// gives moves the book value the other way, so that the tax book value stays the rolled one.
// A change made in the year starts from the rolled book value (HouhouhenkouKisyuboka).
class OpeningValues {
 public:
  OpeningValues(const ClientSpec& client, const ClientIndex& index);
  ~OpeningValues();
  OpeningValues(const OpeningValues&) = delete;
  OpeningValues& operator=(const OpeningValues&) = delete;

  // The cells of the register's opening inputs for the asset's row: none for an asset
  // bought in the current year or later, or whose row gives its opening book value.
  Cells For(const AssetSpec& asset);

 private:
  const ClientSpec& client_;
  const ClientIndex& index_;
  std::unique_ptr<CJVData> data_;
  std::unique_ptr<CSisanYearRoll> roll_;
  std::map<std::string, std::unique_ptr<SisanSyuruiData>> kinds_;
};
