/*
 * Maps one client's external codes for offices, departments and asset kinds to internal codes
 * numbered by position. It also keeps each asset kind's record. The constructor builds every map
 * once, and each lookup then throws logic_error for a code it does not know.
 */
#include "tools/quenby-sample/ClientIndex.h"

#include <cstdio>
#include <stdexcept>

namespace {

// If an external code appears twice, the later row overwrites the earlier one, so the code maps to
// its last position.
std::map<std::string, std::string> Number(const std::vector<CodeSpec>& rows) {
  std::map<std::string, std::string> codes;
  for (size_t i = 0; i < rows.size(); ++i) codes[rows[i].code] = ClientIndex::NaibuCode(i);
  return codes;
}

const std::string& Find(const std::map<std::string, std::string>& codes, const std::string& code,
                        const char* what) {
  auto found = codes.find(code);
  if (found == codes.end()) throw std::logic_error(std::string("no ") + what + " \"" + code + "\"");
  return found->second;
}

}  // namespace

ClientIndex::ClientIndex(const ClientSpec& client)
    : offices_(Number(client.offices)), departments_(Number(client.departments)) {
  kinds_ = BuiltInSisanSyurui();
  kinds_.insert(kinds_.end(), client.extraKinds.begin(), client.extraKinds.end());
  // Kind codes are numbered over the built-in kinds followed by the client's own. A duplicate code
  // resolves to its later entry.
  for (size_t i = 0; i < kinds_.size(); ++i) {
    kindRows_[kinds_[i].code] = i;
    kindCodes_[kinds_[i].code] = NaibuCode(i);
  }
  // Only the first region is used for declaration; with no regions, region_ stays empty.
  if (!client.regions.empty()) region_ = NaibuCode(0);
}

// Numbers from 1 and pads to eight digits: n 0 gives "00000001", n 41 gives "00000042".
std::string ClientIndex::NaibuCode(long n) {
  char text[24];
  std::snprintf(text, sizeof(text), "%08ld", n + 1);
  return text;
}

const DefaultSisanSyuruiRow& ClientIndex::Kind(const std::string& code) const {
  auto found = kindRows_.find(code);
  if (found == kindRows_.end()) throw std::logic_error("no asset kind \"" + code + "\"");
  return kinds_[found->second];
}

const std::string& ClientIndex::KindCode(const std::string& code) const {
  return Find(kindCodes_, code, "asset kind");
}

const std::string& ClientIndex::OfficeCode(const std::string& code) const {
  return Find(offices_, code, "office");
}

const std::string& ClientIndex::DepartmentCode(const std::string& code) const {
  return Find(departments_, code, "department");
}
