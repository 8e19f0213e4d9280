#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "data/era/WarekiYMD.h"

// Schedule codes: 16SSEE, SS the form number, EE the edition (00 before H18, 08 the H18
// edition, 09 the H19 edition); 900000 names the shared record, 160000 all of Schedule 16.
enum BEPPYOU_KUBUN : int32_t {
  BK_1601 = 160100,
  BK_1602 = 160200,
  BK_1605 = 160500,
  BK_1606 = 160600,
  BK_1601H18 = 160108,
  BK_1602H18 = 160208,
  BK_1605H18 = 160508,
  BK_1606H18 = 160608,
  BK_1607H18 = 160708,
  BK_1601H19 = 160109,
  BK_1602H19 = 160209,
  BK_1604H19 = 160409,
  BK_1606H19 = 160609,
  BK_1607H19 = 160709,
  BK_1608H19 = 160809,
  BK_JYOUKEN = 900000,
  BK_16XXALL = 160000,
};

// The fifteen form codes in the order the settings hold (and read) them.
inline constexpr std::array<int32_t, 15> kBeppyouKubunOrder = {
    BK_1601,    BK_1602,    BK_1605,    BK_1606,    BK_1601H18, BK_1602H18, BK_1605H18, BK_1606H18,
    BK_1607H18, BK_1601H19, BK_1602H19, BK_1604H19, BK_1606H19, BK_1607H19, BK_1608H19};

// The settings every form shares (code 900000).
struct HoujinzeiJyouken {
  WarekiYMD KeisanSiteibi;           // the calculation date; builders compare its yyyymmdd
  int32_t OutputSisanSyurui = 0;     // 1 = subtotals per asset kind in the detail lists
  int32_t CalcKessannKubun = 0;      // 1 final settlement, 2 interim
  int32_t PRShougakuBikouKubun = 0;  // 1 = the remark on small-amount assets

  bool operator==(const HoujinzeiJyouken&) const = default;
};

// The number of option words in one option row.
inline constexpr int kOptionWords = 20;
using OptionRow = std::array<int32_t, kOptionWords>;

// The head every form's settings block begins with (family C has nothing more).
struct BepInfoBlock {
  int32_t OutputCase = 0;  // 1 summary, 2..5 detail lists
  // The business-year caption printed on the form: at most 43 CP932 bytes.
  std::string NendoString;
  int32_t ReadFlag = 0;  // 1 once read or defaulted; option rows are filled only then
};
inline constexpr int kNendoStringBytes = 43;

// Family A: the forms with one list of asset rows.
struct BepInfoBlockA : BepInfoBlock {
  int32_t OutputSisanSyurui = 0;  // copy of the shared switch
  OptionRow OptionA{};
  OptionRow OptionB{};
};

// Family B: the forms with two lists; each list has its own pair of rows.
struct BepInfoBlockB : BepInfoBlock {
  int32_t OutputSisanSyurui = 0;
  std::array<OptionRow, 2> OptionA{};  // list 0, list 1
  std::array<OptionRow, 2> OptionB{};  // list 0, list 1
};

// Family C: the lump-sum and small-amount forms.
using BepInfoBlockC = BepInfoBlock;
