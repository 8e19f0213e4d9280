#pragma once
#include <string>
#include <string_view>

#include "data/base/ComObject.h"
#include "export/ExportSelection.h"
#include "export/JVTagExportData.h"
#include "export/JVTagExportTable.h"
#include "export/TagExportDriver.h"

class CJVData;
class TagHandle;

// The export driver: hands the client data, the selection and the function id to its export
// data set, checks whether a chosen form of the data's edition has lines, and writes the
// Shift_JIS export file. The file replaces its target only when every byte was written; on
// any failure or exception the target keeps its bytes and no other file is left.
class CJVTagExport : public CComObject, public ITagExportDriver {
 public:
  QUENBY_RUNTIME_CLASS(CJVTagExport)

  CJVTagExport() = default;
  CJVTagExport(const CJVTagExport&) = delete;
  CJVTagExport& operator=(const CJVTagExport&) = delete;

  // The reason of the last failure of MakeTagData; for a file that could not be made or
  // written, "ファイルの書き込みに失敗しました。", the path and the system's reason, one a line.
  std::string ErrorDescription;

  void SetDataSource(CJVData* data) override;
  void SetExportFlags(ExportSelection selection) override {
    *m_Data.GetExportSelection() = selection;
  }
  ExportSelection GetExportFlags() override { return *m_Data.GetExportSelection(); }
  void SetFunctionId(int functionId) override { m_Data.SetFunctionId(functionId); }
  std::string GetErrorDescription() const override { return ErrorDescription; }

  // Rebuilds the page data and fills the counts of the data's edition: 1 when a chosen form
  // of that edition has lines. 0 at once, without a build, when none of its forms is chosen.
  int CheckTagData() override { return Check(true); }
  // 1 when the file was written; else 0 with ErrorDescription set.
  int MakeTagData(std::string path) override;
  // After MakeTagData wrote the file: the errno of its folder's sync, 0 when the folder was
  // synced. The file is in place either way, but may not outlast a power cut.
  int GetFolderSyncError() const override { return m_FolderSyncError; }
  // After MakeTagData wrote the file: the earlier file it could not remove, left beside it
  // under a hidden name (hidden empty for none). The file is in place either way.
  LeftBehindFile GetLeftBehind() const override { return m_LeftBehind; }
  // Lets the next MakeTagData run its check on the page data the last CheckTagData built
  // instead of building all forms again. The caller vouches that the client data, its
  // settings and the calculation date are those of that check. MakeTagData uses it up;
  // SetDataSource and a check that builds nothing withdraw it.
  void ReuseCheckedBuild() override { m_ReuseBuild = m_CheckBuilt; }

  // The edition year of the client data for the schedule settings' kind.
  int GetHeiseiNendo(int calcKessannKubun) const;

  CJVTagExportData& GetExportData() { return m_Data; }

 private:
  int Check(bool build);
  // Writes the blocks of the chosen forms with lines under DATA.
  void WriteBlocks(TagHandle& data);
  void WriteDetails(TagHandle& report, int table, const std::string& element);
  std::string DetailElement(int table) const;
  void WriteLumpSum(TagHandle& report, int first, int start, int end, int current, int toukiIndex);
  void WriteRemark(TagHandle& report, const char* const names[3]);
  bool Stopped() const;
  // Notes where the first text the file cannot hold was met: the record of the element
  // written last, from the table's line, and its tag.
  void NoteUnconvertible(int table, int line, std::string_view tag);

  CJVData* m_pData = nullptr;
  CJVTagExportTable m_Table;
  CJVTagExportData m_Data;
  class TagDocument* m_pDocument = nullptr;  // while MakeTagData writes
  bool m_MonthsRule = false;                 // the block holds back the months pair
  std::string m_Months;                      // the period's months in the months rule
  std::string m_FailedAt;                    // where a text could not be converted
  bool m_CheckBuilt = false;                 // the page data is that of the last check
  bool m_ReuseBuild = false;                 // the next MakeTagData keeps it
  int m_FolderSyncError = 0;                 // of the last file written
  LeftBehindFile m_LeftBehind;               // of the last file written
};
