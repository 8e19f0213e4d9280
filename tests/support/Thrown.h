#pragma once
#include <gtest/gtest.h>

#include "data/base/JVException.h"

// Runs the call, which must throw the program's exception; answers the exception.
template <typename Call>
CJVException Thrown(Call call) {
  try {
    call();
  } catch (CJVException& e) {
    return e;
  }
  ADD_FAILURE() << "no exception";
  return {};
}
