/*
 * Runs the build shared by the schedule forms and keeps the memory of its rows. ReCalcData sets
 * the calculation date, then takes the summary build for output case 1 and the detail build
 * otherwise. BuildLists runs the copy steps once and then each per-list step of the form classes
 * in a fixed order. m_List holds only pointers, while m_Owned or m_GoukeiMap own the rows. Every
 * removal counts the freed rows that used the detail arena, so that arena can be given up once
 * none remains.
 */
#include "schedules/builders/JVBeppyou.h"

#include <algorithm>

CJVBeppyou::CJVBeppyou() = default;
CJVBeppyou::~CJVBeppyou() = default;

void CJVBeppyou::ReCalcData() {
  Traced("ReCalcData()", [&] {
    try {
      SetKeisanSiteibi();
      if (GetOutPutCase() == 1) {
        MakeGoukeiHyouData();
      } else {
        MakeMeisaihyouData();
      }
    } catch (...) {
      // Both lists are cleared whatever m_ListCount is, so the second call finds everything empty
      // and resets both arenas.
      for (int i = 0; i < 2; ++i) ClearList(i);
      throw;
    }
  });
}

void CJVBeppyou::MakeMeisaihyouData() {
  Traced("MakeMeisaihyouData()", [&] { BuildLists(false); });
}

void CJVBeppyou::MakeGoukeiHyouData() {
  Traced("MakeGoukeiHyouData()", [&] { BuildLists(true); });
}

void CJVBeppyou::BuildLists(bool summary) {
  ClearData();
  DataCopy();
  ReCalcItem();
  for (int i = 0; i < m_ListCount; ++i) {
    SelectRows(i);
    SortMeisaihyou(i);
    MakeGoukeiMap(i);
    InsertMeisaiGoukei(i);
    if (summary) {
      AjustGoukeihyou(i);
    } else {
      AjustMeisaihyou(i);
    }
  }
}

void CJVBeppyou::SelectRows(int list) {
  // From the last row to the first, as rows are dropped in place; the kept rows keep their
  // order.
  ItemList kept;
  kept.reserve(m_List[list].size());
  for (auto it = m_List[list].rbegin(); it != m_List[list].rend(); ++it) {
    // Shape makes the candidate's fields before AddMeisaihyou writes them. The overrides shown set
    // ItemKubun to kMeisai, so FreeRows with kFresh below frees only the rejected rows.
    if (MeisaihyouUsedCheck(*it, list) == 1) {
      (*it)->Shape();
      AddMeisaihyou(*it, list);
      kept.push_back(*it);
    }
  }
  // The walk collected the kept rows last to first; reversing restores their order.
  std::reverse(kept.begin(), kept.end());
  m_List[list] = std::move(kept);
  FreeRows(list, BeppyouItem::kFresh);
}

std::string CJVBeppyou::GetSourceText(const BeppyouItem&) const { return ""; }

int CJVBeppyou::GetPageCount() {
  const int rows = GetPageRows();
  // With 5 rows a page, lists of 10 and 15 rows give max(2, 3) = 3.
  return std::max(static_cast<int>(m_List[0].size()) / rows,
                  static_cast<int>(m_List[1].size()) / rows);
}

const CJVBeppyou::ItemList& CJVBeppyou::GetMeisaiArray(int list) const {
  return m_List[list == 1 ? 1 : 0];
}

void CJVBeppyou::DeleteItem(int index, int list) {
  Traced("DeleteItem()", [&] {
    ItemList& rows = m_List[list];
    if (index < 0 || index >= static_cast<int>(rows.size())) Throw("DeleteItem INDEX ERROR");
    BeppyouItem* row = rows[index];
    rows.erase(rows.begin() + index);
    std::size_t freed = 0;
    // Rows are matched by address in m_Owned. A total row is not there, so deleting one removes
    // only its list entry.
    std::erase_if(m_Owned[list], [&](const auto& owned) {
      if (owned.get() != row) return false;
      freed += InDetailArena(*owned);
      return true;
    });
    ReleaseDetailArena(freed);
  });
}

BeppyouItem* CJVBeppyou::NewItem(int list, const RowLayout& layout) {
  m_Owned[list].push_back(std::make_unique<BeppyouItem>(layout, &m_Arena));
  return m_Owned[list].back().get();
}

BeppyouItem* CJVBeppyou::NewCandidate(int list, const RowLayout& layout) {
  m_Owned[list].push_back(
      std::make_unique<BeppyouItem>(layout, BeppyouItem::Unshaped{}, &m_DetailArena));
  ++m_DetailRows;
  return m_Owned[list].back().get();
}

BeppyouItem* CJVBeppyou::GoukeiItem(int list, const std::string& key, const RowLayout& layout) {
  // operator[] inserts an empty slot for a new key, and a repeated key returns the same row.
  auto& slot = m_GoukeiMap[list][key];
  if (slot == nullptr) {
    slot = std::make_unique<BeppyouItem>(layout, &m_Arena);
    slot->ItemKubun = BeppyouItem::kGoukei;
    slot->GoukeiKey = key;
  }
  return slot.get();
}

BeppyouItem* CJVBeppyou::FindGoukei(int list, const std::string& key) const {
  auto it = m_GoukeiMap[list].find(key);
  return it == m_GoukeiMap[list].end() ? nullptr : it->second.get();
}

void CJVBeppyou::ClearList(int list) {
  m_List[list].clear();
  std::size_t freed = 0;
  for (const auto& row : m_Owned[list]) freed += InDetailArena(*row);
  m_Owned[list].clear();
  m_GoukeiMap[list].clear();
  // No row is left to use the fields' memory: all of it is free for the next build.
  if (m_Owned[0].empty() && m_Owned[1].empty() && m_GoukeiMap[0].empty() &&
      m_GoukeiMap[1].empty()) {
    m_Arena.Reset();
    m_DetailArena.Reset();
    m_DetailRows = 0;
  } else {
    ReleaseDetailArena(freed);
  }
}

void CJVBeppyou::FreeRows(int list, int itemKubun) {
  std::size_t freed = 0;
  std::erase_if(m_Owned[list], [&](const auto& row) {
    if (row->ItemKubun != itemKubun) return false;
    freed += InDetailArena(*row);
    return true;
  });
  ReleaseDetailArena(freed);
}

bool CJVBeppyou::InDetailArena(const BeppyouItem& row) const {
  return row.Texts.resource() == &m_DetailArena;
}

void CJVBeppyou::ReleaseDetailArena(std::size_t freedDetailRows) {
  // The count is clamped at zero. The arena is released only if this call freed a detail row and
  // none remains: 3 left and 3 freed releases it, while 0 freed never does.
  m_DetailRows -= std::min(freedDetailRows, m_DetailRows);
  if (freedDetailRows > 0 && m_DetailRows == 0) m_DetailArena.Release();
}
