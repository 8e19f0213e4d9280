/*
 * Writes the row-level dump of the forms. ChosenBeppyou picks the built builders, WriteBeppyou
 * writes one summary line per form from the form's settings block and the builder's counts, and
 * WriteBeppyouRows writes one BeppyouItem line per row of each list. The row's Layout decides
 * which fields appear. DumpRows runs ReCalcData on each form and finishes the sink after each
 * form; DumpLines reuses the three helpers.
 */
#include "tools/quenby-dump/DumpRows.h"

#include <algorithm>

#include "data/JVData.h"
#include "platform/text/Format.h"
#include "schedules/BeppyouOrder.h"
#include "schedules/JVBeppyou.h"
#include "schedules/settings/JVHoujinzei.h"
#include "tools/quenby-dump/JsonLine.h"
#include "tools/quenby-dump/LineSink.h"

namespace {

void WriteRow(std::string& out, int form, int list, int index, const CJVBeppyou& builder,
              const BeppyouItem& row) {
  JsonLine line(out, "BeppyouItem");
  line.Add("form", form);
  line.Add("list", list);
  line.Add("row", index);
  line.Add("ItemKubun", row.ItemKubun);
  line.Add("KaiPageFlag", row.KaiPageFlag);
  line.Add("TanitsuFlag", row.TanitsuFlag);
  const std::string source = builder.GetSourceText(row);
  if (source.empty()) {
    line.AddNull("source");
  } else {
    line.Add("source", source);
  }
  // Each layout field names a slot in one of the typed arrays (Texts, Amounts, Ints, Dates). The
  // key is the code padded to eight digits, so 42 becomes "00000042", or the field's name when the
  // code is 0.
  for (const RowField& f : row.Layout->Fields()) {
    const std::string code = f.Code != 0 ? StrFormat("%08d", f.Code) : std::string(f.Name);
    switch (f.Type) {
      case FieldType::Text:
        line.Add(code, std::string(row.Texts[f.Slot]));
        break;
      case FieldType::Double:
        line.Add(code, row.Amounts[f.Slot]);
        break;
      case FieldType::Int:
        line.Add(code, row.Ints[f.Slot]);
        break;
      case FieldType::Date:
        line.Add(code, row.Dates[f.Slot]);
        break;
    }
  }
  line.End();
}

}  // namespace

std::vector<CJVBeppyou*> ChosenBeppyou(const CJVData& data, const std::vector<int>& forms) {
  // The forms of the data set's edition; the forms asked for, of whatever edition.
  std::vector<CJVBeppyou*> chosen;
  // With no forms, the builders of the data set's edition are used; with forms, all builders are
  // filtered by kubun. An unbuilt builder is skipped either way, so a requested form that was not
  // built writes nothing. A code listed twice still yields one entry, because the loop runs over
  // the builders.
  for (CJVBeppyou* builder :
       forms.empty() ? EditionBeppyou(data, DataEditionYear(data)) : AllBeppyou(data)) {
    const int kubun = builder->GetBeppyouKubun();
    if (!builder->IsBuilt()) continue;
    if (!forms.empty() && std::find(forms.begin(), forms.end(), kubun) == forms.end()) continue;
    chosen.push_back(builder);
  }
  return chosen;
}

void WriteBeppyou(const CJVData& data, LineSink& sink, CJVBeppyou& builder, int lines) {
  const int kubun = builder.GetBeppyouKubun();
  // The settings block of the form's kubun supplies OutputCase and NendoString.
  const BepInfoBlock* block = data.GetHoujinzei()->GetBlock(kubun);
  JsonLine line(sink.Buffer(), "Beppyou");
  line.Add("form", kubun);
  line.Add("class", builder.GetRuntimeClassName());
  line.Add("OutputCase", block->OutputCase);
  line.Add("NendoString", block->NendoString);
  line.Add("rows", static_cast<int>(builder.GetMeisaiArray(0).size()));
  // rows1 is written only for builders with two lists.
  if (builder.GetListCount() == 2) {
    line.Add("rows1", static_cast<int>(builder.GetMeisaiArray(1).size()));
  }
  // Only a builder that is a CJVBeppyouShougaku adds ShougakuGoukei.
  if (const auto* shougaku = dynamic_cast<const CJVBeppyouShougaku*>(&builder)) {
    line.Add("ShougakuGoukei", shougaku->GetShougakuGoukei());
  }
  line.Add("pages", builder.GetPageCount());
  // DumpRows passes -1, so its form lines have no "lines" field.
  if (lines >= 0) line.Add("lines", lines);
  line.End();
  sink.LineDone();
}

void WriteBeppyouRows(LineSink& sink, const CJVBeppyou& builder) {
  const int kubun = builder.GetBeppyouKubun();
  for (int list = 0; list < builder.GetListCount(); ++list) {
    const auto& rows = builder.GetMeisaiArray(list);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      WriteRow(sink.Buffer(), kubun, list, static_cast<int>(i), builder, *rows[i]);
      sink.LineDone();
    }
  }
}

void DumpRows(const CJVData& data, LineSink& sink, const std::vector<int>& forms) {
  for (CJVBeppyou* builder : ChosenBeppyou(data, forms)) {
    // ReCalcData runs on each builder before any of its counts or rows are read.
    builder->ReCalcData();
    WriteBeppyou(data, sink, *builder, -1);
    WriteBeppyouRows(sink, *builder);
    // Finish is called after each form, so each form's lines go out before the next form is
    // computed.
    sink.Finish();
  }
}
