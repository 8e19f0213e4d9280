/*
 * Builds an asset schedule from the asset table in stages. DataCopy takes each record whose method
 * is the form's and copies it, ReCalcItem recalculates private copies, and MeisaihyouUsedCheck
 * selects rows by the block's options. SortMeisaihyou then orders the rows, MakeGoukeiMap sums the
 * sorted rows into method, kind and grand totals keyed by goukei_key, and InsertMeisaiGoukei
 * places those totals among the rows. AjustMeisaihyou or AjustGoukeihyou finally pads the rows
 * into pages. The settings block is looked up once, and its OptionA (detail) and OptionB (summary)
 * arrays steer each stage.
 */
#include "schedules/builders/JVBeppyouSisan.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "data/JVData.h"
#include "data/assets/JVSisan.h"
#include "data/assets/SisanData.h"
#include "data/client/JVKanyosaki.h"
#include "data/codes/SisanSyuruiData.h"
#include "data/era/JVYMDCalc.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"
#include "schedules/builders/GoukeiKeys.h"
#include "schedules/builders/SortKeys.h"
#include "schedules/settings/JVHoujinzei.h"

namespace {

constexpr char kHouhouError[] = "Program Logic Error( 償却方法不正 )";
constexpr char kLookupError[] = "LOOKUP ERROR GOUKEI MAP";

}  // namespace

const SisanData& CJVBeppyouSisan::KeyData(const BeppyouItem* row) const {
  return static_cast<const SisanRecord*>(row->MotoData)->Data;
}

int ShinkyuKubunCode(const SisanData& data) {
  return ShinkyuKubunCode(data.ShoukyakuHouhou, data.SyutokuNengappi.YMD);
}

// The method times ten, plus 1 for an acquisition before CSisanCalc::kNewRulesYMD: method 3 bought
// before that date gives 31, after it 30. GetMethodKey builds the same codes from the form's
// method, so group 0 holds the later acquisitions and group 1 the earlier.
int ShinkyuKubunCode(int houhou, int syutokuYMD) {
  return houhou * 10 + (syutokuYMD < CSisanCalc::kNewRulesYMD ? 1 : 0);
}

CJVBeppyouSisan::~CJVBeppyouSisan() = default;

// ---- Settings and set-up ----

BepInfoBlockA* CJVBeppyouSisan::GetBlock() {
  // The settings keep their blocks for the life of the data set: looked up once.
  if (m_pBlock == nullptr) {
    m_pBlock = m_pOwner->GetHoujinzei()->GetBlockA(GetBeppyouKubun());
    if (m_pBlock == nullptr) Throw("BEPPYOU_KUBUN ERROR");
  }
  return m_pBlock;
}

int CJVBeppyouSisan::GetOutPutCase() {
  return Traced("GetOutPutCase()", [&] { return GetBlock()->OutputCase; });
}

int CJVBeppyouSisan::GetKikanTukisuu(int tests) const {
  const KanyosakiData& client = Kanyosaki();
  CJVYMDCalc* ymd = m_pOwner->GetYMDCalc();
  const int year = ymd->GetNendo().ToukiTukisuu;
  // Returns the full year's months from GetNendo on the first match: the calc-date test when the
  // calculation date is the year's last day, then a settlement kind of 1 whatever the tests, then
  // the interim test when the interim calculation kind is not 1. Otherwise it counts months to the
  // interim date, from the founding date if that lies between the year's start and the interim
  // date, else from the year's start.
  if ((tests & kKikanCalcDateTest) != 0 && CalcDate() == client.JigyonendoTo.YMD) return year;
  if (Jyouken().CalcKessannKubun == 1) return year;
  if ((tests & kKikanCyukanTest) != 0 && client.CyukanCalcKubun != 1) return year;
  const int seturitu = client.SeturituYMD.YMD;
  if (client.JigyonendoFrom.YMD <= seturitu && seturitu <= client.CyuukannYMD.YMD) {
    return ymd->CalcYMDTukisuu(&client.SeturituYMD, &client.CyuukannYMD);
  }
  return ymd->CalcYMDTukisuu(&client.JigyonendoFrom, &client.CyuukannYMD);
}

