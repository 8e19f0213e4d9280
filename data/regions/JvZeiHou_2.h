#pragma once
#include <array>
#include <string>

#include "data/regions/JvZeiHouPart.h"

// Section 2 of a statement: a table of lines (category, matter, remark), the items that
// increased or decreased with their reasons and the changed items with theirs. The old form
// has 20 lines, the new one 26. Element i of each run is the column ending in i + 1.
template <size_t Lines>
class CJvZeiHouKubunSection : public CJvZeiHouSection {
 public:
  std::array<std::string, Lines> Kubun;
  std::array<std::string, Lines> Jikou;
  std::array<std::string, Lines> Bikou;
  std::array<std::string, 10> ZougenJikou;
  std::array<std::string, 10> ZougenRiyuu;
  std::array<std::string, 10> HenkouJikou;
  std::array<std::string, 10> HenkouRiyuu;

 protected:
  using CJvZeiHouSection::CJvZeiHouSection;
  void BindColumns(FieldColumns& c) override {
    c.Texts("Kubun", Kubun)
        .Texts("Jikou", Jikou)
        .Texts("Bikou", Bikou)
        .Texts("ZougenJikou", ZougenJikou)
        .Texts("ZougenRiyuu", ZougenRiyuu)
        .Texts("HenkouJikou", HenkouJikou)
        .Texts("HenkouRiyuu", HenkouRiyuu);
  }
};

class CJvZeiHou3321_2 : public CJvZeiHouKubunSection<20> {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3321_2)
  CJvZeiHou3321_2() : CJvZeiHouKubunSection("JvZeiHou33212") {}
};

class CJvZeiHou3322_2 : public CJvZeiHouKubunSection<20> {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3322_2)
  CJvZeiHou3322_2() : CJvZeiHouKubunSection("JvZeiHou33222") {}
};

class CJvZeiHou3321N_2 : public CJvZeiHouKubunSection<26> {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3321N_2)
  CJvZeiHou3321N_2() : CJvZeiHouKubunSection("JvZeiHou33212N") {}
};

class CJvZeiHou3322N_2 : public CJvZeiHouKubunSection<26> {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3322N_2)
  CJvZeiHou3322N_2() : CJvZeiHouKubunSection("JvZeiHou33222N") {}
};
