/*
 * Builds the lump-sum form from the lump-sum totals table rather than from the fixed-asset table.
 * DataCopy makes a row for each year row of groups 1 and 2, each row holding its own copy
 * recalculated by the table, and AddMeisaihyou writes the stored figures. The table's calculation
 * date is set before its CalcData runs, which is why both SetKeisanSiteibi and DataCopy set it.
 * Paging pads the list to whole pages and puts the blanks ahead of the current-year rows when
 * there are one or two of them.
 */
#include "schedules/builders/JVBeppyouIkkatu.h"

#include "data/JVData.h"
#include "data/assets/IkkatuGoukeiData.h"
#include "data/assets/JVIkkatuGoukei.h"
#include "data/client/JVKanyosaki.h"
#include "platform/text/Format.h"
#include "schedules/builders/JVBeppyouAsset.h"
#include "schedules/builders/SortKeys.h"
#include "schedules/rows/RowWriter.h"
#include "schedules/settings/JVHoujinzei.h"

namespace {

// The groups are read in this order; MakeSortKey decides the final order of the rows.
constexpr int kGroups[] = {1, 2};
constexpr char kNoTable[] = "IKKATUGOUKEI NOT SET";

// Valid only for rows whose MotoData DataCopy has set to a year row.
const IkkatuGoukeiData& Source(const BeppyouItem& row) {
  return *static_cast<const IkkatuGoukeiData*>(row.MotoData);
}

}  // namespace

const RowLayout CJVBeppyouIkkatu::kLayout{kRowIkkatu};

CJVBeppyouIkkatu::CJVBeppyouIkkatu() { m_ListCount = 1; }
CJVBeppyouIkkatu::~CJVBeppyouIkkatu() { ClearData(); }

std::string CJVBeppyouIkkatu::NendoText(const WarekiYMD& date) {
  // Each part is padded to two places: year 1, month 4, day 1 gives "平 1・ 4・ 1".
  return StrFormat("平%2d・%2d・%2d", date.YY, date.MM, date.DD);
}

std::string CJVBeppyouIkkatu::GetSourceText(const BeppyouItem& row) const {
  if (row.MotoData == nullptr) return "";
  const IkkatuGoukeiData& year = Source(row);
  // For example, group 2 with a year starting 20070401 gives "2:20070401".
  return StrFormat("%d:%d", year.ShoukyakuHousiki, year.NendoFrom.YMD);
}

void CJVBeppyouIkkatu::SetKeisanSiteibi() {
  Traced("SetKeisanSiteibi()", [&] {
    // The returned set-up is not kept, since this builder never calls TakeCopy.
    PrepareSisanCalc(m_Calc, m_pOwner);
    CJVIkkatuGoukei* table = m_pOwner->GetHoujinzei()->GetIkkatuGoukei();
    if (table == nullptr) Throw(kNoTable);
    table->SetCalcDate(&Jyouken().KeisanSiteibi);
  });
}

void CJVBeppyouIkkatu::DataCopy() {
  Traced("DataCopy()", [&] {
    CJVIkkatuGoukei* table = m_pOwner->GetIkkatuGoukei();
    if (table == nullptr) Throw(kNoTable);
    table->SetCalcDate(&Jyouken().KeisanSiteibi);
    // Every year row of each group but the last, the placeholder the reader appends.
    for (int group : kGroups) {
      const int last = table->GetLastIndex(group);
      // i stops short of GetLastIndex(group), so the row at that index is never copied, and a
      // group whose last index is 0 adds no rows.
      for (int i = 0; i < last; ++i) {
        const IkkatuGoukeiData* year = table->GetDataPtrFromIndex(group, i);
        // Empty slots are skipped without making a row.
        if (year == nullptr) continue;
        BeppyouItem* row = NewItem(0, kLayout);
        row->MotoData = year;
        row->Ikkatu = std::make_shared<IkkatuGoukeiData>(*year);
        // CalcData is handed the row's copy, not the table's record.
        table->CalcData(group, row->Ikkatu.get(), 1, 1, nullptr, nullptr);
        m_List[0].push_back(row);
      }
    }
  });
}

