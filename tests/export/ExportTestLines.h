#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "export/JVTagExportData.h"
#include "schedules/pages/LineData.h"

// Replaces the lines of a tag table's form with lines a test makes, and puts the built lines
// back when it goes.
class TestLines {
 public:
  TestLines(const CJVTagExportData& data, int table)
      : lines_(const_cast<CJVOutPutB60S6XXX*>(data.GetOutPutOfTable(table))->GetLineDataArray()) {
    lines_.swap(built_);
  }
  ~TestLines() { lines_.swap(built_); }
  TestLines(const TestLines&) = delete;
  TestLines& operator=(const TestLines&) = delete;

  LineData& Add(int kind, int goukeiFlag = 0, int line2 = 0, int line2Space = 0) {
    auto line = std::make_unique<LineData>();
    line->LineKubun = kind;
    line->GoukeiFlag = goukeiFlag;
    line->Line2Kubun = line2;
    line->Line2SpaceFlag = line2Space;
    lines_.push_back(line.get());
    owned_.push_back(std::move(line));
    return *owned_.back();
  }

 private:
  CJVOutPut::LineArray& lines_;
  CJVOutPut::LineArray built_;
  std::vector<std::unique_ptr<LineData>> owned_;
};
