#pragma once
// The print job inside the library: the public class with the complete types that its
// members and accessors name.
#include "formlib/forms/CPCCustForm.h"
#include "formlib/values/CPCValControl.h"
#include "platform/print/CPrnDoc.h"
#include "platform/print/CPrnPen.h"
#include "vellform/CPCCust.h"

// A per-form paper entry of the job's settings.
struct CPCCust::_PAPERTYPE {
  std::string formatName;
  int paperCode = 0;
  std::string paperServer;
  int fit = 0;
};

// A per-form scale entry: kind 1 scales given as factors, kind 2 as lengths.
struct CPCCust::_SCALETYPE {
  std::string formatName;
  CPrnSize size;
  int kind = 1;
  int value = 0;
};
