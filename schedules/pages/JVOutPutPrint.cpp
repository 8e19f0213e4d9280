// The print path of the page data: page-level values as file members, each line as a block.
#include "schedules/pages/JVOutPutB60S6XXX.h"

#include <optional>
#include <string>

#include "data/JVData.h"
#include "data/client/JVKanyosaki.h"
#include "data/era/JVYMDCalc.h"
#include "platform/text/Format.h"
#include "schedules/JVBeppyou.h"
#include "schedules/pages/JVOutPutBase.h"
#include "schedules/pages/PrintForms.h"
#include "schedules/settings/JVHoujinzei.h"
#include "vellform/CPCCust.h"

namespace {

constexpr char kIndexError[] = "無効なインデックスが指定されました。";
constexpr char kDefinitionError[] = "印刷定義ファイルがみつからないか内容が不正です。";
constexpr char kPrintError[] = "印刷中にエラーが発生しました。";

constexpr char kBlock1[] = "BL_01";
constexpr char kBlock2[] = "BL_02";

// What a blank line of the lump-sum form before H18 shows: the last line of each group of six
// is the current year's, the others are past years whose dates the preparer writes in.
constexpr int kLumpSumGroup = 6;
constexpr char kCurrentYear[] = "（当期分）";
constexpr char kDatePlaceholder[] = "平  ・  ・  ";

bool IsTwoListForm(int formNo) { return formNo == 6510 || formNo == 6518 || formNo == 6619; }

bool HasRemark(int formNo, const char*& up, const char*& down) {
  switch (formNo) {
    case 6110:
    case 6118:
    case 6119:
      up = "10051000", down = "10052000";
      return true;
    case 6210:
    case 6218:
    case 6219:
      up = "10054000", down = "10055000";
      return true;
    default:
      return false;
  }
}

std::string EraName(int32_t gengou) {
  return CJVYMDCalc::GetGengouName(StrFormat("%d", static_cast<int>(gengou)));
}

}  // namespace

void CJVOutPutB60S6XXX::Printout(CPCCust* job) {
  Traced("Printout()", [&] {
    FixData(job);
    for (int page = m_StartPage; page <= m_EndPage; ++page) {
      for (int l = 0; l < m_LinesPerPage; ++l) {
        if (!BlockPrint(job, page, l)) return;
      }
      if (IsTwoListForm(m_FormNo)) {
        for (int l = 0; l < m_LinesPerPage; ++l) {
          if (!BlockPrint2(job, page, l)) return;
        }
      }
      FixPageData(job, page);
    }
  });
}

void CJVOutPutB60S6XXX::FixData(CPCCust* job) {
  Traced("FixData()", [&] {
    const KanyosakiData& client = *m_pData->GetKanyosaki()->GetData();
    const PrintForm* form = FindPrintForm(m_FormNo);
    const BepInfoBlock* block =
        form != nullptr ? m_pData->GetHoujinzei()->GetBlock(form->BeppyouKubun) : nullptr;
    const WarekiYMD& from = client.JigyonendoFrom;
    const WarekiYMD& to = client.JigyonendoTo;
    job->PutFileMember("10003000", client.KomonsakiName.c_str(), 1);
    job->PutFileMember("10004200", block != nullptr ? block->NendoString.c_str() : "", 1);
    job->PutFileMember("10001200", EraName(from.Gengou).c_str(), 1);
    job->PutFileMember("10001400", static_cast<int>(from.YY), 1);
    job->PutFileMember("10001600", static_cast<int>(from.MM), 1);
    job->PutFileMember("10001800", static_cast<int>(from.DD), 1);
    job->PutFileMember("10002200", EraName(to.Gengou).c_str(), 1);
    job->PutFileMember("10002400", static_cast<int>(to.YY), 1);
    job->PutFileMember("10002600", static_cast<int>(to.MM), 1);
    job->PutFileMember("10002800", static_cast<int>(to.DD), 1);
    if (m_FormNo != 6119 && m_FormNo != 6219) return;
    const CJVYMDCalc& calc = *m_pData->GetYMDCalc();
    const NendoData& nendo = calc.GetNendo();
    int months = nendo.ToukiTukisuu;
    if (m_pData->GetHoujinzei()->GetJyouken()->CalcKessannKubun != 1) {
      // An interim calculation counts from the establishment when that falls before the
      // interim date within the year.
      const bool established = nendo.JigyonendoFrom.YMD <= nendo.SeturituYMD.YMD &&
                               nendo.SeturituYMD.YMD <= nendo.CyuukannYMD.YMD;
      const WarekiYMD& start = established ? nendo.SeturituYMD : nendo.JigyonendoFrom;
      months = calc.CalcYMDTukisuu(&start, &nendo.CyuukannYMD);
    }
    job->PutFileMember("10067000", StrFormat("%d", months).c_str(), 1);
  });
}

void CJVOutPutB60S6XXX::FixPageData(CPCCust* job, int page) {
  Traced("FixPageData()", [&] {
    const char* up = nullptr;
    const char* down = nullptr;
    if (HasRemark(m_FormNo, up, down)) {
      std::string upText, downText;
      const double total = m_pOutPutBase->GetShougakuGoukeiData().Syutokukakaku;
      if (page == 1 && m_pData->GetHoujinzei()->GetJyouken()->PRShougakuBikouKubun == 1 &&
          total != 0.0) {
        upText = kShougakuRemarkUp;
        downText = ShougakuRemarkDown(total);
      }
      job->PutFileMember(up, upText.c_str(), 1);
      job->PutFileMember(down, downText.c_str(), 1);
    }
    if (m_FormNo != 6618 && m_FormNo != 6719) return;
    const double total = m_FormNo == 6618 ? m_pData->GetBeppyou1606H18()->GetShougakuGoukei()
                                          : m_pData->GetBeppyou1607H19()->GetShougakuGoukei();
    if (page == 1 && total != 0.0) {
      job->PutFileMember("10018000", total, 1);
    } else {
      job->PutFileMember("10018000", "", 1);
    }
  });
}

