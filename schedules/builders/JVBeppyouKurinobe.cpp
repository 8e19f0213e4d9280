/*
 * Builds a two-list form of fixed assets whose method is 3, 4 or 6 and whose kind has BunriuKubun
 * 4: list 0 is for method 3, list 1 for methods 4 and 6. DataCopy gives every accepted asset a row
 * in both lists, and the selection drops the row in the list of the other method. The kept rows
 * are then written, sorted by kind, date and code, given kind subtotals and a grand total from the
 * total map, and laid out five to a page. Adjusting list 1 ends by padding the shorter list with
 * blanks, so both lists come out the same length. A failed total lookup is caught, and the rows
 * built up to that point stay in place.
 */
#include "schedules/builders/JVBeppyouKurinobe.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "data/JVData.h"
#include "data/assets/JVSisan.h"
#include "data/assets/SisanData.h"
#include "data/codes/SisanSyuruiData.h"
#include "platform/text/Cp932.h"
#include "schedules/builders/GoukeiKeys.h"
#include "schedules/builders/SortKeys.h"
#include "schedules/rows/ItemTexts.h"
#include "schedules/rows/RowWriter.h"
#include "schedules/settings/JVHoujinzei.h"

namespace {

constexpr char kLookupError[] = "LOOKUP ERROR GOUKEI MAP";
// The page length used by Paginate and by the empty-list page for both forms.
constexpr int kPageRows = 5;
// Names and kind names are cut into pieces of this many units, as Cp932Length counts them.
constexpr int kNamePiece = 16;
// The ListIndex slot is resolved from the layout at compile time. Every detail, total and blank
// row made here records its list in it.
constexpr int kListIndexSlot = kRowKurinobe.Slot("ListIndex");

// Valid only for rows whose MotoData is a SisanRecord, as DataCopy sets it.
const SisanData& Source(const BeppyouItem* row) {
  return static_cast<const SisanRecord*>(row->MotoData)->Data;
}

// Writes the two caption fields of a total row of the list.
void SetCaption(BeppyouItem* row, int list, const std::string& first, const std::string& second) {
  RowWriter<kRowKurinobe> w(*row);
  // The two lists use different caption ids; any list other than 0 gets list 1's ids.
  if (list == 0) {
    w.Text(10005000, first);
    w.Text(10005500, second);
  } else {
    w.Text(10020000, first);
    w.Text(10020500, second);
  }
}

}  // namespace

const RowLayout CJVBeppyouKurinobe::kLayout{kRowKurinobe};

CJVBeppyouKurinobe::CJVBeppyouKurinobe() { m_ListCount = 2; }
CJVBeppyouKurinobe::~CJVBeppyouKurinobe() { ClearData(); }

BepInfoBlockB* CJVBeppyouKurinobe::GetBlock() {
  // The settings keep their blocks for the life of the data set: looked up once.
  if (m_pBlock == nullptr) {
    // With no block for this form the build stops here. m_pBlock stays null, so a later call looks
    // it up again.
    m_pBlock = m_pOwner->GetHoujinzei()->GetBlockB(GetBeppyouKubun());
    if (m_pBlock == nullptr) Throw("BEPPYOU_KUBUN ERROR");
  }
  return m_pBlock;
}

int CJVBeppyouKurinobe::GetOutPutCase() {
  return Traced("GetOutPutCase()", [&] { return GetBlock()->OutputCase; });
}

CJVBeppyouKurinobe::NameParts CJVBeppyouKurinobe::SplitName(const std::string& name) {
  NameParts parts;
  // A name that fits in one piece leaves Second and Third empty. With 16-unit pieces, a 40-unit
  // name splits into 16, 16 and 8; Third takes everything past 32 units, however long.
  if (Cp932Length(name) <= kNamePiece) {
    parts.First = name;
    return parts;
  }
  parts.First = Cp932Cut(name, kNamePiece);
  const std::string rest = Cp932Rest(name, kNamePiece);
  if (Cp932Length(rest) <= kNamePiece) {
    parts.Second = rest;
  } else {
    parts.Second = Cp932Cut(rest, kNamePiece);
    parts.Third = Cp932Rest(rest, kNamePiece);
  }
  return parts;
}

