/*
 * Holds the line array of one form and turns it into pages and screen texts. MakePrintData takes
 * the output base's line pointers and pads them with new blank lines to whole pages of
 * m_LinesPerPage. SiftChangePageFlag and ChangePage then move the page breaks. GetGamenData fills
 * one GamenMap per line slot of a page from the definitions AddItem registered. Blank lines and
 * owned lines of kinds 2, 9 and 10 are freed here; every other kind is left to the output base.
 * m_GamenData is reused by every GetGamenData call, so a returned reference shows only the latest
 * page asked for.
 */
#include "schedules/pages/JVOutPut.h"

#include <algorithm>

#include "platform/text/Format.h"
#include "schedules/pages/JVOutPutBase.h"

// Clamped rather than thrown on, so the divisions in GetPageCount, MakePrintData and ChangePage
// never see zero.
CJVOutPut::CJVOutPut(int linesPerPage) : m_LinesPerPage(std::max(linesPerPage, 1)) {}

CJVOutPut::~CJVOutPut() {
  // The owner clears first; what is left of the lines this object owns goes with it.
  for (LineData* line : m_LineData) {
    const int kind = line->LineKubun;
    // Frees the same kinds as ClearPrintData, but without the output base's ClearData and without
    // throwing on an unknown kind.
    if (kind == LineData::kSpace || ((kind == 2 || kind == 9 || kind == 10) && line->OwnFlag == 1))
      delete line;
  }
}

void CJVOutPut::AddItem(int32_t code, int32_t f1, int32_t f2, int32_t f3, int32_t f4, int32_t f5) {
  const PRItemDef def{code, f1, f2, f3, f4, f5};
  // A linear search by code; replacing in place keeps the first registration's position in the
  // order.
  auto it = std::find_if(m_ItemDefs.begin(), m_ItemDefs.end(),
                         [&](const PRItemDef& d) { return d.ItemCode == code; });
  if (it != m_ItemDefs.end()) {
    *it = def;
  } else {
    m_ItemDefs.push_back(def);
  }
}

void CJVOutPut::SetLinesPerPage(int lines) {
  Traced("SetLinesPerPage()", [&] {
    if (lines < 1) Throw(kLinesPerPageError);
    m_LinesPerPage = lines;
  });
}

int CJVOutPut::GetPageCount() const {
  const int lines = static_cast<int>(m_LineData.size());
  // Rounds up: 12 lines at 5 a page give 2 + 1 = 3 pages.
  const int pages = lines / m_LinesPerPage + (lines % m_LinesPerPage != 0 ? 1 : 0);
  // An empty array counts as one page.
  return pages == 0 ? 1 : pages;
}

LineData* CJVOutPut::NewSpaceLine() {
  auto* line = new LineData;
  line->LineKubun = LineData::kSpace;
  return line;
}

void CJVOutPut::MakePrintData() {
  Traced("MakePrintData()", [&] {
    // Frees the blank and owned lines of the previous build before the array is refilled.
    ClearPrintData();
    const int count = m_pOutPutBase->GetLineDataCount();
    // Only pointers are pushed, so these lines stay shared with the output base.
    for (int i = 0; i < count; ++i) m_LineData.push_back(m_pOutPutBase->GetLineDataPtr(i));
    // Examples at 5 a page: 12 lines give (5 - 2) % 5 = 3 blanks, so 15 lines; 10 lines give 0; no
    // lines give a full blank page of 5.
    const int pad =
        count == 0 ? m_LinesPerPage : (m_LinesPerPage - count % m_LinesPerPage) % m_LinesPerPage;
    for (int i = 0; i < pad; ++i) m_LineData.push_back(NewSpaceLine());
  });
}

void CJVOutPut::ClearPrintData() {
  Traced("ClearPrintData()", [&] {
    // A reference to the element, so that &line - data() gives its place for the erase below.
    for (LineData*& line : m_LineData) {
      switch (line->LineKubun) {
        case 2:
        case 9:
        case 10:
          if (line->OwnFlag == 1) {
            m_pOutPutBase->ClearData(line);
            delete line;
          }
          break;
        case LineData::kSpace:
          delete line;
          break;
        case 0:
        case 1:
        case 3:
        case 5:
        case 6:
        case 7:
        case 8:
        case 11:
          break;
        default:
          // The lines freed so far leave the array; the rest stay for the owner to see.
          m_LineData.erase(m_LineData.begin(), m_LineData.begin() + (&line - m_LineData.data()));
          Throw(kKubunError);
      }
    }
    // Drops the shared pointers as well, without freeing them.
    m_LineData.clear();
  });
}

void CJVOutPut::SiftChangePageFlag() {
  Traced("SiftChangePageFlag()", [&] {
    for (std::size_t i = 0; i < m_LineData.size(); ++i) {
      if (m_LineData[i]->PageChangeFlag != 1) continue;
      m_LineData[i]->PageChangeFlag = 0;
      if (i > 0) m_LineData[i - 1]->PageChangeFlag = 1;
    }
    if (!m_LineData.empty()) m_LineData.front()->PageChangeFlag = 0;
  });
}

