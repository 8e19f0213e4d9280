#include <gtest/gtest.h>

#include "data/assets/SisanData.h"
#include "schedules/ScheduleDataSet.h"
#include "schedules/pages/JVOutPutSet.h"
#include "schedules/pages/LineBuilders.h"

namespace {

// The page data of a data set, all fifteen forms built in their order.
struct Pages {
  explicit Pages(std::unique_ptr<CJVData> loaded) : data(std::move(loaded)) {
    set.SetDataSource(data.get());
    set.CreateData();
  }
  CJVOutPutB60S6XXX& Form(int kubun) { return *set.FindOutPut(kubun); }
  // The detail line of an asset (by its code) on a form.
  const LineData& Line(int kubun, const std::string& code) {
    for (const LineData* line : Form(kubun).GetLineDataArray()) {
      if (line->pSisan != nullptr && line->pSisan->Data.SisanCode == code) return *line;
    }
    throw std::logic_error("no line of " + code);
  }
  std::unique_ptr<CJVData> data;
  CJVOutPutSet set;
};

bool Kept(const LineData& line, int32_t code) {
  return (line.KeepZero & line.pItems->Bit(code)) != 0;
}
bool ShownEmpty(const LineData& line, int32_t code) {
  const std::optional<PRItem> item = line.FindItem(code);
  return item && item->DataType == PRItem::kText && *static_cast<const char*>(item->pValue) == '\0';
}

// Straight line in the year from 2007-04-01: an asset of the old rules below its limit keeps
// the zeros of its old-method amounts, one of the new rules those of its new-method amounts.
TEST(PageRules, OldAndNewRulesOn1601H19) {
  struct Case {
    const char* acquired;
    int g;
    bool old;
  };
  for (const Case& c : {Case{"2007-03-31", 1, true}, Case{"2007-04-01", -1, false}}) {
    SCOPED_TRACE(c.acquired);
    ScheduleDataSet s;
    s.Kind("01", "建物");
    s.Asset("0001", "01", 2, 10, c.acquired, 1000000, "Kisyuchoubokakaku", c.old ? "1000000" : "0");
    s.Settings(2);
    Pages pages(s.Load());
    CJVOutPutB60S6XXX& form = pages.Form(BK_1601H19);
    const LineData& line = pages.Line(BK_1601H19, "0001");
    EXPECT_EQ(MakeRuleTerms(form, *line.pRow).G, c.g);
    for (int32_t code : {10059000, 10062000, 10065000}) {
      EXPECT_EQ(Kept(line, code), c.old) << code;
      if (!c.old) {
        EXPECT_TRUE(ShownEmpty(line, code)) << code;
      }
    }
    for (int32_t code : {10068000, 10071000, 10074000}) {
      EXPECT_EQ(Kept(line, code), !c.old) << code;
      if (c.old) {
        EXPECT_TRUE(ShownEmpty(line, code)) << code;
      }
    }
  }
}

// An asset retired on the calculation date (by the method that keeps it on the form) shows no
// zero book value less its reserves; one still held keeps it.
TEST(PageRules, RetiredOnTheCalculationDate) {
  ScheduleDataSet s;
  s.Kind("01", "器具");
  const std::string retired =
      "JyokyakuKubun, JyokyakuNengappiGengou, JyokyakuNengappiYY, JyokyakuNengappiMM,"
      " JyokyakuNengappiDD, JyokyakuKeisanhouhou";
  s.Asset("0001", "01", 2, 5, "2007-05-01", 500000, retired, "1, 4, 20, 3, 31, 2");
  s.Asset("0002", "01", 2, 5, "2007-05-01", 500000);
  s.Asset("0003", "01", 5, 60, "2007-05-01", 600000, retired, "1, 4, 20, 3, 31, 2");
  s.Asset("0004", "01", 5, 60, "2007-05-01", 600000);
  s.Settings(2);
  Pages pages(s.Load());
  struct Case {
    int form;
    const char* code;
    int r;
  };
  for (const Case& c : {Case{BK_1601H19, "0001", 0}, Case{BK_1601H19, "0002", 1},
                        Case{BK_1604H19, "0003", 0}, Case{BK_1604H19, "0004", 1}}) {
    SCOPED_TRACE(std::to_string(c.form) + " " + c.code);
    const LineData& line = pages.Line(c.form, c.code);
    EXPECT_EQ(MakeRuleTerms(pages.Form(c.form), *line.pRow).R, c.r);
    EXPECT_EQ(Kept(line, 10017000), c.r == 1);
    if (c.r == 0) {
      EXPECT_TRUE(ShownEmpty(line, 10017000));
    }
  }
}

// Declining balance of the new rules: the guarantee amount applies when it is above the
// depreciation before adjustment, or when the life was changed below the guarantee.
TEST(PageRules, GuaranteeTermsOn1602H19) {
  ScheduleDataSet s;
  s.Year("2010-04-01", "2011-03-31");
  s.Kind("01", "器具");
  s.Asset("0001", "01", 1, 5, "2007-04-01", 1000000, "Kisyuchoubokakaku", "400000");
  s.Asset("0002", "01", 1, 5, "2007-03-31", 1000000, "Kisyuchoubokakaku", "400000");
  s.Settings(2);
  Pages pages(s.Load());
  CJVOutPutB60S6XXX& form = pages.Form(BK_1602H19);
  const LineData& line = pages.Line(BK_1602H19, "0001");
  // As built: the keep-zero flags follow the terms.
  const RuleTerms built = MakeRuleTerms(form, *line.pRow);
  EXPECT_EQ(Kept(line, 10071000), built.X == 1);
  EXPECT_EQ(Kept(line, 10075000), built.S == 1);
  EXPECT_EQ(Kept(line, 10078000), built.S == 1);
  EXPECT_TRUE(Kept(line, 10081000));

  struct Case {
    double guarantee, beforeAdjustment;
    int changedLife, under;
    int s, x;
  };
  const Case cases[] = {
      {50000, 50000, 0, 0, 0, 1}, {50001, 50000, 0, 0, 1, 0}, {40000, 50000, 0, 0, 0, 1},
      {40000, 50000, 1, 1, 1, 0}, {40000, 50000, 1, 0, 0, 1},
  };
  SisanData& copy = *line.pRow->Sisan;
  for (const Case& c : cases) {
    copy.ShoukyakuHosyougaku = c.guarantee;
    copy.ChouseiMaeShoukyakugaku = c.beforeAdjustment;
    copy.TaiyouNennsuuHenkouKubun = c.changedLife;
    copy.HoshougakuUnderKubun = c.under;
    const RuleTerms t = MakeRuleTerms(form, *line.pRow);
    EXPECT_EQ(t.S, c.s) << c.guarantee << " " << c.changedLife << c.under;
    EXPECT_EQ(t.X, c.x) << c.guarantee << " " << c.changedLife << c.under;
    EXPECT_EQ(t.N, 1);
  }
  // The old rules have neither.
  const RuleTerms old = MakeRuleTerms(form, *pages.Line(BK_1602H19, "0002").pRow);
  EXPECT_EQ(old.S, 0);
  EXPECT_EQ(old.X, 0);
  EXPECT_EQ(old.N, 0);
}

// The small-amount assets the remark sums: acquired in the period before 2006-04-01.
TEST(CalculationBase, SmallAmountTotals) {
  struct Asset {
    const char* acquired;
    double cost;
  };
  struct Case {
    const char* what;
    std::vector<Asset> assets;
    double summed;
  };
  const Case cases[] = {
      {"acquired on 2006-03-31", {{"2006-03-31", 100000}}, 100000},
      {"acquired on 2006-04-01", {{"2006-04-01", 200000}}, 0},
      {"acquired before the period", {{"2005-09-30", 400000}}, 0},
      {"all three",
       {{"2006-03-31", 100000}, {"2006-04-01", 200000}, {"2005-09-30", 400000}},
       100000},
      {"none", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScheduleDataSet s;
    s.Year("2005-10-01", "2006-09-30");
    s.Kind("01", "器具");
    for (std::size_t i = 0; i < c.assets.size(); ++i) {
      s.SmallAsset(StrFormat("S%03zu", i), "01", c.assets[i].acquired, c.assets[i].cost);
    }
    s.Settings(2);
    auto data = s.Load();
    CJVOutPutBaseB60 base;
    base.SetDataSource(data.get());
    for (int run = 0; run < 2; ++run) {
      base.ReCalc();
      const ShougakuSisanData& totals = base.GetShougakuGoukeiData();
      EXPECT_EQ(totals.Syutokukakaku, c.summed) << "run " << run;
      EXPECT_EQ(totals.ToukiShoukyakugaku, c.summed) << "run " << run;
      EXPECT_EQ(totals.SinkokuSyutokukakaku, 0);
    }
  }
}

}  // namespace