const SisanSyuruiData* CJVBeppyouKurinobe::Syurui(const BeppyouItem* row) {
  // A row with no MotoData has no kind, and all such rows share the key made from a null kind.
  return row->MotoData != nullptr ? Source(row).SisanSyuruiPtr : nullptr;
}

std::string CJVBeppyouKurinobe::SyuruiKey(const BeppyouItem* row) {
  return goukei_key::Syurui("", Syurui(row));
}

// ---- Copies ----

void CJVBeppyouKurinobe::ClearData() {
  Traced("ClearData()", [&] {
    ClearList(0);
    ClearList(1);
  });
}

int CJVBeppyouKurinobe::DataCopyCheck(const void* source) {
  return Traced("DataCopyCheck()", [&] {
    const SisanData& data = static_cast<const SisanRecord*>(source)->Data;
    const int method = data.ShoukyakuHouhou;
    // Only methods 3, 4 and 6 are taken here; the selection later places them in their list.
    if (method != 3 && method != 4 && method != 6) return 0;
    // A record without a kind pointer is rejected before the kind is read.
    if (data.SisanSyuruiPtr == nullptr || data.SisanSyuruiPtr->BunriuKubun != 4) return 0;
    return ComUsedCheck(&data) == 1 ? 1 : 0;
  });
}

void CJVBeppyouKurinobe::DataCopy() {
  Traced("DataCopy()", [&] {
    // Every accepted asset gets a row in each list; the selection keeps it in the list of its
    // method. The test reads only the record, so it is made once for both lists.
    CJVSisan* table = m_pOwner->GetSisan();
    const int count = table->GetDataCount();
    std::vector<int> accepted;
    for (int i = 0; i < count; ++i) {
      // Asks for the fields of the record eight ahead, so they can arrive while this one is
      // tested; indexes past the end are ignored by the callee.
      PrefetchSelectionFields(table, i + 8);
      if (DataCopyCheck(table->GetDataFromIndex(i)) == 1) accepted.push_back(i);
    }
    for (int list = 0; list < 2; ++list) {
      // Each list gets exactly one row per accepted asset, so the reserve is exact.
      m_List[list].reserve(accepted.size());
      for (int i : accepted) {
        const SisanRecord* record = table->GetDataFromIndex(i);
        BeppyouItem* row = NewItem(list, kLayout);
        row->MotoData = record;
        row->Ints[kListIndexSlot] = list;
        // The two rows of one asset both take the copy at the same index; whether they share it is
        // up to the store.
        row->Sisan = TakeCopy(static_cast<std::size_t>(i), record);
        m_List[list].push_back(row);
      }
    }
  });
}

void CJVBeppyouKurinobe::ReCalcItem() {
  Traced("ReCalcItem()", [&] {
    // Shared copies were run twice when they were made; a private copy gets its second run
    // here, list 0 first.
    if (!IsPrivateCopies()) return;
    for (int list = 0; list < 2; ++list) {
      for (BeppyouItem* row : m_List[list]) m_Calc.CalcAll(row->Sisan.get());
    }
  });
}

// ---- Selection ----

int CJVBeppyouKurinobe::MeisaihyouUsedCheck(BeppyouItem* row, int list) {
  return Traced("MeisaihyouUsedCheck()", [&] {
    const SisanData* data = row->Sisan.get();
    // The recalculated copy is tested again here, not the record that DataCopyCheck read.
    if (ComUsedCheck(data) != 1) return 0;
    const int method = data->ShoukyakuHouhou;
    // A method 3 row stays only in list 0 and a method 4 or 6 row only in list 1, so each asset
    // shows in at most one list.
    if (method == 3) {
      if (list != 0) return 0;
    } else if (method == 4 || method == 6) {
      if (list != 1) return 0;
    } else {
      return 0;
    }
    // Both lists are selected by the options of list 0.
    const OptionRow& a = OptionA(0);
    // With option 10 at 1, states 0 and 3 are kept, and state 2 only while its retirement date is
    // still after the calculation date.
    if (a[10] == 1) {
      switch (JyokyakuKubun(row)) {
        case 0:
        case 3:
          return 1;
        case 2:
          // For example, a calculation date of 20240331 drops a row retired 20240315 and keeps one
          // retired 20240415.
          return data->JyokyakuNengappi.YMD <= CalcDate() ? 0 : 1;
        default:
          // Retired earlier or retired in place: the form has no column for either.
          ThrowStatusError(row);
      }
    }
    // With option 10 at 2, a row is kept when any enabled category holds for it, tested in order,
    // and none holding gives 0. Any other value of option 10 keeps every row that got this far.
    if (a[10] == 2) {
      if (a[11] == 1 && GetSonotaKubunUmu(row) != 0) return 1;
      if (a[13] == 1 && GetCyutoSisanUmu(row) != 0) return 1;
      if (a[14] == 1 && GetJyokyakuUmu(row) != 0) return 1;
      // Option 16 reads JyokyakuKubun on the copy itself rather than the calculator's state, and
      // leaves out records with ZenkiJyokyakuKubun 1.
      if (a[16] == 1 && data->JyokyakuKubun == 1 && data->ZenkiJyokyakuKubun != 1 &&
          GetJyokyakuUmu(row) != 0) {
        return 1;
      }
      return 0;
    }
    return 1;
  });
}

