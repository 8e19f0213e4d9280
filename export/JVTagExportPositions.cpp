/*
 * Finds the positions on the three lump-sum forms (page-data places 3, 8 and 14) that the export
 * needs. These are how many lines belong to the client's current fiscal year, the last and the
 * fifth-from-last non-blank past-year lines, and where the current-year lines begin. Each position
 * is recomputed from the page data on every call. EndIndex, StartIndex and ToukiIndex subtract the
 * ToukiData count from the line total, so they assume the current-year lines stand at the end of
 * the form.
 */
#include "data/JVData.h"
#include "data/assets/IkkatuGoukeiData.h"
#include "data/client/JVKanyosaki.h"
#include "export/JVTagExportData.h"
#include "schedules/pages/LineData.h"

// Positions on a lump-sum form's lines, where the current-year lines stand last: at most the
// last five past-year lines that are not blank (with the blank lines between them) and one
// current-year line are exported.

namespace {

// These are places in the page-data set and match the form field of the lump tables in Info.
constexpr int k1606 = 3;      // the lump-sum form before H18 in the page-data set
constexpr int k1607H18 = 8;   // ... of H18
constexpr int k1608H19 = 14;  // ... of H19

}  // namespace

int CJVTagExportData::ToukiData(int form) const {
  const CJVOutPut::LineArray* lines = Lines(form);
  if (lines == nullptr) return 0;
  // A line is current-year when its lump-sum record's year ends on the client's fiscal year end;
  // lines without a record never count.
  const int end = m_pData->GetKanyosaki()->GetData()->JigyonendoTo.YMD;
  int count = 0;
  for (const LineData* line : *lines) {
    if (line->pIkkatuGoukei != nullptr && line->pIkkatuGoukei->NendoTo.YMD == end) ++count;
  }
  return count;
}

int CJVTagExportData::EndIndex(int form) const {
  const CJVOutPut::LineArray* lines = Lines(form);
  if (lines == nullptr || lines->empty()) return 0;
  // The scan runs back from the line just before the current-year lines; for example, 10 lines
  // with 2 current-year lines start at index 7. No non-blank past-year line gives -1, but an empty
  // form gives 0.
  for (int i = static_cast<int>(lines->size()) - ToukiData(form) - 1; i >= 0; --i) {
    if ((*lines)[i]->LineKubun != LineData::kSpace) return i;
  }
  return -1;
}

int CJVTagExportData::StartIndex(int form) const {
  const CJVOutPut::LineArray* lines = Lines(form);
  if (lines == nullptr || lines->empty()) return 0;
  int found = 0;
  for (int i = static_cast<int>(lines->size()) - ToukiData(form) - 1; i >= 0; --i) {
    if ((*lines)[i]->LineKubun != LineData::kSpace && ++found == 5) return i;
  }
  return 0;
}

// The first current-year line, for any number of them.
int CJVTagExportData::ToukiIndex(int form) const {
  const CJVOutPut::LineArray* lines = Lines(form);
  const int current = ToukiData(form);
  // For example, 12 lines with 2 current-year lines give 10; no current-year lines, or no page
  // data, give 0.
  return lines != nullptr && current >= 1 ? static_cast<int>(lines->size()) - current : 0;
}

int CJVTagExportData::GetToukiData1606() const {
  return Traced("GetToukiData1606()", [&] { return ToukiData(k1606); });
}
int CJVTagExportData::GetEndIndex1606() const {
  return Traced("GetEndIndex1606()", [&] { return EndIndex(k1606); });
}
int CJVTagExportData::GetStartIndex1606() const {
  return Traced("GetStartIndex1606()", [&] { return StartIndex(k1606); });
}
int CJVTagExportData::GetToukiIndex1606() const {
  return Traced("GetToukiIndex1606()", [&] { return ToukiIndex(k1606); });
}
int CJVTagExportData::GetToukiData1607H18() const {
  return Traced("GetToukiData1607H18()", [&] { return ToukiData(k1607H18); });
}
int CJVTagExportData::GetEndIndex1607H18() const {
  return Traced("GetEndIndex1607H18()", [&] { return EndIndex(k1607H18); });
}
int CJVTagExportData::GetStartIndex1607H18() const {
  return Traced("GetStartIndex1607H18()", [&] { return StartIndex(k1607H18); });
}
int CJVTagExportData::GetToukiIndex1607H18() const {
  return Traced("GetToukiIndex1607H18()", [&] { return ToukiIndex(k1607H18); });
}
int CJVTagExportData::GetToukiData1608H19() const {
  return Traced("GetToukiData1608H19()", [&] { return ToukiData(k1608H19); });
}
int CJVTagExportData::GetEndIndex1608H19() const {
  return Traced("GetEndIndex1608H19()", [&] { return EndIndex(k1608H19); });
}
int CJVTagExportData::GetStartIndex1608H19() const {
  return Traced("GetStartIndex1608H19()", [&] { return StartIndex(k1608H19); });
}
int CJVTagExportData::GetToukiIndex1608H19() const {
  return Traced("GetToukiIndex1608H19()", [&] { return ToukiIndex(k1608H19); });
}