bool CJVOutPutB60S6XXX::BlockPrint(CPCCust* job, int page, int l) {
  return Traced("BlockPrint()", [&] { return PrintBlock(job, page, l, 1); });
}

bool CJVOutPutB60S6XXX::BlockPrint2(CPCCust* job, int page, int l) {
  return Traced("BlockPrint2()", [&] { return PrintBlock(job, page, l, 2); });
}

bool CJVOutPutB60S6XXX::PrintBlock(CPCCust* job, int page, int l, int blockNo) {
  if (job->StartBlock(blockNo == 1 ? kBlock1 : kBlock2) != 1) {
    job->EndBlock();
    return false;
  }
  const LineData& line = PrintLine(page, l);
  // Each list prints by the kind of its own row, as the export reads them: the second list by
  // Line2Kubun (a line without a second-list row is blank there), and the first list's place
  // on a line that only carries the second list's total is blank. Reading the first list's
  // kind for both printed the zero amounts of a blank second-list row as "0".
  int kind = line.LineKubun;
  if (blockNo == 2) {
    kind = line.Line2Kubun == 0 ? static_cast<int>(LineData::kSpace) : line.Line2Kubun;
  } else if (line.Line2SpaceFlag == 1) {
    kind = LineData::kSpace;
  }
  switch (kind) {
    case 1:
    case 2:
    case 7:
      PutBlockItems(job, line, blockNo);
      break;
    case LineData::kTextOnly:
      PutBlockTexts(job, line, blockNo);
      break;
    case LineData::kSpace:
      // A blank line prints empty, but for the first list of the lump-sum form before H18.
      if (blockNo == 1 && m_FormNo == 6610) PutLumpSumBlank(job, line, l);
      break;
    default:
      Throw(kLineKubunError);
  }
  job->EndBlock();
  return true;
}

const LineData& CJVOutPutB60S6XXX::PrintLine(int page, int l) const {
  const long long index = static_cast<long long>(page - 1) * m_LinesPerPage + l;
  if (index < 0 || index >= static_cast<long long>(m_LineData.size())) Throw(kIndexError);
  return *m_LineData[static_cast<std::size_t>(index)];
}

void CJVOutPutB60S6XXX::PutBlockItems(CPCCust* job, const LineData& line, int blockNo) {
  for (const PRItemDef& def : m_ItemDefs) {
    if (def.BlockNo != blockNo || def.InsatuFlag != 1) continue;
    if (const std::optional<PRItem> item = line.FindItem(def.ItemCode)) PutData(job, line, *item);
  }
}

void CJVOutPutB60S6XXX::PutBlockTexts(CPCCust* job, const LineData& line, int blockNo) {
  for (const PRItemDef& def : m_ItemDefs) {
    if (def.BlockNo != blockNo || def.InsatuFlag != 1 || def.TextMapFlag != 1) continue;
    if (const std::string* text = line.FindText(def.ItemCode)) {
      PutData(job, def.ItemCode, text->c_str());
    }
  }
}

void CJVOutPutB60S6XXX::PutLumpSumBlank(CPCCust* job, const LineData& line, int l) {
  if ((l + 1) % kLumpSumGroup == 0) {
    PutData(job, line, PRItem{PRItem::kText, 10007000, kCurrentYear});
    return;
  }
  PutData(job, line, PRItem{PRItem::kText, 10006200, kDatePlaceholder});
  PutData(job, line, PRItem{PRItem::kText, 10008200, kDatePlaceholder});
}

void CJVOutPutB60S6XXX::PutData(CPCCust* job, const LineData& line, const PRItem& item) {
  Traced("PutData()", [&] {
    const std::string name = StrFormat("%d", static_cast<int>(item.ItemCode));
    int result = 0;
    switch (item.DataType) {
      case PRItem::kText:
        result = job->PutData(name.c_str(), static_cast<const char*>(item.pValue));
        break;
      case PRItem::kDouble:
        result = job->PutData(name.c_str(), *static_cast<const double*>(item.pValue));
        break;
      case PRItem::kInt:
        result =
            job->PutData(name.c_str(), static_cast<int>(*static_cast<const int32_t*>(item.pValue)));
        break;
      case PRItem::kMark:
        result = job->PutData(name.c_str(), "1");
        break;
      case PRItem::kTextMap: {
        const std::string* text = line.FindText(item.ItemCode);
        if (text == nullptr) Throw(kTextMapError);
        result = job->PutData(name.c_str(), text->c_str());
        break;
      }
      default:
        Throw(kItemKubunError);
    }
    PrintErrorCheck(result);
  });
}

void CJVOutPutB60S6XXX::PutData(CPCCust* job, int32_t code, const char* text) {
  Traced("PutData()", [&] {
    PrintErrorCheck(job->PutData(StrFormat("%d", static_cast<int>(code)).c_str(), text));
  });
}

void CJVOutPutB60S6XXX::PrintErrorCheck(int result) const {
  Traced("PrintErrorCheck()", [&] {
    if (result == 1) return;
    // 14 is the job's status of a definition file that is missing or malformed, as 15 is of
    // one whose lines are incomplete: both mean the definition cannot be used.
    if (result == 14 || result == 15) Throw(kDefinitionError);
    Throw(StrFormat("%s[%d]", kPrintError, result));
  });
}
