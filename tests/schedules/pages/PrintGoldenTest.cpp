// Page 1 of 16(1) H19 printed through its definition from a small fixed client, pinned by a
// golden image: straight-line assets of the old and the new method under two kinds, with the
// kind subtotals and the grand total. Each method's lines start a page of their own, so page
// 1 holds the new method's assets, their kind subtotals and the method's total.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/print/CPrnDoc.h"
#include "schedules/ScheduleDataSet.h"
#include "schedules/pages/JVOutPutB60S6XXX.h"
#include "schedules/pages/JVOutPutSet.h"
#include "support/Command.h"
#include "support/GoldenImage.h"
#include "support/TestHome.h"
#include "vellform/CPCCust.h"

namespace fs = std::filesystem;

namespace {

// The definitions the build copies beside the programs: build/forms.
fs::path BuiltForms() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "forms";
}

// Prints every page of 16(1) H19 of the data into a PDF, as quenby-export prints a form.
void PrintSchedule(CJVOutPutB60S6XXX& form, const fs::path& pdf) {
  CPCCust::InitializePdfFile(VELLPRNT_PDF_PAGEMODE_OUTLINES, VELLPRNT_PDF_OUTLINE_DOC);
  CPCCust job;
  const fs::path definition = BuiltForms() / "6119.TPT";
  ASSERT_EQ(job.StartPcust(definition.c_str(), "別表十六（一）", 2, 1, -1, 1, "", -99, 0, nullptr),
            1);
  form.SetStartPage(1);
  form.SetEndPage(form.GetPageCount());
  form.SetFormNo(6119);
  form.Printout(&job);
  ASSERT_EQ(job.EndPcust(nullptr), 1);
  ASSERT_EQ(CPCCust::WritePdfFile(pdf.c_str(), "別表十六"), 1);
  CPCCust::UninitializePdfFile();
}

TEST(SchedulePrint, Page1Of16_1H19MatchesItsGoldenImage) {
  ScheduleDataSet s;
  s.Kind("01", "建物");
  s.Kind("02", "器具及び備品");
  // Acquired before 2007-04-01 (the old method, from its opening book value) and after.
  s.Asset("0001", "01", 2, 50, "1998-06-01", 30000000, "Kisyuchoubokakaku", "24120000");
  s.Name("0001", "本社事務所");
  s.Asset("0002", "02", 2, 8, "2005-05-01", 1200000, "Kisyuchoubokakaku", "790000");
  s.Name("0002", "応接セット");
  s.Asset("0003", "02", 2, 4, "2007-10-20", 2100000);
  s.Name("0003", "複合機");
  s.Asset("0004", "01", 2, 38, "2007-06-01", 48000000);
  s.Name("0004", "倉庫");
  s.Settings(2);
  auto data = s.Load();
  CJVOutPutSet set;
  set.SetDataSource(data.get());
  set.CreateData();
  CJVOutPutB60S6XXX* form = set.FindOutPut(BK_1601H19);
  ASSERT_NE(form, nullptr);

  const fs::path out = FreshTestHome();
  PrintSchedule(*form, out / "16-1.pdf");
  const std::string text =
      CommandOutput("pdftotext -layout '" + (out / "16-1.pdf").string() + "' - | tr -d ' '");
  for (const char* printed :
       {"別表十六（一）", "器具及び備品", "旧定額法計", "定額法計", "30,000,000", "48,000,000"}) {
    EXPECT_NE(text.find(printed), std::string::npos) << printed;
  }
  ASSERT_EQ(
      CommandOutput("pdftoppm -r 254 -f 1 -l 1 -gray -png -singlefile '" +
                    (out / "16-1.pdf").string() + "' '" + (out / "page1").string() + "'; echo $?"),
      "0\n");
  EXPECT_EQ(CompareWithGolden(out / "page1.png", fs::path(QUENBY_TESTS_DIR) / "schedules" /
                                                     "golden" / "16-1-H19-p1.png"),
            "");
}

}  // namespace