double CJVBeppyouSisan::ToukiShoukyakuKeijou(const SisanData& data) const {
  double amount = data.ToukiShoukyakugaku;
  // A flagged impairment loss is added only once its date is on or before the calculation date.
  if (data.GensonToukiFlag == 1 && data.GensonTNengappi.YMD <= CalcDate()) {
    amount += data.GensonTSonsitu;
  }
  return amount;
}

void CJVBeppyouSisan::SetGoukeiCaption(BeppyouItem* row, const std::string& caption,
                                       const std::string& second) {
  const RowLayout& layout = GetLayout();
  const RowField* first = layout.Find(10005000);
  const RowField* next = layout.Find(10006000);
  // Each caption is cut by Cp932Cut to one byte less than its field's width.
  row->Texts.Set(first->Slot, Cp932Cut(caption, first->Width - 1));
  row->Texts.Set(next->Slot, Cp932Cut(second, next->Width - 1));
}

void CJVBeppyouSisan::SetHouhouGoukeiFlag(BeppyouItem* row) {
  for (const RowField& f : GetLayout().Fields()) {
    // Sets every layout field so named, so a layout without such a field is left unchanged.
    if (f.Name == "HouhouGoukeiFlag") row->Ints[f.Slot] = 1;
  }
}

std::string CJVBeppyouSisanH19::MethodKey(const BeppyouItem* row) {
  const BeppyouItem::KeyFieldSet& keys = row->KeyFields;
  // Throws for a method outside the form's; MakeSortKey and MakeGoukeiMap catch this.
  if (!IsFormMethod(keys.ShoukyakuHouhou)) ThrowHouhouError();
  return TwoDigits(ShinkyuKubunCode(keys.ShoukyakuHouhou, keys.SyutokuYMD));
}

int CJVBeppyouSisanH19::_fnIsHjJyokyakubiJyokyaku(BeppyouItem* row) {
  return Traced("_fnIsHjJyokyakubiJyokyaku()",
                [&] { return RetiredByCalcDate(m_Calc, row->Sisan.get(), CalcDate()); });
}

std::string CJVBeppyouSisanH19::GetMethodKey(int group) const {
  return StrFormat("%02d", GetFormMethod() * 10 + group);
}

// ---- Copies ----

void CJVBeppyouSisan::ClearData() {
  Traced("ClearData()", [&] { ClearList(0); });
}

int CJVBeppyouSisan::DataCopyCheck(const void* source) {
  return Traced("DataCopyCheck()", [&] {
    const SisanData& data = static_cast<const SisanRecord*>(source)->Data;
    // A record counts only when its method is the form's and ComUsedCheck returns exactly 1.
    return IsFormMethod(data.ShoukyakuHouhou) && ComUsedCheck(&data) == 1 ? 1 : 0;
  });
}

void CJVBeppyouSisan::DataCopy() {
  Traced("DataCopy()", [&] {
    CJVSisan* table = m_pOwner->GetSisan();
    const int count = table->GetDataCount();
    for (int i = 0; i < count; ++i) {
      // The selection fields of the record eight ahead are requested now, so they are loaded by
      // the time the loop reaches it.
      PrefetchSelectionFields(table, i + 8);
      const SisanRecord* record = table->GetDataFromIndex(i);
      if (DataCopyCheck(record) != 1) continue;
      BeppyouItem* row = NewCandidate(0, GetLayout());
      row->MotoData = record;
      // The copy is taken by table index; ReadKeyFields then caches the method, acquisition date
      // and kind that sorting and totals read.
      row->Sisan = TakeCopy(static_cast<std::size_t>(i), record);
      ReadKeyFields(row);
      m_List[0].push_back(row);
    }
  });
}

