#pragma once
#include <memory>

#include "data/base/ComObject.h"
#include "data/base/JVUty.h"
#include "schedules/settings/BepInfoBlock.h"

// The settings of one form and edition: its block, its defaults and how its option rows
// follow its output case. The fifteen subclasses differ only in block family and in the
// table group of their option rows.
class CJVBepInfo : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVBepInfo)

  // The block family: 'A' one list of asset rows, 'B' two lists, 'C' lump-sum and
  // small-amount forms.
  virtual char GetFamily() const = 0;
  // The form code this object holds the settings of.
  virtual int GetKubun() const = 0;

  // Defaults of a fresh block, then SetOutputCaseOptions. Nothing in the load or the build
  // calls it.
  virtual void SetDefault() = 0;
  virtual BepInfoBlock* GetData() = 0;
  // Recomputes the option rows from the output case (all zero unless ReadFlag is 1 and the
  // case lies in 1..5).
  virtual void SetOutputCaseOptions() = 0;

 protected:
  CJVUty m_Uty;
};

// Creates the settings object of one of the fifteen form codes; null for any other code.
std::unique_ptr<CJVBepInfo> MakeBepInfo(int code);
