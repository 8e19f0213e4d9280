// The texts whose item code differs from the one the form's page data would register in the
// schedule's own table: the months "( n/60)" of an old-method asset at its 5 % remainder on
// 16(1) H19 and 16(2) H19, and the months of the year (row 25) on 16(4) H19. Each is printed
// through the form's own definition and found on the printed page.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/print/CPrnDoc.h"
#include "platform/print/CPrnPage.h"
#include "platform/print/CPrnStringElement.h"
#include "platform/print/PrnOutput.h"
#include "schedules/ScheduleDataSet.h"
#include "schedules/pages/JVOutPutB60S6XXX.h"
#include "schedules/pages/JVOutPutSet.h"
#include "support/TestHome.h"
#include "vellform/CPCCust.h"

namespace fs = std::filesystem;

namespace {

// The definitions the build copies beside the programs: build/forms.
fs::path BuiltForms() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "forms";
}

// Every page of the form printed through its definition, as quenby-export prints it: the
// texts of the pages, each followed by "|", without blanks.
std::string PrintedTexts(CJVOutPutB60S6XXX& form, int formNo) {
  SetPdfOutputPath(FreshTestHome() / "form.pdf");
  CPCCust job;
  const fs::path definition = BuiltForms() / (std::to_string(formNo) + ".TPT");
  EXPECT_EQ(job.StartPcust(definition.c_str(), "", 2, 1, -1, 1, "", -99, 0, nullptr), 1);
  job.GetPrnDoc()->KeepPages(true);
  form.SetStartPage(1);
  form.SetEndPage(form.GetPageCount());
  form.SetFormNo(formNo);
  form.Printout(&job);
  EXPECT_EQ(job.EndPcust(nullptr), 1);
  std::string texts;
  for (const auto& page : job.GetPrnDoc()->GetKeptPages()) {
    for (const auto& element : page->GetElements()) {
      if (const auto* s = dynamic_cast<const CPrnStringElement*>(element.get())) {
        texts += s->GetString() + "|";
      }
    }
  }
  SetPdfOutputPath({});
  std::erase(texts, ' ');
  return "|" + texts;
}

// A year 2008-04-01 to 2009-03-31 with an old straight-line and an old declining-balance
// asset at their 5 % remainder, depreciated for 7 and 5 months, and a lease asset bought on
// 2008-07-01, depreciated for 9 months of its 60.
class PrintedMonths : public ::testing::Test {
 protected:
  void SetUp() override {
    set_.Year("2008-04-01", "2009-03-31");
    set_.Kind("01", "器具");
    set_.Kind("02", "リース資産");
    const std::string months =
        "Kisyuchoubokakaku, ShoukyakuTukisuuInputKubun, ShoukyakuTukisuuInput";
    set_.Asset("0001", "01", 2, 10, "1998-04-01", 1000000, months, "50000, 1, 7");
    set_.Asset("0002", "01", 1, 10, "2000-04-01", 1000000, months, "50000, 1, 5");
    set_.Asset("0003", "02", 5, 60, "2008-07-01", 600000);
    set_.Settings(2);
    data_ = set_.Load();
    forms_.SetDataSource(data_.get());
    forms_.CreateData();
  }

  // The texts of every printed page of the form, each followed by "|", without blanks.
  std::string Printed(int kind, int formNo) {
    CJVOutPutB60S6XXX* form = forms_.FindOutPut(kind);
    EXPECT_NE(form, nullptr);
    return form != nullptr ? PrintedTexts(*form, formNo) : "";
  }

  ScheduleDataSet set_;
  std::unique_ptr<CJVData> data_;
  CJVOutPutSet forms_;
};

TEST_F(PrintedMonths, TheMonthsOfTheFiveYearRuleOn16_1And16_2) {
  const std::string first = Printed(BK_1601H19, 6119);
  EXPECT_NE(first.find("|(7/60)|"), std::string::npos) << first;
  const std::string second = Printed(BK_1602H19, 6219);
  EXPECT_NE(second.find("|(5/60)|"), std::string::npos) << second;
}

TEST_F(PrintedMonths, TheMonthsOfTheYearInRow25Of16_4) {
  const std::string texts = Printed(BK_1604H19, 6419);
  // Row 24 holds the lease period, row 25 the months of this year.
  EXPECT_NE(texts.find("|60月|"), std::string::npos) << texts;
  EXPECT_NE(texts.find("|9月|"), std::string::npos) << texts;
}

}  // namespace
