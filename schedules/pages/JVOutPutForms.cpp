/*
 * Each form's MakePrintData chooses three things: its schedule builder from the data the output
 * base holds, the LineBuilder for its line layout, and when the output base recalculates; the rest
 * is BuildForm's. Several forms share a LineBuilder: Lines1601, LinesKurinobe, LinesIkkatu and
 * LinesShougaku each serve more than one edition. Only 1610, 1610H18 and 1640H19 recalculate after
 * their lines, 1610H19 before them, and the rest never.
 */
#include "schedules/pages/JVOutPutForms.h"

#include "data/JVData.h"
#include "schedules/JVBeppyou.h"
#include "schedules/pages/LineBuilders.h"

void CJVOutPutB60S1610::MakePrintData() {
  Traced("MakePrintData()",
         [&] { BuildForm(*BaseData().GetBeppyou1601(), Lines1601(), ReCalcStep::kAfterLines); });
}

void CJVOutPutB60S1610H18::MakePrintData() {
  Traced("MakePrintData()",
         [&] { BuildForm(*BaseData().GetBeppyou1601H18(), Lines1601(), ReCalcStep::kAfterLines); });
}

void CJVOutPutB60S1610H19::MakePrintData() {
  // kFirst puts ReCalc before the old lines are freed and before the builder's ReCalcData.
  Traced("MakePrintData()",
         [&] { BuildForm(*BaseData().GetBeppyou1601H19(), Lines1601H19(), ReCalcStep::kFirst); });
}

void CJVOutPutB60S1620::MakePrintData() {
  // No recalculation here; the output base's calculators stay as the last ReCalc left them.
  Traced("MakePrintData()",
         [&] { BuildForm(*BaseData().GetBeppyou1602(), Lines1602(), ReCalcStep::kNone); });
}

void CJVOutPutB60S1620H18::MakePrintData() {
  Traced("MakePrintData()",
         [&] { BuildForm(*BaseData().GetBeppyou1602H18(), Lines1602(), ReCalcStep::kNone); });
}

void CJVOutPutB60S1620H19::MakePrintData() {
  Traced("MakePrintData()",
         [&] { BuildForm(*BaseData().GetBeppyou1602H19(), Lines1602H19(), ReCalcStep::kNone); });
}

void CJVOutPutB60S1640H19::MakePrintData() {
  Traced("MakePrintData()", [&] {
    BuildForm(*BaseData().GetBeppyou1604H19(), Lines1604H19(), ReCalcStep::kAfterLines);
  });
}

void CJVOutPutB60S1650::MakePrintData() {
  Traced("MakePrintData()",
         [&] { BuildForm(*BaseData().GetBeppyou1605(), LinesKurinobe(), ReCalcStep::kNone); });
}

void CJVOutPutB60S1650H18::MakePrintData() {
  Traced("MakePrintData()",
         [&] { BuildForm(*BaseData().GetBeppyou1605H18(), LinesKurinobe(), ReCalcStep::kNone); });
}

void CJVOutPutB60S1660H19::MakePrintData() {
  Traced("MakePrintData()",
         [&] { BuildForm(*BaseData().GetBeppyou1606H19(), LinesKurinobe(), ReCalcStep::kNone); });
}

void CJVOutPutB60S1660::MakePrintData() {
  // This class builds from Beppyou1606 with the lump-sum lines, while 1660H19 uses Beppyou1606H19
  // with the deferred-asset lines.
  Traced("MakePrintData()",
         [&] { BuildForm(*BaseData().GetBeppyou1606(), LinesIkkatu(), ReCalcStep::kNone); });
}

void CJVOutPutB60S1670H18::MakePrintData() {
  Traced("MakePrintData()",
         [&] { BuildForm(*BaseData().GetBeppyou1607H18(), LinesIkkatu(), ReCalcStep::kNone); });
}

void CJVOutPutB60S1680H19::MakePrintData() {
  Traced("MakePrintData()",
         [&] { BuildForm(*BaseData().GetBeppyou1608H19(), LinesIkkatu(), ReCalcStep::kNone); });
}

void CJVOutPutB60S1660H18::MakePrintData() {
  // Builds from Beppyou1606H18 with the small-amount lines, 15 to a page.
  Traced("MakePrintData()",
         [&] { BuildForm(*BaseData().GetBeppyou1606H18(), LinesShougaku(), ReCalcStep::kNone); });
}

void CJVOutPutB60S1670H19::MakePrintData() {
  Traced("MakePrintData()",
         [&] { BuildForm(*BaseData().GetBeppyou1607H19(), LinesShougaku(), ReCalcStep::kNone); });
}