void CJVBeppyouSisan::ReCalcItem() {
  Traced("ReCalcItem()", [&] {
    // Shared copies were run twice when they were made; a private copy gets its second run
    // here, in list order.
    if (!IsPrivateCopies()) return;
    for (BeppyouItem* row : m_List[0]) {
      m_Calc.CalcAll(row->Sisan.get());
      ReadKeyFields(row);
    }
  });
}

void CJVBeppyouSisan::ReadKeyFields(BeppyouItem* row) const {
  const SisanData& data = KeyData(row);
  row->KeyFields = {data.ShoukyakuHouhou, data.SyutokuNengappi.YMD, data.SisanSyuruiPtr};
}

// ---- Selection ----

int CJVBeppyouSisan::MeisaihyouUsedCheck(BeppyouItem* row, int) {
  return Traced("MeisaihyouUsedCheck()", [&] {
    SisanData* data = row->Sisan.get();
    if (ComUsedCheck(data) != 1) return 0;
    if (!IsFormMethod(data->ShoukyakuHouhou)) return 0;
    const BepInfoBlockA* block = GetBlock();
    const int d = CalcDate();
    // Option 10 picks the selection. Value 1 lists every row except kind 2 retired by the
    // calculation date and kind 5 whose YuushiJyokyaku date has passed with YuushiKeisanhouhou 1.
    // Value 2 lists only rows that an enabled category option (11 to 17) claims. Any other value
    // lists all rows.
    if (block->OptionA[10] == 1) {
      switch (JyokyakuKubun(row)) {
        case 0:
        case 3:
        case 4:
          return 1;
        case 2:
          return data->JyokyakuNengappi.YMD <= d ? 0 : 1;
        case 5:
          return data->YuushiJyokyaku.YMD <= d && data->YuushiKeisanhouhou == 1 ? 0 : 1;
        default:
          ThrowStatusError(row);
      }
    }
    if (block->OptionA[10] == 2) {
      if (block->OptionA[11] == 1 && GetSonotaKubunUmu(row) == 1) return 1;
      if (block->OptionA[12] == 1 && GetTokubetuUmu(row) == 1) return 1;
      if (block->OptionA[13] == 1 && GetCyutoSisanUmu(row) == 1) return 1;
      if (block->OptionA[14] == 1 && GetJyokyakuUmu(row) == 1) return 1;
      // Option 16 takes a row whose copy has JyokyakuKubun 1 and ZenkiJyokyakuKubun other than 1,
      // provided GetJyokyakuUmu also reports it.
      if (block->OptionA[16] == 1 && data->JyokyakuKubun == 1 && data->ZenkiJyokyakuKubun != 1 &&
          GetJyokyakuUmu(row) == 1) {
        return 1;
      }
      if (block->OptionA[17] == 1 && data->YuushiUmn == 1 && GetJyokyakuUmu(row) == 1) return 1;
      return 0;
    }
    return 1;
  });
}

// Gives 1 for JyokyakuKubun 0 and 3 and 0 for kind 4. Kind 2 gives 1 while its retirement date is
// after the calculation date, and kind 5 while its YuushiJyokyaku date is after it or
// YuushiKeisanhouhou is not 1. Other kinds throw.
int CJVBeppyouSisan::HeldInThePeriod(BeppyouItem* row) {
  const SisanData* data = row->Sisan.get();
  const int d = CalcDate();
  switch (JyokyakuKubun(row)) {
    case 0:
    case 3:
      return 1;
    case 2:
      return data->JyokyakuNengappi.YMD > d ? 1 : 0;
    case 4:
      return 0;
    case 5:
      return data->YuushiJyokyaku.YMD > d || data->YuushiKeisanhouhou != 1 ? 1 : 0;
    default:
      ThrowStatusError(row);
  }
}

int CJVBeppyouSisan::GetTokubetuUmu(BeppyouItem* row) {
  // TokubetuJissiKubun 1 alone is not enough: the row must also pass HeldInThePeriod.
  return Traced("GetTokubetuUmu()",
                [&] { return row->Sisan->TokubetuJissiKubun == 1 ? HeldInThePeriod(row) : 0; });
}

