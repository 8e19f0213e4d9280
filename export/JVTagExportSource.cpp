#include "data/assets/AssetCodes.h"
#include "data/assets/IkkatuGoukeiData.h"
#include "data/assets/ShougakuSisanData.h"
#include "data/assets/SisanData.h"
#include "data/JVData.h"
#include "data/codes/JVSisanSyurui.h"
#include "data/codes/SisanSyuruiData.h"
#include "export/JVTagExportInfo.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"
#include "schedules/pages/LineData.h"

namespace {

// The kind a text of an element comes from: a kind whose name CP932 cannot hold, when the
// text holds that name (a detail row's kind, a subtotal's caption) or is a piece of it (the
// deferred-asset forms cut a caption in two). Null for any other text.
const SisanSyuruiData* KindOfText(const SisanSyuruiData* kind, std::string_view text) {
  if (kind == nullptr || kind->Name.empty() || text.empty()) return nullptr;
  if (text.find(kind->Name) == std::string_view::npos &&
      kind->Name.find(text) == std::string::npos) {
    return nullptr;
  }
  bool holdable = true;
  Utf8ToCp932(kind->Name, &holdable);
  return holdable ? nullptr : kind;
}

// The kind of the asset of a line's list; on a total line, of the nearest detail line above
// it in that list, whose kind the total closes (the text decides whether it is that kind's).
const SisanSyuruiData* KindOfLine(const CJVOutPut::LineArray& lines, std::size_t k, bool second) {
  for (std::size_t j = k + 1; j-- > 0;) {
    const LineData& line = *lines[j];
    const SisanData* asset = second ? line.pSisanData2 : line.pSisanData;
    if (asset != nullptr) return asset->SisanSyuruiPtr;
    if (line.pShougakuSisanData != nullptr) return line.pShougakuSisanData->SisanSyuruiPtr;
  }
  return nullptr;
}

}  // namespace

std::string CJVTagExportData::LineSource(int table, int k, std::string_view text) const {
  const TableInfo* info = Info(table);
  const CJVOutPut::LineArray* lines = info != nullptr ? Lines(info->form) : nullptr;
  if (lines != nullptr && k >= 0 && static_cast<std::size_t>(k) < lines->size()) {
    const LineData& line = *(*lines)[static_cast<std::size_t>(k)];
    // The second table of a two-list form writes the second list's row of the line.
    const bool second = info->selector == TagSelector::kTwoList && table != info->firstTable;
    const SisanSyuruiData* kind =
        KindOfText(KindOfLine(*lines, static_cast<std::size_t>(k), second), text);
    // A summary line stands for its kind with no detail line above it: the kind is the one
    // of the client whose name the text holds.
    const CJVSisanSyurui* kinds = m_pData != nullptr ? m_pData->GetSisanSyurui() : nullptr;
    for (int i = 0; kind == nullptr && kinds != nullptr && i < kinds->GetDataCount(); ++i) {
      kind = KindOfText(kinds->GetDataFromIndex(i), text);
    }
    if (kind != nullptr) return "資産種類 " + kind->Code + " " + kind->Name;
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
