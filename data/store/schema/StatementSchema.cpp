/*
 * Builds the sixteen statement tables: eight for the old form, then the same eight for the new
 * form. Every table starts from KeyColumns and takes its name from a stem plus the form's suffix.
 * A FormSizes record carries each difference between the forms, either as the length of a numbered
 * run or as the newForm switch. The functions are otherwise shared, so one change to a section
 * applies to both forms.
 */
#include <string>

#include "data/store/schema/ColumnList.h"
#include "data/store/schema/SchemaParts.h"

namespace {

// The sizes that differ between the old and the new form of the statements.
struct FormSizes {
  // The suffix is appended to each stem to make the table name.
  const char* suffix;   // "" for the old form, "N" for the new
  // This is the length of each numbered run. Runs with two interleaved patterns therefore add
  // twice this many columns.
  int documentLines;    // entries of each books-and-documents list in section 1
  int sectionTwoLines;  // Kubun, Jikou, Bikou of section 2
  int consultLines;     // Jikou, SoudanYouhi of section 3 of paragraph 1
  int extraLines;       // TuikaKisaiB/C/D of an additional-entry row
  bool newForm;
};

// With the old form, for example, the document runs give ChouboSyoruiMei1_1 to ChouboSyoruiMei1_6,
// and section 2 gives Kubun1 to Kubun20.
constexpr FormSizes kOldForm = {"", 6, 20, 20, 20, false};
constexpr FormSizes kNewForm = {"N", 9, 26, 25, 24, true};

// Every statement table begins with the region's keys.
ColumnList KeyColumns() {
  ColumnList c;
  // Callers take a copy of this list and append their own columns after these four.
  c.Key().Texts({"TiikiNaibuCode"}, 8).Counter().Texts({"Code"}, 5);
  return c;
}

TableDef Table(const char* stem, const FormSizes& form, ColumnList& c) {
  // The name is interned because stem + suffix is temporary. The old form keeps the stem as it is
  // ("JvZeiHou33211"), and the new form gives "JvZeiHou33211N". Take moves the columns out and
  // leaves c empty.
  return {InternName(std::string(stem) + form.suffix), c.Take()};
}

// Section 1, the head of a statement; the same for both paragraphs.
TableDef SectionOne(const char* stem, const FormSizes& form) {
  ColumnList c = KeyColumns();
  c.Texts({"Zeimoku"})
      .Bytes({"ZeimokuFlag"})
      .Texts({"SinkokuKubun", "SinkokuNendo"})
      .Bytes({"SinkokuNendoFlag"})
      .Texts({"JigyoFromGengou", "JigyoFromYY", "JigyoFromMM", "JigyoFromDD", "JigyoToGengou",
              "JigyoToYY", "JigyoToMM", "JigyoToDD", "JigyoNendobun", "TeisyutuGengou",
              "TeisyutuYY", "TeisyutuMM", "TeisyutuDD", "Zeimusyo", "XoENEA_SeiriBangou",
              "XoENEA_ZeiriMeishou"});
  // The forms swap which phone block carries flags. In the new form the Syomen phones are flagged
  // and the Zeiri phones are not, and ZeiriMeishouFlag is dropped. The old form does the opposite.
  if (form.newForm) {
    c.Texts({"XoENEA_ZeiriAddress"}).TextRun({"XoENEA_ZeiriTel#"}, 1, 3);
    c.Texts({"XoENEA_SyomenSimei", "XoENEA_SyomenAddress"});
    for (int n = 1; n <= 3; ++n) {
      c.TextRun({"XoENEA_SyomenTel#"}, n, n).ByteRun({"SyomenTel#Flag"}, n, n);
    }
  } else {
    c.Bytes({"ZeiriMeishouFlag"}).Texts({"XoENEA_ZeiriAddress"});
    for (int n = 1; n <= 3; ++n) {
      c.TextRun({"XoENEA_ZeiriTel#"}, n, n).ByteRun({"ZeiriTel#Flag"}, n, n);
    }
    c.Texts({"XoENEA_SyomenSimei", "XoENEA_SyomenAddress"}).TextRun({"XoENEA_SyomenTel#"}, 1, 3);
  }
  c.Texts({"XoENEA_Zeirishikai", "XoENEA_Shibumei", "XoENEA_TourokuBangou"})
      .Bytes({"ZeimuTeisyutsuAri"})
      .Texts({"ZeimuTeisyutsuAriKome"})
      .Bytes({"ZeimuTeisyutsuNashi"})
      .Texts({"XoENEA_IraiMeishou"})
      .Bytes({"IraiMeishouFlag"})
      .Texts({"XoENEA_IraiAddress"})
      .Bytes({"IraiAddressFlag"});
  for (int n = 1; n <= 3; ++n) c.TextRun({"XoENEA_IraiTel#"}, n, n).ByteRun({"IraiTel#Flag"}, n, n);
  // The two patterns of each run interleave: ChouboSyoruiMei1_1, SakuseiKisoSyorui1,
  // ChouboSyoruiMei1_2, and so on. That makes 12 columns per run in the old form and 18 in the
  // new.
  c.TextRun({"ChouboSyoruiMei1_#", "SakuseiKisoSyorui#"}, 1, form.documentLines)
      .TextRun({"ChouboSyoruiMei2_#", "Bikou#"}, 1, form.documentLines)
      .Texts({"JimuBumon", "JimuGyosyu", "JimuYobi1", "JimuYobi2", "JimuGengou", "JimuYY", "JimuMM",
              "JimuDD", "JimuZeirishimei", "JimuTutiGengou", "JimuTutiYY", "JimuTutiMM",
              "JimuTutiDD", "JimuYoteiGengou", "JimuYoteiYY", "JimuYoteiMM", "JimuYoteiDD"});
  return Table(stem, form, c);
}

TableDef SectionTwo(const char* stem, const FormSizes& form) {
  ColumnList c = KeyColumns();
  // These runs do not interleave: all Kubun columns come first, then all Jikou, then all Bikou.
  // That is 20 of each in the old form and 26 in the new. The four change runs have ten entries in
  // both forms.
  c.TextRun({"Kubun#"}, 1, form.sectionTwoLines)
      .TextRun({"Jikou#"}, 1, form.sectionTwoLines)
      .TextRun({"Bikou#"}, 1, form.sectionTwoLines)
      .TextRun({"ZougenJikou#"}, 1, 10)
      .TextRun({"ZougenRiyuu#"}, 1, 10)
      .TextRun({"HenkouJikou#"}, 1, 10)
      .TextRun({"HenkouRiyuu#"}, 1, 10);
  return Table(stem, form, c);
}

// Section 3 of paragraph 1: matters, the advice given on them, other remarks.
TableDef ConsultSection(const FormSizes& form) {
  ColumnList c = KeyColumns();
  // There are 20 Jikou and 20 SoudanYouhi columns in the old form and 25 of each in the new.
  // Sonota has 24 in both.
  c.TextRun({"Jikou#"}, 1, form.consultLines)
      .TextRun({"SoudanYouhi#"}, 1, form.consultLines)
      .TextRun({"Sonota#"}, 1, 24);
  // There is no stem parameter here, since section 3 of paragraph 1 exists only as JvZeiHou33213
  // (with the suffix).
  return Table("JvZeiHou33213", form, c);
}

// Section 3 of paragraph 2: review items and other remarks, alike in both forms.
TableDef ReviewSection(const FormSizes& form) {
  ColumnList c = KeyColumns();
  c.TextRun({"Shinsa#"}, 1, 24).TextRun({"Sonota#"}, 1, 24);
  // Only the suffix differs between the forms.
  return Table("JvZeiHou33223", form, c);
}

TableDef ExtraRows(const char* stem, const FormSizes& form) {
  ColumnList c = KeyColumns();
  c.Texts({"Aran", "Bran1dan", "Bran2dan", "Cran", "Dran"})
      .TextRun({"TuikaKisaiB#", "TuikaKisaiC#", "TuikaKisaiD#"}, 1, form.extraLines);
  return Table(stem, form, c);
}

void AppendForm(std::vector<TableDef>& tables, const FormSizes& form) {
  // Paragraph 1 comes first (33211–33214), then paragraph 2 (33221–33224). Each uses the same
  // section builders apart from section 3.
  tables.push_back(SectionOne("JvZeiHou33211", form));
  tables.push_back(SectionTwo("JvZeiHou33212", form));
  tables.push_back(ConsultSection(form));
  tables.push_back(ExtraRows("JvZeiHou33214", form));
  tables.push_back(SectionOne("JvZeiHou33221", form));
  tables.push_back(SectionTwo("JvZeiHou33222", form));
  tables.push_back(ReviewSection(form));
  tables.push_back(ExtraRows("JvZeiHou33224", form));
}

}  // namespace

std::vector<TableDef> StatementTables() {
  std::vector<TableDef> tables;
  // The old form's eight tables come first, then the new form's eight with the suffix N.
  AppendForm(tables, kOldForm);
  AppendForm(tables, kNewForm);
  return tables;
}
