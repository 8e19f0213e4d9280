/*
 * Describes the client settings tables and the schedule settings table. JvKanyosaki holds the data
 * set's settings and three groups of print settings, prefixed Dai, Bep and Ikkatu. Six further
 * print-settings tables share the unprefixed subtotal words and kChoices. Names built at run time
 * pass through InternName, because ColumnDef keeps only a const char* and the schema's names must
 * outlive the strings they were built in. ClientSettingsTables fixes these tables at the head of
 * the schema.
 */
#include <string>

#include "data/store/schema/ColumnList.h"
#include "data/store/schema/SchemaParts.h"

namespace {

// The nine subtotal words of a print setting: kind, on or off, page break, three levels.
ColumnList& Subtotals(ColumnList& list, const char* prefix) {
  // With prefix "Dai" the first pattern is "DaiSyuukeiKubun#". An empty prefix gives the plain
  // "SyuukeiKubun#" that the other print tables use.
  const std::string p(prefix);
  const std::string kubun = p + "SyuukeiKubun#";
  const std::string umu = p + "SyuukeiUmu#";
  const std::string page = p + "Kaipage#";
  // Three name patterns over the run 1 to 3 make the nine bytes. The patterns are interned because
  // the local strings end with this call.
  return list.ByteRun({InternName(kubun), InternName(umu), InternName(page)}, 1, 3);
}

TableDef Kanyosaki() {
  ColumnList c;
  // Seven *Length bytes follow the two dates and the two switches, then four more switch bytes.
  c.Key()
      .Dates({"SeturituYMD", "CyuukannYMD"})
      .Bytes({"CyukanCalcKubun", "IsConvertData"})
      .Bytes({"SisanSyuruiLength", "SisanLength", "IkkatuSisanLength", "HonsitenLength",
              "BumonLength", "GensonGroupLength", "TiikiLength"})
      .Bytes({"HasuuSyoukyaku", "HasuuZanzon", "SisanListNarabijyun", "SisanListCodeBunrui"});
  // Ledger print settings.
  c.Bytes({"DaiChouhyouSyurui"}).Dates({"DaiKeisanSiteibiYMD"});
  // Subtotals returns the same list, so the chain goes on after the nine Dai subtotal words.
  Subtotals(c, "Dai")
      .Bytes({"DaiSyuturyokujyun", "DaiSyutuYmdSort", "DaiSisanBunruiSyukei", "DaiHishoukyakuKubun",
              "DaiPRChoiceSisansyurui", "DaiPRChoiceHonsiten", "DaiPRChoiceBumon",
              "DaiSyukeiJyokyakuKubun"})
      .TextRun({"DaiChouhyoumei#"}, 1, 8, 60)
      .Bytes({"DaiCalcKessannKubun", "DaiPRKafusokuKubun", "DaiPRKubun1"});
  // Schedule print settings.
  c.Dates({"BepKeisanSiteibi"}).Bytes({"BepMeishouJyoudan", "BepMeishouGedan"});
  // The Bep group has the same nine subtotal words under its own prefix, followed by its own
  // choice and order bytes.
  Subtotals(c, "Bep").Bytes({"BepPRChoiceSisansyurui", "BepPRIkkatuShoukyaku", "BepSyuturyokujyun",
                             "BepSyutuYmdSort", "BepSyukeiJyokyakuKubun", "BepPRShougakuKubun"});
  // Lump-sum print settings.
  c.Bytes({"ShoukyakuHousiki"}).Dates({"IkkatuKeisanSiteibi"});
  // The Ikkatu group repeats the pattern: a method byte and a date, nine prefixed subtotal words,
  // then its switches.
  Subtotals(c, "Ikkatu")
      .Bytes({"IkkatuSyuturyokujyun", "IkkatuSyutuYmdSort", "IkkatuSonkinPRUmu",
              "IkkatuSougouPRUmu", "IkkatuPRChoiceHonsiten", "IkkatuPRChoiceBumon"});
  // Input settings and switches.
  c.Bytes({"SisanCodeAutoInput", "UseBunkatuCode", "UseKouzou", "UseSaimoku", "UseTanni",
           "IkkatuAutoCalc", "ShokyakuSisanCalcH19", "SyokitiTeiritu250", "ZeimuDairiSheetFlag"});
  return {"JvKanyosaki", c.Take()};
}

// Selection by asset kind, office and department, shared by every print-settings table.
constexpr std::initializer_list<const char*> kChoices = {"PRChoiceSisansyurui", "PRChoiceHonsiten",
                                                         "PRChoiceBumon"};

TableDef ShougakuInfo() {
  ColumnList c;
  c.Key().Dates({"KeisanSiteibi"});
  // An empty prefix, so every print-settings table below declares subtotal columns with the same
  // names.
  Subtotals(c, "")
      .Bytes({"Syuturyokujyun", "SyutuYmdSort"})
      .Bytes(kChoices)
      .Bytes({"ToukiSyuturyokuKubun", "ZenkiJyokyakuDispKubun"});
  return {"JvShougakuInfo", c.Take()};
}

TableDef GetugakuInfo() {
  ColumnList c;
  c.Key().Dates({"KeisanSiteibiFrom", "KeisanSiteibiTo"});
  // kChoices is a constexpr list of the three PRChoice names, passed whole to Bytes.
  Subtotals(c, "")
      .Bytes(kChoices)
      .Bytes({"CalcGetujiRuikei", "CalcKessannKubun", "IkkatuKubun", "ShougakuKubun",
              "SisanBunruiSyukei", "MeisaUsed"})
      .ByteRun({"SelectGetugaku#"}, 1, 4);
  return {"JvGetugakuInfo", c.Take()};
}

TableDef ShoukyakuYoteiInfo() {
  ColumnList c;
  // A long SyuturyokuKikan stands where the other tables have a calculation date.
  c.Key().Longs({"SyuturyokuKikan"});
  Subtotals(c, "")
      .Bytes(kChoices)
      .Bytes({"IkkatuKubun", "ShougakuKubun", "SisanBunruiSyukei", "MeisaUsed", "JyokyakuUsed"})
      .ByteRun({"SelectYotei#"}, 1, 4);
  return {"JvShoukyakuyoteiInfo", c.Take()};
}

TableDef KicyuSyutokuInfo() {
  ColumnList c;
  // No date column here: only the key, the subtotal words, kChoices and the switches.
  c.Key();
  Subtotals(c, "").Bytes(kChoices).Bytes({"CalcKessannKubun", "HishoukyakuKubun",
                                          "SisanBunruiSyukei", "Syuturyokujyun", "SyutuYmdSort"});
  return {"JvKicyuSyutokuInfo", c.Take()};
}

TableDef KicyuJyokyakukuInfo() {
  ColumnList c;
  c.Key();
  Subtotals(c, "").Bytes(kChoices).Bytes(
      {"CalcKessannKubun", "SisanBunruiSyukei", "Syuturyokujyun", "SyutuYmdSort"});
  return {"JvKicyuJyokyakukuInfo", c.Take()};
}

TableDef GensonInfo() {
  ColumnList c;
  c.Key().Dates({"KeisanSiteibi"});
  Subtotals(c, "").Bytes(kChoices).Bytes(
      {"PRChoiceGenson", "ToukiGensonBunruiSyukei", "Syuturyokujyun", "SyutuYmdSort"});
  return {"JvGensonInfo", c.Take()};
}

}  // namespace

