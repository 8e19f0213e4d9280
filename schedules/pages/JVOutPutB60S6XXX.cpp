/*
 * Base of the form classes. It turns a schedule builder's rows into lines that it owns outright,
 * so ClearPrintData and the destructor free every line. BuildForm frees the old lines and has the
 * builder recalculate. It then makes a line for each detail, total or blank row of list 0. On
 * two-list builders it merges row j of list 1 into line j. The output base's ReCalc runs before or
 * after this, as the form's ReCalcStep says. Lines hold pointers to the builder's rows and to the
 * LineBuilder's items, not copies.
 */
#include "schedules/pages/JVOutPutB60S6XXX.h"

#include <memory>

#include "data/JVData.h"
#include "schedules/builders/JVBeppyou.h"
#include "schedules/builders/JVBeppyouAsset.h"
#include "schedules/pages/JVOutPutBase.h"
#include "schedules/pages/LineBuilders.h"
#include "schedules/settings/JVHoujinzei.h"

namespace {

constexpr char kDataIndexError[] = "DATAINDEX ERROR";

}  // namespace

CJVOutPutB60S6XXX::~CJVOutPutB60S6XXX() {
  for (LineData* line : m_LineData) delete line;
  // Emptied so the base destructor, which runs next, finds nothing to free again.
  m_LineData.clear();
}

void CJVOutPutB60S6XXX::MakePrintData() {
  Traced("MakePrintData()", [&] { Throw("MakePrintData() ERROR"); });
}

void CJVOutPutB60S6XXX::ClearPrintData() {
  Traced("ClearPrintData()", [&] {
    for (LineData* line : m_LineData) {
      // Virtual, so a form can release more of a line before it is deleted.
      ClearLineData(line);
      delete line;
    }
    m_LineData.clear();
  });
}

void CJVOutPutB60S6XXX::ClearLineData(LineData* line) {
  // The line refers to the rows; it owns only its text map and its own items.
  Traced("ClearLineData()", [&] { *line = LineData{}; });
}

void CJVOutPutB60S6XXX::AddSpacsLineData() {
  Traced("AddSpacsLineData()", [&] {
    // Starts at 1, so a first line of kind 7 gets no blank; only the first match is handled.
    for (std::size_t i = 1; i < m_LineData.size(); ++i) {
      if (m_LineData[i]->LineKubun != 7) continue;
      m_LineData.insert(m_LineData.begin() + static_cast<std::ptrdiff_t>(i), NewSpaceLine());
      return;
    }
  });
}

int CJVOutPutB60S6XXX::_fnIsHjJyokyakubiJyokyaku(SisanData* data) {
  return Traced("_fnIsHjJyokyakubiJyokyaku()", [&] {
    // The calculator is the one SetKeisanSitenbi prepares, so the answer follows the latest ReCalc
    // of the output base.
    return RetiredByCalcDate(*m_pOutPutBase->GetSisanCalc(), data,
                             m_pData->GetHoujinzei()->GetJyouken()->KeisanSiteibi.YMD);
  });
}

// The builders come from the output base's data source, not from m_pData.
CJVData& CJVOutPutB60S6XXX::BaseData() const { return *m_pOutPutBase->GetDataSource(); }

void CJVOutPutB60S6XXX::BuildForm(CJVBeppyou& builder, const LineBuilder& lines,
                                  ReCalcStep reCalc) {
  // kFirst recalculates before the old lines go and before the builder rebuilds.
  if (reCalc == ReCalcStep::kFirst) m_pOutPutBase->ReCalc();
  ClearPrintData();
  builder.ReCalcData();
  const CJVBeppyou::ItemList& list0 = builder.GetMeisaiArray(0);
  m_LineData.reserve(list0.size());
  for (const BeppyouItem* row : list0) {
    // Rows of other kinds make no line.
    if (row->ItemKubun == BeppyouItem::kMeisai || row->ItemKubun == BeppyouItem::kGoukei) {
      _fnMakeLineData(*row, lines);
    } else if (row->ItemKubun == BeppyouItem::kSpace) {
      m_LineData.push_back(NewSpaceLine());
    }
  }
  // List 1 is merged only when the builder has exactly two lists.
  if (builder.GetListCount() == 2) {
    const CJVBeppyou::ItemList& list1 = builder.GetMeisaiArray(1);
    for (std::size_t j = 0; j < list1.size(); ++j) {
      const BeppyouItem& row = *list1[j];
      if (row.ItemKubun == BeppyouItem::kMeisai || row.ItemKubun == BeppyouItem::kGoukei) {
        // Row j of list 1 goes onto line j, so list 1 must match the lines list 0 made one-to-one;
        // an index past the last line throws from at().
        _fnUpdateLineData(row, static_cast<int>(j), lines);
      } else if (row.ItemKubun == BeppyouItem::kSpace) {
        _fnUpdateSpaceLineData(static_cast<int>(j));
      }
    }
  }
  if (reCalc == ReCalcStep::kAfterLines) m_pOutPutBase->ReCalc();
}

