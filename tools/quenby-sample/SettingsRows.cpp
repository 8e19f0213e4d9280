/*
 * Builds the settings cells of one client for the depreciation product's tables: one client row,
 * six print-settings rows and one schedule-settings row. Each builder starts from fixed common
 * values, adds cells derived from the client (code lengths, the business year's dates, the data
 * key), and appends the client's own cells last. When a writer sets the cells in order and a
 * column comes twice, the later cell is the one the row keeps, so the client's values win over the
 * common ones.
 */
#include "tools/quenby-sample/SettingsRows.h"

#include <string>

#include "tools/quenby-sample/Dates.h"

namespace {

// A client whose kind is not this value is treated as an individual: it gets no interim date and
// CyukanCalcKubun 2 instead of 1.
constexpr int kCorporation = 1;

// The length of the first code of a table, or the table's usual length when it is empty.
template <typename Rows>
int CodeLength(const Rows& rows, int otherwise) {
  // Only the first row's code is measured; for example an office table whose first code is "001"
  // gives 3, and an empty office table gives the 4 passed in.
  return rows.empty() ? otherwise : static_cast<int>(rows.front().code.size());
}

// The ledger titles the source product prints.
const char* const kLedgerTitles[] = {"固定資産台帳",   "減価償却明細表",   "資産種類別償却明細",
                                     "部門別償却明細", "期中取得資産一覧", "期中除却資産一覧",
                                     "償却予定表",     "減損損失明細表"};

// The subtotal words shared by every print setting: subtotal by asset kind, shown, no page
// break, at the first level only.
Cells Subtotals(const std::string& prefix) {
  // With prefix "Dai" the columns are DaiSyuukeiKubun1, DaiSyuukeiUmu1 and DaiKaipage1; the print
  // tables use an empty prefix and so get the bare names.
  return {{prefix + "SyuukeiKubun1", 1}, {prefix + "SyuukeiUmu1", 1}, {prefix + "Kaipage1", 0}};
}

}  // namespace

// Common cells first, then the eight ledger titles, then the subtotal cells of the three prefixes,
// and the client's own settings last so that they override.
Cells ClientSettings(const ClientSpec& client) {
  // For an individual the interim date is an empty Ymd, which the table writer stores as NULL in a
  // date column or as zeros in an era date.
  const bool corporation = client.kind == kCorporation;
  Cells cells = {
      {"Q7DataKey", client.dataKey},
      // A corporation's interim date closes the first half of its business year.
      {"CyuukannYMD", corporation ? DayBefore(AddMonths(client.yearFrom, 6)) : Ymd{}},
      {"CyukanCalcKubun", corporation ? 1 : 2},
      {"IsConvertData", 0},
      {"SisanSyuruiLength", 2},
      {"SisanLength", CodeLength(client.assets, 4)},
      {"IkkatuSisanLength", CodeLength(client.lumpAssets, 4)},
      {"HonsitenLength", CodeLength(client.offices, 4)},
      {"BumonLength", CodeLength(client.departments, 2)},
      {"GensonGroupLength", CodeLength(client.impairmentGroups, 2)},
      {"TiikiLength", CodeLength(client.regions, 5)},
      {"HasuuSyoukyaku", 1},
      {"HasuuZanzon", 1},
      {"SisanListNarabijyun", 1},
      {"SisanListCodeBunrui", 1},
      {"DaiChouhyouSyurui", 1},
      {"DaiKeisanSiteibiYMD", client.yearTo},
      {"DaiSyuturyokujyun", 1},
      {"DaiSyutuYmdSort", 1},
      {"DaiSisanBunruiSyukei", 1},
      {"DaiHishoukyakuKubun", 1},
      {"DaiSyukeiJyokyakuKubun", 1},
      {"DaiCalcKessannKubun", 1},
      {"DaiPRKafusokuKubun", 1},
      {"BepKeisanSiteibi", client.yearTo},
      {"BepMeishouJyoudan", 1},
      {"BepSyuturyokujyun", 1},
      {"BepSyutuYmdSort", 1},
      {"BepSyukeiJyokyakuKubun", 1},
      {"BepPRShougakuKubun", 1},
      {"ShoukyakuHousiki", 1},
      {"IkkatuKeisanSiteibi", client.yearTo},
      {"IkkatuSyuturyokujyun", 1},
      {"IkkatuSyutuYmdSort", 1},
      {"IkkatuSonkinPRUmu", 1},
      {"IkkatuSougouPRUmu", 1},
      {"SisanCodeAutoInput", 1},
      {"UseBunkatuCode", 1},
      {"UseKouzou", 1},
      {"UseSaimoku", 1},
      {"UseTanni", 1},
      {"IkkatuAutoCalc", 1},
      {"ShokyakuSisanCalcH19", 1},
      {"SyokitiTeiritu250", 1},
      {"ZeimuDairiSheetFlag", 0},
  };
  // The bound 8 matches the eight entries of kLedgerTitles; i + 1 numbers the columns
  // DaiChouhyoumei1 to DaiChouhyoumei8.
  for (int i = 0; i < 8; ++i) {
    cells.push_back({"DaiChouhyoumei" + std::to_string(i + 1), kLedgerTitles[i]});
  }
  // operator+ keeps the first list first, so the subtotals follow the titles in the order Dai,
  // Bep, Ikkatu.
  cells = cells + Subtotals("Dai") + Subtotals("Bep") + Subtotals("Ikkatu");
  return cells + client.settings;
}

