#pragma once
#include <string>

#include "data/base/ComObject.h"
#include "data/base/OleDateConvert.h"

// One calendar date that may be given in full or only in part, with the Japanese era it
// falls in. The status tells which parts are there:
//   0 full date, 1 year and month (day 0), 2 year only (month and day 0),
//   3 month and day without a year (year 0; Feb 29 allowed), 4 empty, 5 invalid.
// Eras by code: 0 none (no year, or before Meiji), 1 Meiji, 2 Taisho, 3 Showa, 4 Heisei.
// After any failed setting year, month, day and era are 0. Every setter first clears the
// date and returns the status it arrives at.
class CDLDate : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CDLDate)

  enum Status {
    kFull = 0,
    kYearMonth = 1,
    kYearOnly = 2,
    kMonthDay = 3,
    kEmpty = 4,
    kInvalid = 5,
  };
  enum Era { kEraNone = 0, kEraMeiji = 1, kEraTaisho = 2, kEraShowa = 3, kEraHeisei = 4 };
  static constexpr int kEraRows = 5;
  // Columns of an era table row: the era's first and last day in its own years, and the
  // base year (Western year = base year + era year).
  enum EraColumn {
    kStartYear = 0,
    kStartMonth,
    kStartDay,
    kEndYear,
    kEndMonth,
    kEndDay,
    kBaseYear,
    kEraColumns
  };

  CDLDate();  // empty, status 4
  ~CDLDate() override = default;
  CDLDate(const CDLDate&) = default;
  CDLDate& operator=(const CDLDate&) = default;

  // Fills the era table, then clears the date.
  virtual void InitEraTable();

  // "yyyy/mm/dd", "yyyy.mm.dd", "yyyy-mm-dd" (both separators alike), "yyyymmdd" or "" (empty,
  // status 4). Each number reads as atoi does. A text of any other length or with unlike
  // separators gives 5 but leaves the date cleared (status 4).
  virtual int SetDateString(std::string text);
  virtual int SetDate(int year, int month, int day);
  // The date given in era years; the era's span is checked (Showa 64-01-08 is invalid).
  virtual int SetEraDate(int era, int eraYear, int month, int day);
  // Today's local date.
  virtual int SetToday();
  // Empties the date: all fields 0, status 4.
  virtual void Clear();

  // Style 0 "yyyymmdd", 1 "yyyy/mm/dd", 2 "yyyy.mm.dd", 3 "yyyy-mm-dd" of the fields as they
  // stand (a missing part shows as zeros); any other style gives "".
  virtual std::string FormatNumeric(int style) const;
  // "平成16年05月06日": the era name right-aligned in four CP932 bytes (four blanks for no
  // era, whose era year is the Western year), then era year, month and day.
  virtual std::string FormatEra() const;

  // Base year of the era plus the era year; 0 for an era code outside 0..4.
  virtual int EraYearToYear(int era, int eraYear) const;

  virtual int GetYear() const { return year_; }
  virtual int GetMonth() const { return month_; }
  virtual int GetDay() const { return day_; }
  virtual int GetEra() const { return era_; }
  virtual int GetStatus() const { return status_; }
  // 明治 大正 昭和 平成 / 明 大 昭 平 / M T S H; "" for no era.
  virtual std::string GetEraName() const;
  virtual std::string GetEraKanji() const;
  virtual std::string GetEraLetter() const;
  // Year minus the era's base year: the Western year when there is no era.
  virtual int GetEraYear() const;

  // Moves the date; true on success. False, and the date unchanged, when the date lacks the
  // parts the move needs (years: statuses 0..2; months: 0, 1, 3; days: 0, 3) or the result
  // leaves years 1..9999. A day past the new month's end becomes its last day. A month-and-
  // day date stays without a year and runs through the months of leap year 2004.
  virtual bool AddYears(int n);
  virtual bool AddMonths(int n);
  virtual bool AddDays(int n);

  // from <= this <= to, both compared by IsLessOrEqual. A text bound is read by
  // SetDateString; a bound that is not a date of the same kind makes the answer false.
  virtual bool IsBetween(const std::string& from, const std::string& to) const;
  virtual bool IsBetween(const CDLDate& from, const std::string& to) const;
  virtual bool IsBetween(const std::string& from, const CDLDate& to) const;
  virtual bool IsBetween(const CDLDate& from, const CDLDate& to) const;

  // The status the parts would give (see the class comment).
  virtual int CheckDate(int year, int month, int day) const;
  // The status of a date given in era years, checked against the era's span: era year 0
  // only with era 0 (a month-and-day date or an empty one), else the era must be 1..4.
  virtual int CheckEraDate(int era, int eraYear, int month, int day) const;
  // 0 when the year is outside 1..9999 or the month outside 1..12.
  virtual int GetDaysInMonth(int year, int month) const;
  virtual bool IsLeapYear(int year) const;

  // a <= b: false unless both have the same status, neither empty nor invalid; then era,
  // year, month and day are compared in that order.
  static bool IsLessOrEqual(const CDLDate& a, const CDLDate& b);

  // Reads a number as atoi does: leading blanks, one sign, digits up to the first other
  // character; no digits give 0. Values past the int range are held at its ends.
  static int ReadNumber(const std::string& text);

 protected:
  int year_ = 0;
  int month_ = 0;
  int day_ = 0;
  int era_ = kEraNone;
  int status_ = kEmpty;
  int eraTable_[kEraRows][kEraColumns] = {};

 private:
  int BaseYear(int era) const;
};
