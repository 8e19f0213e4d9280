#pragma once
#include <string>

#include "data/era/WarekiYMD.h"

// The client information of a data set as the data manager keeps it. Texts are cut to their
// field widths in CP932 bytes (the widths below, without the terminator).
struct KomonsakiInfo {
  static constexpr int kKomonsakiCode = 10;
  static constexpr int kKomonsakiNameFurigana = 104;
  static constexpr int kKomonsakiName = 55;
  static constexpr int kKojinBangou = 12;
  static constexpr int kHoujinBangou = 13;
  static constexpr int kMailAddress = 50;
  static constexpr int kPdfPassword = 20;
  static constexpr int kYago = 30;
  static constexpr int kYagoFurigana = 61;

  std::string KomonsakiCode;
  std::string KomonsakiNameFurigana;
  std::string KomonsakiName;
  WarekiYMD JigyonendoFrom;
  WarekiYMD JigyonendoTo;
  long HojinKojinKubun = 0;  // 1 corporation, 2 individual
  std::string KojinBangou;   // the individual number: never logged or shown in clear
  std::string HoujinBangou;
  std::string MailAddress;
  std::string PdfPassword;  // a secret: never logged or shown
  std::string Yago;
  std::string YagoFurigana;
};
