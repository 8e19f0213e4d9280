/*
 * Derives the opening cells of an asset bought before the client's business year by rebuilding the
 * asset as a calculator record and rolling it through the earlier years. The constructor sets up
 * one data set, a roll keyed on the start of the year, and the kind records, and every For call
 * shares them. For fills the record through a column-to-field table, rolls it and reads back the
 * opening figures.
 */
#include "tools/quenby-sample/OpeningValues.h"

#include <set>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "calc/SisanYearRoll.h"
#include "data/JVData.h"
#include "data/assets/SisanColumns.h"
#include "data/assets/SisanData.h"
#include "data/client/JVKanyosaki.h"
#include "data/codes/SisanSyuruiData.h"
#include "data/era/JVYMDCalc.h"
#include "tools/quenby-sample/AssetRows.h"
#include "tools/quenby-sample/SettingsRows.h"

namespace {

// The columns of the asset table that describe the asset itself, whatever the year.
const std::set<std::string_view> kLastingColumns = {
    "Shoukyakukubun",
    "SokujishoukyakuKubun",
    "CyutoKeisanKubun",
    "AssyukuKeiriKubun",
    "AssyukuKichougaku",
    "ZanzonInputKubun",
    "ZanzonInputKingaku",
    "ZanzonInputKubun_Asyuku",
    "ZanzonInputKingaku_Asyuku",
    "ZanzonInputRitu",
    "ShoukyakukanouInputKubun",
    "ShoukyakukanouInputKingaku",
    "ShoukyakukanouInputKubun_Asyuku",
    "ShoukyakukanouInputKingaku_Asyuku",
    "ShoukyakukanouInputRitu",
    "ZanzonBokaInputKubun",
    "ZanzonBoka",
    "ShoukyakuJishiritu",
    "JigyouSenyouWariaiBunsi",
    "JigyouSenyouWariaiBunbo",
};
// A retirement in an earlier year happened in the years that are rolled.
const std::set<std::string_view> kRetirementColumns = {"JyokyakuKubun", "JyokyakuNengappi",
                                                       "JyokyakuKeisanhouhou"};

// Only a non-empty date gets its era fields from the era calculator; an empty one keeps just its
// number.
WarekiYMD EraDate(const Ymd& date) {
  WarekiYMD era;
  era.YMD = static_cast<int32_t>(date.Number());
  if (!date.IsEmpty()) CJVYMDCalc::SetWareki(&era);
  return era;
}

// The fields of the record by the columns of the asset table that hold them.
using Field = std::variant<int SisanData::*, double SisanData::*, std::string SisanData::*,
                           WarekiYMD SisanData::*>;
const std::unordered_map<std::string_view, Field>& Fields() {
  // The table is built once, on the first call. Byte and long columns both land on int members,
  // and emplace keeps the first field listed for a name.
  static const std::unordered_map<std::string_view, Field> fields = [] {
    std::unordered_map<std::string_view, Field> made;
    for (const auto* list : {&SisanByteColumns(), &SisanLongColumns()}) {
      for (const auto& c : *list) made.emplace(c.name, c.field);
    }
    for (const auto& c : SisanDoubleColumns()) made.emplace(c.name, c.field);
    for (const auto& c : SisanTextColumns()) made.emplace(c.name, c.field);
    for (const auto& c : SisanDateColumns()) made.emplace(c.name, c.field);
    return made;
  }();
  return fields;
}

// Sets the field that a column of the asset table holds.
void SetField(SisanData& d, const Cell& cell) {
  const auto found = Fields().find(cell.column);
  // A column with no field means the sample rows name a column the record lacks, so this is a
  // logic_error.
  if (found == Fields().end()) throw std::logic_error("JvSisan." + cell.column + ": no field");
  const Value::Variant& v = cell.value.Get();
  // Numbers are read through NumberOf whatever the cell holds. A text or date field is set only
  // when the cell holds a string or a Ymd, and otherwise keeps its value.
  if (const auto* field = std::get_if<int SisanData::*>(&found->second)) {
    d.*(*field) = static_cast<int>(NumberOf(&cell.value));
  } else if (const auto* field = std::get_if<double SisanData::*>(&found->second)) {
    d.*(*field) = NumberOf(&cell.value);
  } else if (const auto* field = std::get_if<std::string SisanData::*>(&found->second)) {
    if (const std::string* text = std::get_if<std::string>(&v)) d.*(*field) = *text;
  } else if (const Ymd* date = std::get_if<Ymd>(&v)) {
    d.*std::get<WarekiYMD SisanData::*>(found->second) = EraDate(*date);
  }
}

// A change of method, life or transitional measure made in the year.
bool ChangesInTheYear(const Cells& extra) {
  // Any one of these flags is enough; the transitional measure counts only in its variant 2.
  return NumberOf(FindCell(extra, "ShoukyakuHouhouHenkouKubun")) == 1 ||
         NumberOf(FindCell(extra, "TaiyouNennsuuHenkouKubun")) == 1 ||
         (NumberOf(FindCell(extra, "KeikasotiKubun")) == 1 &&
          NumberOf(FindCell(extra, "Keikasoti")) == 2);
}

}  // namespace

