#pragma once
#include <string>
#include <vector>

// A named group of definition lines, defined once in /MACROINF and delivered in place of
// every line that calls it.
class CPCMacro {
 public:
  void SetName(const std::string& name) { name_ = name; }
  const std::string& GetName() const { return name_; }
  void AddLine(const std::string& line) { lines_.push_back(line); }
  const std::vector<std::string>& GetLines() const { return lines_; }

 private:
  std::string name_;
  std::vector<std::string> lines_;
};
