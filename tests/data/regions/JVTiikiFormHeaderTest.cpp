/*
 * Tests how the fill for one region and form sets the print fields of its attachments from the
 * region's Sinkokusho texts, without any database. A field with its flag at 1 keeps the entered
 * value, even when empty, and other flag values take the region's texts. The new forms pick their
 * layout by YousikiVersion and join the corporate name by a length-limited rule. Unknown region
 * codes and form IDs throw.
 */
#include <gtest/gtest.h>

#include "TiikiFixture.h"

namespace {

using namespace tiiki_test;

// A region with the texts the defaults come from.
TiikiData& AddRegion(CJVTiiki& table, const std::string& code) {
  // Insert adds the region by code and name; the texts set below are the sources the fill reads.
  table.Insert(code, "地域");
  TiikiData& r = *table.GetData(code);
  SinkokushoData& t = r.Sinkokusho;
  t.XoENEA_ZeirisiName1 = "税理士";
  t.XoENEA_ZeirisiName2 = "高橋";
  t.XoENEA_ZeirisiTel1 = "03";
  t.XoENEA_ZeirisiTel2 = "5555";
  t.XoENEA_ZeirisiTel3 = "0987";
  t.XoENEA_Simei1 = "株式会社さくら精機";
  t.XoENEA_Simei2 = "佐倉一郎";
  t.DaiYakusyoku = "代表取締役";
  t.XoENEA_Address1 = "東京都大田区";
  t.XoENEA_Address2 = "東糀谷三丁目";
  t.XoENEA_SyoyuuTel1 = "03";
  t.XoENEA_SyoyuuTel2 = "5555";
  t.XoENEA_SyoyuuTel3 = "0123";
  return r;
}

// Name, title and representative joined by single spaces, the form the name rule gives for a
// corporation.
const std::string kCorporateName = "株式会社さくら精機 代表取締役 佐倉一郎";

TEST(JVTiikiFormHeader, OldFormsTakeTheRegionsTextsWhereNothingWasEntered) {
  CJVTiiki table;
  TiikiData& r = AddRegion(table, "01");
  r.ZeimuShoushoOld = std::make_unique<CJvZeimuShousho>();
  r.ZeiHou3321Old = std::make_unique<CJvZeiHou3321>();
  r.ZeiHou3322Old = std::make_unique<CJvZeiHou3322>();
  CJvZeimuShousho& z = *r.ZeimuShoushoOld;
  z.JimusyoTel2Flag = 1;  // entered, though empty
  z.IraiTel3Flag = 2;     // anything but 1 is not entered
  z.XoENEA_IraiTel3 = "stored";
  // An entered year is kept; a print field already set on the second tax-year row stays as it was.
  z.ZeiNen[0].NendoFlag = 1;
  z.ZeiNen[0].Nendo = "平成19年度";
  z.ZeiNen[1].ZeimokuPrint = "row 2";
  CJvZeiHou3321_1& p1 = r.ZeiHou3321Old->Section1;
  p1.ZeiriMeishouFlag = 1;  // entered, though empty
  p1.IraiMeishouFlag = 1;
  p1.XoENEA_IraiMeishou = "依頼者";
  CJvZeiHou3322_1& p2 = r.ZeiHou3322Old->Section1;

  // The three forms are filled in turn for 2008.
  for (const char* form : {"SOZ070", "SOZ050", "SOZ040"}) table.SetFormHeader("01", form, 2008);

  // Each case refers to a print field, so the values are read after all fills ran.
  struct Case {
    const std::string& print;
    const char* expected;
  };
  // The tax attorney name joins its two parts with no space, the address likewise, the year prints
  // as given, and the tax item is a fixed text.
  const Case cases[] = {
      {z.MeishouPrint, "税理士高橋"},
      {z.JimusyoTel1Print, "03"},
      {z.JimusyoTel2Print, ""},
      {z.JimusyoTel3Print, "0987"},
      {z.IraiMeishouPrint, "株式会社さくら精機"},
      {z.IraiAddressPrint, "東京都大田区東糀谷三丁目"},
      {z.IraiTel1Print, "03"},
      {z.IraiTel3Print, "0123"},
      {z.ZeiNen[0].ZeimokuPrint, "固定資産"},
      {z.ZeiNen[0].NendoPrint, "平成19年度"},
      {z.ZeiNen[1].ZeimokuPrint, "row 2"},
      {p1.ZeimokuPrint, "固定資産"},
      {p1.SinkokuNendoPrint, "2008"},
      {p1.ZeiriMeishouPrint, ""},
      {p1.ZeiriTel2Print, "5555"},
      {p1.IraiMeishouPrint, "依頼者"},
      {p1.IraiAddressPrint, "東京都大田区東糀谷三丁目"},
      {p1.IraiTel3Print, "0123"},
      {p2.ZeiriMeishouPrint, "税理士高橋"},
      {p2.ZeiriTel1Print, "03"},
      {p2.IraiMeishouPrint, "株式会社さくら精機"},
      {p2.SinkokuNendoPrint, "2008"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].print, cases[i].expected) << "case " << i;
  }
}