OpeningValues::OpeningValues(const ClientSpec& client, const ClientIndex& index)
    : client_(client), index_(index), data_(std::make_unique<CJVData>()) {
  data_->CreateClass();
  KanyosakiData& k = *data_->GetKanyosaki()->GetData();
  const Cells settings = ClientSettings(client);
  k.HojinKojinKubun = client.kind;
  // Rounding of depreciation and of residual value defaults to 1 when the client settings leave it
  // out.
  k.HasuuSyoukyaku = static_cast<int>(NumberOf(FindCell(settings, "HasuuSyoukyaku"), 1));
  k.HasuuZanzon = static_cast<int>(NumberOf(FindCell(settings, "HasuuZanzon"), 1));
  if (const Value* seturitu = FindCell(settings, "SeturituYMD")) {
    if (const Ymd* date = std::get_if<Ymd>(&seturitu->Get())) k.SeturituYMD = EraDate(*date);
  }
  // One roll serves every asset and is keyed on the first day of the client's business year.
  roll_ = std::make_unique<CSisanYearRoll>(data_.get(), static_cast<int>(client.yearFrom.Number()));
  for (const DefaultSisanSyuruiRow& row : index.Kinds()) {
    auto kind = std::make_unique<SisanSyuruiData>();
    kind->BunriuKubun = row.sisanBunruiKubun;
    kind->SeibutuKubun = row.seibutuKubun;
    // A kind code listed twice keeps the later record. The records are owned here because each
    // asset record points at one of them.
    kinds_[row.code] = std::move(kind);
  }
}

OpeningValues::~OpeningValues() = default;

Cells OpeningValues::For(const AssetSpec& a) {
  if (!(a.acquired < client_.yearFrom) || FindCell(a.extra, "Kisyuchoubokakaku") != nullptr) {
    return {};
  }
  // The asset as the register held it in the earlier years, with the columns the row writer
  // gives every asset.
  SisanData d;
  // at throws std::out_of_range for a kind that the index did not list.
  d.SisanSyuruiPtr = kinds_.at(a.kind).get();
  // The writer's depreciation cells go in first, so the row's lasting columns below overwrite
  // them.
  for (const Cell& cell : DepreciationCells(a, index_.Kind(a.kind))) SetField(d, cell);
  // The earlier years' fixed-asset-tax values carry nothing into the year: a tax life out of
  // range spares their computation.
  d.TaiyouNennsuuCihouzei = 101;
  // Retirement columns enter only with an earlier-year retirement, so a retirement dated in the
  // current year is not rolled.
  const bool retiredBefore = NumberOf(FindCell(a.extra, "ZenkiJyokyakuKubun")) == 1;
  for (const Cell& cell : a.extra) {
    if (kLastingColumns.count(cell.column) != 0 ||
        (retiredBefore && kRetirementColumns.count(cell.column) != 0)) {
      SetField(d, cell);
    }
  }
  // The roll leaves the year's opening figures in d, and they are read below.
  roll_->RollTo(&d, client_.yearFrom.year);

  // The tax book value the register carries stays as rolled whatever carried amount the row
  // gives.
  const double carried =
      NumberOf(FindCell(a.extra, "KisyuShoukyakuKafusoku"), d.KisyuShoukyakuKafusoku);
  // Example: a rolled book value of 1,000,000 with a rolled excess of 20,000, and a row carrying
  // 50,000, gives 970,000; the total stays at 1,020,000.
  Cells cells = {{"Kisyuchoubokakaku", d.Kisyuchoubokakaku + d.KisyuShoukyakuKafusoku - carried}};
  if (d.KisyuShoukyakuKafusoku != 0)
    cells.push_back({"KisyuShoukyakuKafusoku", d.KisyuShoukyakuKafusoku});
  if (d.AssyukuKisyuhikiatekiZandaka != 0) {
    cells.push_back({"AssyukuKisyuhikiatekiZandaka", d.AssyukuKisyuhikiatekiZandaka});
  }
  if (d.HyoukasonZenkiRuikei != 0)
    cells.push_back({"HyoukasonZenkiRuikei", d.HyoukasonZenkiRuikei});
  // The guarantee switch and its two figures go together, for the tax figures here and for the
  // compression figures below.
  if (d.TeirituKintougakuKubun == 1) {
    cells.push_back({"TeirituKintougakuKubun", 1});
    cells.push_back({"TeirituKintougakuInput", d.TeirituKintougakuInput});
    cells.push_back({"HoshougakuUnderKubun", d.HoshougakuUnderKubun});
  }
  if (d.TeirituKintougakuKubun_Asyuku == 1) {
    cells.push_back({"TeirituKintougakuKubun_Asyuku", 1});
    cells.push_back({"TeirituKintougakuInput_Asyuku", d.TeirituKintougakuInput_Asyuku});
    cells.push_back({"HoshougakuUnderKubun_Asyuku", d.HoshougakuUnderKubun_Asyuku});
  }
  // The change starts from the rolled book value, not the one adjusted for the carried amount.
  if (ChangesInTheYear(a.extra)) cells.push_back({"HouhouhenkouKisyuboka", d.Kisyuchoubokakaku});
  return cells;
}
