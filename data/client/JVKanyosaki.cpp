#include "data/client/JVKanyosaki.h"

#include <cstdlib>
#include <functional>
#include <type_traits>

#include "data/client/KanyosakiColumns.h"
#include "data/store/JVDB.h"
#include "data/store/SessionRows.h"
#include "platform/datastore/DataStore.h"
#include "platform/date/DateData.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"

namespace {

// Runs "SELECT * FROM <table> WHERE Q7DataKey=<key>" and hands the first row to the reader;
// false when the client has no row in the table.
bool ReadFirstRow(const CComObject& owner, CJVDB* db, const char* table,
                  const std::function<void(CTraxDBARowset*)>& read) {
  if (db == nullptr) owner.Throw("LPTRAXDBA_SESSION NULL POINTER ERROR");
  TableRows rows(owner, db, table,
                 StrFormat("SELECT * FROM %s WHERE Q7DataKey=%ld", table, db->GetDataKey()));
  if (!rows.HasRow()) return false;
  read(rows.Get());
  return true;
}

template <class Section>
void ReadColumns(CJVDB* db, CTraxDBARowset* rowset, const SettingsColumns<Section>& columns,
                 Section* section) {
  for (const auto& c : columns.bytes) section->*c.field = db->GetByte(rowset, c.column);
  for (const auto& c : columns.longs) {
    section->*c.field = static_cast<int>(db->GetLong(rowset, c.column));
  }
  for (const auto& c : columns.dates) section->*c.field = db->GetDate(rowset, c.column);
  for (const auto& c : columns.texts) {
    section->*c.field = Cp932Cut(db->GetText(rowset, c.column), c.width);
  }
}

// One print-settings section, zero when the client has no row in its table.
template <class Section>
Section ReadSection(
    const CComObject& owner, CJVDB* db, const char* table, const SettingsColumns<Section>& columns,
    const std::type_identity_t<std::function<void(CTraxDBARowset*, Section*)>>& more = nullptr) {
  Section section{};
  ReadFirstRow(owner, db, table, [&](CTraxDBARowset* rowset) {
    ReadColumns(db, rowset, columns, &section);
    if (more) more(rowset, &section);
  });
  return section;
}

// The last day of a period of whole months from a date: the day before the same day that
// many months on, or the last day of that month when it has no such day (a period from
// 03-31 ends on 09-30, one from 02-29 on the 28th of February a year on).
CFmDate PeriodEnd(const CFmDate& from, int months) {
  CFmDate end(from);
  end.AddMonth(months);
  if (end.IsValid() && end.GetDay() == from.GetDay()) end.DecDay(1);
  return end;
}

int AsNumber(const std::string& text) { return std::atoi(text.c_str()); }

}  // namespace

long CJVKanyosaki::ClientKind() const {
  return m_pDB != nullptr ? m_pDB->GetKomonsakiInfo().HojinKojinKubun : 0;
}

void CJVKanyosaki::Read() {
  Traced("Read()", [&] {
    const bool found = ReadFirstRow(*this, m_pDB, "JvKanyosaki", [&](CTraxDBARowset* rowset) {
      KanyosakiData& d = m_Data;
      d.SeturituYMD = m_pDB->GetDate(rowset, "SeturituYMD");
      d.CyuukannYMD = m_pDB->GetDate(rowset, "CyuukannYMD");
      d.CyukanCalcKubun = m_pDB->GetByte(rowset, "CyukanCalcKubun");
      // An individual always apportions the year's amount; a corporation changes the rate
      // unless it chose apportioning.
      const long kind = ClientKind();
      if (kind == 2) {
        d.CyukanCalcKubun = 2;
      } else if (d.CyukanCalcKubun != 1 && d.CyukanCalcKubun != 2) {
        d.CyukanCalcKubun = 1;
      }
      // Data converted from the source product may lack the interim date of a corporation
      // that was established before (or after) the current business year: it is derived.
      const KomonsakiInfo& info = m_pDB->GetKomonsakiInfo();
      if (m_pDB->GetByte(rowset, "IsConvertData") == 1 && kind == 1 && d.CyuukannYMD.YMD == 0 &&
          (d.SeturituYMD.YMD < info.JigyonendoFrom.YMD ||
           d.SeturituYMD.YMD > info.JigyonendoTo.YMD)) {
        d.CyuukannYMD = GetCyuukanDate(info.JigyonendoFrom, info.JigyonendoTo);
      }
      ReadColumns(m_pDB, rowset, KanyosakiColumns(), &d);
    });
    if (!found) Throw(kNoSettingsMessage);
    ReadShougakuInfo();
    ReadGetugakuInfo();
    ReadShoukyakuYoteiInfo();
    ReadKicyuSyutokuInfo();
    ReadKicyuJyokyakukuInfo();
    ReadGensonInfo();
  });
}