TEST(JVTiikiFormHeader, NewFormsFollowTheFormVersionAndTheNameRule) {
  StandInClient client;  // a corporation
  CJVTiiki table;
  table.SetKanyosaki(&client);
  table.SetZeimuDairiSheetFlag(2);
  TiikiData& rows = AddRegion(table, "01");
  TiikiData& items = AddRegion(table, "02");
  for (TiikiData* r : {&rows, &items}) {
    r->ZeimuShoushoNew = std::make_unique<CJvZeimuShoushoN>();
    r->ZeimuShoushoNew->Zeimokumei1Print = "untouched";
    r->ZeimuShoushoNew->ZeiNen[0].ZeimokuPrint = "untouched";
  }
  // Version 0 fills the tax-year rows and version 1 fills Zeimokumei1Print, leaving the other
  // untouched; version 1 also prints the joined corporate name.
  items.ZeimuShoushoNew->YousikiVersion = 1;
  rows.ZeiHou3321New = std::make_unique<CJvZeiHou3321N>();
  rows.ZeiHou3322New = std::make_unique<CJvZeiHou3322N>();
  CJvZeiHou3322N_1& p2 = rows.ZeiHou3322New->Section1;
  // A third part flagged as entered keeps "own", while the other parts come from the region.
  p2.SyomenTel3Flag = 1;
  p2.XoENEA_SyomenTel3 = "own";
  for (const char* code : {"01", "02"}) {
    for (const char* form : {"SOZ070", "SOZ050", "SOZ040"}) table.SetFormHeaderN(code, form, 2013);
  }
  const CJvZeimuShoushoN& z0 = *rows.ZeimuShoushoNew;
  const CJvZeimuShoushoN& z1 = *items.ZeimuShoushoNew;
  const CJvZeiHou3321N_1& p1 = rows.ZeiHou3321New->Section1;
  struct Case {
    const std::string& print;
    std::string expected;
  };
  const Case cases[] = {
      {z0.IraiMeishouPrint, "株式会社さくら精機"},  // the layout with tax-item rows
      {z0.ZeiNen[0].ZeimokuPrint, "固定資産"},
      {z0.ZeiNen[0].NendoPrint, "2013"},
      {z0.Zeimokumei1Print, "untouched"},
      {z0.IraiAddressPrint, "東京都大田区東糀谷三丁目"},
      {z1.IraiMeishouPrint, kCorporateName},
      {z1.Zeimokumei1Print, "固定資産"},
      {z1.ZeiNen[0].ZeimokuPrint, "untouched"},
      {z1.IraiTel2Print, "5555"},
      {p1.ZeimokuPrint, "固定資産"},
      {p1.SinkokuNendoPrint, "2013"},
      {p1.SyomenTel1Print, "03"},
      {p1.IraiMeishouPrint, kCorporateName},
      {p2.SyomenTel2Print, "5555"},
      {p2.SyomenTel3Print, "own"},
      {p2.IraiMeishouPrint, kCorporateName},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].print, cases[i].expected) << "case " << i;
  }
}

