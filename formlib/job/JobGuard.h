#pragma once
#include "formlib/job/CPCCust.h"

// No exception leaves the library: whatever a call throws becomes the status 100, kept as
// the job result unless the job failed before.
template <class Call>
int CPCCust::Guard(Call&& call) {
  try {
    return call();
  } catch (...) {
    return Keep(100);
  }
}
