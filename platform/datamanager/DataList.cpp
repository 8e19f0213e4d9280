#include "platform/datamanager/DataList.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "platform/date/Era.h"
#include "platform/text/Format.h"

namespace {

// The date part of a list cell: the era name, then the era year, month and day in two
// digits each. A date before the first era keeps its Western year.
bool EraDateText(const COleDateTime& date, std::string* text) {
  if (date.GetStatus() != COleDateTime::valid) return false;
  int year = date.GetYear(), month = date.GetMonth(), day = date.GetDay();
  if (year < 0) return false;
  const EraInfo& era = EraByCode(EraCodeOfDate(year, month, day));
  *text = StrFormat("%s%02d年%02d月%02d日", era.name, year - era.baseYear, month, day);
  return true;
}

// Sort key of a displayed date, date and time: the era's code and the numbers in it. An
// empty or unreadable text sorts before every date.
std::array<int, 6> DateKey(const std::string& text) {
  std::array<int, 6> key{-1, 0, 0, 0, 0, 0};
  if (text.empty()) return key;
  size_t digits = text.find_first_of("0123456789");
  if (digits == std::string::npos) return key;
  std::string name = text.substr(0, digits);
  key[0] = 0;
  for (int code = 1; code < kEraCount; ++code) {
    if (name == EraByCode(code).name) key[0] = code;
  }
  int y = 0, m = 0, d = 0, h = 0, mi = 0;
  std::sscanf(text.c_str() + digits, "%d年%d月%d日 %d:%d", &y, &m, &d, &h, &mi);
  key[1] = y;
  key[2] = m;
  key[3] = d;
  key[4] = h;
  key[5] = mi;
  return key;
}

template <class T>
int Order(const T& a, const T& b, const DataListSortParam& param) {
  int result = a < b ? -1 : (b < a ? 1 : 0);
  return param.ascending ? result : -result;
}

const char* const kStatusTexts[] = {"", "作成完了", "作成完了（電子化）", "作成完了（印刷済）"};

int StatusRank(const std::string& text) {
  for (int i = 0; i < 4; ++i) {
    if (text == kStatusTexts[i]) return i;
  }
  return -1;
}

}  // namespace

int JDateConvert(const void* value, std::string* text) {
  text->clear();
  if (value != nullptr) EraDateText(*static_cast<const COleDateTime*>(value), text);
  return 1;
}

int JDateTimeConvert(const void* value, std::string* text) {
  text->clear();
  if (value == nullptr) return 1;
  const COleDateTime& date = *static_cast<const COleDateTime*>(value);
  if (EraDateText(date, text)) *text += StrFormat(" %02d:%02d", date.GetHour(), date.GetMinute());
  return 1;
}

int DataStatusConvert(const void* value, std::string* text) {
  text->clear();
  if (value == nullptr) return 1;
  unsigned char status = *static_cast<const unsigned char*>(value);
  if (status < 4) *text = kStatusTexts[status];
  return 1;
}

int JDateCompare(const std::string& item1, const std::string& item2,
                 const DataListSortParam& param) {
  return Order(DateKey(item1), DateKey(item2), param);
}

int JDateTimeCompare(const std::string& item1, const std::string& item2,
                     const DataListSortParam& param) {
  return Order(DateKey(item1), DateKey(item2), param);
}

int DataStatusCompare(const std::string& item1, const std::string& item2,
                      const DataListSortParam& param) {
  return Order(StatusRank(item1), StatusRank(item2), param);
}
