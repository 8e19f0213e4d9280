/*
 * Tests CDorvoMDB's message catalogue and the calls built on it. ShowMessage shows a row's text in
 * a box captioned with the program title, and CheckLogin reads a test server's login state. The
 * business database calls run under the wait cursor. The data list column table, its kind
 * converter and comparer, and COutsideObject's release helpers are also covered. Boxes and the
 * wait cursor are recorded through ScopedRecordingMessageBoxes and a RecordingWaitCursor set with
 * SetWaitCursor, so each test reads what a call would have shown.
 */
#include "data/store/DorvoMDB.h"

#include <gtest/gtest.h>

#include "data/base/OutsideObject.h"
#include "data/base/ProgramTitle.h"
#include "data/store/DataListColumns.h"
#include "data/store/DorvoLogin.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "support/TestCatalog.h"

namespace {

// Reads the program title through its out parameter, because ShowMessage's boxes must carry it as
// their caption.
std::string Title() {
  std::string title;
  GetProgramTitle(title);
  return title;
}

TEST(DorvoMDBTest, CatalogueRowsInOrder) {
  CDorvoMDB mdb;
  const std::vector<CTMessageInfo>& rows = mdb.Messages();
  const char* codes[] = {"001", "002", "008", "009", "010", "011", "024",
                         "027", "030", "031", "101", "102", "103", "999"};
  // The box type of each row: 48 is MB_ICONEXCLAMATION and 64 is MB_ICONINFORMATION, matching the
  // ShowMessage cases for 030 and 010.
  const unsigned types[] = {48, 48, 48, 48, 64, 48, 48, 48, 48, 48, 64, 64, 64, 48};
  ASSERT_EQ(rows.size(), 14u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].Code, codes[i]);
    EXPECT_EQ(rows[i].Type, types[i]) << codes[i];
    EXPECT_FALSE(rows[i].Message.empty()) << codes[i];
  }
  EXPECT_EQ(
      rows[2].Message,
      "現在、当機能を利用することができません。\n(ベルモDorvoのログイン状況を確認してください。)");
  EXPECT_EQ(rows[9].Message,
            "アクセスログの書き込みに失敗したため、処理を継続できません。\n"
            "データベース接続を確認してください。");
  EXPECT_EQ(rows[13].Message, "%s");
}

TEST(DorvoMDBTest, ShowMessageShowsTheRowOrNothing) {
  FreshTestHome();
  CDorvoMDB mdb;
  // A code not in the catalogue, or the empty code, shows no box and gives IDCANCEL. A known code
  // gives IDOK with its row's text and icon. 999 shows an empty text, because its row is only %s
  // and nothing is passed to fill it.
  struct Case {
    std::string code;
    int answer;
    size_t boxes;
    std::string text;
    unsigned type;
  } cases[] = {
      {"005", IDCANCEL, 0, "", 0},
      {"", IDCANCEL, 0, "", 0},
      {"010", IDOK, 1,
       "現在、当機能を利用することができません。\n("
       "ベルモDorvoのインストール状況を確認してください。)",
       MB_ICONINFORMATION},
      {"030", IDOK, 1, "データに対するアクセス権限がないため、処理を実施できません。",
       MB_ICONEXCLAMATION},
      {"999", IDOK, 1, "", MB_ICONEXCLAMATION},
  };
  for (const Case& c : cases) {
    // The boxes are recorded per case, so each case starts with none.
    ScopedRecordingMessageBoxes boxes;
    EXPECT_EQ(mdb.ShowMessage(c.code), c.answer) << c.code;
    ASSERT_EQ(boxes.boxes.size(), c.boxes) << c.code;
    if (c.boxes == 0) continue;
    EXPECT_EQ(boxes.boxes[0].text, c.text);
    EXPECT_EQ(boxes.boxes[0].type, c.type);
    EXPECT_EQ(boxes.boxes[0].caption, Title());
  }
}

