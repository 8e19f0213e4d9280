#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/JVData.h"
#include "data/base/JVException.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/ui/MessageBox.h"
#include "support/DamagedTable.h"
#include "support/FileBytes.h"
#include "support/SampleHome.h"

namespace {

struct CatalogueValue {
  const char* column;  // of JvDataManage
  const char* value;   // an SQL literal, shown as it is
};

void PrintTo(const CatalogueValue& c, std::ostream* out) { *out << c.column << " = " << c.value; }

class CatalogueValueOfTheYear : public ::testing::TestWithParam<CatalogueValue> {};

// The business year's start, its end and the client's kind in the catalogue are what every
// figure of the data set rests on: one that cannot be read, or is missing, refuses the data
// set with the catalogue's table, the column and the value, the catalogue named as the file
// at fault; read as -1 the start gave a year of 360 months and the end a message naming
// neither.
TEST_P(CatalogueValueOfTheYear, RefusesTheDataSetNamingIt) {
  const CatalogueValue& c = GetParam();
  const std::filesystem::path home = MakeSampleHome();
  ASSERT_FALSE(home.empty());
  const long key = SampleDataSet(home, "SAMPLE_HOUJIN").DataKey;
  ASSERT_TRUE(damaged_table::Exec(CatalogPath(home / "server"),
                                  std::string("UPDATE JvDataManage SET ") + c.column + " = " +
                                      c.value + " WHERE Q7DataKey = " + std::to_string(key)));
  ScopedRecordingMessageBoxes boxes;
  try {
    LoadSampleDataSet(home, "SAMPLE_HOUJIN");
    ADD_FAILURE() << "loaded";
  } catch (const CJVException& e) {
    EXPECT_EQ(e.GetMessage().rfind(std::string("[JvDataManage] READ ERROR: catalogue entry of "
                                               "data set SAMPLE_HOUJIN, ") +
                                       c.column + " = " + c.value + ": ",
                                   0),
              0u)
        << e.GetMessage();
    // The catalogue is what must be mended: the failure names it, and no internal-error box
    // came first.
    EXPECT_TRUE(std::filesystem::equivalent(e.GetDamagedFile(), CatalogPath(home / "server")))
        << e.GetDamagedFile();
  }
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text;
}

INSTANTIATE_TEST_SUITE_P(Values, CatalogueValueOfTheYear,
                         ::testing::Values(CatalogueValue{"JigyonendoFrom", "'20070401'"},
                                           CatalogueValue{"JigyonendoFrom", "'2007/04/01'"},
                                           CatalogueValue{"JigyonendoFrom", "'2007-02-30'"},
                                           CatalogueValue{"JigyonendoFrom", "''"},
                                           CatalogueValue{"JigyonendoFrom", "NULL"},
                                           CatalogueValue{"JigyonendoTo", "'2008-13-31'"},
                                           CatalogueValue{"JigyonendoTo", "NULL"},
                                           CatalogueValue{"HojinKojinKubun", "3"},
                                           CatalogueValue{"HojinKojinKubun", "0"},
                                           CatalogueValue{"HojinKojinKubun", "257"}));

// A run that only reads a data set changes no byte of its file nor of the catalogue: the
// journal mode was set on every open, which rewrote the file's header.
TEST(ReadingRun, ChangesNoByteOfTheDataSetOrTheCatalogue) {
  const std::filesystem::path home = MakeSampleHome();
  ASSERT_FALSE(home.empty());
  for (const char* name : {"SAMPLE_KOJIN", "SAMPLE_HOUJIN"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path file =
        DataSetPath(home / "server", SampleDataSet(home, name).DataName);
    const std::filesystem::path catalogue = CatalogPath(home / "server");
    const std::string before = FileBytes(file), catalogueBefore = FileBytes(catalogue);
    ASSERT_FALSE(before.empty());
    LoadSampleDataSet(home, name);
    EXPECT_TRUE(FileBytes(file) == before);
    EXPECT_TRUE(FileBytes(catalogue) == catalogueBefore);
  }
}

}  // namespace