int CJVBeppyouKurinobe::GetTokubetuUmu(BeppyouItem* row) { return row->Sisan->TokubetuJissiKubun; }

int CJVBeppyouKurinobe::GetCyutoSisanUmu(BeppyouItem* row) {
  return Traced("GetCyutoSisanUmu()", [&] {
    const SisanData* data = row->Sisan.get();
    // Only rows for which GetDataKubunSyutoku returns 2 can count; for those, the retirement state
    // decides as in the option-10 test.
    if (m_Calc.GetDataKubunSyutoku(row->Sisan.get()) != 2) return 0;
    switch (JyokyakuKubun(row)) {
      case 0:
      case 3:
        return 1;
      case 2:
        return data->JyokyakuNengappi.YMD > CalcDate() ? 1 : 0;
      default:
        ThrowStatusError(row);
    }
  });
}

int CJVBeppyouKurinobe::GetJyokyakuUmu(BeppyouItem* row) {
  return Traced("GetJyokyakuUmu()", [&] {
    const SisanData* data = row->Sisan.get();
    switch (JyokyakuKubun(row)) {
      case 0:
        return 0;
      case 2:
      case 3:
        // States 2 and 3 count when retired on or before the calculation date, state 0 never
        // counts, and any other state stops the build.
        return data->JyokyakuNengappi.YMD <= CalcDate() ? 1 : 0;
      default:
        ThrowStatusError(row);
    }
  });
}

int CJVBeppyouKurinobe::GetSonotaKubunUmu(BeppyouItem* row) {
  return Traced("GetSonotaKubunUmu()", [&] {
    // Evaluation stops at the first category that holds, so a bad retirement state throws only
    // when the earlier checks do not settle the answer.
    return GetTokubetuUmu(row) != 1 && GetCyutoSisanUmu(row) != 1 && GetJyokyakuUmu(row) != 1 ? 1
                                                                                              : 0;
  });
}

// ---- Rows ----

void CJVBeppyouKurinobe::AddMeisaihyou(BeppyouItem* row, int list) {
  Traced("AddMeisaihyou()", [&] {
    // Any list other than 0 or 1 writes nothing.
    if (list == 0) _fnAddMeisaihyouIndex0(row);
    if (list == 1) _fnAddMeisaihyouIndex1(row);
  });
}

void CJVBeppyouKurinobe::_fnAddMeisaihyouIndex0(BeppyouItem* row) {
  Traced("_fnAddMeisaihyouIndex0()", [&] {
    const SisanData& d = *row->Sisan;
    RowWriter<kRowKurinobe> w(*row);
    row->ItemKubun = BeppyouItem::kMeisai;
    // The name fills up to three ids; the third takes the remainder whatever its length.
    const NameParts name = SplitName(d.SisanMeishou);
    w.Text(10005000, name.First);
    w.Text(10005500, name.Second);
    w.Text(10006000, name.Third);
    w.Date("KintouSyutokuYMD", d.SyutokuNengappi);
    w.MadeText(10007000, EraYearMonthText(d.SyutokuNengappi));
    w.Amount(10010000, d.ChouboSyutokukakaku);
    w.Int(10011000, d.TaiyouNennsuu);
    w.Int(10012000, d.ShoukyakuTukisuu);
    w.Amount(10013000, d.ShoukyakuGendogaku);
    w.Amount(10014000, d.ToukiShoukyakugaku);
    w.Amount(10015000, d.ToukiShoukyakuFusoku);
    w.Amount(10016000, d.ToukiShoukyakuChouka);
    // The excess carried in, the part of it this year's shortfall allows and what is carried
    // on, from the record's own carried excess.
    const double carried = d.KisyuShoukyakuKafusoku;
    // The allowed part is capped by this year's shortfall. Carried 300 and shortfall 120 give
    // allowed 120, and with a ToukiShoukyakuChouka of 50 the amount carried on is 50 + 300 - 120 =
    // 230.
    const double allowed = std::min(carried, d.ToukiShoukyakuFusoku);
    w.Amount(10017000, carried);
    w.Amount(10018000, allowed);
    w.Amount(10019000, d.ToukiShoukyakuChouka + carried - allowed);
  });
}