TEST(DorvoMDBTest, LoginStateAndCheck) {
  FreshTestHome();
  EXPECT_EQ(GetDorvoLoginState(), 0) << "no server product installed";
  std::filesystem::path server = FreshTestServer();
  // State 1 passes with no box. States 0 and 2 fail, returning 0 and showing rows 008 and 011.
  struct Case {
    int state, check;
    std::string code;
  } cases[] = {{0, 0, "008"}, {1, 1, ""}, {2, 0, "011"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(Catalog::SetLoginState(server, c.state));
    EXPECT_EQ(GetDorvoLoginState(), c.state);
    CDorvoMDB mdb;
    ScopedRecordingMessageBoxes boxes;
    EXPECT_EQ(mdb.CheckLogin(), c.check) << c.state;
    if (c.code.empty()) {
      EXPECT_TRUE(boxes.boxes.empty());
      continue;
    }
    ASSERT_EQ(boxes.boxes.size(), 1u);
    // Finds the row for the expected code and compares the box text with its message.
    for (const CTMessageInfo& row : mdb.Messages()) {
      if (row.Code == c.code) {
        EXPECT_EQ(boxes.boxes[0].text, row.Message);
      }
    }
    EXPECT_EQ(boxes.boxes[0].type, MB_ICONEXCLAMATION);

    // The search checks the login first and then asks nothing.
    RecordingWaitCursor cursor;
    SetWaitCursor(&cursor);
    std::vector<CTraxCMDKibDataHeader> found, second;
    EXPECT_EQ(mdb.SearchKibData("KIB", FilterDbConditions(), &found, &second), 0);
    SetWaitCursor(nullptr);
    // The cursor never began, so the failed login stopped the search before any call that runs
    // under it.
    EXPECT_EQ(cursor.begins, 0);
  }
}

// With login state 1 and one database holding one data row, each of the four calls begins the wait
// cursor once and ends it again. So begins reaches 4 and depth returns to 0.
TEST(DorvoMDBTest, BusinessDatabaseCallsRunUnderTheWaitCursor) {
  std::filesystem::path server = FreshTestServer();
  ASSERT_TRUE(Catalog::SetLoginState(server, 1));
  CatalogKibDatabase database;
  database.KibKey = "KIB";
  database.Name = "DATABASE(既定)";
  database.Yobi2Caption = "地区";
  ASSERT_TRUE(Catalog::AddKibDatabase(server, database));
  CatalogKibData data;
  data.DataId = "1";
  data.JigyoushaCode = "C001";
  ASSERT_TRUE(Catalog::AddKibData(server, "KIB", data));

  RecordingWaitCursor cursor;
  SetWaitCursor(&cursor);
  CDorvoMDB mdb;
  std::vector<CTraxCMDKibDBInfo> list;
  EXPECT_EQ(mdb.GetKibDBList(&list), 1);
  EXPECT_EQ(list.size(), 1u);
  CTraxCMDKibItemHeader header;
  EXPECT_EQ(mdb.GetKibDataHeader("KIB", &header), 1);
  EXPECT_EQ(header.Yobi2Caption, "地区");
  std::vector<CTraxCMDKibDataHeader> records, second;
  // An unknown key gives 0 but still runs under the cursor.
  EXPECT_EQ(mdb.GetKibDBInfo("NOSUCH", &records), 0);
  EXPECT_EQ(mdb.SearchKibData("KIB", FilterDbConditions(), &records, &second), 1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].JigyoushaCode, "C001");
  SetWaitCursor(nullptr);
  EXPECT_EQ(cursor.begins, 4);
  EXPECT_EQ(cursor.depth, 0);
}

