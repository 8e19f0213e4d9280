/*
 * Builds the cell lists that sample assets add beyond their common columns, and a row for one of
 * the client's own asset kinds. Each function returns fixed flags together with the amounts, dates
 * and codes it is given.
 */
#include "tools/quenby-sample/SampleCells.h"

Cells Manufacturing() {
  // The numerators are strings in the kinds' fixed-point form: 100.00 for manufacturing cost and
  // 0.00 for selling and administrative expenses.
  return {{"HanbaikanrihiBunsi", "000000.00"}, {"SeizougenkaBunsi", "000100.00"}};
}

Cells Opening(double bookValue) { return {{"Kisyuchoubokakaku", bookValue}}; }

Cells DirectCompression(double amount) {
  return {{"AssyukuKeiriKubun", 1}, {"AssyukuKichougaku", amount}};
}

Cells ReserveCompression(double amount, double reversal) {
  return {{"AssyukuKeiriKubun", 2},
          {"AssyukuKichougaku", amount},
          {"AssyukuTorikuzushigaku", reversal}};
}

Cells SpecialDepreciation(const char* article, const char* paragraph, int percent) {
  return {{"TokubetuJissiKubun", 1},        {"TokubetuKubun", 1},
          {"TokubetuTekiyouJyou", article}, {"TokubetuTekiyouKou", paragraph},
          {"TokubetuWariai", percent},      {"TokubetuKeiriKubun", 1}};
}

Cells Discretionary(double amount) {
  return {{"NinniShoukyakuInputKubun", 1}, {"NinniShoukyakuInput", amount}};
}

// Genshoujiyuu is 1 for a sale (kind 2) and 2 for any other kind.
Cells Retired(Ymd date, int calculation, int kind, double proceeds) {
  return {{"JyokyakuKubun", 1},
          {"JyokyakuNengappi", date},
          {"JyokyakuKeisanhouhou", calculation},
          {"JyokyakuSyurui", kind},
          {"JyobaikyakuKakaku", proceeds},
          {"Genshoujiyuu", kind == 2 ? 1 : 2}};
}

// ZenkiJyokyakuKubun is what lets the opening-value roll carry this retirement date into the
// earlier years.
Cells RetiredBefore(Ymd date) {
  return {{"JyokyakuKubun", 1}, {"ZenkiJyokyakuKubun", 1}, {"JyokyakuNengappi", date}};
}

Cells RetiredInPlace(Ymd date, double disposalValue) {
  return {{"YuushiUmn", 1},
          {"YuushiJyokyaku", date},
          {"YuushiShobunkagaku", disposalValue},
          {"YuushiKeisanhouhou", 2}};
}

// Current-year and earlier impairments both carry the group code in the same column.
Cells Impairment(Ymd date, double loss, const char* group) {
  return {{"GensonToukiFlag", 1},
          {"GensonThouhou", 1},
          {"GensonTNengappi", date},
          {"GensonTSonsitu", loss},
          {"GensonGroupNaibuCode", group}};
}

Cells EarlierImpairment(Ymd date, double bookAfter, double losses, int remainingLife,
                        const char* group) {
  return {{"GensonKanendoFlag", 1},       {"GensonKhouhou", 1},
          {"GensonKNengappi", date},      {"GensonKAtochoubo", bookAfter},
          {"GensonKSonsituRui", losses},  {"GensonKTaiyou", remainingLife},
          {"GensonGroupNaibuCode", group}};
}

DefaultSisanSyuruiRow OwnKind(const char* code, const char* name, int bunrui, int method,
                              int sinkoku) {
  // The kind is depreciable (1), with the same method for corporations and individuals. Retirement
  // calculation is 1 for corporations and 2 for individuals. The numerators over 100 send the
  // whole charge to selling and administrative expenses.
  DefaultSisanSyuruiRow row;
  row.code = code;
  row.name = name;
  row.sisanBunruiKubun = bunrui;
  row.syoukyakuKubun = 1;
  row.syoukyakuHouhouHoujin = method;
  row.syoukyakuHouhouKojin = method;
  row.jokyakuHouhouHoujin = 1;
  row.jokyakuHouhouKojin = 2;
  row.sinkokuSyurui = sinkoku;
  row.hanbaikanrihiNum = "000100.00";
  row.hanbaikanrihiDen = "000100.00";
  row.seizougenkaNum = "000000.00";
  row.seizougenkaDen = "000100.00";
  row.eigyougaihiyouNum = "000000.00";
  row.eigyougaihiyouDen = "000100.00";
  return row;
}
