/*
 * Parses catalogue date texts into OLE dates, using sscanf's %n to insist that the whole text was
 * consumed.
 */
#include "platform/datamanager/IsoDate.h"

#include <cstdio>

COleDateTime ParseIsoDateTime(const std::string& text) {
  COleDateTime value;
  if (text.empty()) {
    value.SetStatus(COleDateTime::null);
    return value;
  }
  int y = 0, m = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
  // %n stores the length read after the date and again after the time. For example, "2012-04-01"
  // gives 3 parts and a used length of 10, which matches its size.
  int parts = std::sscanf(text.c_str(), "%4d-%2d-%2d%n %2d:%2d:%2d%n", &y, &m, &d, &used, &h, &mi,
                          &s, &used);
  if ((parts != 3 && parts != 6) || static_cast<size_t>(used) != text.size()) {
    value.SetStatus(COleDateTime::invalid);
    return value;
  }
  value.SetDateTime(y, m, d, h, mi, s);
  return value;
}
