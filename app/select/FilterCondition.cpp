/*
 * Turns the client tab's conditions into the condition text of the data list. Each helper makes
 * one parenthesized part or an empty string, and BuildFilterCondition joins the non-empty parts
 * with AND in a fixed order. Typed texts pass through the LIKE escape first.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/select/FilterData.h"
#include "platform/datamanager/DataListQuery.h"
#include "platform/date/Calendar.h"

namespace {

// Keeps its condition to the data set of its client's latest business year.
constexpr const char* kLatestYear =
    "( exists ( select * From ( select JvDataManage.Q7DataKey From XoDataManage, JvDataManage,"
    "( select max( JvDataManage.JigyonendoFrom ) As JigyonendoFrom, KomonsakiCode "
    "from XoDataManage, JvDataManage where JvDataManage.Q7DataKey = XoDataManage.Q7DataKey "
    "group by XoDataManage.KomonsakiCode ) As JigyoMax "
    "where XoDataManage.Q7DataKey = JvDataManage.Q7DataKey and XoDataManage.KomonsakiCode = "
    "JigyoMax.KomonsakiCode "
    "and JvDataManage.JigyonendoFrom = JigyoMax.JigyonendoFrom ) As JigyoMaxKey "
    "where JvDataManage.Q7DataKey = XoDataManage.Q7DataKey and XoDataManage.Q7DataKey = "
    "JigyoMaxKey.Q7DataKey ) )";

// Added to the era year: YY 5 gives 1993.
constexpr int kHeiseiOffset = 1988;

std::string Date(int year, int month, int day) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

// Marks an open end of a period.
bool Empty(const WarekiYMD& d) { return d.YY == 0 && d.MM == 0 && d.DD == 0; }

std::string Between(const std::string& from, const std::string& to) {
  return "( JigyonendoTo >= '" + from + "' ) AND ( JigyonendoTo <= '" + to + "' )";
}

std::string ClientPart(const FilterClientConditions& c) {
  if (c.KomonsakiText.empty()) return {};
  // The list keeps the name as plain text, so it is escaped like the code.
  std::string column = c.KomonsakiItem == 1 ? "XoEN16_KomonsakiName" : "KomonsakiCode";
  std::string value = VellBpSQLLikeLiteralEscape(c.KomonsakiText);
  // A kind outside 1 to 3 gives no part, even when a text is typed.
  switch (c.KomonsakiKubun) {
    case 1:
      return "( " + column + " LIKE '" + value + "%' )";
    case 2:
      return "( " + column + " LIKE '%" + value + "%' )";
    case 3:
      return "( " + column + " NOT LIKE '%" + value + "%' )";
    default:
      return {};
  }
}

std::string YearEndPart(const FilterClientConditions& c) {
  const WarekiYMD& f = c.NendoFrom;
  const WarekiYMD& t = c.NendoTo;
  switch (c.NendoKubun) {
    case 1: {
      std::string from = Date(f.YY + kHeiseiOffset, f.MM, f.DD);
      std::string to = Date(t.YY + kHeiseiOffset, t.MM, t.DD);
      // An empty end replaces the upper bound with a fixed far year. Only when the end is given
      // does an empty start get a fixed lower bound.
      if (Empty(t)) {
        to = Date(2050, 1, 1);
      } else if (Empty(f)) {
        from = Date(1988, 1, 1);
      }
      return Between(from, to);
    }
    case 2:
      return "( JigyonendoTo = '" + Date(f.YY + kHeiseiOffset, f.MM, f.DD) + "' )";
    // Covers the whole month: YY 5 and MM 2 give year 1993 and bounds from day 1 to day 28. A
    // month outside 1 to 12 gives day 0 as the upper bound.
    case 3: {
      int year = f.YY + kHeiseiOffset;
      int last = f.MM >= 1 && f.MM <= 12 ? calendar::DaysInMonth(year, f.MM) : 0;
      return Between(Date(year, f.MM, 1), Date(year, f.MM, last));
    }
    case 4:
      // Keeps only the data set whose business year starts latest among those of its client.
      return kLatestYear;
    default:
      return {};
  }
}

std::string CommentPart(const FilterClientConditions& c) {
  // Kind 3 needs no text, so it is the only kind that goes on with an empty text.
  if (c.CommentText.empty() && c.CommentKubun != 3) return {};
  std::string value = VellBpSQLLikeLiteralEscape(c.CommentText);
  switch (c.CommentKubun) {
    case 1:
      return "( Comment LIKE '" + value + "%' )";
    case 2:
      return "( Comment LIKE '%" + value + "%' )";
    case 3:
      return "( Comment Is NULL )";
    case 4:
      // Kind 4 also keeps rows without a comment, which NOT LIKE alone would drop.
      return "( Comment NOT LIKE '%" + value + "%' OR Comment Is NULL )";
    default:
      return {};
  }
}

// Kind 1 requires the flag to be set, and kind 2 counts a missing flag as unset; any other kind
// gives no part.
std::string FlagPart(int kind, const std::string& column) {
  if (kind == 1) return column + " = 1";
  if (kind == 2) return "( " + column + " = 0 OR " + column + " Is NULL )";
  return {};
}

std::string CompletionPart(int kind) {
  // -1 means all, and 0 also matches a missing flag; any other kind must match exactly.
  if (kind == -1) return {};
  if (kind == 0) return "( CompletionFlag = 0 OR CompletionFlag Is NULL )";
  return "( CompletionFlag = " + std::to_string(kind) + " )";
}

}  // namespace

std::string BuildFilterCondition(const FilterClientConditions& c) {
  std::vector<std::string> parts = {
      ClientPart(c),
      YearEndPart(c),
      c.HojinKojin == 1 || c.HojinKojin == 2
          ? "( HojinKojinKubun = " + std::to_string(c.HojinKojin) + " )"
          : std::string(),
      c.FixedFilter.empty() ? std::string() : "( " + c.FixedFilter + " )",
      CommentPart(c),
      FlagPart(c.CarryingOutKubun, "CarryingOutFlag"),
      CompletionPart(c.CompletionKubun),
      FlagPart(c.ReadOnlyKubun, "ReadOnlyFlag"),
  };
  // Example: a code starting with 12 plus corporations only gives "( KomonsakiCode LIKE '12%' )
  // AND ( HojinKojinKubun = 1 )", and with every condition off the result is empty.
  std::string result;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!result.empty()) result += " AND ";
    result += part;
  }
  return result;
}
