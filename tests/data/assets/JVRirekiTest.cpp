/*
 * Checks how CJVRireki builds its input-history lists from the fixed-asset, lump-sum and
 * small-amount tables, and from single AddRireki calls. SetUp links all four tables and the kind
 * table to one history. The Add helpers fill rows in memory only, so MakeInitData has to run after
 * them for the lists to see those rows. Results are read from the history's own lists through
 * GetList and from each kind's ValueLists through KindList, because some values are also filed
 * under their asset's kind.
 */
#include <gtest/gtest.h>

#include "data/assets/JVIkkatuMeisai.h"
#include "data/assets/JVRireki.h"
#include "data/assets/JVShougakuSisan.h"
#include "data/assets/JVSisan.h"
#include "data/codes/JVSisanSyurui.h"

namespace {

using List = std::vector<std::string>;

// The lists of the history, by index.
constexpr int kSisanMeishou = 0;
constexpr int kKouzou = 1;
constexpr int kSaimoku = 2;
constexpr int kIkkatuMeishou = 3;
constexpr int kShougakuMeishou = 4;
// kTanni is also the last index, so loops that stop before it cover the five lists other than
// units.
constexpr int kTanni = 5;

// The units the history holds before any asset adds one, in this order; any unit an asset brings
// is appended after them.
const List kUnits = {"個", "点", "台", "頭", "本", "隻", "基",
                     "式", "組", "㎡", "ha", "a",  "株", "口"};

// The list is taken by value, so kUnits stays as it is. For example, Plus(kUnits, {"枚"}) returns
// 15 entries ending in "枚".
List Plus(List list, const List& more) {
  list.insert(list.end(), more.begin(), more.end());
  return list;
}

class RirekiTest : public ::testing::Test {
 protected:
  // Only kinds "00" and "10" exist, so AddSisan, AddShougaku and KindList can only be given these
  // two codes (or a null kind).
  void SetUp() override {
    syurui.Insert("00", "建物");
    syurui.Insert("10", "器具備品");
    rireki.SetSisan(&sisan);
    rireki.SetIkkatuMeisai(&ikkatu);
    rireki.SetSisanSyurui(&syurui);
    rireki.SetShougakuSisan(&shougaku);
  }

  void AddSisan(const std::string& code, const char* kind, const std::string& name,
                const std::string& kouzou, const std::string& saimoku, const std::string& tanni) {
    sisan.Insert(code, "");
    SisanData& d = sisan.GetData(code)->Data;
    // A null kind leaves the asset without a kind, so its values reach the history but no kind's
    // lists.
    d.SisanSyuruiPtr = kind ? static_cast<SisanSyuruiData*>(syurui.GetDataPtr(kind)) : nullptr;
    d.SisanMeishou = name;
    d.Kouzou = kouzou;
    d.Saimoku = saimoku;
    d.Tanni = tanni;
  }
  void AddIkkatu(const std::string& code, const std::string& name, const std::string& tanni) {
    ikkatu.Insert(code, "");
    ikkatu.GetData(code)->SisanMeishou = name;
    ikkatu.GetData(code)->Tanni = tanni;
  }
  void AddShougaku(const std::string& code, const char* kind, const std::string& name,
                   const std::string& kouzou, const std::string& saimoku,
                   const std::string& tanni) {
    shougaku.Insert(code, "");
    ShougakuSisanData& d = *shougaku.GetData(code);
    d.SisanSyuruiPtr = kind ? static_cast<SisanSyuruiData*>(syurui.GetDataPtr(kind)) : nullptr;
    d.SisanMeishou = name;
    d.Kouzou = kouzou;
    d.Saimoku = saimoku;
    d.Tanni = tanni;
  }
  // Copies the kind's list at index k into a std::vector so it can be compared directly with
  // GetList results.
  List KindList(const char* kind, int k) const {
    const auto& list = static_cast<SisanSyuruiData*>(syurui.GetDataPtr(kind))->ValueLists[k];
    return List(list.begin(), list.end());
  }

