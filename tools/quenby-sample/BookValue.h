#pragma once
#include "tools/quenby-sample/Value.h"

// The book value that a register carries into a business year for an asset bought in an
// earlier one: the cost less the ordinary depreciation of every business year before, each
// booked in full and cut to whole yen. The business years begin on the month and day of
// `yearStart`; the first one counts the months from the month of acquisition.
//
// It follows the rules closely enough for believable sample figures, not to the yen of the
// statutory tables: rates are derived from the useful life (old straight line 1/L cut to
// thousandths, new straight line rounded up, old declining balance 1 - 0.1^(1/L), 250 % and
// 200 % declining balance 2.5/L and 2/L), and the new declining-balance methods never switch
// to the revised rate.
//
// The asset's kind gives two ratios in percent: the residual value that the old straight-line
// method leaves out of its base (10 for tangible assets, 0 for intangible ones), and the limit
// where the old methods stop (5 for tangible assets). An asset with a limit, having reached it,
// writes it off down to 1 yen over five years in business years that begin on or after
// 2007-04-01, and the new methods keep 1 yen of it; one without a limit goes down to 0.
//
// Methods: 1 declining balance, 2 straight line, 3 equal monthly amounts over `life` months,
// 5 lease-period straight line over `life` months down to `residual`. Any other method keeps
// the cost.
double BookValueAt(int method, int life, Ymd acquired, double cost, double residual,
                   int residualPercent, int limitPercent, Ymd yearStart);
