/*
 * Implements the members that the one-list forms share. The settings block is fetched through the
 * owner on first use and then cached; if the form's kind has no block, it throws. Sorting orders
 * list 0 by the key each form makes. Blank rows are built with the form's layout and either
 * spliced in at a position or appended. ClearData clears list 0 only.
 */
#include "schedules/builders/JVBeppyouMeisaiOnly.h"

#include <algorithm>

#include "data/JVData.h"
#include "data/client/JVKanyosaki.h"
#include "schedules/builders/SortKeys.h"
#include "schedules/settings/JVHoujinzei.h"

CJVBeppyouMeisaiOnly::~CJVBeppyouMeisaiOnly() = default;

const KanyosakiData& CJVBeppyouMeisaiOnly::Kanyosaki() const {
  return *m_pOwner->GetKanyosaki()->GetData();
}

const HoujinzeiJyouken& CJVBeppyouMeisaiOnly::Jyouken() const {
  return *m_pOwner->GetHoujinzei()->GetJyouken();
}

BepInfoBlock* CJVBeppyouMeisaiOnly::GetBlock() {
  // The settings keep their blocks for the life of the data set: looked up once.
  if (m_pBlock == nullptr) {
    m_pBlock = m_pOwner->GetHoujinzei()->GetBlock(GetBeppyouKubun());
    if (m_pBlock == nullptr) Throw("BEPPYOU_KUBUN ERROR");
  }
  return m_pBlock;
}

int CJVBeppyouMeisaiOnly::GetOutPutCase() {
  return Traced("GetOutPutCase()", [&] { return GetBlock()->OutputCase; });
}

int CJVBeppyouMeisaiOnly::GetPageCount() {
  // A summary list is not padded: its last page may be partial and still counts.
  const int rows = GetPageRows();
  const int longest = static_cast<int>(std::max(m_List[0].size(), m_List[1].size()));
  // Rounds up: with 15 rows a page and 31 rows in the longer list, (31 + 14) / 15 = 3 pages, and
  // with both lists empty the count is 0.
  return (longest + rows - 1) / rows;
}

void CJVBeppyouMeisaiOnly::ClearData() {
  Traced("ClearData()", [&] { ClearList(0); });
}

void CJVBeppyouMeisaiOnly::SortMeisaihyou(int) {
  Traced("SortMeisaihyou()", [&] {
    // Each key is made once; equal keys keep their order.
    SortRowsByKey(m_List[0], [&](const BeppyouItem* row) { return MakeSortKey(row); });
  });
}

void CJVBeppyouMeisaiOnly::InsertSpace(int count, int position, int list) {
  Traced("InsertSpace()", [&] {
    if (count <= 0) return;
    ItemList blanks;
    for (int i = 0; i < count; ++i) {
      BeppyouItem* blank = NewItem(list, GetLayout());
      blank->ItemKubun = BeppyouItem::kSpace;
      blanks.push_back(blank);
    }
    ItemList& rows = m_List[list];
    // A position before the start or past the end puts the blanks at the front or the back instead
    // of failing.
    position = std::clamp(position, 0, static_cast<int>(rows.size()));
    rows.insert(rows.begin() + position, blanks.begin(), blanks.end());
  });
}

void CJVBeppyouMeisaiOnly::AddSpace(int count, int list) {
  Traced("AddSpace()", [&] {
    // A count of 0 or less makes the loop add nothing.
    for (int i = 0; i < count; ++i) {
      BeppyouItem* blank = NewItem(list, GetLayout());
      blank->ItemKubun = BeppyouItem::kSpace;
      m_List[list].push_back(blank);
    }
  });
}