std::vector<TableDef> ClientSettingsTables() {
  // This order is the order of the client tables in DataSetSchema, and so in CreateSchemaSql.
  return {Kanyosaki(),        ShougakuInfo(),        GetugakuInfo(), ShoukyakuYoteiInfo(),
          KicyuSyutokuInfo(), KicyuJyokyakukuInfo(), GensonInfo()};
}

TableDef ScheduleSettingsTable() {
  // The fifteen forms and editions, in the order the settings hold them.
  static constexpr const char* kForms[] = {"1601",    "1602",    "1605",    "1606",    "1601H18",
                                           "1602H18", "1605H18", "1606H18", "1607H18", "1601H19",
                                           "1602H19", "1604H19", "1606H19", "1607H19", "1608H19"};
  ColumnList c;
  // The per-form columns follow the key, the date and OutputSisanSyurui.
  c.Key().Dates({"KeisanSiteibi"}).Bytes({"OutputSisanSyurui"});
  for (const char* form : kForms) {
    // For the form "1601H18" this gives "OutputCase1601H18". InternName keeps the built name alive
    // past the loop's temporary.
    c.Add(InternName(std::string("OutputCase") + form), ColumnType::Byte);
  }
  // A second pass puts all fifteen OutputCase bytes before all fifteen NendoString texts, each 43
  // bytes: thirty columns in all.
  for (const char* form : kForms) {
    c.Add(InternName(std::string("NendoString") + form), ColumnType::Text, 43);
  }
  c.Bytes({"CalcKessannKubun", "PRShougakuBikouKubun"});
  // FindTable finds this table as JvHoujinzei.
  return {"JvHoujinzei", c.Take()};
}
