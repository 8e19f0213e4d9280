/*
 * Implements reading and writing of statement parts, each run through Traced under the name Read()
 * or Write() and returning true from it. Every call builds a fresh FieldColumns through
 * DataColumns, so no bindings are kept between calls.
 */
#include "data/regions/JvZeiHouPart.h"

#include "data/store/JVDB.h"
#include "data/store/SessionRows.h"
#include "platform/text/Format.h"

FieldColumns CJvZeiHouPart::DataColumns() {
  FieldColumns columns;
  BindColumns(columns);
  return columns;
}

bool CJvZeiHouPart::Read(CTraxDBARowset* rows) {
  return Traced("Read()", [&] {
    DataColumns().Read(m_pDB, rows);
    return true;
  });
}

bool CJvZeiHouSection::ReadTiiki(const std::string&, const std::string& tiikiNaibuCode,
                                 CTraxWndProcessingMsg*) {
  return Traced("Read()", [&] {
    // The data key is formatted into the text, and the internal code is bound as the one
    // parameter.
    TableRows rows(*this, m_pDB, GetTableName(),
                   StrFormat("SELECT * FROM %s WHERE Q7DataKey=%ld AND TiikiNaibuCode=?",
                             GetTableName().c_str(), m_pDB->GetDataKey()),
                   {tiikiNaibuCode});
    if (rows.HasRow()) Read(rows.Get());
    return true;
  });
}

bool CJvZeiHouSection::Write(const std::string& code, const std::string& tiikiNaibuCode,
                             CTraxWndProcessingMsg*) {
  return Traced("Write()", [&] {
    RegionRowAdder adder(*this, m_pDB, GetTableName());
    // A section always writes DataCounter 0, because it holds one row per region.
    DataColumns().Write(adder.Begin(code, tiikiNaibuCode, 0));
    adder.Store();
    return true;
  });
}

bool CJvZeiHouRow::Write(CTraxDBARowset* rows) {
  return Traced("Write()", [&] {
    DataColumns().Write(rows);
    return true;
  });
}
