/*
 * Builds the small-amount form from the small-amount asset table. DataCopy takes each record
 * acquired within the business year up to the calculation date, adds its cost into the kept sum
 * and gives the row its own copy of the record. MeisaihyouUsedCheck then keeps rows with a nonzero
 * cost, AddMeisaihyou writes the columns, MakeSortKey orders the rows and AjustMeisaihyou pads
 * them to whole pages.
 */
#include "schedules/builders/JVBeppyouShougaku.h"

#include "data/JVData.h"
#include "data/assets/JVShougakuSisan.h"
#include "data/assets/ShougakuSisanData.h"
#include "data/client/JVKanyosaki.h"
#include "data/codes/SisanSyuruiData.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"
#include "schedules/builders/SortKeys.h"
#include "schedules/rows/RowWriter.h"
#include "schedules/settings/JVHoujinzei.h"

namespace {

constexpr int kLine = 16;  // bytes of a line of the kind's name
constexpr char kNoKind[] = "@@@@@";

const ShougakuSisanData& Source(const BeppyouItem& row) {
  return *static_cast<const ShougakuSisanData*>(row.MotoData);
}

}  // namespace

const RowLayout CJVBeppyouShougaku::kLayout{kRowShougaku};

CJVBeppyouShougaku::CJVBeppyouShougaku() { m_ListCount = 1; }
CJVBeppyouShougaku::~CJVBeppyouShougaku() { ClearData(); }

std::string CJVBeppyouShougaku::SyutokuText(const WarekiYMD& date) {
  // A day of 0 marks a date without a day, and each number takes two columns.
  if (date.DD == 0) return StrFormat("平%2d・%2d", date.YY, date.MM);
  return StrFormat("平%2d・%2d・%2d", date.YY, date.MM, date.DD);
}

std::string CJVBeppyouShougaku::GetSourceText(const BeppyouItem& row) const {
  return row.MotoData != nullptr ? Source(row).Code : "";
}

void CJVBeppyouShougaku::DataCopy() {
  Traced("DataCopy()", [&] {
    m_ShougakuGoukei = 0.0;
    CJVShougakuSisan* table = m_pOwner->GetShougakuSisan();
    const int from = Kanyosaki().JigyonendoFrom.YMD;
    const int calcDate = Jyouken().KeisanSiteibi.YMD;
    const int count = table->GetDataCount();
    for (int i = 0; i < count; ++i) {
      const ShougakuSisanData* record = table->GetDataFromIndex(i);
      const int acquired = record->SyutokuNengappi.YMD;
      // The three tests compare whole YYYYMMDD numbers, so an acquisition on the year's first day
      // or on the calculation date itself is taken.
      if (acquired < from || acquired > calcDate || acquired < kFirstYMD) continue;
      m_ShougakuGoukei += record->Syutokukakaku;
      BeppyouItem* row = NewItem(0, kLayout);
      row->MotoData = record;
      // From here on the row reads its own copy, while MotoData keeps pointing at the table's
      // record for GetSourceText.
      row->Shougaku = std::make_shared<ShougakuSisanData>(*record);
      m_List[0].push_back(row);
    }
  });
}

int CJVBeppyouShougaku::MeisaihyouUsedCheck(BeppyouItem* row, int) {
  return row->Shougaku->Syutokukakaku != 0.0 ? 1 : 0;
}

void CJVBeppyouShougaku::AddMeisaihyou(BeppyouItem* row, int) {
  Traced("AddMeisaihyou()", [&] {
    const ShougakuSisanData& d = *row->Shougaku;
    RowWriter<kRowShougaku> w(*row);
    row->ItemKubun = BeppyouItem::kMeisai;
    // The kind's name on two lines; a name that fits on one goes on the second.
    const std::string name = d.SisanSyuruiPtr != nullptr ? d.SisanSyuruiPtr->Name : "";
    const std::string first = Cp932Cut(name, kLine);
    const std::string rest = Cp932Rest(name, kLine);
    // A name of 16 bytes or less leaves no rest and sits alone on the lower line.
    if (rest.empty()) {
      w.Text(10006000, first);
    } else {
      w.Text(10005000, first);
      w.Text(10006000, rest);
    }
    w.Text(10009000, d.Kouzou);
    w.Text(10012000, d.Saimoku);
    w.MadeText(10014000, SyutokuText(d.SyutokuNengappi));
    w.Amount(10015000, d.Syutokukakaku);
    w.Amount(10016000, 0.0);
    w.Amount(10017000, d.Syutokukakaku);
  });
}

std::string CJVBeppyouShougaku::MakeSortKey(const BeppyouItem* row) {
  const ShougakuSisanData& d = *row->Shougaku;
  const SisanSyuruiData* kind = d.SisanSyuruiPtr;
  std::string key;
  if (kind != nullptr) {
    AppendKindPart(&key, kind->Code, kind->NaibuCode);
  } else {
    AppendKindPart(&key, Cp932Cut(kNoKind, Kanyosaki().SisanSyuruiLength), "");
  }
  AppendAssetCodePart(&key, d.SisanCode, d.SisanBukatuCode);
  return key;
}

void CJVBeppyouShougaku::AjustMeisaihyou(int) {
  Traced("AjustMeisaihyou()", [&] {
    const int pageRows = GetPageRows();
    const int n = static_cast<int>(m_List[0].size());
    // An empty list still gets one full page of blanks; otherwise the list is filled to whole
    // pages: with 15 rows a page, 20 rows get 10 blanks and 30 rows get none, the outer % turning
    // 15 into 0.
    const int space = n == 0 ? pageRows : (pageRows - n % pageRows) % pageRows;
    AddSpace(space, 0);
  });
}
