// Steps of the run whose figures are not computed yet: the calculation base and computed
// depreciation, increased and special depreciation with the limit of the year, the year's
// depreciation with the impairment path, the period-end values and expense allocation, and
// the fixed-asset-tax values. Each keeps its place in CalcAll and writes nothing until it
// is built.
#include "calc/SisanCalc.h"
#include "data/SisanData.h"

void CSisanCalc::CalcZouka(SisanData*, int) {}
void CSisanCalc::CalcTokubetuShoukyakugaku(SisanData*, int) {}
void CSisanCalc::CalcWarimasiShoukyakugaku(SisanData*, int) {}