int CJVBeppyouIkkatu::MeisaihyouUsedCheck(BeppyouItem* row, int) {
  const IkkatuGoukeiData& year = *row->Ikkatu;
  // A year row with TuikaFlag 1, or with SyutokukakakuGoukei exactly 0.0, is left off the form.
  return year.TuikaFlag == 1 || year.SyutokukakakuGoukei == 0.0 ? 0 : 1;
}

bool CJVBeppyouIkkatu::IsTouki(const BeppyouItem* row) const {
  // A row is the current year's when its year ends on the client's business-year end date; a row
  // without a copy never counts as current.
  return row->Ikkatu != nullptr && row->Ikkatu->NendoTo.YMD == Kanyosaki().JigyonendoTo.YMD;
}

void CJVBeppyouIkkatu::AddMeisaihyou(BeppyouItem* row, int) {
  Traced("AddMeisaihyou()", [&] {
    const IkkatuGoukeiData& year = *row->Ikkatu;
    RowWriter<kRowIkkatu> w(*row);
    row->ItemKubun = BeppyouItem::kMeisai;
    // Current-year rows show blank date texts and a fixed caption in place of their dates.
    if (IsTouki(row)) {
      w.MadeText(10006200, " ");
      w.MadeText(10008200, " ");
      w.MadeText(10007000, "（当期分）");
    } else {
      w.MadeText(10006200, NendoText(year.NendoFrom));
      w.MadeText(10008200, NendoText(year.NendoTo));
    }
    w.Amount(10009000, year.SyutokukakakuGoukei);
    w.Int(10010000, year.ShoukyakuTukisuu);
    w.Amount(10011000, year.ToukiGendogaku);
    w.Amount(10012000, year.ToukiSannyuugaku);
    // Charged less the limit: below zero a shortfall, above it an excess.
    const double sagaku = year.ChoukaFusokugaku;
    // For example, a sagaku of -120 writes 120 to the shortfall and 0 to the excess; a sagaku of 0
    // writes 0 to both.
    w.Amount(10013000, sagaku < 0 ? -sagaku : 0.0);
    w.Amount(10014000, sagaku > 0 ? sagaku : 0.0);
    w.Amount(10015000, year.Zenkikurikosi);
    w.Amount(10016000, year.Youninngaku);
    w.Amount(10017000, year.Yokukikurikosi);
  });
}

std::string CJVBeppyouIkkatu::MakeSortKey(const BeppyouItem* row) {
  const IkkatuGoukeiData& year = *row->Ikkatu;
  // For example, a start of 20070401 in group 2 gives "200704012", so year order comes first and
  // group breaks ties.
  return EightDigits(year.NendoFrom.YMD) + std::to_string(year.ShoukyakuHousiki);
}

int CJVBeppyouIkkatu::_fnToukiDataCount() {
  return Traced("_fnToukiDataCount()", [&] {
    int count = 0;
    for (const BeppyouItem* row : m_List[0]) count += IsTouki(row) ? 1 : 0;
    return count;
  });
}

void CJVBeppyouIkkatu::AjustMeisaihyou(int) {
  Traced("AjustMeisaihyou()", [&] {
    const int pageRows = GetPageRows();
    const int n = static_cast<int>(m_List[0].size());
    // An empty list still gets one full page of blanks.
    if (n == 0) {
      AddSpace(pageRows, 0);
      return;
    }
    // With six rows a page, n = 8 gives a space of 4. n = 12 gives 6, which equals pageRows, so
    // the last page is already full and nothing is added.
    const int space = pageRows - n % pageRows;
    if (space == pageRows) return;
    // The rows of the current year close the last page; with three or more of them the page
    // is left as it is.
    const int touki = _fnToukiDataCount();
    if (touki == 0) {
      AddSpace(space, 0);
    } else if (touki <= 2) {
      // The blanks go in at n - touki, in front of the current-year rows, so those rows end the
      // last page. With 8 rows of which 2 are current, 4 blanks go in at position 6 and the
      // current rows land at 10 and 11.
      InsertSpace(space, n - touki, 0);
    }
  });
}
