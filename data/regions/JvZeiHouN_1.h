#pragma once
#include <string>

#include "data/regions/JvZeiHouHeadSection.h"

// Section 1 of the new-form statements. Against the old form it carries input flags and
// print values on the preparer's telephone instead of the tax accountant's, and nine
// entries in each list of books and documents.
class CJvZeiHou3321N_1 : public CJvZeiHouHeadSection<9> {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3321N_1)
  CJvZeiHou3321N_1() : CJvZeiHouHeadSection("JvZeiHou33211N") {}

  int SyomenTel1Flag = 0;
  std::string SyomenTel1Print;
  int SyomenTel2Flag = 0;
  std::string SyomenTel2Print;
  int SyomenTel3Flag = 0;
  std::string SyomenTel3Print;

 protected:
  explicit CJvZeiHou3321N_1(std::string tableName) : CJvZeiHouHeadSection(std::move(tableName)) {}
  void BindPreparerColumns(FieldColumns& c) override;
};

// Section 1 of the new paragraph-2 statement: the same fields in its own table.
class CJvZeiHou3322N_1 : public CJvZeiHou3321N_1 {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3322N_1)
  CJvZeiHou3322N_1() : CJvZeiHou3321N_1("JvZeiHou33221N") {}
};
