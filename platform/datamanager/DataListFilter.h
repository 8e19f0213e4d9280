#pragma once
#include <string>
#include <vector>

// The filter of the data list: the condition text and, when set, the client codes the list
// keeps. The codes are applied by the data manager as a set and never become SQL.
class CTraxDTMDataListFilter {
 public:
  CTraxDTMDataListFilter() = default;
  explicit CTraxDTMDataListFilter(std::string filter) : filter_(std::move(filter)) {}

  void SetFilterString(const std::string& text) { filter_ = text; }
  const std::string& GetFilterString() const { return filter_; }
  // Keeps exactly these codes; an empty list keeps no row.
  void SetCodeFilterList(const std::vector<std::string>& codes) {
    codes_ = codes;
    codeFilter_ = true;
  }
  void ClearCodeFilterList() {
    codes_.clear();
    codeFilter_ = false;
  }
  bool IsCodeFilter() const { return codeFilter_; }
  const std::vector<std::string>& GetCodeFilterList() const { return codes_; }

 private:
  std::string filter_;
  std::vector<std::string> codes_;
  bool codeFilter_ = false;
};
