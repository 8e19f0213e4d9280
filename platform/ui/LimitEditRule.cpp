/*
 * Judges an edit change by finding where the new text differs from the old. The longest common
 * start and end, both kept on UTF-8 character boundaries, leave the inserted middle. That middle
 * is checked against the kind and then cut to the CP932 byte limit. The answer is rebuilt from the
 * kept start, the fitting insert and the kept end.
 */
#include "platform/ui/LimitEditRule.h"

#include <algorithm>

#include "platform/text/Cp932.h"
#include "platform/ui/ControlModel.h"

namespace {

// A UTF-8 continuation byte (10xxxxxx), which never starts a character.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of the common start of two texts, on a character boundary.
size_t CommonPrefix(const std::string& a, const std::string& b) {
  size_t n = 0;
  const size_t limit = std::min(a.size(), b.size());
  while (n < limit && a[n] == b[n]) ++n;
  while (n > 0 && n < b.size() && IsContinuation(b[n])) --n;
  return n;
}

// The length of the common end, not reaching into the common start, on a character boundary.
size_t CommonSuffix(const std::string& a, const std::string& b, size_t prefix) {
  size_t n = 0;
  // prefix never exceeds the shorter length, so this subtraction cannot wrap.
  const size_t limit = std::min(a.size(), b.size()) - prefix;
  while (n < limit && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
  while (n > 0 && IsContinuation(b[b.size() - n])) --n;
  return n;
}

bool KindAccepts(const std::string& inserted, int kind) {
  for (char c : inserted) {
    const bool digit = c >= '0' && c <= '9';
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (kind == kEditDigits && !digit) return false;
    if (kind == kEditCode && !digit && !letter && c != '-') return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> LimitEditChange(const std::string& before, const std::string& after,
                                           int limitBytes, int kind, bool* limitReached) {
  if (limitReached != nullptr) *limitReached = false;
  const size_t prefix = CommonPrefix(before, after);
  const size_t suffix = CommonSuffix(before, after, prefix);
  const std::string inserted = after.substr(prefix, after.size() - prefix - suffix);
  // A pure deletion, or no change at all, inserts nothing and is taken as it is.
  if (inserted.empty()) return after;
  if (!KindAccepts(inserted, kind)) return std::nullopt;
  // A limit of zero or below means no byte limit.
  if (limitBytes <= 0) return after;
  // kept is the CP932 size of the text around the insert; with a limit of 10 and kept 8, the
  // insert gets 2 bytes.
  const int kept = Cp932Length(after) - Cp932Length(inserted);
  const std::string fitting = Cp932Cut(inserted, limitBytes - kept);
  if (limitReached != nullptr) *limitReached = fitting.size() != inserted.size();
  if (fitting.empty()) return std::nullopt;
  // Before "ab", after "aXYb" with room for one byte, of any kind: prefix 1, suffix 1, insert "XY"
  // is cut to "X", and the answer is "aXb".
  return after.substr(0, prefix) + fitting + after.substr(after.size() - suffix);
}
