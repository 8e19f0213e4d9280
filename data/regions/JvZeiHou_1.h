#pragma once
#include <string>

#include "data/regions/JvZeiHouHeadSection.h"

// Section 1 of the old-form statements: input flags and print values on the tax accountant's
// name and telephone, and six entries in each list of books and documents.
class CJvZeiHou3321_1 : public CJvZeiHouHeadSection<6> {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3321_1)
  CJvZeiHou3321_1() : CJvZeiHouHeadSection("JvZeiHou33211") {}

  int ZeiriMeishouFlag = 0;
  std::string ZeiriMeishouPrint;
  int ZeiriTel1Flag = 0;
  std::string ZeiriTel1Print;
  int ZeiriTel2Flag = 0;
  std::string ZeiriTel2Print;
  int ZeiriTel3Flag = 0;
  std::string ZeiriTel3Print;

 protected:
  explicit CJvZeiHou3321_1(std::string tableName) : CJvZeiHouHeadSection(std::move(tableName)) {}
  void BindPreparerColumns(FieldColumns& c) override;
};

// Section 1 of the paragraph-2 statement: the same fields in its own table.
class CJvZeiHou3322_1 : public CJvZeiHou3321_1 {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3322_1)
  CJvZeiHou3322_1() : CJvZeiHou3321_1("JvZeiHou33221") {}
};
