/*
 * Describes the asset tables JvShougakuSisan, JvIkkatuMeisai and JvIkkatuGoukei. Each builder
 * chains column groups onto a ColumnList in the order the columns are declared, then hands the
 * list to the TableDef with Take under the table's name. ExpenseShares is shared by the first two
 * tables but placed differently in each. OtherAssetTables returns the three tables in that order,
 * and BuildSchema appends them after FixedAssetTable.
 */
#include "data/store/schema/ColumnList.h"
#include "data/store/schema/SchemaParts.h"

namespace {

// The width of every *NaibuCode text column in these tables.
constexpr int kNaibuCodeWidth = 8;
constexpr int kShortText = 9;  // quantities, units and ratio texts

// The shares of the depreciation charged to the three kinds of expense, as fractions.
ColumnList& ExpenseShares(ColumnList& c) {
  // Each share is a Bunsi/Bunbo pair of texts, six columns of kShortText bytes each. They are
  // appended after whatever the list already holds, and the list is returned for further chaining.
  return c.Texts({"HanbaikanrihiBunsi", "HanbaikanrihiBunbo", "SeizougenkaBunsi",
                  "SeizougenkaBunbo", "EigyougaihiyouBunsi", "EigyougaihiyouBunbo"},
                 kShortText);
}

TableDef ShougakuSisan() {
  ColumnList c;
  // SisanCode is 8 bytes and SisanBukatuCode 2, narrower than the kNaibuCodeWidth internal codes.
  c.Key()
      .Counter()
      .Texts({"SisanNaibuCode"}, kNaibuCodeWidth)
      .Texts({"SisanCode"}, 8)
      .Texts({"SisanBukatuCode"}, 2)
      .Texts({"HonsitenNaibuCode", "BumonNaibuCode", "SisanSyuruiNaibuCode", "TiikiNaibuCode",
              "TiikiNaibuCodeZenkai"},
             kNaibuCodeWidth)
      .Bytes({"IdouUmu"})
      .Texts({"SisanMeishou"}, 32)
      .Texts({"Kouzou", "Saimoku"}, 16)
      .EraDate("SyutokuNengappi")
      .Texts({"Suuryou", "Tanni"}, kShortText)
      .Doubles({"Syutokukakaku"})
      .Texts({"JigyouSenyouWariaiBunsi", "JigyouSenyouWariaiBunbo"}, kShortText)
      .Longs({"TaiyouNennsuu"})
      .Bytes({"GenshouSisanKubun"})
      .EraDate("GenshouNengappi");
  // The chain breaks here because ExpenseShares takes the list by reference and returns it. This
  // puts the six share columns between GenshouNengappi and ShoukyakuSisanSyurui.
  ExpenseShares(c)
      .Bytes({"ShoukyakuSisanSyurui"})
      .TextRun({"SinkokushoTekiyou#"}, 1, 4, 20)
      .Bytes({"ZenChouboInputKubun", "ZenHyoukaInputKubun", "ToukiChouboInputKubun",
              "ToukiHyoukaInputKubun"})
      .Doubles({"ZenChouboInputKingaku", "ZenHyoukaInputKingaku", "ToukiChouboInputKingaku",
                "ToukiHyoukaInputKingaku"})
      .Longs({"KazeiHyoujyunBunsi", "KazeiHyoujyunBunbo", "TokureiTekiyouSyuryouNen"})
      .Bytes({"Zoukajiyuu", "Genshoujiyuu", "Genshoukubun", "ShoukyakuSisanCodeInput"})
      .Texts({"ShoukyakuSisanCode"}, 27)
      .Bytes({"ShoukyakuSyutokugakuInput"})
      .Doubles({"ShoukyakuSyutokugaku"})
      .Texts({"Memo1", "Memo2"}, 20);
  return {"JvShougakuSisan", c.Take()};
}

TableDef IkkatuMeisai() {
  ColumnList c;
  // This table keeps a DataCounter but has no TiikiNaibuCode or reduction columns. SisanCode comes
  // before SisanNaibuCode, the reverse of JvShougakuSisan.
  c.Key()
      .Counter()
      .Texts({"SisanCode"}, 8)
      .Texts({"SisanNaibuCode"}, kNaibuCodeWidth)
      .Bytes({"ShoukyakuHousiki"})
      .Texts({"HonsitenNaibuCode", "BumonNaibuCode"}, kNaibuCodeWidth)
      .Texts({"SisanMeishou"}, 32)
      .EraDate("SyutokuNengappi")
      .Texts({"Suuryou", "Tanni"}, kShortText)
      .Doubles({"Syutokukakaku"})
      .Texts({"JigyouSenyouWariaiBunsi", "JigyouSenyouWariaiBunbo"}, kShortText)
      .Texts({"Memo1", "Memo2"}, 20);
  // Here the expense shares come last, after Memo1 and Memo2.
  ExpenseShares(c);
  return {"JvIkkatuMeisai", c.Take()};
}

// One row per business year of acquisition and method group; read only.
TableDef IkkatuGoukei() {
  ColumnList c;
  // There is no Counter here, unlike the other two tables. Each ...InputKubun byte sits just
  // before the amount or month count it goes with.
  c.Key()
      .Bytes({"ShoukyakuHousiki"})
      .Dates({"NendoFrom", "NendoTo"})
      .Bytes({"SyutokukakakuInputKubun"})
      .Doubles({"SyutokukakakuInput"})
      .Bytes({"ShoukyakuTukisuuInputKubun"})
      .Longs({"ShoukyakuTukisuuInput"})
      .Doubles({"KisyuMisannyugaku"})
      .Bytes({"ToukiGendogakuInputKubun"})
      .Doubles({"ToukiGendogakuInput"})
      .Bytes({"ToukiSannyuugakuInputKubun"})
      .Doubles({"ToukiSannyuugakuInput", "Zenkikurikosi"})
      .Bytes({"YouninngakuInputKubun"})
      .Doubles({"YouninngakuInput"});
  return {"JvIkkatuGoukei", c.Take()};
}

}  // namespace

std::vector<TableDef> OtherAssetTables() {
  return {ShougakuSisan(), IkkatuMeisai(), IkkatuGoukei()};
}
