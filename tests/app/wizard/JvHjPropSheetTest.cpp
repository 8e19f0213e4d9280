/*
 * Tests CJvHjPropSheet's construction, its page setup in each launch mode, the release of its
 * client data and SetupDataSource's handling of the registry's data-source settings. SheetFixture
 * starts each test in a fresh test home and builds the sheet on a FakeTagExportDriver, keeping a
 * pointer to it so its recorded calls can be checked. The parameterized suite writes registry
 * values, runs SetupDataSource, and compares the stand-alone mode and the registry afterwards.
 */
#include "app/wizard/JvHjPropSheet.h"

#include <gtest/gtest.h>

#include "FakeTagExportDriver.h"
#include "data/JVData.h"
#include "data/base/JVRegist.h"
#include "platform/datamanager/StandAloneMode.h"
#include "platform/sys/SystemInfo.h"
#include "support/TestHome.h"

namespace {

// Lists each page's template id in page order.
std::vector<int> PageIds(const CPropertySheet& sheet) {
  std::vector<int> ids;
  for (int i = 0; i < sheet.GetPageCount(); ++i) ids.push_back(sheet.GetPage(i)->Template().id);
  return ids;
}

struct SheetFixture : ::testing::Test {
  SheetFixture() { FreshTestHome(); }
  // The sheet takes ownership of the fake, so driver stays valid only while the returned sheet
  // lives.
  std::unique_ptr<CJvHjPropSheet> MakeSheet() {
    auto fake = std::make_unique<FakeTagExportDriver>();
    driver = fake.get();
    return std::make_unique<CJvHjPropSheet>(std::move(fake));
  }
  FakeTagExportDriver* driver = nullptr;
};

TEST_F(SheetFixture, StartsWithNoDataAndEveryFormChosen) {
  auto sheet = MakeSheet();
  // The constructor alone already hands the driver a null data source and every form chosen.
  EXPECT_EQ(driver->calls, (std::vector<std::string>{"SetDataSource(none)", "SetExportFlags"}));
  EXPECT_EQ(driver->selection, ExportSelection::AllChosen());
  EXPECT_EQ(sheet->Caption(), "連結納税のベルモ[個社処理用]from減価償却のベルモ");
  EXPECT_EQ(sheet->Icon(), 128);
  EXPECT_EQ(sheet->ExportResult, 0);
  EXPECT_EQ(sheet->GetClientData(), nullptr);
}

TEST_F(SheetFixture, ByHandAddsTheFilePageAndReadsTheExportFolder) {
  CJVRegist("MORVA", "Vi13", 1).SetValue("Environment", "/srv/exports", "ExportFolder");
  auto sheet = MakeSheet();
  // In mode 1 the path argument is ignored, the folder is read from the registry and the file page
  // 132 is included; the third argument becomes the driver's function id.
  sheet->SetupPages(1, "/ignored.xml", 1);
  EXPECT_EQ(PageIds(*sheet), (std::vector<int>{129, 130, 131, 132, 133}));
  EXPECT_EQ(sheet->LaunchMode, 1);
  EXPECT_EQ(sheet->ExportFolderPath, "/srv/exports");
  EXPECT_EQ(sheet->ExportPath, "");
  EXPECT_EQ(driver->calls.back(), "SetFunctionId(1)");
}

TEST_F(SheetFixture, LinkedRunTakesTheCallersPathAndHasNoFilePage) {
  CJVRegist("MORVA", "Vi13", 1).SetValue("Environment", "/srv/exports", "ExportFolder");
  auto sheet = MakeSheet();
  // In mode 2 the caller's path is kept as given, comma and all, the folder stays empty although
  // the registry has one, and page 132 is left out.
  sheet->SetupPages(2, "/tmp/a,b.xml", 0);
  EXPECT_EQ(PageIds(*sheet), (std::vector<int>{129, 130, 131, 133}));
  EXPECT_EQ(sheet->ExportPath, "/tmp/a,b.xml");
  EXPECT_EQ(sheet->ExportFolderPath, "");
  EXPECT_EQ(driver->calls.back(), "SetFunctionId(0)");
}

// Release must work on a container whose loaded flag was never set as well as on a loaded one, and
// must reset the flag.
TEST_F(SheetFixture, ReleasesAContainerWhoseLoadNeverEnded) {
  auto sheet = MakeSheet();
  sheet->CreateClientData();
  sheet->GetClientData()->CreateClass();
  ASSERT_EQ(sheet->IsClientDataLoaded(), 0);
  sheet->ReleaseClientData();
  EXPECT_EQ(sheet->GetClientData(), nullptr);
  sheet->CreateClientData();
  sheet->SetClientDataLoaded();
  sheet->ReleaseClientData();
  EXPECT_EQ(sheet->GetClientData(), nullptr);
  EXPECT_EQ(sheet->IsClientDataLoaded(), 0);
}

// The data manager's settings before the data selection.
struct DataSourceCase {
  const char* name;
  int standAlone;        // -1: the value is missing
  const char* server;    // nullptr: "DefSelectServer" is missing
  const char* database;  // nullptr: "DefSelectDatabase" is missing
  // The stand-alone mode expected after SetupDataSource; for serverAfter and databaseAfter,
  // nullptr means the value reads as empty.
  int mode;
  const char* serverAfter;
  const char* databaseAfter;
};

class SetupDataSourceTest : public ::testing::TestWithParam<DataSourceCase> {};

std::string ThisComputer() { return GetComputerName(); }

// Swaps the case of ASCII letters only, so a host name without letters flips to itself and the
// case test has nothing to test.
std::string Flip(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return text;
}

TEST_P(SetupDataSourceTest, ResetsARemoteServerOnlyInAStandAloneInstallation) {
  const DataSourceCase& c = GetParam();
  FreshTestHome();
  if (std::string(c.server != nullptr ? c.server : "") == "$HOST_CASE" &&
      Flip(ThisComputer()) == ThisComputer()) {
    GTEST_SKIP() << "the host name has no letters";
  }
  // "$HOST" and "$HOST_CASE" stand for this computer's name as is and with its case swapped,
  // resolved at run time.
  auto resolve = [](const char* text) -> std::string {
    const std::string value = text;
    if (value == "$HOST") return ThisComputer();
    if (value == "$HOST_CASE") return Flip(ThisComputer());
    return value;
  };
  {
    CJVRegist regist("MORVA", "Vi13", 1);
    if (c.standAlone >= 0) regist.SetValue("Data", c.standAlone, "StandAlone");
    if (c.server != nullptr) regist.SetValue("Data", resolve(c.server), "DefSelectServer");
    if (c.database != nullptr) regist.SetValue("Data", c.database, "DefSelectDatabase");
  }
  CJvHjPropSheet sheet(std::make_unique<FakeTagExportDriver>());
  // Presets the opposite mode, so the check below shows that SetupDataSource set it.
  TraxDTMSetStandAloneMode(1 - c.mode, 0);
  sheet.SetupDataSource();
  EXPECT_EQ(TraxDTMGetStandAloneMode(), c.mode);
  CJVRegist regist("MORVA", "Vi13", 1);
  std::string server;
  std::string database;
  regist.GetValue("Data", &server, "DefSelectServer");
  regist.GetValue("Data", &database, "DefSelectDatabase");
  // Existence is checked apart from the value, because a missing value also reads as empty.
  EXPECT_EQ(regist.IsExistValue("Data", "DefSelectServer"), c.server != nullptr ? 1 : 0);
  EXPECT_EQ(regist.IsExistValue("Data", "DefSelectDatabase"), c.database != nullptr ? 1 : 0);
  EXPECT_EQ(server, c.serverAfter != nullptr ? resolve(c.serverAfter) : "");
  EXPECT_EQ(database, c.databaseAfter != nullptr ? c.databaseAfter : "");
}

// With StandAlone 1, only "(local)" or this computer's name in its exact case is kept; any other
// server becomes "(local)" and an existing database is emptied, while a missing one stays missing.
// StandAlone 0 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Installations, SetupDataSourceTest,
    ::testing::Values(
        DataSourceCase{"NotStandAlone", 0, "OTHER", "DB1", 0, "OTHER", "DB1"},
        DataSourceCase{"ServerMissing", -1, nullptr, "DB1", 1, nullptr, "DB1"},
        DataSourceCase{"Local", 1, "(local)", "DB1", 1, "(local)", "DB1"},
        DataSourceCase{"ThisComputer", 1, "$HOST", "DB1", 1, "$HOST", "DB1"},
        DataSourceCase{"OtherName", 1, "OTHER", "DB1", 1, "(local)", ""},
        DataSourceCase{"OtherNameWithoutDatabase", 1, "OTHER", nullptr, 1, "(local)", nullptr},
        DataSourceCase{"ComputerNameInOtherCase", 1, "$HOST_CASE", "DB1", 1, "(local)", ""},
        DataSourceCase{"LocalInOtherCase", 1, "(LOCAL)", "DB1", 1, "(local)", ""}),
    [](const ::testing::TestParamInfo<DataSourceCase>& info) { return info.param.name; });

}  // namespace
