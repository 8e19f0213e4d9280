/*
 * Dumps the export's page data. DumpLines has a CJVOutPutSet create the page data from the data
 * set. For each chosen form it writes the form line through WriteBeppyou with the form's line
 * count, then its rows when asked for, then one LineData object per page line through WriteLine.
 * The page data is deleted only after every form has been written.
 */
#include "tools/quenby-dump/DumpLines.h"

#include "platform/text/Format.h"
#include "schedules/JVBeppyou.h"
#include "schedules/pages/JVOutPutSet.h"
#include "tools/quenby-dump/DumpRows.h"
#include "tools/quenby-dump/JsonLine.h"
#include "tools/quenby-dump/LineSink.h"

namespace {

// The source of a detail row, or null.
void AddSource(JsonLine& json, const char* name, const CJVBeppyou& builder,
               const BeppyouItem* row) {
  // Only detail rows (kMeisai) have a source text; a missing row, or a row of any other kind,
  // writes null.
  if (row == nullptr || row->ItemKubun != BeppyouItem::kMeisai) {
    json.AddNull(name);
  } else {
    json.Add(name, builder.GetSourceText(*row));
  }
}

void WriteLine(std::string& out, int index, const CJVBeppyou& builder, const LineData& line) {
  JsonLine json(out, "LineData");
  json.Add("form", builder.GetBeppyouKubun());
  json.Add("line", index);
  json.Add("LineKubun", line.LineKubun);
  json.Add("GoukeiFlag", line.GoukeiFlag);
  json.Add("Line2Kubun", line.Line2Kubun);
  json.Add("Line2SpaceFlag", line.Line2SpaceFlag);
  AddSource(json, "source", builder, line.pRow);
  AddSource(json, "source2", builder, line.pRow2);
  // Each item is keyed by its item code padded to eight digits, so code 1234 becomes "00001234".
  // DataType chooses how pValue is read: a mark always writes "1", and kTextMap looks the text up
  // by code in the line, writing "" when none is found.
  line.ForEachItem([&](const PRItem& item) {
    const std::string code = StrFormat("%08d", item.ItemCode);
    switch (item.DataType) {
      case PRItem::kText:
        json.Add(code, static_cast<const char*>(item.pValue));
        break;
      case PRItem::kDouble:
        json.Add(code, *static_cast<const double*>(item.pValue));
        break;
      case PRItem::kInt:
        json.Add(code, *static_cast<const int32_t*>(item.pValue));
        break;
      case PRItem::kMark:
        json.Add(code, "1");
        break;
      case PRItem::kTextMap: {
        const std::string* text = line.FindText(item.ItemCode);
        json.Add(code, text != nullptr ? *text : std::string());
        break;
      }
    }
  });
  json.End();
}

}  // namespace

void DumpLines(CJVData& data, LineSink& sink, const std::vector<int>& forms, bool rows) {
  CJVOutPutSet set;
  set.SetDataSource(&data);
  set.CreateData();
  for (CJVBeppyou* builder : ChosenBeppyou(data, forms)) {
    const CJVOutPutB60S6XXX& page = *set.FindOutPut(builder->GetBeppyouKubun());
    const CJVOutPut::LineArray& lines = page.GetLineDataArray();
    WriteBeppyou(data, sink, *builder, static_cast<int>(lines.size()));
    if (rows) WriteBeppyouRows(sink, *builder);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // The line number is the line's position in the page's array, counted from 0.
      WriteLine(sink.Buffer(), static_cast<int>(i), *builder, *lines[i]);
      sink.LineDone();
    }
  }
  set.DeleteData();
}