void CJVOutPut::ChangePage() {
  Traced("ChangePage()", [&] {
    LineArray placed;
    placed.reserve(m_LineData.size());
    for (LineData* line : m_LineData) {
      // True at size 0 and at every page boundary.
      const bool opensPage = placed.size() % static_cast<std::size_t>(m_LinesPerPage) == 0;
      if (line->LineKubun == LineData::kSpace && opensPage) {
        // Padding that would start a page is freed rather than carried over.
        delete line;
        continue;
      }
      placed.push_back(line);
      if (line->PageChangeFlag != 1) continue;
      // At 5 a page, a marked line placed third (size 3) is followed by 2 new blanks; a mark on a
      // page's last line adds none.
      while (placed.size() % static_cast<std::size_t>(m_LinesPerPage) != 0) {
        placed.push_back(NewSpaceLine());
      }
    }
    // The result need not fill its last page; GetPageCount rounds up.
    m_LineData = std::move(placed);
  });
}

void CJVOutPut::ClearGamenData() {
  Traced("ClearGamenData()", [&] {
    m_GamenData.resize(static_cast<std::size_t>(m_LinesPerPage));
    for (GamenMap& screen : m_GamenData) {
      for (const PRItemDef& def : m_ItemDefs) {
        // operator[] inserts an empty entry when the code is absent, so every shown item has a
        // key.
        if (def.HyoujiFlag == 1) screen[def.ItemCode].clear();
      }
    }
  });
}

const std::vector<CJVOutPut::GamenMap>& CJVOutPut::GetGamenData(int page) {
  return Traced("GetGamenData()", [&]() -> const std::vector<GamenMap>& {
    if (m_LineData.empty()) {
      // With no lines, any page number gets one blank page.
      ClearGamenData();
      return m_GamenData;
    }
    if (page > GetPageCount()) Throw(kPageRangeError);
    m_GamenData.resize(static_cast<std::size_t>(m_LinesPerPage));
    const int first = (page - 1) * m_LinesPerPage;
    int last = first + m_LinesPerPage - 1;
    if (last > static_cast<int>(m_LineData.size()) - 1) {
      last = static_cast<int>(m_LineData.size()) - 1;
      ClearGamenData();
    }
    for (int i = first; i <= last; ++i) {
      // A page below 1 is an index outside the array: the container's error.
      const LineData& line = *m_LineData.at(static_cast<std::size_t>(i));
      // first is a multiple of the page size, so slots run from 0.
      FillGamenLine(line, m_GamenData[static_cast<std::size_t>(i % m_LinesPerPage)]);
    }
    return m_GamenData;
  });
}

void CJVOutPut::FillGamenLine(const LineData& line, GamenMap& screen) const {
  const int kind = line.LineKubun;
  switch (kind) {
    case LineData::kSpace:
      for (const PRItemDef& def : m_ItemDefs) {
        if (def.HyoujiFlag == 1) screen[def.ItemCode].clear();
      }
      return;
    case LineData::kTextOnly:
      for (const PRItemDef& def : m_ItemDefs) {
        if (def.TextMapFlag == 1) {
          screen[def.ItemCode] = TextMapText(line, def.ItemCode);
        } else if (def.HyoujiFlag == 1) {
          screen[def.ItemCode].clear();
        }
      }
      return;
    default:
      // Besides the blank and text-only kinds, only kinds 1, 2 and 5 to 11 are accepted.
      if (kind != 1 && kind != 2 && (kind < 5 || kind > 11)) Throw(kLineKubunError);
  }
  const bool textMapEmpty = kind == 1 || kind == 5 || kind == 7 || kind == 9 || kind == 11;
  // On kinds 2 and 10, an item whose GoukeiHyoujiFlag is 0 shows empty; items with neither flag
  // keep their previous text.
  const bool total = kind == 2 || kind == 10;
  for (const PRItemDef& def : m_ItemDefs) {
    if (def.TextMapFlag == 1) {
      screen[def.ItemCode] = textMapEmpty ? std::string() : TextMapText(line, def.ItemCode);
    } else if (def.HyoujiFlag == 1) {
      screen[def.ItemCode] =
          total && def.GoukeiHyoujiFlag == 0 ? std::string() : ItemText(line, def.ItemCode);
    }
  }
}

const std::string& CJVOutPut::TextMapText(const LineData& line, int32_t code) const {
  const std::string* text = line.FindText(code);
  // A missing text throws instead of showing empty.
  if (text == nullptr) Throw(kTextMapError);
  return *text;
}

std::string CJVOutPut::ItemText(const LineData& line, int32_t code) const {
  const std::optional<PRItem> item = line.FindItem(code);
  // A line without the item shows an empty text.
  if (!item) return {};
  switch (item->DataType) {
    case PRItem::kText:
      return static_cast<const char*>(item->pValue);
    case PRItem::kDouble:
      // No decimals: 1234.6 shows as "1235".
      return StrFormat("%.0f", *static_cast<const double*>(item->pValue));
    case PRItem::kInt:
      return StrFormat("%d", *static_cast<const int32_t*>(item->pValue));
    case PRItem::kMark:
      // Any marked value shows as "1".
      return "1";
    case PRItem::kTextMap:
      return TextMapText(line, code);
    default:
      Throw(kItemKubunError);
  }
}
