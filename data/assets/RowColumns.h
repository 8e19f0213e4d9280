#pragma once
#include <string>

#include "data/assets/StoredEraDate.h"
#include "data/store/JVDB.h"
#include "platform/text/Cp932.h"

// Column groups that several asset tables store alike.

// An era date of the asset kept as four columns named after it: era, year, month and day. A
// date without an era raises the table's read error (StoredEraDate.h).
inline void ReadEraDate(CJVDB* db, CTraxDBARowset* rs, const std::string& stem,
                        const std::string& asset, WarekiYMD* date) {
  date->Gengou = db->GetByte(rs, stem + "Gengou");
  date->YY = db->GetByte(rs, stem + "YY");
  date->MM = db->GetByte(rs, stem + "MM");
  date->DD = db->GetByte(rs, stem + "DD");
  CheckStoredEraDate(*rs, "asset " + asset, stem, *date);
}

inline void WriteEraDate(CTraxDBARowset* rs, const std::string& stem, const WarekiYMD& date) {
  CJVDB::SetColumnByte(rs, stem + "Gengou", date.Gengou);
  CJVDB::SetColumnByte(rs, stem + "YY", date.YY);
  CJVDB::SetColumnByte(rs, stem + "MM", date.MM);
  CJVDB::SetColumnByte(rs, stem + "DD", date.DD);
}

// The shares of the three expense headings, each a numerator and a denominator text cut to
// the record's width.
template <class Record>
void ReadExpenseRatios(CJVDB* db, CTraxDBARowset* rs, Record* d, int width) {
  auto text = [&](const char* column) { return Cp932Cut(db->GetText(rs, column), width); };
  d->HanbaikanrihiBunsi = text("HanbaikanrihiBunsi");
  d->HanbaikanrihiBunbo = text("HanbaikanrihiBunbo");
  d->SeizougenkaBunsi = text("SeizougenkaBunsi");
  d->SeizougenkaBunbo = text("SeizougenkaBunbo");
  d->EigyougaihiyouBunsi = text("EigyougaihiyouBunsi");
  d->EigyougaihiyouBunbo = text("EigyougaihiyouBunbo");
}

template <class Record>
void WriteExpenseRatios(CTraxDBARowset* rs, const Record& d) {
  CJVDB::SetColumnString(rs, "HanbaikanrihiBunsi", d.HanbaikanrihiBunsi);
  CJVDB::SetColumnString(rs, "HanbaikanrihiBunbo", d.HanbaikanrihiBunbo);
  CJVDB::SetColumnString(rs, "SeizougenkaBunsi", d.SeizougenkaBunsi);
  CJVDB::SetColumnString(rs, "SeizougenkaBunbo", d.SeizougenkaBunbo);
  CJVDB::SetColumnString(rs, "EigyougaihiyouBunsi", d.EigyougaihiyouBunsi);
  CJVDB::SetColumnString(rs, "EigyougaihiyouBunbo", d.EigyougaihiyouBunbo);
}
