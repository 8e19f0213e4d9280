#pragma once
#include <array>
#include <string>

#include "data/store/JVDB.h"

// The eleven flags that the code-master and asset-kind records carry after their head,
// PRFlag1 to PRFlag11, each stored in a byte column of the same name. Nothing here gives
// them a meaning: they are read and written as they are.
inline constexpr int kPRFlagCount = 11;

inline const std::array<std::string, kPRFlagCount>& PRFlagColumnNames() {
  static const std::array<std::string, kPRFlagCount> kNames = [] {
    std::array<std::string, kPRFlagCount> names;
    for (int i = 0; i < kPRFlagCount; ++i) names[i] = "PRFlag" + std::to_string(i + 1);
    return names;
  }();
  return kNames;
}

// The flag fields of a record type, PRFlag1 first.
template <class Record>
const std::array<int Record::*, kPRFlagCount>& PRFlagFields() {
  static const std::array<int Record::*, kPRFlagCount> kFields = {
      &Record::PRFlag1, &Record::PRFlag2,  &Record::PRFlag3, &Record::PRFlag4,
      &Record::PRFlag5, &Record::PRFlag6,  &Record::PRFlag7, &Record::PRFlag8,
      &Record::PRFlag9, &Record::PRFlag10, &Record::PRFlag11};
  return kFields;
}

template <class Record>
void ReadPRFlags(CJVDB* db, CTraxDBARowset* rowset, Record* record) {
  for (int i = 0; i < kPRFlagCount; ++i) {
    record->*PRFlagFields<Record>()[i] = db->GetByte(rowset, PRFlagColumnNames()[i]);
  }
}

// Each flag goes to its byte column as its low byte.
template <class Record>
void WritePRFlags(CTraxDBARowset* rowset, const Record& record) {
  for (int i = 0; i < kPRFlagCount; ++i) {
    CJVDB::SetColumnByte(rowset, PRFlagColumnNames()[i],
                         static_cast<unsigned char>(record.*PRFlagFields<Record>()[i] & 0xFF));
  }
}
