#pragma once
#include <string>

// The head every record of a code table begins with: the external code the user sees
// (trailing white space removed when read), the eight-digit internal code by which other
// tables refer to the record ("%08d", never changed), and the name.
struct CodeRecord {
  CodeRecord() = default;
  virtual ~CodeRecord() = default;
  CodeRecord(const CodeRecord&) = default;
  CodeRecord& operator=(const CodeRecord&) = default;

  std::string Code;
  std::string NaibuCode;
  std::string Name;
};
