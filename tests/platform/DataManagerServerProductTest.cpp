/*
 * Tests two server product objects against the catalogue. The first is the authentication object,
 * whose login answers follow the catalogue's login state. The second is the business database
 * object, which lists business databases, their item captions and their records, and searches
 * records by filter conditions. Both objects come from factory functions that return 1 on success,
 * and both are freed with Release. The CMDatabase fixture adds two business databases and four
 * records under KIB1 before it creates the object.
 */
#include <gtest/gtest.h>

#include "platform/datamanager/CMDatabase.h"
#include "platform/datamanager/DOAuthentication.h"
#include "support/TestCatalog.h"

namespace {

TEST(DataManagerServerProductTest, LoginStateOfTheCatalogue) {
  FreshTestHome();
  CTraxDOAuthentication* auth = nullptr;
  ASSERT_EQ(TraxDOACreateInstance(CIDDOAUTHENTICATION, &auth), 1);
  // Initialize returns 0 while no catalogue exists, and IsLogin then reports 0.
  EXPECT_EQ(auth->Initialize(), 0) << "no server product without a catalogue";
  EXPECT_EQ(auth->IsLogin(), 0);
  std::filesystem::path server = FreshTestServer();
  struct Case {
    int state, previous, login;
  } cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 1}};
  for (const Case& c : cases) {
    ASSERT_TRUE(Catalog::SetLoginState(server, c.state));
    EXPECT_EQ(auth->Initialize(), 1);
    EXPECT_EQ(auth->IsLoginWithPreviousInfo(), c.previous) << c.state;
    EXPECT_EQ(auth->IsLogin(), c.login) << c.state;
  }
  auth->Release();
}

class CMDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::path server = FreshTestServer();
    CatalogKibDatabase database;
    database.KibKey = "KIB1";
    database.Name = "DATABASE(既定)";
    database.Number = 3;
    database.SaveDate = "2012-04-01 13:05:00";
    database.Yobi1Caption = "担当";
    ASSERT_TRUE(Catalog::AddKibDatabase(server, database));
    // The same struct is reused, so KIB0 keeps Number 3, the save date and the Yobi1 caption; only
    // the key and the name change.
    database.KibKey = "KIB0";
    database.Name = "支店";
    ASSERT_TRUE(Catalog::AddKibDatabase(server, database));
    struct Row {
      std::string id, code, start, yobi1, bikou;
      long deleted;
    } rows[] = {
        {"1", "C001", "2010-04-01", "山田", "", 0},
        {"2", "C002", "", "山本", "要確認", 0},
        {"3", "C003", "2012-01-01", "", "", 0},
        {"4", "C004", "2010-04-01", "山田", "", 1},
    };
    // C004 is deleted; C002 has no start date and has a remark; C003 has no Yobi1.
    for (const Row& r : rows) {
      CatalogKibData data;
      data.DataId = r.id;
      data.JigyoushaCode = r.code;
      data.KanyoKaishiDate = r.start;
      data.Yobi1 = r.yobi1;
      data.Bikou = r.bikou;
      data.DeleteFlag = r.deleted;
      ASSERT_TRUE(Catalog::AddKibData(server, "KIB1", data));
    }
    ASSERT_EQ(TraxCMDCreateInstance(16, &database_), 1);
  }
  void TearDown() override { database_->Release(); }

  // Searches KIB1 and returns the codes from the first result list. When deleted is given, the
  // codes from the second list, which holds the deleted records, are appended to it.
  std::vector<std::string> Found(const FilterDbConditions& conditions,
                                 std::vector<std::string>* deleted = nullptr) {
    std::vector<CTraxCMDKibDataHeader> found, second;
    EXPECT_EQ(database_->SearchKibData("KIB1", conditions, &found, &second, 0), 1);
    std::vector<std::string> codes;
    for (const auto& r : found) codes.push_back(r.JigyoushaCode);
    if (deleted) {
      for (const auto& r : second) deleted->push_back(r.JigyoushaCode);
    }
    return codes;
  }

  CTraxCMDatabase* database_ = nullptr;
};

