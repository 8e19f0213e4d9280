#pragma once
#include <string>

#include "data/era/WarekiYMD.h"
#include "platform/datamanager/CMDatabase.h"

// The conditions of the client tab of the filter dialog, with the condition text they give
// the data list. Kinds of text match: 1 starts with, 2 contains, 3 does not contain (the
// comment: 3 not entered, 4 does not contain).
struct FilterClientConditions {
  int KomonsakiKubun = 0;  // 0 all, 1 starts with, 2 contains, 3 does not contain
  int KomonsakiItem = 0;   // 0 the client code, 1 the client name
  std::string KomonsakiText;
  int NendoKubun = 0;  // end of the business year: 0 all, 1 period, 2 date, 3 month, 4 latest
  WarekiYMD NendoFrom;
  WarekiYMD NendoTo;
  int HojinKojin = 0;  // 0 all, 1 corporations, 2 individuals
  // A condition the program itself sets on the list; never typed, read or loaded.
  std::string FixedFilter;
  std::string FilterString;  // the condition text the list applies
  int CommentKubun = 0;      // 0 all, 1 starts with, 2 contains, 3 not entered, 4 not contains
  std::string CommentText;
  int CarryingOutKubun = 0;  // 0 all, 1 carried out, 2 not carried out
  int CompletionKubun = 0;   // -1 all, else the place in the status list
  int ReadOnlyKubun = 0;     // 0 all, 1 read-only, 2 not read-only
  int KibOnly = 0;           // 1: only clients registered in the business database
  std::string ServerName;
  std::string DatabaseName;
  std::string DataName;
  CTraxCMDKibDBInfo KibDBInfo;
};

// The saved filter of one data list.
struct CFilterData {
  FilterClientConditions Client;
  FilterDbConditions Db;
};

// Resets the client conditions; the fixed filter and the business database stay.
void GetDefaultFilter(FilterClientConditions& conditions);
// Resets the business-database conditions; the fields the search does not read stay.
void GetDefaultKibFilter(FilterDbConditions& conditions);

// The data list's condition for the client conditions; empty when the list is not narrowed.
// Typed texts reach it only as escaped LIKE literals and numbers only as integers.
std::string BuildFilterCondition(const FilterClientConditions& conditions);

// The business-database conditions made ready for a search: a text condition without its
// text is dropped unless it asks for "not entered". needed tells whether a search is to be
// made at all.
struct KibSearch {
  FilterDbConditions conditions;
  bool needed = false;
};
KibSearch PrepareKibSearch(FilterDbConditions conditions, int kibOnly);