int CJVBeppyouSisan::GetCyutoSisanUmu(BeppyouItem* row) {
  return Traced("GetCyutoSisanUmu()", [&] {
    return m_Calc.GetDataKubunSyutoku(row->Sisan.get()) == 2 ? HeldInThePeriod(row) : 0;
  });
}

int CJVBeppyouSisan::GetJyokyakuUmu(BeppyouItem* row) {
  return Traced("GetJyokyakuUmu()", [&] {
    const SisanData* data = row->Sisan.get();
    const int d = CalcDate();
    // Kinds 2 and 3 count once their retirement date is on or before the calculation date, kind 5
    // once its YuushiJyokyaku date is, and kinds 0 and 4 never.
    switch (JyokyakuKubun(row)) {
      case 0:
      case 4:
        return 0;
      case 2:
      case 3:
        return data->JyokyakuNengappi.YMD <= d ? 1 : 0;
      case 5:
        return data->YuushiJyokyaku.YMD <= d ? 1 : 0;
      default:
        ThrowStatusError(row);
    }
  });
}

int CJVBeppyouSisan::GetSonotaKubunUmu(BeppyouItem* row) {
  return Traced("GetSonotaKubunUmu()", [&] {
    // A row falls in this category exactly when none of the three named categories claims it.
    return GetTokubetuUmu(row) != 1 && GetCyutoSisanUmu(row) != 1 && GetJyokyakuUmu(row) != 1 ? 1
                                                                                              : 0;
  });
}

// ---- Sort ----

void CJVBeppyouSisan::ThrowHouhouError() const { Throw(kHouhouError); }

std::string CJVBeppyouSisan::MakeSortKey(const BeppyouItem* row) {
  const BepInfoBlockA* block = GetBlock();
  const SisanData& data = KeyData(row);
  std::string key;
  try {
    // With ByMethod the method key leads, so each method group stays together, and the kind, date
    // and code parts order the rows within it.
    if (ByMethod(*block)) key += MethodKey(row);
    AppendKindDateCode(block->OptionA, data, &key);
  } catch (CJVException&) {
    // A method outside the form's ends the key; the selection keeps such rows out.
  }
  return key;
}

void CJVBeppyouSisan::SortMeisaihyou(int list) {
  Traced("SortMeisaihyou()", [&] {
    // Each key is made once; equal keys keep the table's order.
    SortRowsByKey(m_List[list], [&](const BeppyouItem* row) { return MakeSortKey(row); });
  });
}

// ---- Totals ----

std::string CJVBeppyouSisan::SyuruiKey(const BeppyouItem* row) {
  // Without ByMethod the method part is empty, so each kind has one subtotal across methods; with
  // it, the same kind in two method groups gets two.
  return SyuruiKey(row, ByMethod(*GetBlock()) ? MethodKey(row) : std::string());
}

std::string CJVBeppyouSisan::SyuruiKey(const BeppyouItem* row, const std::string& methodPart) {
  return goukei_key::Syurui(methodPart, row->KeyFields.SisanSyurui);
}

