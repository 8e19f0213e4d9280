#pragma once
#include <string>

#include "export/ExportSelection.h"
#include "export/JVTagExport.h"

class CJVData;

// What the wizard asks of the export driver, so that its tests can put a recording fake in
// the driver's place.
class ITagExportDriver {
 public:
  virtual ~ITagExportDriver() = default;
  virtual void SetDataSource(CJVData* data) = 0;
  virtual void SetExportFlags(ExportSelection selection) = 0;
  virtual ExportSelection GetExportFlags() = 0;
  virtual void SetFunctionId(int functionId) = 0;
  // 1 when a chosen form of the data's edition has lines, else 0.
  virtual int CheckTagData() = 0;
  // 1 when the file was written; else 0 with ErrorDescription's reason.
  virtual int MakeTagData(std::string path) = 0;
  virtual std::string ErrorDescription() const = 0;
};

// The real driver, with its tag tables.
class CJVTagExportDriver : public ITagExportDriver {
 public:
  void SetDataSource(CJVData* data) override { m_Export.SetDataSource(data); }
  void SetExportFlags(ExportSelection selection) override { m_Export.SetExportFlags(selection); }
  ExportSelection GetExportFlags() override { return m_Export.GetExportFlags(); }
  void SetFunctionId(int functionId) override { m_Export.SetFunctionId(functionId); }
  int CheckTagData() override { return m_Export.CheckTagData(); }
  int MakeTagData(std::string path) override { return m_Export.MakeTagData(std::move(path)); }
  std::string ErrorDescription() const override { return m_Export.ErrorDescription; }

  CJVTagExport& Export() { return m_Export; }

 private:
  CJVTagExport m_Export;
};
