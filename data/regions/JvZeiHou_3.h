#pragma once
#include <array>
#include <string>

#include "data/regions/JvZeiHouPart.h"

// Section 3 of the paragraph-1 statement: matters on which advice was given and the gist of
// the advice (20 in the old form, 25 in the new), and 24 other remarks.
template <size_t Lines>
class CJvZeiHouSoudanSection : public CJvZeiHouSection {
 public:
  std::array<std::string, Lines> Jikou;
  std::array<std::string, Lines> SoudanYouhi;
  std::array<std::string, 24> Sonota;

 protected:
  using CJvZeiHouSection::CJvZeiHouSection;
  void BindColumns(FieldColumns& c) override {
    c.Texts("Jikou", Jikou).Texts("SoudanYouhi", SoudanYouhi).Texts("Sonota", Sonota);
  }
};

// Section 3 of the paragraph-2 statement, alike in both forms: 24 review items, then 24
// other remarks.
class CJvZeiHouShinsaSection : public CJvZeiHouSection {
 public:
  std::array<std::string, 24> Shinsa;
  std::array<std::string, 24> Sonota;

 protected:
  using CJvZeiHouSection::CJvZeiHouSection;
  void BindColumns(FieldColumns& c) override { c.Texts("Shinsa", Shinsa).Texts("Sonota", Sonota); }
};

class CJvZeiHou3321_3 : public CJvZeiHouSoudanSection<20> {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3321_3)
  CJvZeiHou3321_3() : CJvZeiHouSoudanSection("JvZeiHou33213") {}
};

class CJvZeiHou3321N_3 : public CJvZeiHouSoudanSection<25> {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3321N_3)
  CJvZeiHou3321N_3() : CJvZeiHouSoudanSection("JvZeiHou33213N") {}
};

class CJvZeiHou3322_3 : public CJvZeiHouShinsaSection {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3322_3)
  CJvZeiHou3322_3() : CJvZeiHouShinsaSection("JvZeiHou33223") {}
};

class CJvZeiHou3322N_3 : public CJvZeiHouShinsaSection {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3322N_3)
  CJvZeiHou3322N_3() : CJvZeiHouShinsaSection("JvZeiHou33223N") {}
};
