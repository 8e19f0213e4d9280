#pragma once
#include <string>
#include <vector>

// Splits a line of text into fields at a delimiter. A field that opens with a double quote
// runs to its closing quote, two double quotes inside standing for one, and may hold the
// delimiter; characters after the closing quote up to the next delimiter join the field.
class CDLDivString {
 public:
  CDLDivString() = default;
  virtual ~CDLDivString() = default;

  // Appends the fields of the text to those already held. Answers 1, or 0 on an unclosed
  // quote (the fields completed before it stay). An empty delimiter takes the rest of the
  // text as one field.
  virtual int Divide(std::string text, std::string delimiter);
  virtual int GetCount() const { return static_cast<int>(fields_.size()); }
  // A copy of the field at the index; an index outside the fields throws
  // std::invalid_argument.
  virtual std::string GetAt(int index) const;

 private:
  std::vector<std::string> fields_;
};
