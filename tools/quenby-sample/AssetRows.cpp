/*
 * Builds the full rows of a client's asset tables from the compact asset specs. Each writer sets
 * its cells on a TableWriter and then calls Insert. The cells go in a fixed order: first what is
 * derived from the client, the ClientIndex codes and the asset kind, then the shared helpers for
 * business use, expense shares and declaration, and the row's `extra` cells last, so `extra`
 * overrides anything derived. WriteLumpTotals writes no asset rows: it adds up the lump-sum assets
 * by group and business year into one totals row each.
 */
#include "tools/quenby-sample/AssetRows.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "tools/quenby-sample/Dates.h"

namespace {

// Matches ClientSpec::kind, where 1 is a corporation; every other value is handled as an
// individual.
constexpr int kCorporation = 1;

// Gives the text of `column` in `extra` only when the cell exists and holds a string; a missing
// cell or a cell of any other type gives `otherwise`.
std::string ExtraText(const Cells& extra, const char* column, const char* otherwise) {
  const Value* v = FindCell(extra, column);
  const std::string* s = v != nullptr ? std::get_if<std::string>(&v->Get()) : nullptr;
  return s != nullptr ? *s : otherwise;
}

// A corporation's records leave the business-use ratio empty; an individual's assets serve
// the business wholly unless the row says otherwise.
void SetBusinessUse(TableWriter& w, const ClientSpec& client) {
  // Any kind other than 1 counts as an individual, so a kind of 0 also gets 100/100.
  const bool individual = client.kind != kCorporation;
  w.Set("JigyouSenyouWariaiBunsi", individual ? "100" : "");
  w.Set("JigyouSenyouWariaiBunbo", individual ? "100" : "");
}

// Copies the kind's three numerator and denominator pairs unchanged, so the row splits its expense
// the way its kind does.
void SetExpenseShares(TableWriter& w, const DefaultSisanSyuruiRow& kind) {
  w.Set("HanbaikanrihiBunsi", kind.hanbaikanrihiNum);
  w.Set("HanbaikanrihiBunbo", kind.hanbaikanrihiDen);
  w.Set("SeizougenkaBunsi", kind.seizougenkaNum);
  w.Set("SeizougenkaBunbo", kind.seizougenkaDen);
  w.Set("EigyougaihiyouBunsi", kind.eigyougaihiyouNum);
  w.Set("EigyougaihiyouBunbo", kind.eigyougaihiyouDen);
}

// The fixed-asset-tax columns: the declaration class of the kind, the region where the
// client declares (for the kinds that are declared at all), no special tax base (-1 and -1)
// and the usual reasons of increase and decrease.
void SetDeclaration(TableWriter& w, const ClientIndex& index, const DefaultSisanSyuruiRow& kind,
                    bool declared) {
  // The declaration class is always written, but the region is filled only when the caller
  // declares the asset and the kind has a nonzero class; the current and previous region columns
  // get the same code.
  w.Set("ShoukyakuSisanSyurui", kind.sinkokuSyurui);
  const std::string region =
      declared && kind.sinkokuSyurui != 0 ? index.DeclarationRegion() : std::string();
  w.Set("TiikiNaibuCode", region);
  w.Set("TiikiNaibuCodeZenkai", region);
  w.Set("KazeiHyoujyunBunsi", -1);
  w.Set("KazeiHyoujyunBunbo", -1);
  w.Set("Zoukajiyuu", 1);
  w.Set("Genshoujiyuu", 1);
  w.Set("Genshoukubun", 1);
}

// How many business years before the current one a date falls: 0 for the current year.
int YearsBefore(const Ymd& date, const ClientSpec& client) {
  // Steps the business-year start back one year while the date is still earlier. With yearFrom
  // 2023-04-01 and a date of 2021-06-15, the loop passes 2023-04-01 and 2022-04-01 and stops at
  // 2021-04-01, giving 2. A date on or after yearFrom gives 0.
  int years = 0;
  for (Ymd start = client.yearFrom; date < start; --start.year) ++years;
  return years;
}

// A corporation counts the whole cost. An individual counts the cost times the ratio in `extra`
// (default 100/100), cut to whole yen: cost 150000 at 70/100 gives 105000. A denominator that is
// zero, negative or not a number (atof gives 0) gives 0.
double BusinessUseCost(const ClientSpec& client, const LumpSpec& asset) {
  if (client.kind == kCorporation) return asset.cost;
  const double numerator =
      std::atof(ExtraText(asset.extra, "JigyouSenyouWariaiBunsi", "100").c_str());
  const double denominator =
      std::atof(ExtraText(asset.extra, "JigyouSenyouWariaiBunbo", "100").c_str());
  return denominator > 0 ? std::floor(asset.cost * numerator / denominator) : 0;
}

}  // namespace

// Shoukyakukubun is 2 for method 0 (not depreciated) and 1 for every other method. The kind
// supplies the residual and limit ratios.
Cells DepreciationCells(const AssetSpec& a, const DefaultSisanSyuruiRow& kind) {
  return {{"SyutokuNengappi", a.acquired},
          {"CyutoKeisanKubun", 1},
          {"Shoukyakukubun", a.method == 0 ? 2 : 1},
          {"ShoukyakuHouhou", a.method},
          {"TaiyouNennsuu", a.life},
          {"KaiteiSyutokugaku", a.cost},
          {"ZanzonInputRitu", kind.zanzonWariai},
          {"ShoukyakukanouInputRitu", kind.gendoWariai},
          {"ShoukyakuJishiritu", 100}};
}

