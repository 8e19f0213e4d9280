#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/date/OleDateTime.h"

// The rows of the data list: the data sets of one database of a server that belong to a
// product, as the list's columns show them.
struct DataListRow {
  long DataKey = 0;
  std::string DatabaseName;  // the database the data set is opened by
  std::string KomonsakiCode;
  std::string KomonsakiName;  // column XoEN16_KomonsakiName
  COleDateTime JigyonendoFrom;
  COleDateTime JigyonendoTo;
  int32_t HojinKojinKubun = 0;  // the list's converters read the store's types
  unsigned char CompletionFlag = 0;
  COleDateTime DataUpdateDate;
  long PasswordLocked = 0;  // 1: opening asks for the data password
};

// What the list asks for. The condition is SQL over the columns of XoDataManage and
// JvDataManage (the text the filter builds, user input only inside escaped LIKE literals);
// the order is a list of those columns. Both run on a read-only connection and must be one
// expression each. Codes, when given, keep only rows whose client code is among them.
struct DataListQuery {
  std::string ServerName;
  std::string DatabaseName;
  bool AllDatabases = false;  // every database of the server, whatever DatabaseName says
  std::string DataKind = "MORVA";
  std::string ProgramCode = "Vi13";
  std::string Condition;
  std::string OrderBy;
  const std::vector<std::string>* Codes = nullptr;
};

// Fills the rows; 1 on success, 0 with "ESD001" (no server), or "ESA001" when the condition
// or order is not valid SQL. Deleted data sets are not listed.
int TraxDTMQueryDataList(const DataListQuery& query, std::vector<DataListRow>* rows);

// The databases of the server that hold listed data sets of the data kind and program, in
// name order; 1 on success, 0 with "ESD001" (no server).
int TraxDTMQueryDatabases(const std::string& serverName, const std::string& dataKind,
                          const std::string& programCode, std::vector<std::string>* names);

// In the data list's conditions LIKE reads "\" as its escape character ("\%" is a percent
// sign, "\_" an underscore, "\\" a backslash). Escapes a text for use between the single
// quotes of a LIKE pattern: those three characters get a "\" and a single quote is doubled.
std::string VellBpSQLLikeLiteralEscape(const std::string& text);