  CJVSisan sisan;
  CJVIkkatuMeisai ikkatu;
  CJVShougakuSisan shougaku;
  CJVSisanSyurui syurui;
  CJVRireki rireki;
};

TEST_F(RirekiTest, WithoutAssetsOnlyTheBuiltInUnits) {
  rireki.MakeInitData();
  EXPECT_EQ(rireki.GetList(kTanni), kUnits);
  for (int k = 0; k < kTanni; ++k) EXPECT_TRUE(rireki.GetList(k).empty()) << k;
  // This loop runs up to CJVRireki::kLists, so it also covers the kind's unit list: with no
  // assets, no kind list gets anything.
  for (int k = 0; k < CJVRireki::kLists; ++k) EXPECT_TRUE(KindList("10", k).empty()) << k;
}

TEST_F(RirekiTest, ValuesInFirstOccurrenceOrderAcrossTheTables) {
  // Trimming and blanks: "パソコン  " is held as "パソコン", and the second "パソコン" is then a duplicate.
  // Blank-only values such as "   " are skipped, so the name list ends up with a single entry.
  AddSisan("1000", "10", "パソコン  ", "金属製", "事務機器", "台");
  AddSisan("2000", "00", "パソコン", "木造", "   ", "枚");
  AddSisan("3000", "10", "   ", "金属製", "複写機", "枚");
  AddIkkatu("0001", "プリンタ", "式");
  AddIkkatu("0002", "パソコン", "箱");  // a lump-sum name has a list of its own
  AddShougaku("0001", nullptr, "机", "木製", "事務用", "脚");
  AddShougaku("0002", "10", "椅子", "金属製", "事務用", "脚");
  rireki.MakeInitData();

  EXPECT_EQ(rireki.GetList(kSisanMeishou), List{"パソコン"});
  // Traced: "金属製" (1000), "木造" (2000), then "金属製" again (3000, skipped), then "木製" and "金属製" from
  // the small-amount rows, where "金属製" is skipped once more.
  EXPECT_EQ(rireki.GetList(kKouzou), (List{"金属製", "木造", "木製"}));
  EXPECT_EQ(rireki.GetList(kSaimoku), (List{"事務機器", "複写機", "事務用"}));
  EXPECT_EQ(rireki.GetList(kIkkatuMeishou), (List{"プリンタ", "パソコン"}));
  EXPECT_EQ(rireki.GetList(kShougakuMeishou), (List{"机", "椅子"}));
  // "台" and "式" are built-in units and stay in place. "枚", "箱" and "脚" are appended once each, in
  // the order they are first met.
  EXPECT_EQ(rireki.GetList(kTanni), Plus(kUnits, {"枚", "箱", "脚"}));

  // Each kind gets the names, structures and details of its own assets; a small-amount
  // asset without a kind adds to the history only.
  EXPECT_EQ(KindList("10", kSisanMeishou), List{"パソコン"});
  // Kind "00" gets "パソコン" from asset 2000 even though the history already had it, so duplicates
  // are judged list by list.
  EXPECT_EQ(KindList("00", kSisanMeishou), List{"パソコン"});
  EXPECT_EQ(KindList("10", kKouzou), List{"金属製"});
  // "事務機器" and "複写機" come from assets 1000 and 3000. "事務用" comes only from small-amount asset
  // 0002, the one with kind "10".
  EXPECT_EQ(KindList("10", kSaimoku), (List{"事務機器", "複写機", "事務用"}));
  EXPECT_EQ(KindList("10", kShougakuMeishou), List{"椅子"});
  // Asset 2000's detail is blank, so kind "00" gets no detail at all.
  EXPECT_EQ(KindList("00", kSaimoku), List{});
  for (int k : {kIkkatuMeishou, kTanni}) {
    EXPECT_TRUE(KindList("10", k).empty()) << k;
  }

  // Again: the same history, and nothing more in the kinds' lists.
  rireki.MakeInitData();
  EXPECT_EQ(rireki.GetList(kKouzou), (List{"金属製", "木造", "木製"}));
  EXPECT_EQ(rireki.GetList(kTanni), Plus(kUnits, {"枚", "箱", "脚"}));
  EXPECT_EQ(KindList("10", kSaimoku), (List{"事務機器", "複写機", "事務用"}));
}

TEST_F(RirekiTest, AddRirekiPutsNewValuesFirst) {
  // Traced: "机 " is trimmed to "机". "椅子" goes to the front. The repeated "机" keeps its place
  // rather than moving forward, and the blank-only value adds nothing, which gives {"椅子", "机"}.
  rireki.AddRireki("机 ", kShougakuMeishou, "10");
  rireki.AddRireki("椅子", kShougakuMeishou, "10");
  rireki.AddRireki("机", kShougakuMeishou, "10");  // held already
  rireki.AddRireki("  ", kShougakuMeishou, "10");
  rireki.AddRireki("箱", kTanni, "10");  // units never go to a kind
  EXPECT_EQ(rireki.GetList(kShougakuMeishou), (List{"椅子", "机"}));
  EXPECT_EQ(KindList("10", kShougakuMeishou), (List{"椅子", "机"}));
  // Without MakeInitData the built-in units are absent, so the unit list holds only what AddRireki
  // put there.
  EXPECT_EQ(rireki.GetList(kTanni), List{"箱"});
  EXPECT_TRUE(KindList("10", kTanni).empty());
  rireki.ClearRireki();
  EXPECT_TRUE(rireki.GetList(kShougakuMeishou).empty());
}

}  // namespace
