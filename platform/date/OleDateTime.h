#pragma once

// Converts a date and time of day to the OLE date value: days since 1899-12-30 00:00, the
// time of day as the fraction. Before that day the whole part counts back while the
// fraction still counts forward from midnight (-1.25 is 1899-12-29 06:00). Years 100..9999,
// months 1..12, a day of the month, hours 0..23, minutes and seconds 0..59; false (and
// *out untouched) for anything else.
bool SystemTimeToOleDate(int year, int month, int day, int hour, int minute, int second,
                         double* out);
// The reverse, rounded to the nearest second; false when the value lies outside years
// 100..9999 or is not a number (the outputs are then untouched).
bool OleDateToSystemTime(double value, int* year, int* month, int* day, int* hour, int* minute,
                         int* second);

// A date and time as the OLE date value and a status.
class COleDateTime {
 public:
  enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

  COleDateTime() = default;                    // 1899-12-30 00:00:00, valid
  COleDateTime(double value) : m_dt(value) {}  // NOLINT: a value converts as the OLE type does
  // Invalid when the parts are not a real date and time (see SystemTimeToOleDate).
  COleDateTime(int year, int month, int day, int hour, int minute, int second);

  // The local date and time of now, to the second.
  static COleDateTime GetCurrentTime();

  // Sets the value and makes the status valid, or invalid (value 0) when the parts are not a
  // real date and time; returns 0 on success and 1 when invalid.
  int SetDateTime(int year, int month, int day, int hour, int minute, int second);
  int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }

  DateTimeStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeStatus status) { m_status = status; }

  // Parts of the date and time; -1 unless the status is valid and the value a date.
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;

  // Equal status and value.
  bool operator==(const COleDateTime& other) const {
    return m_status == other.m_status && m_dt == other.m_dt;
  }
  bool operator!=(const COleDateTime& other) const { return !(*this == other); }

  double m_dt = 0.0;
  DateTimeStatus m_status = valid;

 private:
  enum Part { kYear, kMonth, kDay, kHour, kMinute, kSecond };
  int GetPart(Part part) const;
};