// `n` numbers both DataCounter and the internal code, so rows written with consecutive `n` get
// consecutive codes.
void WriteAssetRow(TableWriter& w, const ClientSpec& client, const ClientIndex& index,
                   OpeningValues& opening, const AssetSpec& a, long n) {
  const DefaultSisanSyuruiRow& kind = index.Kind(a.kind);
  w.Set("Q7DataKey", client.dataKey);
  w.Set("DataCounter", n);
  w.Set("SisanNaibuCode", ClientIndex::NaibuCode(n));
  w.Set("SisanCode", a.code);
  w.Set("SisanBukatuCode", a.sub);
  w.Set("HonsitenNaibuCode", index.OfficeCode(a.office));
  w.Set("BumonNaibuCode", index.DepartmentCode(a.dept));
  w.Set("SisanSyuruiNaibuCode", index.KindCode(a.kind));
  w.Set("SisanMeishou", a.name);
  w.Set("Kouzou", a.kouzou);
  w.Set("Saimoku", a.saimoku);
  w.Set("Suuryou", "1");
  w.Set(DepreciationCells(a, kind));
  // The opening cells come from `opening`, which is shared across all the asset rows and is passed
  // in as non-const.
  w.Set(opening.For(a));
  SetBusinessUse(w, client);
  SetExpenseShares(w, kind);
  // Leased assets are declared by their owner, and assets that are not depreciated by none.
  SetDeclaration(w, index, kind, a.method != 0 && a.method != 5);
  // Set last, so any column the spec names replaces the derived value above.
  w.Set(a.extra);
  w.Insert();
}

// A small asset carries no office of its own, so it is booked to the client's first office. It is
// always declared, but it still gets a region only if its kind has a declaration class.
void WriteSmallAssetRow(TableWriter& w, const ClientSpec& client, const ClientIndex& index,
                        const SmallAssetSpec& a, long n) {
  const DefaultSisanSyuruiRow& kind = index.Kind(a.kind);
  w.Set("Q7DataKey", client.dataKey);
  w.Set("DataCounter", n);
  w.Set("SisanNaibuCode", ClientIndex::NaibuCode(n));
  w.Set("SisanCode", a.code);
  w.Set("HonsitenNaibuCode", index.OfficeCode(client.offices.front().code));
  w.Set("BumonNaibuCode", index.DepartmentCode(a.dept));
  w.Set("SisanSyuruiNaibuCode", index.KindCode(a.kind));
  w.Set("SisanMeishou", a.name);
  w.Set("SyutokuNengappi", a.acquired);
  w.Set("Suuryou", "1");
  w.Set("Syutokukakaku", a.cost);
  w.Set("TaiyouNennsuu", a.life);
  SetBusinessUse(w, client);
  SetExpenseShares(w, kind);
  SetDeclaration(w, index, kind, true);
  w.Set(a.extra);
  w.Insert();
}

// Kind "70" must exist in the index, or Kind throws logic_error. Lump rows set no kind code and no
// declaration columns.
void WriteLumpRow(TableWriter& w, const ClientSpec& client, const ClientIndex& index,
                  const LumpSpec& a, long n) {
  const DefaultSisanSyuruiRow& fixtures = index.Kind("70");  // the shares of fixtures
  w.Set("Q7DataKey", client.dataKey);
  w.Set("DataCounter", n);
  w.Set("SisanCode", a.code);
  w.Set("SisanNaibuCode", ClientIndex::NaibuCode(n));
  w.Set("ShoukyakuHousiki", a.group);
  w.Set("HonsitenNaibuCode", index.OfficeCode(client.offices.front().code));
  w.Set("BumonNaibuCode", index.DepartmentCode(a.dept));
  w.Set("SisanMeishou", a.name);
  w.Set("SyutokuNengappi", a.acquired);
  w.Set("Suuryou", a.quantity);
  w.Set("Tanni", a.unit);
  w.Set("Syutokukakaku", a.cost);
  SetBusinessUse(w, client);
  SetExpenseShares(w, fixtures);
  w.Set(a.extra);
  w.Insert();
}

void WriteLumpTotals(TableWriter& w, const ClientSpec& client) {
  // (group, business years before the current one) -> business-use cost of the year.
  std::map<std::pair<int, int>, double> years;
  for (const LumpSpec& asset : client.lumpAssets) {
    // Assets acquired after the current business year ends are left out of every total.
    if (client.yearTo < asset.acquired) continue;
    const int before = YearsBefore(asset.acquired, client);
    // Group 1 is charged over three years, group 2 in the year of acquisition only.
    if (before > (asset.group == 1 ? 2 : 0)) continue;
    years[{asset.group, before}] += BusinessUseCost(client, asset);
    // Makes sure each group that counted any asset has a current-year row, with 0 when nothing was
    // bought this year.
    years.try_emplace({asset.group, 0}, 0.0);
  }
  // The map orders its keys by group and then by years back, so rows come out as group 1 current,
  // 1 back, 2 back, then group 2.
  for (const auto& [key, total] : years) {
    const auto [group, before] = key;
    // The row's year is yearFrom moved back `before` years, and it ends where YearEnd puts the end
    // of that year.
    Ymd from = client.yearFrom;
    from.year -= before;
    const Ymd to = YearEnd(from);
    w.Set("Q7DataKey", client.dataKey);
    w.Set("ShoukyakuHousiki", group);
    w.Set("NendoFrom", from);
    w.Set("NendoTo", to);
    if (before > 0) {
      // Each year charges a third of the year's total, floored. For a total of 100000, the yearly
      // charge is 33333: one year back leaves 66667, two years back leaves 33334. Current-year
      // rows leave this column unset.
      const double yearly = std::floor(total * 12 / 36);
      w.Set("KisyuMisannyugaku", total - yearly * before);
    }
    w.Insert();
  }
}
