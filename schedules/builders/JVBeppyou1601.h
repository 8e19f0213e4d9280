#pragma once
#include "schedules/builders/JVBeppyouSisan.h"
#include "schedules/rows/Rows1601.h"

// Schedule 16(1), the straight-line methods, in the editions before H19: methods 2
// (straight line) and 5 (lease period), grouped by the method of the source record.
class CJVBeppyou1601 : public CJVBeppyouSisan {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyou1601)
  static const RowLayout kLayout;

  CJVBeppyou1601();
  ~CJVBeppyou1601() override;
  int GetBeppyouKubun() const override;
  void AddMeisaihyou(BeppyouItem* row, int list) override;

 protected:
  const RowLayout& GetLayout() const override { return kLayout; }
  bool IsFormMethod(int method) const override { return method == 2 || method == 5; }
  std::string MethodKey(const BeppyouItem* row) override;
  std::string GetMethodKey(int group) const override { return group == 0 ? "2" : "5"; }
  const char* GetMethodCaption(int group) const override {
    return group == 0 ? "定額法計" : "リース定額法計";
  }
};

// The H18 edition: the same form under its own code.
class CJVBeppyou1601H18 : public CJVBeppyou1601 {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyou1601H18)
  int GetBeppyouKubun() const override;
};

// Schedule 16(1) H19: method 2 only, split by the acquisition date 2007-04-01 into the new
// method (group 20) and the old method (group 21), whose row follows the old rules up to the
// depreciable limit and the five-year rule after it.
class CJVBeppyou1601H19 : public CJVBeppyouSisanH19 {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyou1601H19)
  static const RowLayout kLayout;

  CJVBeppyou1601H19();
  ~CJVBeppyou1601H19() override;
  int GetBeppyouKubun() const override;
  void AddMeisaihyou(BeppyouItem* row, int list) override;

 protected:
  const RowLayout& GetLayout() const override { return kLayout; }
  int GetFormMethod() const override { return 2; }
  const char* GetMethodCaption(int group) const override {
    return group == 0 ? "定額法計" : "旧定額法計";
  }
};
