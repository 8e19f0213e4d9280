/*
 * Dumps the raw tables of a data set. DumpTables walks them in a fixed order, and WriteLine turns
 * each record into one JSON line through VisitFields, after the key fields a prefix adds. Code
 * tables are read by index, regions are followed by the attachments they hold, and the lump-sum
 * year rows are read group by group.
 */
#include "tools/quenby-dump/DumpTables.h"

#include <string>
#include <string_view>

#include "data/JVData.h"
#include "data/RecordFields.h"
#include "data/assets/JVIkkatuGoukei.h"
#include "data/assets/JVIkkatuMeisai.h"
#include "data/assets/JVShougakuSisan.h"
#include "data/assets/JVSisan.h"
#include "data/client/JVKanyosaki.h"
#include "data/codes/JVBumon.h"
#include "data/codes/JVGensonGroup.h"
#include "data/codes/JVHonsiten.h"
#include "data/codes/JVSisanSyurui.h"
#include "data/regions/JVTiiki.h"
#include "data/store/JVDB.h"
#include "tools/quenby-dump/JsonLine.h"
#include "tools/quenby-dump/LineSink.h"

namespace {

// One line: the table, the keys `prefix` adds, then every field of the record.
template <class Record, class Prefix>
void WriteLine(LineSink& sink, std::string_view table, Record& record, Prefix&& prefix) {
  JsonLine line(sink.Buffer(), table);
  prefix(line);
  // VisitFields calls back once per field, and the type of each value picks the JsonLine Add
  // overload; JsonLine drops secret fields itself.
  VisitFields(record, [&line](std::string_view name, const auto& value) { line.Add(name, value); });
  line.End();
  sink.LineDone();
}

template <class Record>
void WriteLine(LineSink& sink, std::string_view table, Record& record) {
  // The overload without a prefix passes a lambda that adds nothing.
  WriteLine(sink, table, record, [](JsonLine&) {});
}

// Every record of a code table, in table order.
template <class Table>
void WriteTable(LineSink& sink, const Table& table) {
  const std::string& name = table.GetTableName();
  // Records are read by index, from 0 up to GetDataCount() - 1.
  for (int i = 0; i < table.GetDataCount(); ++i) WriteLine(sink, name, *table.GetDataFromIndex(i));
}

// An attachment row carries the key columns of its table: the region's code and internal
// code and, for the rows of a list, the row's counter.
template <class Part>
void WriteAttachment(LineSink& sink, std::string_view table, const TiikiData& region, Part& part,
                     long counter = -1) {
  // The key fields come right after "table" and before the part's own fields.
  WriteLine(sink, table, part, [&](JsonLine& line) {
    line.Add("Code", region.Code);
    line.Add("TiikiNaibuCode", region.NaibuCode);
    // The default counter of -1 leaves DataCounter out; only statement rows pass a counter.
    if (counter >= 0) line.Add("DataCounter", counter);
  });
}

template <class Statement>
void WriteStatement(LineSink& sink, const TiikiData& region, Statement* statement) {
  // A region without this statement writes nothing for it.
  if (statement == nullptr) return;
  WriteAttachment(sink, statement->Section1.GetTableName(), region, statement->Section1);
  WriteAttachment(sink, statement->Section2.GetTableName(), region, statement->Section2);
  WriteAttachment(sink, statement->Section3.GetTableName(), region, statement->Section3);
  // The counter starts at 0 for each statement and follows the order of Rows, so the third row
  // gets DataCounter 2.
  long counter = 0;
  for (auto& row : statement->Rows) {
    WriteAttachment(sink, row->GetTableName(), region, *row, counter++);
  }
}

// The regions, each followed by the attachments of the set the client uses.
void WriteTiiki(LineSink& sink, const CJVTiiki& table) {
  const std::string& name = table.GetTableName();
  for (int i = 0; i < table.GetDataCount(); ++i) {
    TiikiData& region = *table.GetDataFromIndex(i);
    WriteLine(sink, name, region);
    // The old set (office, then both statements) comes before the new set, and an office record is
    // written only when the region holds one.
    if (region.ZeimuShoushoOld) {
      WriteAttachment(sink, "JvZeimuShousho", region, *region.ZeimuShoushoOld);
    }
    WriteStatement(sink, region, region.ZeiHou3321Old.get());
    WriteStatement(sink, region, region.ZeiHou3322Old.get());
    if (region.ZeimuShoushoNew) {
      WriteAttachment(sink, "JvZeimuShoushoN", region, *region.ZeimuShoushoNew);
    }
    WriteStatement(sink, region, region.ZeiHou3321New.get());
    WriteStatement(sink, region, region.ZeiHou3322New.get());
  }
}

void WriteIkkatuGoukei(LineSink& sink, const CJVIkkatuGoukei& table) {
  // Only groups 1 and 2 are written, each from index 0 up to and including GetLastIndex(group).
  for (int group = 1; group <= 2; ++group) {
    for (int i = 0; i <= table.GetLastIndex(group); ++i) {
      WriteLine(sink, "JvIkkatuGoukei", *table.GetDataPtrFromIndex(group, i));
    }
  }
}

}  // namespace

void DumpTables(const CJVData& data, LineSink& sink) {
  // The client settings and client information are single records, so each writes one line.
  WriteLine(sink, "JvKanyosaki", *data.GetKanyosaki()->GetData());
  WriteLine(sink, "KomonsakiInfo", data.GetDB()->GetKomonsakiInfo());
  WriteTable(sink, *data.GetHonsiten());
  WriteTable(sink, *data.GetBumon());
  WriteTable(sink, *data.GetGensonGroup());
  WriteTiiki(sink, *data.GetTiiki());
  WriteTable(sink, *data.GetSisanSyurui());
  WriteTable(sink, *data.GetIkkatuMeisai());
  WriteIkkatuGoukei(sink, *data.GetIkkatuGoukei());
  WriteTable(sink, *data.GetSisan());
  WriteTable(sink, *data.GetShougakuSisan());
}
