#pragma once
#include <string>

#include "data/base/ComObject.h"

// Small text services shared by the tables, calculators and builders.
class CJVUty : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVUty)

  // The value as text: empty for 0 unless zeroAsNumber; "%d" for width 0; otherwise a field
  // of the width, zero-filled when zeroPad is 1, else blank-filled (never cut).
  std::string IntToCString(int value, int width, int zeroPad, int zeroAsNumber) const;
  // Cuts the text at a CP932 byte position without splitting a character (a cut inside a
  // double-byte character moves one byte left); answers the part before the cut when
  // takeLeft is set, else the part from the cut to the end.
  std::string CutString(const std::string& text, int length, int takeLeft) const;

 private:
  std::string m_One = "1";
  std::string m_Zero = "0";
};
