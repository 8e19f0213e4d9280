#pragma once
#include <string>
#include <vector>

#include "data/client/KanyosakiData.h"
#include "data/era/WarekiYMD.h"

// Which column of a client-settings table fills which field of its part of the client
// settings record. The fields carry the names of their columns.
template <class Section>
struct SettingsColumns {
  struct Int {
    const char* column;
    int Section::*field;
  };
  struct Date {
    const char* column;
    WarekiYMD Section::*field;
  };
  struct Text {
    const char* column;
    std::string Section::*field;
    int width;  // CP932 bytes
  };
  std::vector<Int> bytes;  // byte columns
  std::vector<Int> longs;  // 32-bit columns
  std::vector<Date> dates;
  std::vector<Text> texts;
};

// The columns of JvKanyosaki that are plain copies. The establishment and interim dates, the
// interim method and the conversion flag are read first and apart: they are corrected.
const SettingsColumns<KanyosakiData>& KanyosakiColumns();

// The columns of the six print-settings tables. The two-digit switch "ToukiSyuturyokuKubun"
// of JvShougakuInfo is not among them: it is split into two flags.
const SettingsColumns<ShougakuInfoData>& ShougakuInfoColumns();
const SettingsColumns<GetugakuInfoData>& GetugakuInfoColumns();
const SettingsColumns<ShoukyakuYoteiInfoData>& ShoukyakuYoteiInfoColumns();
const SettingsColumns<KicyuSyutokuInfoData>& KicyuSyutokuInfoColumns();
const SettingsColumns<KicyuJyokyakukuInfoData>& KicyuJyokyakukuInfoColumns();
const SettingsColumns<GensonInfoData>& GensonInfoColumns();
