#pragma once
#include "data/regions/JvZeiHouStatement.h"
#include "data/regions/JvZeiHou_1.h"
#include "data/regions/JvZeiHou_2.h"
#include "data/regions/JvZeiHou_3.h"
#include "data/regions/JvZeiHou_4.h"

// The old-form statement under paragraph 1 (a return the tax accountant prepared).
class CJvZeiHou3321 : public CJvZeiHouStatement<CJvZeiHou3321_1, CJvZeiHou3321_2, CJvZeiHou3321_3,
                                                CJvZeiHou3321_4> {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3321)
};

// The old-form statement under paragraph 2 (a return the tax accountant reviewed).
class CJvZeiHou3322 : public CJvZeiHouStatement<CJvZeiHou3322_1, CJvZeiHou3322_2, CJvZeiHou3322_3,
                                                CJvZeiHou3322_4> {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3322)
};