void CJVBeppyouKurinobe::_fnAddMeisaihyouIndex1(BeppyouItem* row) {
  Traced("_fnAddMeisaihyouIndex1()", [&] {
    const SisanData& d = *row->Sisan;
    RowWriter<kRowKurinobe> w(*row);
    row->ItemKubun = BeppyouItem::kMeisai;
    const NameParts name = SplitName(d.SisanMeishou);
    w.Text(10020000, name.First);
    w.Text(10020500, name.Second);
    w.Text(10021000, name.Third);
    w.Amount(10022000, d.ChouboSyutokukakaku);
    // ShoukyakuRuikeiGaku less this year's amount: 900 and 150 write 750.
    w.Amount(10023000, d.ShoukyakuRuikeiGaku - d.ToukiShoukyakugaku);
    w.Amount(10024000, d.ToukiShoukyakugaku);
    w.Amount(10025000, d.KimatuChouboKagaku);
  });
}

// ---- Sort ----

std::string CJVBeppyouKurinobe::MakeSortKey(const BeppyouItem* row, int list) {
  // No method part: nothing in the key can fail.
  std::string key;
  // Each list's key follows that list's own options, even though the selection of both lists uses
  // list 0's.
  AppendKindDateCode(OptionA(list), Source(row), &key);
  return key;
}

void CJVBeppyouKurinobe::SortMeisaihyou(int list) {
  Traced("SortMeisaihyou()", [&] {
    // Each key is made once; equal keys keep the table's order.
    SortRowsByKey(m_List[list], [&](const BeppyouItem* row) { return MakeSortKey(row, list); });
  });
}

// ---- Totals ----

void CJVBeppyouKurinobe::MakeGoukeiMap(int list) {
  Traced("MakeGoukeiMap()", [&] {
    const ItemList& rows = m_List[list];
    // An empty list makes no totals.
    if (rows.empty()) return;
    const OptionRow& a = OptionA(list);
    auto add = [&](const std::string& key, const BeppyouItem& row) {
      BeppyouItem* total = GoukeiItem(list, key, kLayout);
      total->Ints[kListIndexSlot] = list;
      total->AddGoukeiKingaku(row);
    };
    const std::string sougoukeiKey = goukei_key::Sougoukei();
    try {
      for (const BeppyouItem* row : rows) {
        // Kind subtotals need both option 3 and option 5, and the grand total needs option 1; a
        // single row can add to both.
        if (a[3] == 1 && a[5] == 1) add(SyuruiKey(row), *row);
        if (a[1] == 1) add(sougoukeiKey, *row);
      }
    } catch (CJVException&) {
      // The totals collected so far stand.
    }
  });
}

void CJVBeppyouKurinobe::InsertMeisaiGoukei(int list) {
  Traced("InsertMeisaiGoukei()", [&] {
    try {
      if (list == 0 || list == 1) _fnInsertMeisaiGoukei(list);
    } catch (CJVException&) {
      // A missing total ends the insertion; the list keeps the rows inserted so far.
    }
  });
}

