#pragma once
#include <functional>
#include <string>
#include <vector>

#include "export/TagExportDriver.h"

// Records what the wizard hands the export driver; its check and export answer as told.
class FakeTagExportDriver : public ITagExportDriver {
 public:
  void SetDataSource(CJVData* data) override {
    calls.push_back(data == nullptr ? "SetDataSource(none)" : "SetDataSource(data)");
  }
  void SetExportFlags(ExportSelection value) override {
    calls.push_back("SetExportFlags");
    selection = value;
  }
  ExportSelection GetExportFlags() override { return selection; }
  void SetFunctionId(int id) override {
    calls.push_back("SetFunctionId(" + std::to_string(id) + ")");
  }
  int CheckTagData() override {
    calls.push_back("CheckTagData");
    if (onCheck) onCheck();
    return checkAnswer;
  }
  int MakeTagData(std::string path) override {
    calls.push_back("MakeTagData(" + path + ")");
    if (onExport) onExport();
    return exportAnswer;
  }
  void ReuseCheckedBuild() override {}
  std::string GetErrorDescription() const override { return error; }
  int GetFolderSyncError() const override { return folderSyncError; }
  LeftBehindFile GetLeftBehind() const override { return leftBehind; }

  std::vector<std::string> calls;
  ExportSelection selection;
  int checkAnswer = 0;
  int exportAnswer = 0;
  std::string error;
  int folderSyncError = 0;
  LeftBehindFile leftBehind;
  // Run inside the check and the export, such as to throw the program's exception.
  std::function<void()> onCheck;
  std::function<void()> onExport;
};