// Every row carries the data key and the bare subtotal cells, then its table's own cells; the
// calculation dates come from the client's year end, or from both year ends for the monthly table.
std::vector<TableRow> PrintSettings(const ClientSpec& client) {
  const Cells key = {{"Q7DataKey", client.dataKey}};
  const Cells sums = Subtotals("");
  return {
      {"JvShougakuInfo", key + sums +
                             Cells{{"KeisanSiteibi", client.yearTo},
                                   {"Syuturyokujyun", 1},
                                   {"SyutuYmdSort", 1},
                                   {"ToukiSyuturyokuKubun", 1}}},
      {"JvGetugakuInfo", key + sums +
                             Cells{{"KeisanSiteibiFrom", client.yearFrom},
                                   {"KeisanSiteibiTo", client.yearTo},
                                   {"CalcGetujiRuikei", 1},
                                   {"CalcKessannKubun", 1},
                                   {"IkkatuKubun", 1},
                                   {"ShougakuKubun", 1},
                                   {"SisanBunruiSyukei", 1},
                                   {"MeisaUsed", 1},
                                   {"SelectGetugaku1", 1},
                                   {"SelectGetugaku2", 1}}},
      {"JvShoukyakuyoteiInfo", key + sums +
                                   Cells{{"SyuturyokuKikan", 5},
                                         {"IkkatuKubun", 1},
                                         {"SisanBunruiSyukei", 1},
                                         {"MeisaUsed", 1},
                                         {"SelectYotei1", 1},
                                         {"SelectYotei2", 1}}},
      {"JvKicyuSyutokuInfo", key + sums +
                                 Cells{{"CalcKessannKubun", 1},
                                       {"HishoukyakuKubun", 1},
                                       {"SisanBunruiSyukei", 1},
                                       {"Syuturyokujyun", 2},
                                       {"SyutuYmdSort", 1}}},
      {"JvKicyuJyokyakukuInfo", key + sums +
                                    Cells{{"CalcKessannKubun", 1},
                                          {"SisanBunruiSyukei", 1},
                                          {"Syuturyokujyun", 2},
                                          {"SyutuYmdSort", 1}}},
      {"JvGensonInfo", key + sums +
                           Cells{{"KeisanSiteibi", client.yearTo},
                                 {"PRChoiceGenson", 1},
                                 {"ToukiGensonBunruiSyukei", 1},
                                 {"Syuturyokujyun", 1},
                                 {"SyutuYmdSort", 1}}},
  };
}

// Each form adds two cells named by its suffix; for example "1601H19" gives OutputCase1601H19 = 2
// and NendoString1601H19 = "".
Cells ScheduleSettings(const ClientSpec& client) {
  struct Form {
    const char* suffix;
    int outputCase;
    const char* caption;  // "" leaves the program's caption for the business year
  };
  // Static, so the table is built once and shared by all calls.
  static const Form kForms[] = {
      {"1601", 1, "平十二・四・一以後終了事業年度分"},
      {"1602", 1, "平十二・四・一以後終了事業年度分"},
      {"1605", 2, "平十二・四・一以後終了事業年度分"},
      {"1606", 2, "平十二・四・一以後終了事業年度分"},
      {"1601H18", 1, "平十八・四・一以後終了事業年度分"},
      {"1602H18", 1, "平十八・四・一以後終了事業年度分"},
      {"1605H18", 2, "平十八・四・一以後終了事業年度分"},
      {"1606H18", 2, "平十八・四・一以後終了事業年度分"},
      {"1607H18", 2, "平十八・四・一以後終了事業年度分"},
      {"1601H19", 2, ""},
      {"1602H19", 2, ""},
      {"1604H19", 2, ""},
      {"1606H19", 2, ""},
      {"1607H19", 2, ""},
      {"1608H19", 2, ""},
  };
  // The calculation date is the business year's end, as in the print settings.
  Cells cells = {{"Q7DataKey", client.dataKey},
                 {"KeisanSiteibi", client.yearTo},
                 {"OutputSisanSyurui", 1},
                 {"CalcKessannKubun", 1},
                 {"PRShougakuBikouKubun", 1}};
  for (const Form& form : kForms) {
    cells.push_back({std::string("OutputCase") + form.suffix, form.outputCase});
    cells.push_back({std::string("NendoString") + form.suffix, form.caption});
  }
  // The client's own schedule settings come last so that they override these.
  return cells + client.scheduleSettings;
}
