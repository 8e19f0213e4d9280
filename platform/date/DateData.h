#pragma once
#include <string>

// A calendar date of the date library: built from an eight-digit text ("%08ld" of a yyyymmdd)
// or from an era date, moved by days, months and years, compared. A text that is not a real
// date (20070230, 00000000, eight characters that are not digits) makes an invalid date;
// arithmetic on an invalid date leaves it invalid. Integer calendar arithmetic, proleptic
// Gregorian, years 1 to 9999; a move that leaves those years makes the date invalid.
class CDateData {
 public:
  CDateData();  // invalid
  // From a yyyymmdd text; the option is the library's and changes nothing here (callers pass -1).
  explicit CDateData(const std::string& yyyymmdd, int option = -1);
  // From an era year, month and day and an era index (0 Meiji, 1 Taisho, 2 Showa, 3 Heisei).
  // The era year is not bounded by the era's end: Heisei 37 is 2025. Any other index is Showa.
  CDateData(int eraYear, int month, int day, int eraIndex);

  bool IsValid() const { return valid_; }
  int GetYear() const { return year_; }
  int GetMonth() const { return month_; }
  int GetDay() const { return day_; }
  // yyyymmdd, 0 when invalid.
  int GetYMD() const;

  void AddDay(int n);
  void DecDay(int n);
  // Whole months; a day past the new month's end becomes its last day (01-31 + 1 = 02-28/29).
  void AddMonth(int n);
  void DecMonth(int n);
  void AddYear(int n);
  void DecYear(int n);

  bool operator==(const CDateData& other) const;
  bool operator!=(const CDateData& other) const { return !(*this == other); }

 protected:
  void Set(int year, int month, int day);
  bool valid_ = false;
  int year_ = 0;
  int month_ = 0;
  int day_ = 0;
};

// The date formatter of the library: a date that renders itself in the program's formats.
// Format tokens (all other characters are copied as they stand):
//   YYYY  Western year, four digits
//   YY    with first option 1: year of the era, two digits; with 0: Western year mod 100
//   MM, DD  month and day, two digits
//   W     era letter M, T, S or H
//   Ｗ    (full-width W) era name 明治, 大正, 昭和 or 平成
// Eras follow the calendar: Meiji from 1868-09-08, Taisho from 1912-07-30, Showa from
// 1926-12-25, Heisei from 1989-01-08 with no later era (2025-03-31 is Heisei 37).
// An invalid date renders "YYYYMMDD" as "00000000" and every other format as the empty text.
class CFmDate : public CDateData {
 public:
  CFmDate() = default;
  explicit CFmDate(const std::string& yyyymmdd, int option = -1)
      : CDateData(yyyymmdd, option) {}
  CFmDate(int eraYear, int month, int day, int eraIndex)
      : CDateData(eraYear, month, day, eraIndex) {}
  explicit CFmDate(const CDateData& date) : CDateData(date) {}

  std::string GetFormat(const std::string& format, int option1 = 0, int option2 = 1,
                        int option3 = 1) const;

  // Era of this date: 1 Meiji .. 4 Heisei, 0 before Meiji or when invalid.
  int GetEraCode() const;
  int GetEraYear() const;
};