void CJVBeppyouSisan::MakeGoukeiMap(int list) {
  Traced("MakeGoukeiMap()", [&] {
    const BepInfoBlockA* block = GetBlock();
    const RowLayout& layout = GetLayout();
    // Method totals need option 8 as well as ByMethod, kind subtotals need options 3 and 5, and
    // the grand total needs option 1.
    const bool byMethod = ByMethod(*block) && block->OptionA[8] == 1;
    const bool byKind = block->OptionA[3] == 1 && block->OptionA[5] == 1;
    // The rows come sorted, so a row mostly adds into the totals of the row before it: the
    // last total of each kind is kept instead of being looked up again.
    struct Last {
      std::string Key;
      BeppyouItem* Total = nullptr;
    };
    auto add = [&](Last& last, std::string key, const BeppyouItem& row) {
      // With keys A, A, B, A in turn, GoukeiItem is called for the first, third and fourth rows
      // only, and the second row reuses the first row's total.
      if (last.Total == nullptr || key != last.Key) {
        last.Total = GoukeiItem(list, key, layout);
        last.Key = std::move(key);
      }
      last.Total->AddGoukeiKingaku(row);
    };
    Last method, kind, sougoukei;
    try {
      // A row's method key is made once for both of its totals.
      const bool methodPart = ByMethod(*block) && (byMethod || byKind);
      const std::string sougoukeiKey = goukei_key::Sougoukei();
      const ItemList& rows = m_List[list];
      for (std::size_t j = 0; j < rows.size(); ++j) {
        // Sorted rows lie in memory in table order, not in this one: each row and its
        // amounts are asked for a few rows ahead, so that their reads overlap.
        if (j + 8 < rows.size()) __builtin_prefetch(rows[j + 8]);
        if (j + 4 < rows.size()) __builtin_prefetch(rows[j + 4]->Amounts.data());
        BeppyouItem* row = rows[j];
        const std::string methodKey = methodPart ? MethodKey(row) : std::string();
        if (byMethod) add(method, goukei_key::Houhou(methodKey), *row);
        if (byKind) add(kind, SyuruiKey(row, methodKey), *row);
        if (block->OptionA[1] == 1) add(sougoukei, sougoukeiKey, *row);
      }
    } catch (CJVException&) {
      // A method outside the form's stops the totals here; the selection keeps such rows out.
    }
  });
}

BeppyouItem* CJVBeppyouSisan::LookupGoukei(int list, const std::string& key) {
  BeppyouItem* row = FindGoukei(list, key);
  // A key that the map lacks throws, so the placement code never receives a null row.
  if (row == nullptr) Throw(kLookupError);
  return row;
}

int CJVBeppyouSisan::_fnUsedCheckShoukyauHouhou(int list) {
  return Traced("_fnUsedCheckShoukyauHouhou()", [&] {
    // Gives 1 only when totals exist for both method groups, for example keys 30 and 31 for form
    // method 3.
    return FindGoukei(list, goukei_key::Houhou(GetMethodKey(0))) != nullptr &&
                   FindGoukei(list, goukei_key::Houhou(GetMethodKey(1))) != nullptr
               ? 1
               : 0;
  });
}

