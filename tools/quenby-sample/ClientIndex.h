#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/base/JVRegist.h"
#include "tools/quenby-sample/ClientDefinition.h"

// The internal code of every office, department, impairment group, asset kind and region of
// one client, numbered from "00000001" in table order, and each code's record. A code the
// client does not have is a fault in the sample rows (std::logic_error).
class ClientIndex {
 public:
  explicit ClientIndex(const ClientSpec& client);

  // The client's asset kinds in table order: the fourteen built-in ones, then its own.
  const std::vector<DefaultSisanSyuruiRow>& Kinds() const { return kinds_; }
  const DefaultSisanSyuruiRow& Kind(const std::string& code) const;

  const std::string& KindCode(const std::string& code) const;
  const std::string& OfficeCode(const std::string& code) const;
  const std::string& DepartmentCode(const std::string& code) const;
  // The first region's internal code, where the client declares its depreciable assets;
  // "" for a client without regions.
  const std::string& DeclarationRegion() const { return region_; }

  // The internal code of the n-th row of a table, n from 0.
  static std::string NaibuCode(long n);

 private:
  std::vector<DefaultSisanSyuruiRow> kinds_;
  std::map<std::string, size_t> kindRows_;
  std::map<std::string, std::string> kindCodes_;
  std::map<std::string, std::string> offices_;
  std::map<std::string, std::string> departments_;
  std::string region_;
};
