/*
 * Names the columns of the fixed-asset table JvSisan by stored kind (bytes, longs, doubles, texts
 * with widths and four-part era dates), each paired with the SisanData member of the same name,
 * and finds their positions in a rowset. Each list is a function-local static, built on its first
 * call and returned by reference afterwards. SisanColumnIndexes walks the same lists in the same
 * order, so the k-th entry of bytes, longs, doubles, texts or dates holds the index of the k-th
 * column of the matching list. Long columns also get an optional value range, looked up by name.
 */
#include "data/assets/SisanColumns.h"

#include "data/store/ColumnAt.h"
#include "data/store/MissingColumn.h"
#include "platform/datastore/DataStore.h"

// A column and the field of the same name.
#define F(name) \
  { #name, &SisanData::name }

// Byte-sized columns held in int members. SisanColumnIndexes iterates this list, so a column added
// here also gets its index looked up, in the same position.
const std::vector<SisanFieldColumn<int>>& SisanByteColumns() {
  static const std::vector<SisanFieldColumn<int>> columns = {
      F(SihontekiSisyutuKubun),
      F(CyutoKeisanKubun),
      F(Shoukyakukubun),
      F(SokujishoukyakuKubun),
      F(ShoukyakuHouhou),
      F(ShoukyakuHouhouHenkouKubun),
      F(TaiyouNennsuuHenkouKubun),
      F(HoshougakuUnderKubun),
      F(HoshougakuUnderKubun_Asyuku),
      F(KeikasotiKubun),
      F(Keikasoti),
      F(AssyukuKeiriKubun),
      F(ZanzonInputKubun),
      F(ZanzonInputKubun_Asyuku),
      F(ShoukyakukanouInputKubun),
      F(ShoukyakukanouInputKubun_Asyuku),
      F(ShoukyakuTukisuuInputKubun),
      F(KisyuchoubokakakuInputKubun),
      F(NinniShoukyakuInputKubun),
      F(ToukishoukyakugakuInputKubun),
      F(TeirituKintougakuKubun),
      F(TeirituKintougakuKubun_Asyuku),
      F(ZanzonBokaInputKubun),
      F(ZoukaJissiKubun),
      F(ZoukaInputKubun),
      F(TokubetuJissiKubun),
      F(TokubetuKubun),
      F(TokubetuInputKubun),
      F(TokubetuKeiriKubun),
      F(JyokyakuKubun),
      F(ZenkiJyokyakuKubun),
      F(JyokyakuKeisanhouhou),
      F(JyokyakuSyurui),
      F(YuushiUmn),
      F(YuushiShobunUmn),
      F(YuushiKeisanhouhou),
      F(ShoukyakuSisanSyurui),
      F(ShoukyakuSyutokugakuInput),
      F(ZenChouboInputKubun),
      F(ZenHyoukaInputKubun),
      F(ToukiChouboInputKubun),
      F(ToukiHyoukaInputKubun),
      F(IdouUmu),
      F(Zoukajiyuu),
      F(Genshoujiyuu),
      F(Genshoukubun),
      F(ShoukyakuSisanCodeInput),
      F(GensonToukiFlag),
      F(GensonThouhou),
      F(GensonTMaechouboFlag),
      F(GensonTTaiyouFlag),
      F(GensonTShoukyakuFlag),
      F(GensonTZanzonFlag),
      F(GensonKanendoFlag),
      F(GensonKhouhou),
      F(GensonKShoukyakuFlag),
      F(GensonKZanzonFlag),
      F(GensonKKisoFlag),
      F(GensonKeikasotiKubun),
      F(GensonKeikasoti),
      F(GensonTaiyouNennsuuHenkouKubun),
      F(GensonHoshougakuUnderKubun),
  };
  return columns;
}

// The ranges of SisanLongColumnRange are taken in this order too, one per column, so ranges stays
// parallel to longs.
const std::vector<SisanFieldColumn<int>>& SisanLongColumns() {
  static const std::vector<SisanFieldColumn<int>> columns = {
      F(TaiyouNennsuu),
      F(TaiyouNennsuuCihouzei),
      F(ZanzonInputRitu),
      F(ShoukyakukanouInputRitu),
      F(ShoukyakuTukisuuInput),
      F(ShoukyakuJishiritu),
      F(ZoukaWriai),
      F(TokubetuWariai),
      F(KazeiHyoujyunBunsi),
      F(KazeiHyoujyunBunbo),
      F(TokureiTekiyouSyuryouNen),
      F(GensonTTaiyou),
      F(GensonTShoukyaku),
      F(GensonKTaiyou),
      F(GensonKShoukyaku),
      F(GensonTaiyouNennsuuKeisan),
  };
  return columns;
}

const std::vector<SisanFieldColumn<double>>& SisanDoubleColumns() {
  static const std::vector<SisanFieldColumn<double>> columns = {
      F(SokujishoukyakuGaku),
      F(HouhouhenkouKisyuboka),
      F(HouhouhenkouKisyuboka_Asyuku),
      F(AssyukuKichougaku),
      F(AssyukuKisyuhikiatekiZandaka),
      F(AssyukuTorikuzushigaku),
      F(KaiteiSyutokugaku),
      F(ZanzonInputKingaku),
      F(ZanzonInputKingaku_Asyuku),
      F(ShoukyakukanouInputKingaku),
      F(ShoukyakukanouInputKingaku_Asyuku),
      F(KisyuShoukyakuKafusoku),
      F(Kisyuchoubokakaku),
      F(NinniShoukyakuInput),
      F(ToukishoukyakugakuInput),
      F(TeirituKintougakuInput),
      F(TeirituKintougakuInput_Asyuku),
      F(ZanzonBoka),
      F(ZoukaInput),
      F(TokubetuInput),
      F(JyobaikyakuKakaku),
      F(HyoukasonTouki),
      F(HyoukasonZenkiRuikei),
      F(YuushiShobunkagaku),
      F(ShoukyakuSyutokugaku),
      F(ZenChouboInputKingaku),
      F(ZenHyoukaInputKingaku),
      F(ToukiChouboInputKingaku),
      F(ToukiHyoukaInputKingaku),
      F(GensonTMaechoubo),
      F(GensonTSonsitu),
      F(GensonTZanzon),
      F(GensonKAtochoubo),
      F(GensonKSonsituRui),
      F(GensonKZanzon),
      F(GensonKKaitei),
      F(GensonKKiso),
      F(GensonKisyubokaKeisan),
  };
  return columns;
}

// The number after each member is the width of the text. For example, SisanCode takes 8, and the
// record's Code is that SisanCode followed by the two-digit sub-number.
const std::vector<SisanTextColumn>& SisanTextColumns() {
  static const std::vector<SisanTextColumn> columns = {
      {"SisanCode", &SisanData::SisanCode, 8},
      {"SisanBukatuCode", &SisanData::SisanBukatuCode, 2},
      {"SisanMeishou", &SisanData::SisanMeishou, 32},
      {"Kouzou", &SisanData::Kouzou, 16},
      {"Saimoku", &SisanData::Saimoku, 16},
      {"Suuryou", &SisanData::Suuryou, 9},
      {"Tanni", &SisanData::Tanni, 5},
      {"JigyouSenyouWariaiBunsi", &SisanData::JigyouSenyouWariaiBunsi, 9},
      {"JigyouSenyouWariaiBunbo", &SisanData::JigyouSenyouWariaiBunbo, 9},
      {"Memo1", &SisanData::Memo1, 20},
      {"Memo2", &SisanData::Memo2, 20},
      {"TokubetuTekiyouJyou", &SisanData::TokubetuTekiyouJyou, 10},
      {"TokubetuTekiyouKou", &SisanData::TokubetuTekiyouKou, 10},
      {"HanbaikanrihiBunsi", &SisanData::HanbaikanrihiBunsi, 9},
      {"HanbaikanrihiBunbo", &SisanData::HanbaikanrihiBunbo, 9},
      {"SeizougenkaBunsi", &SisanData::SeizougenkaBunsi, 9},
      {"SeizougenkaBunbo", &SisanData::SeizougenkaBunbo, 9},
      {"EigyougaihiyouBunsi", &SisanData::EigyougaihiyouBunsi, 9},
      {"EigyougaihiyouBunbo", &SisanData::EigyougaihiyouBunbo, 9},
      {"SinkokushoTekiyou1", &SisanData::SinkokushoTekiyou1, 20},
      {"SinkokushoTekiyou2", &SisanData::SinkokushoTekiyou2, 20},
      {"SinkokushoTekiyou3", &SisanData::SinkokushoTekiyou3, 20},
      {"SinkokushoTekiyou4", &SisanData::SinkokushoTekiyou4, 20},
      {"ShoukyakuSisanCode", &SisanData::ShoukyakuSisanCode, 27},
  };
  return columns;
}

const std::vector<SisanDateColumn>& SisanDateColumns() {
  // Built once, on the first call. Each date is stored as four columns whose names add a suffix to
  // the date's name. For example, SyutokuNengappi gives SyutokuNengappiGengou, SyutokuNengappiYY,
  // SyutokuNengappiMM and SyutokuNengappiDD. This is the same stem-plus-suffix scheme that
  // ReadEraDate and WriteEraDate use.
  static const std::vector<SisanDateColumn> columns = [] {
    const std::vector<SisanFieldColumn<WarekiYMD>> dates = {
        F(SyutokuNengappi), F(JyokyakuNengappi), F(YuushiJyokyaku),
        F(YuushiShobun),    F(GensonTNengappi),  F(GensonKNengappi),
    };
    std::vector<SisanDateColumn> withParts;
    for (const auto& date : dates) {
      withParts.push_back(
          {date.name,
           date.field,
           {date.name + "Gengou", date.name + "YY", date.name + "MM", date.name + "DD"}});
    }
    return withParts;
  }();
  return columns;
}

#undef F

// The long columns that hold a percentage share. All three get the range kPercentShare.
bool IsSisanShareColumn(const std::string& name) {
  return name == "ShoukyakuJishiritu" || name == "ZanzonInputRitu" ||
         name == "ShoukyakukanouInputRitu";
}

// The range a long column's value is held to, or null when the column has none. For example,
// ZoukaWriai gives kPercentRate, ZanzonInputRitu gives kPercentShare and TaiyouNennsuu gives null.
const IntegerRange* SisanLongColumnRange(const std::string& name) {
  if (IsSisanShareColumn(name)) return &kPercentShare;
  if (name == "ZoukaWriai" || name == "TokubetuWariai") return &kPercentRate;
  return nullptr;
}

// The seven internal-code columns of the asset and of the tables it links to are looked up by name
// first, apart from the field lists.
SisanColumnIndexes::SisanColumnIndexes(const CTraxDBARowset& rowset)
    : SisanNaibuCode(RequiredColumn(rowset, "SisanNaibuCode")),
      HonsitenNaibuCode(RequiredColumn(rowset, "HonsitenNaibuCode")),
      BumonNaibuCode(RequiredColumn(rowset, "BumonNaibuCode")),
      GensonGroupNaibuCode(RequiredColumn(rowset, "GensonGroupNaibuCode")),
      TiikiNaibuCode(RequiredColumn(rowset, "TiikiNaibuCode")),
      TiikiNaibuCodeZenkai(RequiredColumn(rowset, "TiikiNaibuCodeZenkai")),
      SisanSyuruiNaibuCode(RequiredColumn(rowset, "SisanSyuruiNaibuCode")) {
  for (const auto& column : SisanByteColumns())
    bytes.push_back(RequiredColumn(rowset, column.name));
  // One range pointer is pushed for every long column, null included, so ranges[k] always belongs
  // to longs[k].
  for (const auto& column : SisanLongColumns()) {
    longs.push_back(RequiredColumn(rowset, column.name));
    ranges.push_back(SisanLongColumnRange(column.name));
  }
  for (const auto& column : SisanDoubleColumns())
    doubles.push_back(RequiredColumn(rowset, column.name));
  for (const auto& column : SisanTextColumns())
    texts.push_back(RequiredColumn(rowset, column.name));
  // Each date takes one array of four indexes, in the order Gengou, YY, MM, DD, which is the order
  // of the part names built by SisanDateColumns. emplace_back appends a zero-filled array, and the
  // loop below then fills it in place.
  for (const auto& column : SisanDateColumns()) {
    std::array<int, 4>& parts = dates.emplace_back();
    for (int i = 0; i < 4; ++i) parts[i] = RequiredColumn(rowset, column.parts[i]);
  }
}
