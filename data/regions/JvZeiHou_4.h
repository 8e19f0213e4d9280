#pragma once
#include <array>
#include <string>

#include "data/regions/JvZeiHouPart.h"

// One additional-entry row of a statement: boxes A to D, then the additional entries of
// boxes B, C and D (20 each in the old form, 24 in the new), stored interleaved by number
// (TuikaKisaiB1, TuikaKisaiC1, TuikaKisaiD1, TuikaKisaiB2, ...).
template <size_t Lines>
class CJvZeiHouTuikaRow : public CJvZeiHouRow {
 public:
  std::string Aran;
  std::string Bran1dan;
  std::string Bran2dan;
  std::string Cran;
  std::string Dran;
  std::array<std::string, Lines> TuikaKisaiB;
  std::array<std::string, Lines> TuikaKisaiC;
  std::array<std::string, Lines> TuikaKisaiD;

 protected:
  using CJvZeiHouRow::CJvZeiHouRow;
  void BindColumns(FieldColumns& c) override {
    c.Text("Aran", Aran)
        .Text("Bran1dan", Bran1dan)
        .Text("Bran2dan", Bran2dan)
        .Text("Cran", Cran)
        .Text("Dran", Dran);
    for (size_t i = 0; i < Lines; ++i) {
      const std::string n = std::to_string(i + 1);
      c.Text("TuikaKisaiB" + n, TuikaKisaiB[i])
          .Text("TuikaKisaiC" + n, TuikaKisaiC[i])
          .Text("TuikaKisaiD" + n, TuikaKisaiD[i]);
    }
  }
};

class CJvZeiHou3321_4 : public CJvZeiHouTuikaRow<20> {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3321_4)
  CJvZeiHou3321_4() : CJvZeiHouTuikaRow("JvZeiHou33214") {}
};

class CJvZeiHou3322_4 : public CJvZeiHouTuikaRow<20> {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3322_4)
  CJvZeiHou3322_4() : CJvZeiHouTuikaRow("JvZeiHou33224") {}
};

class CJvZeiHou3321N_4 : public CJvZeiHouTuikaRow<24> {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3321N_4)
  CJvZeiHou3321N_4() : CJvZeiHouTuikaRow("JvZeiHou33214N") {}
};

class CJvZeiHou3322N_4 : public CJvZeiHouTuikaRow<24> {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3322N_4)
  CJvZeiHou3322N_4() : CJvZeiHouTuikaRow("JvZeiHou33224N") {}
};
