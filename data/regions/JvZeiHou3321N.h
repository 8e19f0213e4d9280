/*
 * Declares the two new-form statements. Each is a CJvZeiHouStatement over its own section 1, 2 and
 * 3 classes and its own additional-entry row class, so each reads and writes a region's rows in
 * the tables those classes name.
 */
#pragma once
#include "data/regions/JvZeiHouN_1.h"
#include "data/regions/JvZeiHouStatement.h"
#include "data/regions/JvZeiHou_2.h"
#include "data/regions/JvZeiHou_3.h"
#include "data/regions/JvZeiHou_4.h"

// The new-form statement under paragraph 1.
class CJvZeiHou3321N : public CJvZeiHouStatement<CJvZeiHou3321N_1, CJvZeiHou3321N_2,
                                                 CJvZeiHou3321N_3, CJvZeiHou3321N_4> {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3321N)
};

// The new-form statement under paragraph 2.
class CJvZeiHou3322N : public CJvZeiHouStatement<CJvZeiHou3322N_1, CJvZeiHou3322N_2,
                                                 CJvZeiHou3322N_3, CJvZeiHou3322N_4> {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3322N)
};
