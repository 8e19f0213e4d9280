#pragma once
#include "schedules/builders/JVBeppyouSisan.h"
#include "schedules/rows/Rows1602.h"

// Schedule 16(2), the declining-balance method (method 1), in the editions before H19: no
// method groups, totals per kind and the grand total only.
class CJVBeppyou1602 : public CJVBeppyouSisan {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyou1602)
  static const RowLayout kLayout;

  CJVBeppyou1602();
  ~CJVBeppyou1602() override;
  int GetBeppyouKubun() const override;
  void AddMeisaihyou(BeppyouItem* row, int list) override;

 protected:
  const RowLayout& GetLayout() const override { return kLayout; }
  bool HasMethodGroups() const override { return false; }
  bool IsFormMethod(int method) const override { return method == 1; }
  std::string MethodKey(const BeppyouItem* row) override;
  std::string GetMethodKey(int group) const override { return group == 0 ? "1" : ""; }
  const char* GetMethodCaption(int) const override { return ""; }
};

// The H18 edition: the same form under its own code.
class CJVBeppyou1602H18 : public CJVBeppyou1602 {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyou1602H18)
  int GetBeppyouKubun() const override;
};

// Schedule 16(2) H19: method 1 split into the new method (group 10), shown on its ordinary
// or its revised basis, and the old method (group 11), shown up to its depreciable limit and
// under the five-year rule after it.
class CJVBeppyou1602H19 : public CJVBeppyouSisanH19 {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyou1602H19)
  static const RowLayout kLayout;

  CJVBeppyou1602H19();
  ~CJVBeppyou1602H19() override;
  int GetBeppyouKubun() const override;
  void AddMeisaihyou(BeppyouItem* row, int list) override;

 protected:
  const RowLayout& GetLayout() const override { return kLayout; }
  int GetFormMethod() const override { return 1; }
  const char* GetMethodCaption(int group) const override {
    return group == 0 ? "定率法計" : "旧定率法計";
  }

 private:
  void FillNewMethod(BeppyouItem* row);
};

// Schedule 16(4) H19: the lease method (method 5), split into the lease straight-line method
// (group 50) and the old foreign-lease straight-line method (group 51).
class CJVBeppyou1604H19 : public CJVBeppyouSisanH19 {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyou1604H19)
  static const RowLayout kLayout;

  CJVBeppyou1604H19();
  ~CJVBeppyou1604H19() override;
  int GetBeppyouKubun() const override;
  void AddMeisaihyou(BeppyouItem* row, int list) override;

 protected:
  const RowLayout& GetLayout() const override { return kLayout; }
  int GetFormMethod() const override { return 5; }
  const char* GetMethodCaption(int group) const override {
    return group == 0 ? "リース定額法計" : "旧国外リース定額法計";
  }
};
