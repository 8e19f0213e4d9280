/*
 * Builds the exceptions CComObject throws and tags their traces with the most derived class's
 * name.
 */
#include "data/base/ComObject.h"

CJVException CComObject::MakeException(const std::string& message) const {
  CJVException e;
  e.SetMessage(message);
  return e;
}

void CComObject::AddExceptionTrace(CJVException& e, const std::string& method) const {
  e.AddTrace(GetRuntimeClassName(), method);
}
