#pragma once
#include <string>

#include "export/ExportSelection.h"
#include "platform/files/LeftBehind.h"

class CJVData;

// What the wizard and the headless Finish ask of the export driver, so that their tests can
// put a recording fake in the driver's place.
class ITagExportDriver {
 public:
  virtual ~ITagExportDriver() = default;
  virtual void SetDataSource(CJVData* data) = 0;
  virtual void SetExportFlags(ExportSelection selection) = 0;
  virtual ExportSelection GetExportFlags() = 0;
  virtual void SetFunctionId(int functionId) = 0;
  // 1 when a chosen form of the data's edition has lines, else 0.
  virtual int CheckTagData() = 0;
  // 1 when the file was written; else 0 with GetErrorDescription's reason.
  virtual int MakeTagData(std::string path) = 0;
  // Lets the next MakeTagData count the page data the last check built.
  virtual void ReuseCheckedBuild() = 0;
  virtual std::string GetErrorDescription() const = 0;
  // The errno of the folder's sync after the last file written, 0 when it was synced: the
  // file may then not survive a power cut.
  virtual int GetFolderSyncError() const = 0;
  // The earlier file the last file written could not remove once it took its place (hidden
  // empty for none): the file is written, and the earlier one left beside it.
  virtual LeftBehindFile GetLeftBehind() const = 0;
};
