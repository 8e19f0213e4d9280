/*
 * Two statement types that add nothing to the generic statement but their four section types. The
 * paragraph-1 form takes the 3321N sections and the paragraph-2 form the 3322N ones, whose section
 * 1 binds the same columns to its own table.
 */
#pragma once
#include "data/JvZeiHouN_1.h"
#include "data/JvZeiHouStatement.h"
#include "data/JvZeiHou_2.h"
#include "data/JvZeiHou_3.h"
#include "data/JvZeiHou_4.h"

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
