#include "data/era/JVYMDCalc.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/date/Calendar.h"
#include "platform/date/DateData.h"
#include "platform/date/Era.h"

namespace {

std::string Ymd8(long ymd) {
  char text[32];
  std::snprintf(text, sizeof text, "%08ld", ymd);
  return text;
}

int ParseInt(const std::string& text) { return std::atoi(text.c_str()); }

// Writes at least two digits of a number from 0 to 9999; returns how many.
int WriteTwoOrMore(int value, char* out) {
  int n = 0;
  if (value < 10) out[n++] = '0';
  return n + static_cast<int>(std::to_chars(out + n, out + 4, value).ptr - (out + n));
}

// The date formatter's "WYYMMDD" text of a date with the era year (era letter, era year of at
// least two digits, month, day) and its length, and the era's code; 0 for a date the calendar
// does not have.
int EraText(int year, int month, int day, char* out, int* code) {
  if (!calendar::IsValidDate(year, month, day)) return 0;
  *code = EraCodeOfDate(year, month, day);
  const EraInfo& era = EraByCode(*code);
  int n = 0;
  for (const char* letter = era.letter; *letter != '\0'; ++letter) out[n++] = *letter;
  n += WriteTwoOrMore(year - era.baseYear, out + n);
  n += WriteTwoOrMore(month, out + n);
  n += WriteTwoOrMore(day, out + n);
  return n;
}

// Declaration years are Heisei years: year Y's window runs from 2 January of the year
// before to 1 January of the year.
int WindowStart(int year) { return year * 10000 + 19870102; }
int WindowEnd(int year) { return year * 10000 + 19880101; }

}  // namespace

void CJVYMDCalc::SetNendoData(WarekiYMD start, WarekiYMD end, WarekiYMD seturitu,
                              WarekiYMD cyuukan) {
  Traced("SetNendoData()", [&] {
    m_Start = start;
    m_End = end;
    m_Seturitu = seturitu;
    m_Cyuukan = cyuukan;
    for (WarekiYMD* date : {&m_Start, &m_End, &m_Seturitu, &m_Cyuukan}) {
      date->YMD = GetSeirekiYMD(date);
    }
    _CalcNendo();
  });
}

int32_t* CJVYMDCalc::GetNendoData(int32_t* buffer) const {
  std::memcpy(buffer, &m_Nendo, sizeof m_Nendo);
  return buffer;
}

void CJVYMDCalc::_CalcNendo() {
  Traced("_CalcNendo()", [&] {
    _CalcMatujituKubun();
    m_Nendo.SeturituYMD = m_Seturitu;
    m_Nendo.JigyonendoFrom = m_Start;
    m_Nendo.JigyonendoTo = m_End;
    SetWareki(&m_Nendo.JigyonendoFrom);
    SetWareki(&m_Nendo.JigyonendoTo);
    _CalcKisyuYMD();
    _CalcHnekouNnendoKubun();
    _CalcSeturituKubun();
    _CalcToukiTukisuu();
    _CalcSikokuNendo();
    _CalcSikokushoTaishouUmu();
    m_Nendo.CyuukannYMD = m_Cyuukan;
    _CalcKeikaTukisuu();
  });
}

void CJVYMDCalc::_CalcMatujituKubun() {
  Traced("_CalcMatujituKubun()", [&] {
    CFmDate next(Ymd8(m_End.YMD));
    next.AddDay(1);
    m_Nendo.MatujituKubun = (next.IsValid() && next.GetDay() == 1) ? 1 : 2;
  });
}

void CJVYMDCalc::_CalcKisyuYMD() {
  const WarekiYMD& est = m_Nendo.SeturituYMD;
  if (est.YMD != 0 && m_Nendo.JigyonendoFrom.YMD <= est.YMD &&
      est.YMD <= m_Nendo.JigyonendoTo.YMD) {
    m_Nendo.JigyonendoFrom = est;
  }
}

void CJVYMDCalc::_CalcHnekouNnendoKubun() {
  Traced("_CalcHnekouNnendoKubun()", [&] {
    const CDateData end(Ymd8(m_End.YMD));
    auto endsAfter = [&](int months) {
      CDateData date(Ymd8(m_Start.YMD));
      date.AddMonth(months);
      date.DecDay(1);
      return date.IsValid() && end.IsValid() && date == end;
    };
    if (endsAfter(6)) {
      m_Nendo.HenkouNendoKubun = 0;
    } else if (endsAfter(12)) {
      m_Nendo.HenkouNendoKubun = 1;
    } else {
      m_Nendo.HenkouNendoKubun = 2;
    }
  });
}

