#pragma once
#include <string>
#include <string_view>

// The keys of a list's total map, which holds all three kinds of total. A kind subtotal's key
// holds the kind's code, and the data set may spell a code as anything: empty (leaving the
// method part alone, a method total's key), "総計", or a method group. Every key therefore
// leads with a byte of its own kind of total, so that keys of two kinds always differ in their
// first byte, whatever the codes hold.
namespace goukei_key {

// A method total, by the method group's key text ("20", "2" ...).
inline std::string Houhou(std::string_view group) {
  std::string key(1, '\x01');
  key += group;
  return key;
}

// A kind subtotal: the method part (empty when the form does not group by method) and the
// kind's code ("" for an asset without a kind). The method part is digits only, so the byte
// after it keeps it apart from the code.
inline std::string Syurui(std::string_view methodPart, std::string_view code) {
  std::string key(1, '\x02');
  key += methodPart;
  key += '\x1f';
  key += code;
  return key;
}

// The grand total.
inline std::string Sougoukei() { return "\x03総計"; }

}  // namespace goukei_key
