#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/base/ComObject.h"
#include "schedules/pages/LineData.h"
#include "schedules/pages/PRItem.h"

class CJVOutPutBaseB60;

// Messages of the page operations.
inline constexpr char kPageRangeError[] = "範囲外のページが設定されました。";
inline constexpr char kKubunError[] = "無効なデータ区分が設定されています。";
inline constexpr char kItemKubunError[] = "無効なデータ区分が設定されています。[ITEM]";
inline constexpr char kLineKubunError[] = "無効なデータ区分が設定されています。[LINE]";
inline constexpr char kTextMapError[] = "編集元参照データエリアが存在しません。";
inline constexpr char kLinesPerPageError[] = "LINESPERPAGE ERROR";

// The root of the page-data objects: the lines of one form, the definitions of its items and
// the operations on lines that do not depend on the form (page count, paging, screen texts,
// clearing). The page layout values are set by whoever pages, shows or prints the lines.
class CJVOutPut : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPut)
  using LineArray = std::vector<LineData*>;
  // The screen texts of one line of a page: item code -> text.
  using GamenMap = std::unordered_map<int32_t, std::string>;

  explicit CJVOutPut(int linesPerPage = 5);
  ~CJVOutPut() override;
  CJVOutPut(const CJVOutPut&) = delete;
  CJVOutPut& operator=(const CJVOutPut&) = delete;

  void SetOutPutBase(CJVOutPutBaseB60* base) { m_pOutPutBase = base; }
  CJVOutPutBaseB60* GetOutPutBase() const { return m_pOutPutBase; }

  // Registers a definition {code, GoukeiHyoujiFlag, HyoujiFlag, InsatuFlag, TextMapFlag,
  // BlockNo}; a code registered again keeps its place and takes the new flags.
  void AddItem(int32_t code, int32_t f1, int32_t f2, int32_t f3, int32_t f4, int32_t f5);
  // The definitions in registration order.
  std::span<const PRItemDef> GetItemDefs() const { return m_ItemDefs; }

  // At least 1; a smaller value throws "LINESPERPAGE ERROR".
  void SetLinesPerPage(int lines);
  int GetLinesPerPage() const { return m_LinesPerPage; }
  void SetStartPage(int page) { m_StartPage = page; }
  int GetStartPage() const { return m_StartPage; }
  void SetEndPage(int page) { m_EndPage = page; }
  int GetEndPage() const { return m_EndPage; }
  void SetFormNo(int formNo) { m_FormNo = formNo; }
  int GetFormNo() const { return m_FormNo; }

  // The screen texts of a page (from 1), one map per line of a page.
  virtual const std::vector<GamenMap>& GetGamenData(int page);
  // The lines themselves, valid until the next MakePrintData or ClearPrintData.
  virtual const LineArray& GetLineDataArray() const { return m_LineData; }
  virtual LineArray& GetLineDataArray() { return m_LineData; }
  // The pages the lines fill; never less than 1.
  virtual int GetPageCount() const;
  // Takes the lines of the output base (shared) and pads them with blank lines to whole pages.
  virtual void MakePrintData();
  // Frees the blank lines and the owned lines of kinds 2, 9 and 10; the other kinds belong
  // to the output base. Any other kind throws "無効なデータ区分が設定されています。".
  virtual void ClearPrintData();
  // Moves every page-change mark one line up; a mark on the first line goes.
  virtual void SiftChangePageFlag();
  // Starts a new page after every marked line; a blank line that would open a page goes.
  virtual void ChangePage();

 protected:
  // Empty texts for every shown item on every line of a page.
  void ClearGamenData();
  // The text a line shows for an item code.
  std::string ItemText(const LineData& line, int32_t code) const;
  // A new blank line.
  static LineData* NewSpaceLine();

  CJVOutPutBaseB60* m_pOutPutBase = nullptr;
  int m_LinesPerPage;
  int m_StartPage = 0;
  int m_EndPage = 0;
  int m_FormNo = 0;
  LineArray m_LineData;
  std::vector<GamenMap> m_GamenData;
  std::vector<PRItemDef> m_ItemDefs;

 private:
  void FillGamenLine(const LineData& line, GamenMap& screen) const;
  const std::string& TextMapText(const LineData& line, int32_t code) const;
};