void CJVYMDCalc::_CalcSeturituKubun() {
  int irregular = m_Nendo.HenkouNendoKubun == 2 ? 1 : 0;
  bool inside = m_Start.YMD <= m_Seturitu.YMD && m_Seturitu.YMD <= m_End.YMD;
  m_Nendo.SeturituKubun = (inside ? 2 : 0) + irregular;
}

void CJVYMDCalc::_CalcToukiTukisuu() {
  Traced("_CalcToukiTukisuu()", [&] {
    m_Nendo.ToukiTukisuu = CalcYMDTukisuu(&m_Nendo.JigyonendoFrom, &m_Nendo.JigyonendoTo);
    if (m_Nendo.ToukiTukisuu == 0) Throw("当期月数の計算に誤りがあります。");
  });
}

void CJVYMDCalc::_CalcSikokuNendo() {
  int s = m_Start.YY;
  int e = m_End.YY;
  if (s > e) return;
  m_Nendo.SikokuNendo = s < e ? e : e + 1;
  m_Nendo.ZenSikokuNendo = m_Nendo.SikokuNendo - 1;
  m_Nendo.SikokuKaishiYMD = WindowStart(m_Nendo.SikokuNendo);
  m_Nendo.SikokuSyuuryouYMD = WindowEnd(m_Nendo.SikokuNendo);
  m_Nendo.ZenSikokuKaishiYMD = WindowStart(m_Nendo.ZenSikokuNendo);
  m_Nendo.ZenSikokuSyuuryouYMD = WindowEnd(m_Nendo.ZenSikokuNendo);
}

void CJVYMDCalc::_CalcSikokushoTaishouUmu() {
  Traced("_CalcSikokushoTaishouUmu()", [&] {
    int s = m_Start.YY;
    int e = m_End.YY;
    if (s < e) {
      m_Nendo.SikokushoTaishouUmu = 1;
    } else if (s == e) {
      m_Nendo.SikokushoTaishouUmu = (m_End.MM * 100 + m_End.DD == 1231) ? 1 : 0;
    }
  });
}

void CJVYMDCalc::_CalcKeikaTukisuu() {
  m_Nendo.KeikaTukisuu = m_Nendo.CyuukannYMD.YMD != 0
                             ? CalcYMDTukisuu(&m_Nendo.JigyonendoFrom, &m_Nendo.CyuukannYMD)
                             : 0;
}

int CJVYMDCalc::CalcYMDTukisuu(const WarekiYMD* from, const WarekiYMD* to) const {
  if (from->YMD == 0 || to->YMD == 0 || from->YMD > to->YMD) return 0;
  // Whole years between the two dates by the calendar, not by their era years: a span from
  // Showa into Heisei would otherwise count back.
  int n = (to->YMD / 10000 - from->YMD / 10000) * 12 - from->MM + to->MM;
  if (!(m_Nendo.MatujituKubun == 2 && from->DD > to->DD)) ++n;
  return n < 0 ? 0 : n;
}

int CJVYMDCalc::GetYMDCheck(const WarekiYMD* ymd) const {
  return Traced("GetYMDCheck()", [&] {
    if (GetSeirekiYMD(ymd) != 0) return 0;
    if (ymd->YY == 0 && ymd->MM == 0 && ymd->DD == 0) return 1;
    if (ymd->Gengou != 0) return (ymd->YY != 0 && ymd->MM != 0 && ymd->DD == 0) ? 2 : 99;
    if (ymd->YY != 0 && ymd->MM != 0 && ymd->DD != 0) return 3;
    if (ymd->YY != 0 && ymd->MM != 0 && ymd->DD == 0) return 4;
    return 99;
  });
}

int CJVYMDCalc::AjustYMD(const WarekiYMD* ymd) const {
  return Traced("AjustYMD()", [&] {
    // A full date is its own (check 0); of the rest only era, year and month (check 2) make
    // a date. The full date first: asset dates are nearly always full.
    const int full = GetSeirekiYMD(ymd);
    if (full != 0) return full;
    if (GetYMDCheck(ymd) != 2) return 0;
    int year = GetSeirekiYear(ymd);
    if (m_Nendo.MatujituKubun == 1) {
      char text[32];
      std::snprintf(text, sizeof text, "%04d%02d01", year, ymd->MM);
      CFmDate last{std::string(text)};
      last.AddMonth(1);
      last.DecDay(1);
      return ParseInt(last.GetFormat("YYYYMMDD", 0, 1, 1));
    }
    if (m_Nendo.MatujituKubun == 2) {
      // The day of the period end, without a calendar check: 30 February stays.
      char text[32];
      std::snprintf(text, sizeof text, "%04d%02d%02d", year, ymd->MM, m_End.DD);
      return ParseInt(text);
    }
    return 0;  // no period set on this calculator
  });
}

