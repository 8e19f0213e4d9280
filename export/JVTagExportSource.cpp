#include "data/assets/AssetCodes.h"
#include "data/assets/IkkatuGoukeiData.h"
#include "data/assets/ShougakuSisanData.h"
#include "data/assets/SisanData.h"
#include "export/JVTagExportInfo.h"
#include "platform/text/Format.h"
#include "schedules/pages/LineData.h"

std::string CJVTagExportData::LineSource(int table, int k) const {
  const TableInfo* info = Info(table);
  const CJVOutPut::LineArray* lines = info != nullptr ? Lines(info->form) : nullptr;
  if (lines != nullptr && k >= 0 && static_cast<std::size_t>(k) < lines->size()) {
    const LineData& line = *(*lines)[static_cast<std::size_t>(k)];
    // The second table of a two-list form writes the second list's row of the line.
    const bool second = info->selector == TagSelector::kTwoList && table != info->firstTable;
    if (const SisanData* asset = second ? line.pSisanData2 : line.pSisanData) {
      return "資産コード " + AssetCodeText(asset->SisanCode, asset->SisanBukatuCode);
    }
    if (const ShougakuSisanData* asset = line.pShougakuSisanData) {
      return "少額資産コード " + AssetCodeText(asset->SisanCode, asset->SisanBukatuCode);
    }
    if (const IkkatuGoukeiData* year = line.pIkkatuGoukeiData) {
      return StrFormat("一括償却資産 償却方式%d %08d-%08d", year->ShoukyakuHousiki,
                       year->NendoFrom.YMD, year->NendoTo.YMD);
    }
  }
  return StrFormat("line %d", k + 1);
}
