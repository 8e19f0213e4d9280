#pragma once
#include <string>
#include <string_view>

#include "data/codes/CodeRecord.h"

// The keys of a list's total map, which holds all three kinds of total. A kind subtotal is
// keyed by the kind's record, not by its code: the data set may give two kinds one code, or
// spell a code as anything (empty, "総計", a method group). Every key leads with a byte of its
// own kind of total, so that keys of two kinds always differ in their first byte.
namespace goukei_key {

// A method total, by the method group's key text ("20", "2" ...).
inline std::string Houhou(std::string_view group) {
  std::string key(1, '\x01');
  key += group;
  return key;
}

// A kind subtotal: the method part (empty when the form does not group by method) and the
// kind, by the internal code of its record ("" for an asset without a kind). The method part
// is digits only, so the byte after it keeps it apart from the kind.
inline std::string Syurui(std::string_view methodPart, const CodeRecord* kind) {
  std::string key(1, '\x02');
  key += methodPart;
  key += '\x1f';
  if (kind != nullptr) {
    key += '\x01';
    key += kind->NaibuCode;
  }
  return key;
}

// The grand total.
inline std::string Sougoukei() { return "\x03総計"; }

}  // namespace goukei_key