void CJVBeppyouSisan::InsertMeisaiGoukei(int list) {
  Traced("InsertMeisaiGoukei()", [&] {
    ItemList& rows = m_List[list];
    if (rows.empty()) return;
    const BepInfoBlockA* block = GetBlock();

    // Method totals: after the last row of the first group, and at the end.
    if (ByMethod(*block) && block->OptionA[8] == 1 && _fnUsedCheckShoukyauHouhou(list) == 1) {
      ItemList out;
      out.reserve(rows.size() + 2);
      bool inserted = false;
      std::string key = MethodKey(rows.front());
      // A total goes in only after the first change of method key, and the total of the last row's
      // group is appended after the loop: keys 30, 30, 31 become r1, r2, total 30, r3, total 31.
      for (std::size_t j = 0; j < rows.size(); ++j) {
        out.push_back(rows[j]);
        if (inserted || j + 1 == rows.size()) continue;
        std::string next = MethodKey(rows[j + 1]);
        if (key != next) {
          out.push_back(LookupGoukei(list, goukei_key::Houhou(key)));
          inserted = true;
        }
        key = std::move(next);
      }
      out.push_back(LookupGoukei(list, goukei_key::Houhou(MethodKey(rows.back()))));
      const std::string firstKey = goukei_key::Houhou(GetMethodKey(0));
      for (BeppyouItem* row : out) {
        if (row->ItemKubun != BeppyouItem::kGoukei) continue;
        row->GoukeiSyubetu = BeppyouItem::kHouhouGoukei;
        row->KaiPageFlag = block->OptionA[9];
        // The group-0 total gets the group-0 caption, and any other method total gets the group-1
        // caption.
        SetGoukeiCaption(
            row, row->GoukeiKey == firstKey ? GetMethodCaption(0) : GetMethodCaption(1), "");
        SetHouhouGoukeiFlag(row);
      }
      rows = std::move(out);
    }

    // Kind subtotals: after the last detail row of each kind.
    if (block->OptionA[3] == 1 && block->OptionA[5] == 1) {
      const bool summary = GetOutPutCase() == 1;
      ItemList out;
      out.reserve(rows.size() * 2);
      // Each detail row's key is made once and carried to the row before it.
      std::string next;
      bool hasNext = false;
      for (std::size_t j = 0; j < rows.size(); ++j) {
        BeppyouItem* row = rows[j];
        out.push_back(row);
        if (row->ItemKubun != BeppyouItem::kMeisai) continue;
        const std::string key = hasNext ? std::move(next) : SyuruiKey(row);
        hasNext = false;
        const bool last = j + 1 == rows.size();
        if (!last && rows[j + 1]->ItemKubun == BeppyouItem::kMeisai) {
          next = SyuruiKey(rows[j + 1]);
          hasNext = true;
        }
        // A subtotal follows a detail row whose next row is not a detail row (a method total, or
        // the end) or has another kind key: kinds K1, K1, total 30, K2 become r1, r2, K1 subtotal,
        // total 30, r3, K2 subtotal.
        if (!hasNext || next != key) {
          BeppyouItem* subtotal = LookupGoukei(list, key);
          subtotal->GoukeiSyubetu = BeppyouItem::kSyuruiGoukei;
          subtotal->KaiPageFlag = block->OptionA[6];
          const SisanSyuruiData* kind = row->KeyFields.SisanSyurui;
          SetGoukeiCaption(subtotal, kind != nullptr ? kind->Name : std::string(),
                           summary ? "" : "小計");
          out.push_back(subtotal);
        }
      }
      rows = std::move(out);
    }

    // The grand total closes the list.
    if (block->OptionA[1] == 1 && FindGoukei(list, goukei_key::Sougoukei()) != nullptr) {
      BeppyouItem* total = LookupGoukei(list, goukei_key::Sougoukei());
      total->GoukeiSyubetu = BeppyouItem::kSougoukei;
      SetGoukeiCaption(total, "合計", "");
      rows.push_back(total);
    }
  });
}

// ---- Paging ----

void CJVBeppyouSisan::AppendSpace(ItemList& rows, int count, int list) {
  for (int i = 0; i < count; ++i) {
    BeppyouItem* blank = NewItem(list, GetLayout());
    blank->ItemKubun = BeppyouItem::kSpace;
    rows.push_back(blank);
  }
}

void CJVBeppyouSisan::InsertSpace(int count, int position, int list) {
  Traced("InsertSpace()", [&] {
    if (count <= 0) return;
    ItemList blanks;
    AppendSpace(blanks, count, list);
    ItemList& rows = m_List[list];
    position = std::clamp(position, 0, static_cast<int>(rows.size()));
    rows.insert(rows.begin() + position, blanks.begin(), blanks.end());
  });
}

void CJVBeppyouSisan::AddSpace(int count, int list) {
  Traced("AddSpace()", [&] {
    if (count > 0) AppendSpace(m_List[list], count, list);
  });
}

