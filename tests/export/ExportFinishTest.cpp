/*
 * Tests the steps that finish an export: writing the access-log entry that opens it, the notes on
 * chosen forms that will not be exported, and the text shown when nothing is exported.
 * WriteExportLog returns 1 to go on and 0 after showing a box. NotExportedNotes returns 1 when no
 * check ran, 2 after writing notes and 3 when nothing needed noting. Mode 1 words its texts for
 * export and mode 2 for import.
 */
#include "export/ExportFinish.h"

#include <gtest/gtest.h>

#include "data/base/AppMessageBox.h"
#include "platform/datamanager/OsUser.h"
#include "platform/ui/MessageBox.h"
#include "schedules/ScheduleDataSet.h"

namespace {

const char* const kUnreachable =
    "アクセスログの書き込みに失敗したため、処理を継続できません。\nデータベース接続を確認してくださ"
    "い。";

TEST(ExportFinish, WriteExportLog) {
  ScheduleDataSet set;
  set.Settings(2);
  auto data = set.Load();
  ScopedRecordingMessageBoxes boxes;

  // The entry goes to the server's access log and no box is shown.
  EXPECT_EQ(WriteExportLog(*data, kExportLogFirst, kExportLogSecond), 1);
  auto log = Catalog::ReadAccessLog(set.set_.Server());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].Text1, "連動データの作成");
  EXPECT_EQ(log[0].Text2, "連結納税のベルモ[個社処理用]データのエクスポート処理を開始");
  EXPECT_EQ(log[0].Number, 0);
  EXPECT_TRUE(boxes.boxes.empty());

  // Without a data key there is nothing to log the entry for.
  data->GetDB()->SetDataKey(0);
  // Data key 0 still returns 1 but writes no entry; the key is set back to 1 so the later steps
  // log again.
  EXPECT_EQ(WriteExportLog(*data, kExportLogFirst, kExportLogSecond), 1);
  data->GetDB()->SetDataKey(1);
  EXPECT_EQ(Catalog::ReadAccessLog(set.set_.Server()).size(), 1u);

  // A withheld right: the session's own message.
  ASSERT_TRUE(Catalog::SetAccessRight(set.set_.Server(), 1, OsUserName(), 0));
  // Withdrawing the user's right on data key 1 makes it return 0 after exactly one box.
  EXPECT_EQ(WriteExportLog(*data, kExportLogFirst, kExportLogSecond), 0);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "データに対するアクセス権限がないため、処理を実施できません。");

  // A server that cannot be reached: the framework's box with the application's title.
  data->GetDB()->SetDBInfo("ELSEWHERE", "DB", "data1");
  // A data set pointed at a server that cannot be reached returns 0, and the log still holds only
  // the first entry.
  EXPECT_EQ(WriteExportLog(*data, kExportLogFirst, kExportLogSecond), 0);
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].text, kUnreachable);
  EXPECT_EQ(boxes.boxes[1].caption, kApplicationTitle);
  EXPECT_EQ(boxes.boxes[1].type, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(Catalog::ReadAccessLog(set.set_.Server()).size(), 1u);
}

// A selection with the given flags and counts of the H19 forms (index 9 to 14 of the
// summary's forms) and the current-year lines of 16(8).
ExportSelection H19(std::array<int, 6> flags, std::array<int, 6> counts, int currentYear) {
  // Words not set here stay 0, so every other edition's flags read as not chosen.
  ExportSelection s;
  for (int i = 0; i < 6; ++i) {
    s[kExportForms[9 + i].Flag] = flags[i];
    s[kExportForms[9 + i].LineCount] = counts[i];
  }
  // Word 32 holds how many of the lines of 16(8) are of the current year.
  s[32] = currentYear;
  return s;
}

TEST(ExportFinish, NotExportedNotes) {
  struct Case {
    const char* name;
    int check, year;
    ExportSelection selection;
    int mode, result;
    std::string notes;
  };
  // The cases show 16(8) noted as partly exported with 7 lines of which 1 is of the current year,
  // or 3 of which 2 are, but not with 6 of which 1 is.
  const std::vector<Case> cases = {
      {"the check found nothing", 0, 19, H19({1, 1, 1, 1, 1, 1}, {}, 0), 1, 1, ""},
      {"16(1) without lines, 16(8) with 7", 1, 19, H19({1, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 7}, 1),
       1, 2,
       "・十六(一)は、データが存在しないためエクスポートされません。\n"
       "・十六(八)の一部データはエクスポートされません。\n"},
      {"the same started by a calling program", 1, 19,
       H19({1, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 7}, 1), 2, 2,
       "・十六(一)は、データが存在しないためインポートされません。\n"
       "・十六(八)の一部データはインポートされません。\n"},
      {"six lump-sum lines, one of the current year", 1, 19,
       H19({1, 1, 1, 1, 1, 1}, {5, 5, 5, 5, 5, 6}, 1), 1, 3, ""},
      {"two current-year lines", 1, 19, H19({0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 3}, 2), 1, 2,
       "・十六(八)の一部データはエクスポートされません。\n"},
      {"a lump-sum form without lines ends the notes", 1, 19,
       H19({1, 1, 1, 1, 1, 1}, {0, 5, 0, 5, 5, 0}, 0), 1, 2,
       "・十六(一)は、データが存在しないためエクスポートされません。\n"
       "・十六(四)は、データが存在しないためエクスポートされません。\n"
       "・十六(八)は、データが存在しないためエクスポートされません。\n"},
      {"forms not chosen are not noted", 1, 19, H19({0, 1, 0, 0, 0, 0}, {0, 5, 0, 0, 0, 0}, 0), 1,
       3, ""},
      {"another edition's words are not read", 1, 18, H19({1, 1, 1, 1, 1, 1}, {}, 9), 1, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string notes;
    EXPECT_EQ(NotExportedNotes(c.check, c.year, c.selection, c.mode, notes), c.result);
    EXPECT_EQ(notes, c.notes);
  }
  // The H18 group ends with its lump-sum 16(7); before H18 with 16(6).
  ExportSelection h18;
  // Only words 9 and 13 are set and word 18 holds 8; the expected notes name 16(1) as without data
  // and 16(7) as partly exported.
  h18[9] = h18[13] = 1;
  h18[18] = 8;
  std::string notes;
  EXPECT_EQ(NotExportedNotes(1, 18, h18, 1, notes), 2);
  EXPECT_EQ(notes,
            "・十六(一)は、データが存在しないためエクスポートされません。\n"
            "・十六(七)の一部データはエクスポートされません。\n");
  ExportSelection old;
  // Only word 3 is set; edition 17 with mode 2 notes 16(6) as without data, in import wording.
  old[3] = 1;
  notes.clear();
  EXPECT_EQ(NotExportedNotes(1, 17, old, 2, notes), 2);
  EXPECT_EQ(notes, "・十六(六)は、データが存在しないためインポートされません。\n");
}

TEST(ExportFinish, NothingToExportText) {
  EXPECT_EQ(
      NothingToExportText(1),
      "エクスポートするデータが存在しません。\nエクスポートを実行することができませんでした。");
  EXPECT_EQ(NothingToExportText(2),
            "インポートするデータが存在しません。\nインポートを実行することができませんでした。");
}

}  // namespace