void CJVBeppyouKurinobe::_fnInsertMeisaiGoukei(int list) {
  Traced(list == 0 ? "_fnInsertMeisaiGoukeiIndex0()" : "_fnInsertMeisaiGoukeiIndex1()", [&] {
    ItemList& rows = m_List[list];
    if (rows.empty()) return;
    const OptionRow& a = OptionA(list);
    auto lookup = [&](const std::string& key) {
      BeppyouItem* total = FindGoukei(list, key);
      // A missing total throws, and the catch below keeps the list with the rows placed so far.
      if (total == nullptr) Throw(kLookupError);
      return total;
    };
    ItemList out;
    // At most one subtotal per row, plus the grand total.
    out.reserve(rows.size() * 2 + 1);
    std::size_t j = 0;
    try {
      // Kind subtotals after the last detail row of each kind (a kind is its record, whatever
      // its code), captioned with the kind's name in two pieces.
      for (; j < rows.size(); ++j) {
        BeppyouItem* row = rows[j];
        out.push_back(row);
        if (a[3] != 1 || a[5] != 1 || row->ItemKubun != BeppyouItem::kMeisai) continue;
        const SisanSyuruiData* kind = Syurui(row);
        // Rows of one kind share a single subtotal only when they are adjacent. Option 3, which is
        // required here, is also what puts the kind into the sort key and so brings those rows
        // together.
        if (j + 1 < rows.size() && Syurui(rows[j + 1]) == kind) continue;
        BeppyouItem* subtotal = lookup(SyuruiKey(row));
        subtotal->GoukeiSyubetu = BeppyouItem::kSyuruiGoukei;
        // The subtotal takes its page-break flag from option 6, and Paginate acts on it.
        subtotal->KaiPageFlag = a[6];
        const std::string name = kind != nullptr ? kind->Name : std::string();
        // The kind's name is cut once at the piece width; everything past the first piece goes
        // into the second caption.
        SetCaption(subtotal, list, Cp932Cut(name, kNamePiece), Cp932Rest(name, kNamePiece));
        out.push_back(subtotal);
      }
      // The grand total closes the list.
      if (a[1] == 1 && FindGoukei(list, goukei_key::Sougoukei()) != nullptr) {
        BeppyouItem* total = lookup(goukei_key::Sougoukei());
        total->GoukeiSyubetu = BeppyouItem::kSougoukei;
        SetCaption(total, list, "", "      合計");
        out.push_back(total);
      }
    } catch (CJVException&) {
      // When a lookup fails, row j is already in out, so appending the rows after it keeps every
      // detail row before the error passes on to InsertMeisaiGoukei.
      for (std::size_t k = j + 1; k < rows.size(); ++k) out.push_back(rows[k]);
      rows = std::move(out);
      throw;
    }
    rows = std::move(out);
  });
}

// ---- Paging ----

BeppyouItem* CJVBeppyouKurinobe::NewSpace(int list) {
  BeppyouItem* blank = NewItem(list, kLayout);
  blank->ItemKubun = BeppyouItem::kSpace;
  blank->Ints[kListIndexSlot] = list;
  return blank;
}

void CJVBeppyouKurinobe::InsertSpace(int count, int position, int list) {
  Traced("InsertSpace()", [&] {
    // A zero or negative count adds nothing. The position is clamped into the list, so one past
    // the end appends.
    if (count <= 0) return;
    ItemList blanks;
    for (int i = 0; i < count; ++i) blanks.push_back(NewSpace(list));
    ItemList& rows = m_List[list];
    position = std::clamp(position, 0, static_cast<int>(rows.size()));
    rows.insert(rows.begin() + position, blanks.begin(), blanks.end());
  });
}

void CJVBeppyouKurinobe::AddSpace(int count, int list) {
  Traced("AddSpace()", [&] {
    for (int i = 0; i < count; ++i) m_List[list].push_back(NewSpace(list));
  });
}

void CJVBeppyouKurinobe::Paginate(int list, int sougoukeiOption) {
  ItemList& rows = m_List[list];
  // A page break after every total row that asks for one.
  ItemList out;
  out.reserve(rows.size() + rows.size() / 2 + kPageRows);
  for (BeppyouItem* row : rows) {
    out.push_back(row);
    if (row->ItemKubun != BeppyouItem::kGoukei || row->KaiPageFlag != 1) continue;
    // Blanks fill the page that holds the total; SpaceToPageEnd is given the total's index.
    const int space = SpaceToPageEnd(static_cast<int>(out.size()) - 1, kPageRows);
    for (int i = 0; i < space; ++i) out.push_back(NewSpace(list));
  }
  // The last page is filled, in front of the last row when it is the grand total.
  const int rest = static_cast<int>(out.size()) % kPageRows;
  if (rest != 0) {
    BeppyouItem* last = nullptr;
    // With the grand-total option at 1, the last row is taken out and put back after the blanks,
    // so it ends the page.
    if (sougoukeiOption == 1) {
      last = out.back();
      out.pop_back();
    }
    for (int i = rest; i < kPageRows; ++i) out.push_back(NewSpace(list));
    if (last != nullptr) out.push_back(last);
  }
  rows = std::move(out);
}