TEST(DorvoMDBTest, DataListColumns) {
  // Each row holds a list column's title, format, width, field and database type, plus its
  // converter and comparer where the column has them.
  stColumnInfo columns[kDataListColumnCount];
  MakeDataListColumns(columns);
  struct Expected {
    const char* title;
    int format, width;
    const char* field;
    int dbType;
    DataListConverter converter;
    DataListComparer comparer;
    int final;
  } expected[] = {
      {"顧問先コード", 0, 100, "KomonsakiCode", 129, nullptr, nullptr, 1},
      {"顧問先名", 0, 215, "XoEN16_KomonsakiName", 129, nullptr, nullptr, 0},
      {"事業年度開始", 2, 95, "JigyonendoFrom", 135, &JDateConvert, &JDateCompare, 1},
      {"事業年度終了", 2, 95, "JigyonendoTo", 135, &JDateConvert, &JDateCompare, 1},
      {"法人個人", 2, 70, "HojinKojinKubun", 3, &HojinKojinConvert, &HojinKojinCompare, 0},
      {"ステータス", 2, 140, "CompletionFlag", 17, &DataStatusConvert, &DataStatusCompare, 0},
      {"保存年月日", 2, 135, "DataUpdateDate", 135, &JDateTimeConvert, &JDateTimeCompare, 0},
  };
  for (int i = 0; i < kDataListColumnCount; ++i) {
    const stColumnInfo& c = columns[i];
    const Expected& e = expected[i];
    EXPECT_EQ(c.title, e.title);
    EXPECT_EQ(c.format, e.format) << e.title;
    EXPECT_EQ(c.width, e.width) << e.title;
    EXPECT_EQ(c.field, e.field);
    EXPECT_EQ(c.dbType, e.dbType) << e.title;
    EXPECT_EQ(c.converter, e.converter) << e.title;
    EXPECT_EQ(c.comparer, e.comparer) << e.title;
    EXPECT_EQ(c.final, e.final) << e.title;
  }
}

// HojinKojinConvert maps 1 and 2 to their texts and any other kind to the empty text. It returns 1
// each time and overwrites whatever the text held.
TEST(DorvoMDBTest, KindConverterAndComparer) {
  const struct {
    int32_t kind;
    const char* text;
  } kinds[] = {{1, "法人"}, {2, "個人"}, {0, ""}, {3, ""}, {-1, ""}};
  for (const auto& k : kinds) {
    std::string text = "stale";
    EXPECT_EQ(HojinKojinConvert(&k.kind, &text), 1);
    EXPECT_EQ(text, k.text) << k.kind;
  }
  // Ascending: any other text, then "", "法人", "個人"; descending the reverse.
  const std::string order[] = {"その他", "", "法人", "個人"};
  // The order array runs from lowest to highest. So for i < j the comparer gives -1 with a second
  // value of 1 and 1 with 0, and 0 for equal texts.
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      int expected = i < j ? -1 : (i > j ? 1 : 0);
      EXPECT_EQ(HojinKojinCompare(order[i], order[j], {4, 1}), expected) << i << j;
      EXPECT_EQ(HojinKojinCompare(order[i], order[j], {4, 0}), -expected) << i << j;
    }
  }
}

// Counts its releases, as an outside object would end.
struct CountedObject {
  // The counter belongs to the test, so the releases stay countable after the object deletes
  // itself.
  int* releases;
  void Release() {
    ++*releases;
    delete this;
  }
};

TEST(DorvoMDBTest, ReleaseInterfaceEmptiesTheHolder) {
  int releases = 0;
  COutsideObject<CountedObject> holder;
  // Releasing an empty holder releases nothing and returns the address of its empty slot, through
  // which a new object is put in.
  CountedObject** empty = ReleaseInterface(holder);
  EXPECT_EQ(releases, 0);
  EXPECT_EQ(*empty, nullptr);
  *empty = new CountedObject{&releases};
  // On a filled holder, ReleaseInterface releases the object once, empties the holder and returns
  // the same slot.
  CountedObject** again = ReleaseInterface(holder);
  EXPECT_EQ(again, empty) << "the same holder's address";
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(holder.Get(), nullptr);
  *again = new CountedObject{&releases};
  // Releases once. The second call finds the holder empty and does nothing.
  ReleaseBaseClassInstance(holder);
  EXPECT_EQ(releases, 2);
  ReleaseBaseClassInstance(holder);
  EXPECT_EQ(releases, 2);
  {
    // The scoped holder is filled through its slot and releases the object when the block ends.
    COutsideObject<CountedObject> scoped;
    *ReleaseInterface(scoped) = new CountedObject{&releases};
  }
  EXPECT_EQ(releases, 3) << "a holder that ends releases what it holds";
}

}  // namespace
