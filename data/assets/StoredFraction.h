#pragma once
#include <string>

class CTraxDBARowset;

// A share of a whole that an asset table stores as two number texts, <stem>Bunsi over
// <stem>Bunbo: the business share of an individual's asset, and the shares of its
// depreciation charged to selling and administrative expenses, to the manufacturing cost and
// to non-operating expenses. The engine reads each text as a number (one that is no number,
// an empty one among them, as 0) and books the amount times the fraction: 150/100 would book
// more than the whole, -50/100 a negative amount, 50/0 nothing where half was meant. So a
// negative numerator or denominator, a numerator greater than its denominator and a
// denominator of 0 under a numerator that is not 0 raise the read error of StoredValueFault.h
// on the column at fault, its text shown as an SQL literal: "[JvSisan] READ ERROR: asset
// 1001-00, JigyouSenyouWariaiBunsi = '150': greater than its denominator '100'". 0/0, the
// share not given, loads.
void CheckStoredFraction(CTraxDBARowset& rowset, const std::string& stem,
                         const std::string& numerator, const std::string& denominator);

// The four such shares of an asset record of any of the asset tables, read into the fields
// named after their columns.
template <class Record>
void CheckStoredFractions(CTraxDBARowset& rowset, const Record& d) {
  CheckStoredFraction(rowset, "JigyouSenyouWariai", d.JigyouSenyouWariaiBunsi,
                      d.JigyouSenyouWariaiBunbo);
  CheckStoredFraction(rowset, "Hanbaikanrihi", d.HanbaikanrihiBunsi, d.HanbaikanrihiBunbo);
  CheckStoredFraction(rowset, "Seizougenka", d.SeizougenkaBunsi, d.SeizougenkaBunbo);
  CheckStoredFraction(rowset, "Eigyougaihiyou", d.EigyougaihiyouBunsi, d.EigyougaihiyouBunbo);
}
