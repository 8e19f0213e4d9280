#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "export/JVTagExport.h"
#include "schedules/ScheduleDataSet.h"
#include "support/FileBytes.h"
#include "support/TestHome.h"

namespace {

// The text of the first element of a tag after a position, "" when there is none.
std::string ElementText(const std::string& file, const std::string& tag, size_t from) {
  const std::string open = "<" + tag + ">";
  const size_t at = file.find(open, from);
  if (at == std::string::npos) return "";
  const size_t start = at + open.size();
  return file.substr(start, file.find("</" + tag + ">", start) - start);
}

// Two cars of 1,000,000 bought on 2012-04-01 at 200 %, in their third business year: the
// car of life 3 opens at 110,889, already below its guarantee amount of 110,890, so that book
// value is its revised acquisition cost and the year takes it to 1 yen; the car of life 4
// opens at 250,000 and switches in its fourth year. The 16(2) of the year is the reviewed one.
TEST(ExportSwitchYear, TheCarOfLifeThreeSwitchesInItsThirdYear) {
  ScheduleDataSet set;
  set.Year("2014-04-01", "2015-03-31");
  set.Kind("05", "車両運搬具");
  set.Asset("0001", "05", 1, 3, "2012-04-01", 1000000, "Kisyuchoubokakaku", "110889");
  set.Asset("0002", "05", 1, 4, "2012-04-01", 1000000, "Kisyuchoubokakaku", "250000");
  set.Settings(2);
  std::unique_ptr<CJVData> data = set.Load();
  CJVTagExport driver;
  driver.SetFunctionId(1);
  driver.SetExportFlags(ExportSelection::AllChosen());
  driver.SetDataSource(data.get());
  const std::filesystem::path target = FreshTestHome() / "export.xml";
  ASSERT_EQ(driver.MakeTagData(target.string()), 1) << driver.ErrorDescription;
  const std::string file = FileBytes(target);

  const size_t begin = file.find("<HJK160219>");
  const std::string close = "</HJK160219>\r\n";
  const size_t end = file.find(close, begin);
  ASSERT_NE(begin, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  const size_t lineStart = file.rfind("\r\n", begin) + 2;
  const std::string form = file.substr(lineStart, end + close.size() - lineStart);
  const std::filesystem::path golden =
      std::filesystem::path(QUENBY_FIXTURES) / "export" / "switch-year-16-2.xml";
  if (std::getenv("QUENBY_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(golden, std::ios::binary) << form;
  }
  EXPECT_TRUE(form == FileBytes(golden)) << "differs from " << golden;

  // The car of life 3, its first line: the revised acquisition cost (line 29) and the
  // depreciation of the year.
  const size_t car = file.find("<TEIRITU_MEISAI_19 line=\"1\">", begin);
  ASSERT_NE(car, std::string::npos);
  EXPECT_EQ(ElementText(file, "TEIRITU_MEISAI_19_2900", car), "110889");
  EXPECT_EQ(ElementText(file, "TEIRITU_MEISAI_19_3400", car), "110888");
}

}  // namespace
