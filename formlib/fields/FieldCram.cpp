#include "formlib/fields/FieldCram.h"

#include <algorithm>
#include <atomic>
#include <climits>

namespace {

std::atomic<long> attempts{0};

// The first i in [from, to] where pred holds, to + 1 when none; pred is false then true.
template <class Pred>
int FirstTrue(int from, int to, Pred pred) {
  int lo = from, hi = to + 1;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (pred(mid)) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

int LinesAt(const PCCramInput& in, int size) {
  return in.cram > 1 && size > 0 ? in.height / size : in.lines;
}

// The largest pitch whose cells on all lines hold the length.
int PitchCap(const PCCramInput& in, int lines) {
  if (in.length <= 0) return INT_MAX;
  if (lines <= 0) return -1;
  // In 64 bits: the lines of a tall field at a small size pass the range of an int.
  const long long perLine = (static_cast<long long>(in.length) + lines - 1) / lines;
  return static_cast<int>(in.width / perLine);
}

}  // namespace

long CramSizeAttempts() { return attempts.load(); }

PCCramResult CramFixedPitch(const PCCramInput& in, const std::function<int(int)>& pitchOf) {
  const int first = in.columns > 0 ? in.width / in.columns : 0;
  const int last = in.size >= 1 ? (in.size - 1) / 5 : 0;  // the sizes tried: size - 5 i
  auto sizeAt = [&](int i) { return in.size - 5 * i; };
  // Below 1 the stepwise search stops at a pitch of 1 and never reaches 0.
  auto floorAt = [&](int i) {
    ++attempts;
    return std::max(pitchOf(sizeAt(i)), 1);
  };
  auto capAt = [&](int i) { return PitchCap(in, LinesAt(in, sizeAt(i))); };
  // The attempt at size i finds a pitch when the cap and the pitch reached are not below
  // the average width; the pitch reached is below every earlier average width.
  const int found = FirstTrue(0, last, [&](int i) {
    const int floor = floorAt(i);
    return capAt(i) >= floor && first >= floor;
  });
  int at = found;
  if (found > 0 && found <= last) {
    const int before = floorAt(found - 1);
    if (before <= floorAt(found)) {
      at = FirstTrue(found, last, [&](int i) { return floorAt(i) < before; });
    }
  }
  PCCramResult r;
  if (at <= last) {
    const int reached = at == 0 ? first : std::min(first, floorAt(at - 1) - 1);
    r.size = sizeAt(at);
    r.pitch = std::min(reached, capAt(at));
  } else {
    r.size = sizeAt(last);
    r.pitch = std::min(first, floorAt(last) - 1);
  }
  r.lines = LinesAt(in, r.size);
  return r;
}

PCCramResult CramProportional(const PCCramInput& in, const std::function<bool(int, int)>& fits,
                              const std::function<int(int)>& pitchOf) {
  const int start = in.size % 10 != 0 ? in.size - 5 : in.size;
  const int last = start >= 1 ? (start - 1) / 10 : 0;
  auto sizeAt = [&](int i) { return start - 10 * i; };
  const int at = FirstTrue(0, last, [&](int i) {
    ++attempts;
    const int size = sizeAt(i);
    return fits(size, LinesAt(in, size));
  });
  PCCramResult r;
  r.size = sizeAt(std::min(at, last));
  r.lines = LinesAt(in, r.size);
  r.pitch = at <= last ? pitchOf(r.size) : (in.columns > 0 ? in.width / in.columns : 0);
  return r;
}
