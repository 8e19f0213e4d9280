#pragma once
#include <string>

// Money is held as double; a rounding passes the amount through the decimal number's text
// with a rounding flag (1 and 256 truncate, 3 and 1024 round half away from zero, 512 rounds
// away from zero) and reads it back, so no binary drift enters the whole yen.
double RoundAmount(double amount, int flag);

// A number text of the records ("000100.00") as a double; 0 for a text that is no number.
double ReadNumberText(const std::string& text);

// Splits an amount over three expense headings by the shares of six texts (numerator and
// denominator of selling and administration, manufacturing cost, non-operating). The shares
// are taken in hundredths; a denominator of 0 counts as 1. Shares that do not add up to
// exactly one give three zeros; otherwise each part is truncated to whole yen and the
// remainder goes to the largest part (the earlier heading on a tie), so the parts add up to
// the amount exactly. Exact arithmetic: long ratio texts cannot overflow it.
void SplitExpense(double amount, const std::string& hanbaiBunsi, const std::string& hanbaiBunbo,
                  const std::string& seizouBunsi, const std::string& seizouBunbo,
                  const std::string& eigyouBunsi, const std::string& eigyouBunbo, double* hanbai,
                  double* seizou, double* eigyou);
