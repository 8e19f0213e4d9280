#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/base/ComObject.h"
#include "export/ExportSelection.h"
#include "export/JVTagExportTable.h"
#include "schedules/pages/JVOutPutSet.h"

class CJVData;
struct LineData;
struct PRItem;

// The nine texts of the export file's header, in the order of their elements.
struct TagHeaderRecord {
  std::string GyoumuPrefix;         // GYOUMUPREFIX
  std::string Version;              // VERSION
  std::string FunctionId;           // FUNCTIONID
  std::string ConnectedProgramVer;  // CONNECTEDPROGRAMVER
  std::string ProgramName;          // PROGRAMNAME
  std::string ProgramVer;           // PROGRAMVER
  std::string KomonsakiName;        // KOMONSAKINAME
  std::string JigyouNendoFrom;      // JIGYOUNENDOFROM
  std::string JigyouNendoTo;        // JIGYOUNENDOTO
};

// The data side of the export: the client's data, the header texts, the selection, the
// function id, a tag-table set to look rows up in, and the page data of all fifteen forms of
// the three editions. It gives the text of every element of a detail line (tag table, tag,
// line) and the positions of the lump-sum forms.
//
// The page data points into the client's schedule builders: the client data outlives it, and
// every value read here belongs to the last rebuild (GetDataSize()).
class CJVTagExportData : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVTagExportData)

  CJVTagExportData();
  ~CJVTagExportData() override;
  CJVTagExportData(const CJVTagExportData&) = delete;
  CJVTagExportData& operator=(const CJVTagExportData&) = delete;

  // The client's data, handed to the page-data calculation base as well.
  void SetDataSource(CJVData* data);
  CJVData* GetDataSource() const { return m_pData; }
  void SetFunctionId(int functionId) { m_FunctionId = functionId; }
  ExportSelection* GetExportSelection() { return &m_Selection; }

  // Rebuilds the page data of all fifteen forms.
  void GetDataSize();
  // Called at the end of every rebuild; real callers leave it unset. Tests use it to change
  // what a walk over the new page data meets.
  void SetRebuiltHook(std::function<void()> hook) { m_RebuiltHook = std::move(hook); }
  void CreateData();
  // Frees all page data; shows and swallows the program's exception.
  void DeleteData();
  // The line count of a tag table's form: every line, blank ones included, when one line is
  // not blank (either list on the two-list forms); else 0, and 0 for a table outside 0-20.
  int GetDataSize(int table) const;
  // Fills the header record and returns a copy.
  TagHeaderRecord GetBaseData();

  // The text of a tag of a table on a page-data line; a line outside the page data throws
  // std::invalid_argument.
  std::string GetItemData(int table, const std::string& tag, int line) const;

  // Months of the period for the months rule of 16(1) and 16(2) H19.
  int GetShougakuValue() const;
  // The cost of the small-amount assets the remark reports, as the last rebuild left it.
  double GetShougakuGoukei() const;

  // Lump-sum forms: the current-year lines (T), the last past-year line, the first of at
  // most five past-year lines, the current-year line.
  int GetToukiData1606() const;
  int GetEndIndex1606() const;
  int GetStartIndex1606() const;
  int GetToukiIndex1606() const;
  int GetToukiData1607H18() const;
  int GetEndIndex1607H18() const;
  int GetStartIndex1607H18() const;
  int GetToukiIndex1607H18() const;
  int GetToukiData1608H19() const;
  int GetEndIndex1608H19() const;
  int GetStartIndex1608H19() const;
  int GetToukiIndex1608H19() const;

  // The text of an item of a line: type 1 the text, 2 "%.0f", 3 "%d", 5 the line's text map.
  std::string PutData(const LineData& line, const PRItem& item) const;
  // Era name (0), year (1), month (2), day (3) of a detail line's acquisition date.
  static std::string _GetSyutokuYMDPart(const LineData& line, int part);
  // Bytes 1-2 (which 1) or 4-5 of a seven-byte text, trimmed.
  static std::string _GetTextPart(const std::string& text, int which);

  // What answers a tag of a table, found from the tag alone: its item through the table, with
  // a rule that replaces the item's text, or a rule of its own.
  struct TagRule {
    enum Kind : uint8_t { kItem, kZokusei, kKeika, kSisanDate, kLumpYear, kSmallDate };
    enum After : uint8_t {
      kAsIs,
      kSisanYMD,
      kTextPart,
      kNoBrackets,
      kNoBracketsOrCommas,
      kMonths,
      kPeriodMonths
    };
    Kind kind = kItem;
    int8_t part = 0;
    After after = kAsIs;
    int8_t afterPart = 0;
  };
  // A row of a table's walk plan: its tag, its rule and the item codes of the six column
  // attributes.
  struct PlanRow {
    static constexpr int32_t kNoCode = -1;
    std::string_view Tag;
    TagRule Rule;
    int32_t Codes[6] = {};
  };
  // The walk plan of a tag table, its rows in the table's order: a walk over many lines gives
  // the texts of GetItemData without finding a tag's row and rules on every line.
  std::vector<PlanRow> MakePlan(int table) const;
  // The column attribute of a line, once for all its rows; -1 for a line whose attribute
  // GetItemData would refuse with "DATA ERROR ".
  int LineAttribute(int table, int line) const;
  // The text of a plan's row on a line of an attribute of 0 or more, as GetItemData gives it.
  void PlanItemData(int table, const PlanRow& row, int line, int attribute,
                    std::string& text) const;

  // The page data of a tag table (tests and the walk).
  const CJVOutPutB60S6XXX* GetOutPutOfTable(int table) const;
  // What names the record that an element of a table's line comes from, for a message: the
  // asset kind ("資産種類 00 …") when the element's text is the name of the kind of the line
  // (a detail row's kind, a subtotal's caption) and CP932 cannot hold that name; else the
  // asset of the table's list ("資産コード 1001-01"), the small-amount asset or the lump-sum
  // year row; "line N" on a line without one (other totals and blanks).
  std::string LineSource(int table, int line, std::string_view text = {}) const;
  // The page data of all fifteen forms as the last rebuild left it, for printing it.
  CJVOutPutSet& GetOutPutSet() { return m_Forms; }

 private:
  struct TableInfo;
  static const TableInfo* Info(int table);
  const LineData& LineAt(const TableInfo& info, int line) const;
  int OutputCase(const TableInfo& info) const;
  int Attribute(const TableInfo& info, int table, int line) const;
  int SelectAttribute(const TableInfo& info, int table, int line) const;
  static std::string ZokuseiText(const TableInfo& info, int attribute);
  std::string Zokusei(const TableInfo& info, int table, int line) const;
  std::string ItemData(const TableInfo& info, int table, const std::string& tag, int line) const;
  static TagRule RuleOf(const TableInfo& info, std::string_view tag);
  // The text of a rule of its own.
  void RuleText(const TagRule& rule, const LineData& line, std::string& text) const;
  // The text of an item, with the rule that replaces it; "" for an item the line lacks.
  void ItemText(const TagRule& rule, const LineData& line, int32_t code, std::string& text) const;
  static void AppendData(const LineData& line, const PRItem& item, std::string& text);
  int ToukiData(int form) const;
  int EndIndex(int form) const;
  int StartIndex(int form) const;
  int ToukiIndex(int form) const;
  const CJVOutPut::LineArray* Lines(int form) const;

  CJVData* m_pData = nullptr;
  TagHeaderRecord m_Header;
  ExportSelection m_Selection;
  std::unique_ptr<CJVTagExportTable> m_pTable;
  CJVOutPutSet m_Forms;  // the calculation base and the fifteen forms in their order
  int m_FunctionId = 0;
  std::function<void()> m_RebuiltHook;
};