WarekiYMD CJVKanyosaki::GetCyuukanDate(WarekiYMD from, WarekiYMD to) const {
  if (ClientKind() == 2) return WarekiYMD{};
  const CFmDate start(StrFormat("%08ld", static_cast<long>(from.YMD)), -1);
  if (!start.IsValid()) return WarekiYMD{};
  // Only a business year of twelve months has an interim period.
  const CFmDate yearEnd = PeriodEnd(start, 12);
  if (!yearEnd.IsValid() || AsNumber(yearEnd.GetFormat("YYYYMMDD", 0, 1, 1)) != to.YMD) {
    return WarekiYMD{};
  }
  const CFmDate interim = PeriodEnd(start, 6);
  if (!interim.IsValid()) return WarekiYMD{};
  // The era is the date's own (Heisei for every date from 1989-01-08), so that the era
  // fields always agree with the yyyymmdd.
  return WarekiYMD{AsNumber(interim.GetFormat("YYYYMMDD", 0, 1, 1)), interim.GetEraCode(),
                   AsNumber(interim.GetFormat("YY", 1, 1, 1)),
                   AsNumber(interim.GetFormat("MM", 0, 1, 1)),
                   AsNumber(interim.GetFormat("DD", 0, 1, 1))};
}

void CJVKanyosaki::ReadShougakuInfo() {
  Traced("ReadShougakuInfo()", [&] {
    m_Data.ShougakuInfo =
        ReadSection(*this, m_pDB, "JvShougakuInfo", ShougakuInfoColumns(),
                    [&](CTraxDBARowset* rowset, ShougakuInfoData* section) {
                      // A two-digit switch: the ones digit for the first flag, the tens for the
                      // second.
                      const int kubun = m_pDB->GetByte(rowset, "ToukiSyuturyokuKubun");
                      section->ToukiSyuturyokuUmu1 = (kubun == 1 || kubun == 11) ? 1 : 0;
                      section->ToukiSyuturyokuUmu2 = (kubun == 10 || kubun == 11) ? 1 : 0;
                    });
  });
}

void CJVKanyosaki::ReadGetugakuInfo() {
  Traced("ReadGetugakuInfo()", [&] {
    m_Data.GetugakuInfo = ReadSection(*this, m_pDB, "JvGetugakuInfo", GetugakuInfoColumns());
  });
}

void CJVKanyosaki::ReadShoukyakuYoteiInfo() {
  Traced("ReadShoukyakuYoteiInfo()", [&] {
    m_Data.ShoukyakuYoteiInfo =
        ReadSection(*this, m_pDB, "JvShoukyakuyoteiInfo", ShoukyakuYoteiInfoColumns());
  });
}

void CJVKanyosaki::ReadKicyuSyutokuInfo() {
  Traced("ReadKicyuSyutokuInfo()", [&] {
    m_Data.KicyuSyutokuInfo =
        ReadSection(*this, m_pDB, "JvKicyuSyutokuInfo", KicyuSyutokuInfoColumns());
  });
}

void CJVKanyosaki::ReadKicyuJyokyakukuInfo() {
  Traced("ReadKicyuJyokyakukuInfo()", [&] {
    m_Data.KicyuJyokyakukuInfo =
        ReadSection(*this, m_pDB, "JvKicyuJyokyakukuInfo", KicyuJyokyakukuInfoColumns());
  });
}

void CJVKanyosaki::ReadGensonInfo() {
  Traced("ReadGensonInfo()", [&] {
    m_Data.GensonInfo = ReadSection(*this, m_pDB, "JvGensonInfo", GensonInfoColumns());
  });
}