int CJVYMDCalc::CheckYMDIkkatuSyutoku(WarekiYMD* ymd) const {
  return Traced("CheckYMDIkkatuSyutoku()", [&] {
    int check = GetYMDCheck(ymd);
    if (check == 1 || check == 99) {
      ymd->YMD = 0;
      return 1;
    }
    ymd->YMD = AjustYMD(ymd);
    if (m_Seturitu.YMD == 0) return 0;
    return ymd->YMD < m_Seturitu.YMD ? 2 : 0;
  });
}

int CJVYMDCalc::SetSeireki(WarekiYMD* ymd, int complete) const {
  return Traced("SetSeireki()", [&] {
    ymd->YMD = complete != 0 ? AjustYMD(ymd) : GetSeirekiYMD(ymd);
    return static_cast<int>(ymd->YMD);
  });
}

void CJVYMDCalc::SetWareki(WarekiYMD* ymd) {
  // The date library's answer, worked out without its texts: every asset's month counts pass
  // through here. The yyyymmdd is read as its "%08ld" text; one that is not eight characters
  // long is Heisei with no parts.
  const long value = ymd->YMD;
  if (value < -9999999 || value > 99999999) {
    ymd->Gengou = 4;
    ymd->YY = ymd->MM = ymd->DD = 0;
    return;
  }
  // A missing day or month counts as the first. A text with a sign is no date.
  const int year = static_cast<int>(value / 10000);
  const int month = static_cast<int>(value / 100 % 100);
  const int day = static_cast<int>(value % 100);
  const bool noMonth = month == 0;
  const bool noDay = day == 0;
  char wareki[16];
  int era = 0;
  const int length =
      value < 0 ? 0 : EraText(year, noMonth ? 1 : month, noDay ? 1 : day, wareki, &era);
  if (length > 0 && era != 0) ymd->Gengou = era;  // before Meiji the era stays
  // Two characters of the era text from a position, as a number; 0 past its end.
  auto part = [&](int at) {
    return length >= at + 2 ? (wareki[at] - '0') * 10 + (wareki[at + 1] - '0') : 0;
  };
  ymd->YY = part(1);
  ymd->MM = noMonth ? 0 : part(3);
  ymd->DD = noDay ? 0 : part(5);
}

int CJVYMDCalc::GetSeirekiYMD(const WarekiYMD* ymd) {
  // The date library's answer for (era year, month, day, era): the Western date when it is a
  // real calendar date, else 0. Computed directly: every asset's dates pass through here.
  static const int kBaseYear[] = {1867, 1911, 1925, 1988};
  const int year = kBaseYear[GetFmDateGengou(ymd->Gengou)] + ymd->YY;
  if (!calendar::IsValidDate(year, ymd->MM, ymd->DD)) return 0;
  return year * 10000 + ymd->MM * 100 + ymd->DD;
}

int CJVYMDCalc::GetSeirekiYear(const WarekiYMD* ymd) {
  switch (ymd->Gengou) {
    case 1:
      return ymd->YY + 1867;
    case 2:
      return ymd->YY + 1911;
    case 3:
      return ymd->YY + 1925;
    default:
      return ymd->YY + 1988;
  }
}

int CJVYMDCalc::GetFmDateGengou(int gengou) {
  return (gengou >= 1 && gengou <= 4) ? gengou - 1 : 2;
}

std::string CJVYMDCalc::FormatYMD(const int* ymd, const std::string& format, int option) {
  if (ymd == nullptr || *ymd == 0) return "";
  return CFmDate(Ymd8(*ymd)).GetFormat(format, option, 1, 1);
}

std::string CJVYMDCalc::GetGengouName(const std::string& gengouCode) {
  switch (ParseInt(gengouCode)) {
    case 1:
      return "明治";
    case 2:
      return "大正";
    case 3:
      return "昭和";
    case 4:
      return "平成";
    default:
      return "";
  }
}
