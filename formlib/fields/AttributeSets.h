#pragma once

// An attribute held three times: set 1 (the condition holds, or there is none), set 2 and the
// current value. A set number of 1 names set 1, any other number set 2.
template <class T>
struct AttributeSets {
  T current{};
  T set1{};
  T set2{};

  T& Of(int set) { return set == 1 ? set1 : set2; }
  const T& Of(int set) const { return set == 1 ? set1 : set2; }
  void Select(int set) { current = Of(set); }
};