void CJVBeppyouSisan::Paginate(int list, int sougoukeiOption, int frontOption) {
  const BepInfoBlockA* block = GetBlock();
  const int pageRows = GetPageRows();
  ItemList& rows = m_List[list];
  const std::string firstCaption = GetMethodCaption(0);
  const std::string lastCaption = GetMethodCaption(1);

  // A page break after every total row that asks for one.
  ItemList out;
  out.reserve(rows.size() + rows.size() / 2 + pageRows);
  for (BeppyouItem* row : rows) {
    if (row->ItemKubun != BeppyouItem::kGoukei || row->KaiPageFlag != 1) {
      out.push_back(row);
      continue;
    }
    // The blanks up to the page end are counted from the rows placed so far, before the total
    // itself is placed.
    const int space = SpaceToPageEnd(static_cast<int>(out.size()), pageRows);
    const std::string caption = row->Texts.empty() ? std::string() : std::string(row->Texts[0]);
    const bool byMethod = ByMethod(*block);
    // Method totals are told apart by their first caption line. With the front option at 1 the
    // blanks go before the total; otherwise they go after it.
    if (byMethod && caption == firstCaption) {
      if (frontOption == 1) {
        AppendSpace(out, space, list);
        out.push_back(row);
      } else {
        out.push_back(row);
        AppendSpace(out, space, list);
      }
    } else if (byMethod && caption == lastCaption) {
      // The last group's total takes one blank fewer when the grand-total option is 1.
      const int n = sougoukeiOption == 1 ? space - 1 : space;
      if (frontOption == 1) {
        AppendSpace(out, n, list);
        out.push_back(row);
      } else {
        out.push_back(row);
        AppendSpace(out, n, list);
      }
    } else {
      out.push_back(row);
      AppendSpace(out, space, list);
    }
  }

  // The last page is filled; the grand total stays the last row.
  const int rest = static_cast<int>(out.size()) % pageRows;
  if (rest != 0) {
    const int n = pageRows - rest;
    if (sougoukeiOption == 1) {
      BeppyouItem* last = out.back();
      out.pop_back();
      AppendSpace(out, n, list);
      out.push_back(last);
    } else {
      AppendSpace(out, n, list);
    }
  }
  rows = std::move(out);
}

void CJVBeppyouSisan::AjustMeisaihyou(int list) {
  Traced("AjustMeisaihyou()", [&] {
    ItemList& rows = m_List[list];
    // An empty list gets one page of blanks and nothing else.
    if (rows.empty()) {
      AppendSpace(rows, GetPageRows(), list);
      return;
    }
    const BepInfoBlockA* block = GetBlock();
    if (block->OptionA[4] == 0) {
      // A kind subtotal over a single detail row is left out (it stays in the total map).
      std::unordered_map<std::string, int> counts;
      // Detail rows are counted by the same SyuruiKey that their subtotal was looked up by, and
      // each subtotal's GoukeiKey is then checked against that count.
      for (std::size_t j = 0; j + 1 < rows.size(); ++j) {
        if (rows[j]->ItemKubun == BeppyouItem::kMeisai) ++counts[SyuruiKey(rows[j])];
      }
      for (BeppyouItem* row : rows) {
        if (row->GoukeiSyubetu == BeppyouItem::kSyuruiGoukei && counts[row->GoukeiKey] == 1) {
          row->TanitsuFlag = 1;
        }
      }
      ItemList out;
      out.reserve(rows.size());
      for (std::size_t j = 0; j < rows.size(); ++j) {
        if (j == 0 || rows[j]->TanitsuFlag != 1) out.push_back(rows[j]);
      }
      rows = std::move(out);
    }
    // Detail paging uses OptionA's option 1 for the grand total and option 15 for where the blanks
    // of a page-break total go.
    Paginate(list, block->OptionA[1], block->OptionA[15]);
  });
}

void CJVBeppyouSisan::AjustGoukeihyou(int list) {
  Traced("AjustGoukeihyou()", [&] {
    ItemList& rows = m_List[list];
    if (rows.empty()) {
      AppendSpace(rows, GetPageRows(), list);
      return;
    }
    // Detail rows leave the summary list and FreeRows is called for them, so only the totals are
    // paged, by OptionB's options 1 and 15.
    std::erase_if(rows,
                  [](const BeppyouItem* row) { return row->ItemKubun == BeppyouItem::kMeisai; });
    FreeRows(list, BeppyouItem::kMeisai);
    const BepInfoBlockA* block = GetBlock();
    Paginate(list, block->OptionB[1], block->OptionB[15]);
  });
}
