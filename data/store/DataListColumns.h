#pragma once
#include <string>

#include "platform/datamanager/DataList.h"

// The seven columns of the data-selection list: client code, client name, the start and
// end of the business year, corporation or individual, status and the date saved.
constexpr int kDataListColumnCount = 7;
void MakeDataListColumns(stColumnInfo* columns);

// The kind column: a 32-bit integer 1 as "法人", 2 as "個人", anything else as "". Answers 1.
int HojinKojinConvert(const void* value, std::string* text);
// Orders the kind texts "" < "法人" < "個人", any other text before them all; negated when
// the sort descends.
int HojinKojinCompare(const std::string& item1, const std::string& item2,
                      const DataListSortParam& param);
