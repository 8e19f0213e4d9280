#pragma once
#include <string>

#include "platform/date/OleDateTime.h"

// Column types, converters and comparers of the data-list dialog, which lists the data sets
// of a server.

// Turns a cell value into its text; answers 1.
using DataListConverter = int (*)(const void* value, std::string* text);

// Sort parameter of a list: the column and the direction.
struct DataListSortParam {
  int column = 0;
  int ascending = 1;
};
// Compares the displayed texts of two items in the sort column: -1, 0 or 1.
using DataListComparer = int (*)(const std::string& item1, const std::string& item2,
                                 const DataListSortParam& param);

// OLE DB types the list columns name.
constexpr int DBTYPE_I4 = 3;
constexpr int DBTYPE_UI1 = 17;
constexpr int DBTYPE_STR = 129;
constexpr int DBTYPE_DBTIMESTAMP = 135;

// One column of the data list.
struct stColumnInfo {
  std::string title;
  int format = 0;  // 0 left, 1 right, 2 centre
  int width = 0;
  std::string field;
  int dbType = 0;
  DataListConverter converter = nullptr;
  DataListComparer comparer = nullptr;
  int final = 0;
};

// A date (COleDateTime) as "平成24年04月01日"; empty for a null or invalid date.
int JDateConvert(const void* value, std::string* text);
// A date and time as "平成24年04月01日 13:05".
int JDateTimeConvert(const void* value, std::string* text);
// A completion status (unsigned char) as its text: 0 "", 1 "作成完了", 2 "作成完了（電子化）",
// 3 "作成完了（印刷済）", any other value "".
int DataStatusConvert(const void* value, std::string* text);
// The comparers order the displayed texts: dates by era and era date (an empty text first),
// statuses by their value (a text not among them first); negated for a descending sort.
int JDateCompare(const std::string& item1, const std::string& item2,
                 const DataListSortParam& param);
int JDateTimeCompare(const std::string& item1, const std::string& item2,
                     const DataListSortParam& param);
int DataStatusCompare(const std::string& item1, const std::string& item2,
                      const DataListSortParam& param);