// Kind 1 joins the three texts only when title and representative are both set; kind 2 and an
// empty name give the name alone. As the expected values count bytes, each kanji is two: 99 + 1 +
// 4 + 1 + 1 = 106 stays whole, and 100 + 1 + 4 + 1 + 1 = 107 is cut to 106, leaving the trailing
// space.
TEST(JVTiikiFormHeader, TheNameRuleJoinsACorporationsNameTitleAndRepresentative) {
  const std::string a100(100, 'A');
  struct Case {
    int kind;
    std::string name, title, representative, expected;
  };
  const Case cases[] = {
      {1, "N", "T", "R", "N T R"},
      {1, "N", "", "R", "N"},
      {1, "N", "T", "", "N"},
      {2, "N", "T", "R", "N"},
      {1, "", "T", "R", ""},
      // 106 bytes exactly stay whole.
      {1, std::string(99, 'A'), "代表", "R", std::string(99, 'A') + " 代表 R"},
      {1, a100, "代表", "R", a100 + " 代表 "},
      // Longer: cut to 106 bytes, or 105 where byte 106 would split a character.
      {1, a100 + "A", "代表取締役", "佐倉一郎", a100 + "A 代表"},
      {1, a100, "代表取締役", "佐倉一郎", a100 + " 代表"},
      {1, std::string(60, 'n'), "代表取締役", std::string(49, 'r'),
       std::string(60, 'n') + " 代表取締役 " + std::string(34, 'r')},
  };
  for (const Case& c : cases) {
    StandInClient client;
    client.data.HojinKojinKubun = c.kind;
    CJVTiiki table;
    table.SetKanyosaki(&client);
    TiikiData& r = AddRegion(table, "01");
    r.Sinkokusho.XoENEA_Simei1 = c.name;
    r.Sinkokusho.DaiYakusyoku = c.title;
    r.Sinkokusho.XoENEA_Simei2 = c.representative;
    r.ZeiHou3321New = std::make_unique<CJvZeiHou3321N>();
    table.SetFormHeaderN("01", "SOZ050", 2013);
    EXPECT_EQ(r.ZeiHou3321New->Section1.IraiMeishouPrint, c.expected)
        << c.kind << " " << c.name << " " << c.title << " " << c.representative;
  }
}

// The fill checks the region code before the form ID; form IDs match only in capitals, and a
// region without attachments fills without error.
TEST(JVTiikiFormHeader, RefusesUnknownCodesAndForms) {
  CJVTiiki table;
  AddRegion(table, "01");  // no attachments
  TiikiData& held = AddRegion(table, "02");
  held.ZeimuShoushoOld = std::make_unique<CJvZeimuShousho>();
  for (bool newForms : {false, true}) {
    auto fill = [&](const char* code, const char* form) {
      return MessageOf([&] {
        if (newForms) {
          table.SetFormHeaderN(code, form, 2008);
        } else {
          table.SetFormHeader(code, form, 2008);
        }
      });
    };
    EXPECT_EQ(fill("99", "SOZ070"), "NOT EXIST TIIKI CODE");
    EXPECT_EQ(fill("99", "SOZ999"), "NOT EXIST TIIKI CODE");  // the code is checked first
    EXPECT_EQ(fill("01", "SOZ999"), "NOT EXIST FORMID");
    EXPECT_EQ(fill("02", "soz070"), "NOT EXIST FORMID");
    for (const char* form : {"SOZ070", "SOZ050", "SOZ040"}) EXPECT_EQ(fill("01", form), "");
  }
  try {
    table.SetFormHeaderN("01", "SOZ001", 2008);
    FAIL();
  } catch (CJVException& e) {
    // The thrown exception carries one trace entry naming the class and the method that refused
    // the form.
    ASSERT_EQ(e.GetTraceCount(), 1);
    EXPECT_EQ(e.GetTraceAt(0).className, "CJVTiiki");
    EXPECT_EQ(e.GetTraceAt(0).method, "SetFormHeaderN()");
  }
}

}  // namespace
