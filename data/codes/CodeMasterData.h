#pragma once
#include "data/codes/CodeRecord.h"

// One row of the departments, the head and branch offices or the impairment groups: the
// record head, then eleven flags carried with the record as they are stored.
struct CodeMasterData : CodeRecord {
  int PRFlag1 = 0;
  int PRFlag2 = 0;
  int PRFlag3 = 0;
  int PRFlag4 = 0;
  int PRFlag5 = 0;
  int PRFlag6 = 0;
  int PRFlag7 = 0;
  int PRFlag8 = 0;
  int PRFlag9 = 0;
  int PRFlag10 = 0;
  int PRFlag11 = 0;
};
