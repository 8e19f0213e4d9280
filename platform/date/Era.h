#pragma once

// The Japanese eras of the calendar, by code: 1 Meiji, 2 Taisho, 3 Showa, 4 Heisei; 0 is no
// era (before Meiji). There is no era after Heisei: its years simply go on.
struct EraInfo {
  int code;
  const char* name;    // 明治
  const char* kanji;   // 明
  const char* letter;  // M
  int startYear;       // first day, Western calendar
  int startMonth;
  int startDay;
  int baseYear;  // Western year = base year + era year
};

constexpr int kEraCount = 5;  // codes 0..4

// The era of the code; code 0 (and any code outside 1..4) gives the empty era whose names
// are "" and whose base year is 0.
const EraInfo& EraByCode(int code);
// The era a Western date falls in: 0 before 1868-09-08.
int EraCodeOfDate(int year, int month, int day);
