/*
 * Converts the closing date through CJVYMDCalc and returns its Heisei year, counted from April.
 */
#include "data/era/EditionYear.h"

#include "data/era/JVYMDCalc.h"

int EditionYear(const WarekiYMD& closing) {
  WarekiYMD date;
  date.YMD = closing.YMD != 0 ? closing.YMD : CJVYMDCalc::GetSeirekiYMD(&closing);
  if (date.YMD == 0) return -1;
  CJVYMDCalc::SetWareki(&date);
  if (date.Gengou != 4) return -1;
  // Example: H18.3.31 gives 17, and H18.4.1 gives 18.
  return date.MM < 4 ? date.YY - 1 : date.YY;
}

int EditionYear(const WarekiYMD& jigyonendoTo, const WarekiYMD& cyuukannYMD, int calcKessannKubun) {
  return EditionYear(calcKessannKubun == 2 ? cyuukannYMD : jigyonendoTo);
}
