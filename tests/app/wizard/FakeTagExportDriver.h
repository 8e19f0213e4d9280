#pragma once
#include <string>
#include <vector>

#include "app/wizard/TagExportDriver.h"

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
  int CheckTagData() override { return checkAnswer; }
  int MakeTagData(std::string path) override {
    calls.push_back("MakeTagData(" + path + ")");
    return exportAnswer;
  }
  std::string ErrorDescription() const override { return error; }

  std::vector<std::string> calls;
  ExportSelection selection;
  int checkAnswer = 0;
  int exportAnswer = 0;
  std::string error;
};