void CJVOutPutB60S6XXX::CheckListIndex(const BeppyouItem& row, const LineBuilder& lines) const {
  // A negative slot means the form has no list index to check.
  if (lines.ListIndexSlot < 0) return;
  const int32_t list = row.Ints[static_cast<std::size_t>(lines.ListIndexSlot)];
  if (list != 0 && list != 1) Throw(kDataIndexError);
}

void CJVOutPutB60S6XXX::_fnMakeLineData(const BeppyouItem& row, const LineBuilder& lines) {
  Traced("_fnMakeLineData()", [&] {
    CheckListIndex(row, lines);
    // Held by unique_ptr until the push, so a throw from CheckListIndex or KeepZero frees it.
    auto line = std::make_unique<LineData>();
    line->LineKubun = row.ItemKubun;
    if (row.ItemKubun == BeppyouItem::kMeisai) {
      switch (lines.Records) {
        case LineBuilder::Source::kSisan:
          line->pSisan = static_cast<const SisanRecord*>(row.MotoData);
          line->pSisanData = row.Sisan.get();
          break;
        case LineBuilder::Source::kIkkatu:
          line->pIkkatuGoukei = static_cast<const IkkatuGoukeiData*>(row.MotoData);
          line->pIkkatuGoukeiData = row.Ikkatu.get();
          break;
        case LineBuilder::Source::kShougaku:
          line->pShougakuSisan = static_cast<const ShougakuSisanData*>(row.MotoData);
          line->pShougakuSisanData = row.Shougaku.get();
          break;
      }
    }
    // GoukeiFlag is set only on a total row whose value in that slot is 1.
    if (lines.HouhouGoukeiSlot >= 0 && row.ItemKubun == BeppyouItem::kGoukei &&
        row.Ints[static_cast<std::size_t>(lines.HouhouGoukeiSlot)] == 1) {
      line->GoukeiFlag = 1;
    }
    line->KeepZero = lines.KeepZero(*this, row);
    line->pRow = &row;
    line->pItems = &lines.Items;
    m_LineData.push_back(line.release());
  });
}

void CJVOutPutB60S6XXX::_fnUpdateLineData(const BeppyouItem& row, int index,
                                          const LineBuilder& lines) {
  Traced("_fnUpdateLineData()", [&] {
    CheckListIndex(row, lines);
    LineData& line = *m_LineData.at(static_cast<std::size_t>(index));
    line.Line2Kubun = row.ItemKubun;
    // A blank line from list 0 becomes a total line flagged Line2SpaceFlag, so list 1's row can be
    // shown on it.
    if (line.LineKubun == LineData::kSpace) {
      line.LineKubun = LineData::kGoukei;
      line.Line2SpaceFlag = 1;
    }
    if (row.ItemKubun == BeppyouItem::kMeisai) {
      line.pSisan2 = static_cast<const SisanRecord*>(row.MotoData);
      line.pSisanData2 = row.Sisan.get();
    }
    // The second list's items come from this row from now on; none of them keeps a zero by
    // a rule of its row.
    line.pRow2 = &row;
    line.pItems = &lines.Items;
    // Only a line without a list 0 row takes the item list's keep mask.
    if (line.pRow == nullptr) line.KeepZero = lines.Items.KeepMask();
  });
}

void CJVOutPutB60S6XXX::_fnUpdateSpaceLineData(int index) {
  Traced("_fnUpdateSpaceLineData()",
         [&] { m_LineData.at(static_cast<std::size_t>(index))->Line2Kubun = LineData::kSpace; });
}
