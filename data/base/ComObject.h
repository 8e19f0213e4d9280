#pragma once
#include <string>

#include "data/base/JVException.h"

// The base of nearly every class of the program. It makes the program's exception and adds
// trace entries under the run-time class name of the most derived class, which each class
// reports through GetRuntimeClassName.
class CComObject {
 public:
  CComObject() = default;
  virtual ~CComObject() = default;

  // The class name as the run-time class reports it.
  virtual const char* GetRuntimeClassName() const { return "CComObject"; }

  // A new exception carrying the message, level 1 and an empty trace; the caller throws it.
  CJVException MakeException(const std::string& message) const;
  // Appends (run-time class name, method) to the exception's trace.
  void AddExceptionTrace(CJVException& e, const std::string& method) const;

  // Runs a method body; a CJVException that leaves it gets the method's trace entry on its
  // way out. This is the throw-and-trace pattern every method of the program follows.
  template <class Body>
  auto Traced(const char* method, Body&& body) const -> decltype(body()) {
    try {
      return body();
    } catch (CJVException& e) {
      AddExceptionTrace(e, method);
      throw;
    }
  }
  // Throws the program's exception with the message; the caller's Traced adds the entry.
  [[noreturn]] void Throw(const std::string& message) const { throw MakeException(message); }
};

// Declares the run-time class name of a class derived from CComObject.
#define QUENBY_RUNTIME_CLASS(name) \
  const char* GetRuntimeClassName() const override { return #name; }
