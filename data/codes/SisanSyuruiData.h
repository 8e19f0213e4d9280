#pragma once
#include <array>
#include <deque>
#include <string>

#include "data/base/TextSet.h"
#include "data/codes/CodeRecord.h"

// One asset kind of the client: its classification, its depreciation settings, the shares in
// which its depreciation is charged, and the values entered for assets of the kind.
struct SisanSyuruiData : CodeRecord {
  // A share text: six digits, a point and two digits ("000100.00" is 100).
  static constexpr int kRatioBytes = 9;
  // The value lists: 0 asset names of fixed assets, 1 structures, 2 details, 3 asset names of
  // lump-sum assets (kept empty), 4 asset names of small-amount assets, 5 units (kept empty).
  static constexpr int kListCount = 6;

  int PRFlag1 = 0;
  int PRFlag2 = 0;
  int PRFlag3 = 0;
  int PRFlag4 = 0;
  int PRFlag5 = 0;
  int PRFlag6 = 0;
  int PRFlag7 = 0;
  int PRFlag8 = 0;
  int PRFlag9 = 0;
  int PRFlag10 = 0;
  int PRFlag11 = 0;
  int BunriuKubun = 0;           // 1 tangible, 2 intangible, 3 investments and others, 4 deferred
  int Shoukyakukubun = 0;        // 1 depreciable, 2 not depreciable
  int ShoukyakuHouhou = 0;       // default depreciation method, 0 none
  int JhokyakuHouhou = 0;        // retirement method, 0 none
  int ZanzonWariai = 0;          // residual-value ratio in percent
  int KanouGendogaku = 0;        // depreciable-limit ratio in percent
  int ShoukyakuSisanSyurui = 0;  // class in the fixed-asset tax declaration, 0 none
  // The shares of the depreciation charged to selling and administrative expenses, to
  // manufacturing cost and to non-operating expenses, each as numerator and denominator.
  std::string HanbaikanrihiBunsi;
  std::string HanbaikanrihiBunbo;
  std::string SeizougenkaBunsi;
  std::string SeizougenkaBunbo;
  std::string EigyougaihiyouBunsi;
  std::string EigyougaihiyouBunbo;
  int SeibutuKubun = 0;  // 1 for living assets

  // List k holds its values in list order; set k the same values, for the duplicate test.
  std::array<TextSet, kListCount> ValueSets;
  std::array<std::deque<std::string>, kListCount> ValueLists;
};