void CJVBeppyouKurinobe::_fnAjustMeisaihyou(int list) {
  Traced(list == 0 ? "_fnAjustMeisaihyouIndex0()" : "_fnAjustMeisaihyouIndex1()", [&] {
    ItemList& rows = m_List[list];
    if (rows.empty()) {
      AddSpace(kPageRows, list);
      return;
    }
    const OptionRow& a = OptionA(list);
    if (a[4] == 0) {
      // A kind subtotal over a single detail row is left out (it stays in the total map).
      std::unordered_map<std::string, int> counts;
      // Counts the detail rows under each kind key; a key counted once marks its total from the
      // map with TanitsuFlag.
      for (std::size_t j = 0; j + 1 < rows.size(); ++j) {
        if (rows[j]->ItemKubun == BeppyouItem::kMeisai) ++counts[SyuruiKey(rows[j])];
      }
      for (const auto& [key, n] : counts) {
        BeppyouItem* subtotal = n == 1 ? FindGoukei(list, key) : nullptr;
        if (subtotal != nullptr) subtotal->TanitsuFlag = 1;
      }
      ItemList out;
      out.reserve(rows.size());
      for (std::size_t j = 0; j < rows.size(); ++j) {
        // Marked rows are dropped, except that the first row is kept regardless of its flag.
        if (j == 0 || rows[j]->TanitsuFlag != 1) out.push_back(rows[j]);
      }
      rows = std::move(out);
    }
    // The list's grand-total option decides whether Paginate keeps the last row at the foot of the
    // page.
    Paginate(list, a[1]);
  });
}

void CJVBeppyouKurinobe::_fnAjustGoukeihyou(int list) {
  Traced(list == 0 ? "_fnAjustGoukeihyouIndex0()" : "_fnAjustGoukeihyouIndex1()", [&] {
    ItemList& rows = m_List[list];
    if (rows.empty()) {
      AddSpace(kPageRows, list);
      return;
    }
    // The totals form keeps only total and blank rows: the detail rows come out of the list, then
    // FreeRows is called for the detail kind, and paging follows option B.
    std::erase_if(rows,
                  [](const BeppyouItem* row) { return row->ItemKubun == BeppyouItem::kMeisai; });
    FreeRows(list, BeppyouItem::kMeisai);
    Paginate(list, OptionB(list)[1]);
  });
}

void CJVBeppyouKurinobe::_fnAjustPage() {
  Traced("_fnAjustPage()", [&] {
    const int n0 = static_cast<int>(m_List[0].size());
    const int n1 = static_cast<int>(m_List[1].size());
    // Pads the end of the shorter list with blanks: lists of 10 and 15 rows get 5 blanks added to
    // list 0.
    if (n0 < n1) AddSpace(n1 - n0, 0);
    if (n1 < n0) AddSpace(n0 - n1, 1);
  });
}

void CJVBeppyouKurinobe::AjustMeisaihyou(int list) {
  Traced("AjustMeisaihyou()", [&] {
    // Both lists are evened only during list 1's call, so list 0 has to be adjusted before it.
    if (list == 0) _fnAjustMeisaihyou(0);
    if (list == 1) {
      _fnAjustMeisaihyou(1);
      _fnAjustPage();
    }
  });
}

void CJVBeppyouKurinobe::AjustGoukeihyou(int list) {
  Traced("AjustGoukeihyou()", [&] {
    // The totals form follows the same order: list 0 first, then list 1, then both are evened.
    if (list == 0) _fnAjustGoukeihyou(0);
    if (list == 1) {
      _fnAjustGoukeihyou(1);
      _fnAjustPage();
    }
  });
}