TEST_F(CMDatabaseTest, ListsDatabasesCaptionsAndRecords) {
  std::vector<CTraxCMDKibDBInfo> list;
  ASSERT_EQ(database_->GetKibDBList(&list, 0), 1);
  // KIB1 comes second in the list although it was added first.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].KibKey, "KIB1");
  EXPECT_EQ(list[1].KibName, "DATABASE(既定)");
  EXPECT_EQ(list[1].KibNumber, 3);
  EXPECT_EQ(list[1].SaveDate.GetHour(), 13);
  // CreateDate was never set, so it comes back with null status rather than as a date.
  EXPECT_EQ(list[1].CreateDate.GetStatus(), COleDateTime::null);

  CTraxCMDKibItemHeader header;
  ASSERT_EQ(database_->GetKibDataHeader("KIB1", &header, 0), 1);
  EXPECT_EQ(header.Yobi1Caption, "担当");
  // A caption that was never set reads as empty.
  EXPECT_EQ(header.Yobi2Caption, "");
  EXPECT_EQ(database_->GetKibDataHeader("NOSUCH", &header, 0), 0);

  std::vector<CTraxCMDKibDataHeader> records;
  ASSERT_EQ(database_->GetKibDBInfo("KIB1", &records, 0), 1);
  EXPECT_EQ(records.size(), 4u);
  // Record 2 has an empty start date, which reads back as a null date.
  EXPECT_EQ(records[1].KanyoKaishiDate.GetStatus(), COleDateTime::null);
  ASSERT_EQ(database_->GetKibDBInfo("KIB0", &records, 0), 1);
  // A database with no records gives success and an empty list, while an unknown key gives 0.
  EXPECT_TRUE(records.empty());
  EXPECT_EQ(database_->GetKibDBInfo("NOSUCH", &records, 0), 0);
}

TEST_F(CMDatabaseTest, SearchConditions) {
  // Builds the default conditions with one change applied.
  auto with = [](auto change) {
    FilterDbConditions c;
    change(c);
    return c;
  };
  // For the start date, kubun 1 means empty, 2 compares with the default null date and finds
  // nothing, 3 means on or after, and 4 means on or before. For Yobi1, 1 means empty and 2 means
  // starts with. For remarks, 3 means contains and 4 means does not contain. The deleted C004
  // never appears in these lists.
  struct Case {
    const char* what;
    FilterDbConditions conditions;
    std::vector<std::string> codes;
  } cases[] = {
      {"all", FilterDbConditions(), {"C001", "C002", "C003"}},
      {"start not entered", with([](auto& c) { c.KanyoKaishiKubun = 1; }), {"C002"}},
      {"start on or after",
       with([](auto& c) {
         c.KanyoKaishiKubun = 3;
         c.KanyoKaishiDate = COleDateTime(2011, 1, 1, 0, 0, 0);
       }),
       {"C003"}},
      {"start on or before",
       with([](auto& c) {
         c.KanyoKaishiKubun = 4;
         // The bound is inclusive, so a start on 2010-04-01 itself matches.
         c.KanyoKaishiDate = COleDateTime(2010, 4, 1, 0, 0, 0);
       }),
       {"C001"}},
      {"start on a null date", with([](auto& c) { c.KanyoKaishiKubun = 2; }), {}},
      {"reserved 1 starts with",
       with([](auto& c) {
         c.Yobi1Kubun = 2;
         c.Yobi1Text = "山";
       }),
       {"C001", "C002"}},
      {"reserved 1 not entered", with([](auto& c) { c.Yobi1Kubun = 1; }), {"C003"}},
      {"remarks contain",
       with([](auto& c) {
         c.BikouKubun = 3;
         c.BikouText = "確認";
       }),
       {"C002"}},
      {"remarks do not contain",
       with([](auto& c) {
         c.BikouKubun = 4;
         // Records with empty remarks count as not containing the text.
         c.BikouText = "確認";
       }),
       {"C001", "C003"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Found(c.conditions), c.codes) << c.what;
  std::vector<std::string> deleted;
  Found(FilterDbConditions(), &deleted);
  // The second list holds only the deleted record.
  EXPECT_EQ(deleted, std::vector<std::string>{"C004"});
  std::vector<CTraxCMDKibDataHeader> found, second;
  // An unknown business database key makes the search return 0.
  EXPECT_EQ(database_->SearchKibData("NOSUCH", FilterDbConditions(), &found, &second, 0), 0);
}

}  // namespace
