#include "app/wizard/PageConfirm.h"

#include <cerrno>
#include <fstream>

#include "ClientWizard.h"
#include "data/base/AppMessageBox.h"
#include "data/store/JVDB.h"
#include "export/JVTagExport.h"
#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/OsUser.h"
#include "platform/ui/WaitCursor.h"
#include "support/FileBytes.h"

namespace {

struct ConfirmPage : ClientWizard {
  // The wizard on the confirm page after the conditions as restored.
  void Reach(int mode, const std::string& from = "2007-04-01",
             const std::string& to = "2008-03-31") {
    Build(mode, from, to);
    if (mode == 1) sheet->ExportPath = "/out/a.xml";
    sheet->PageFile.SetDlgItemText(CPageFile::IDC_FILE_PATH, sheet->ExportPath);
    while (sheet->GetActivePage() != &sheet->PageConfirm && boxes.boxes.empty()) {
      sheet->PressNext();
    }
  }
  size_t LogEntries() { return Catalog::ReadAccessLog(set->set_.Server()).size(); }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& box : boxes.boxes) texts.push_back(box.text);
    return texts;
  }
  // The check finds lines on every H19 form.
  void LinesOnEveryForm() {
    driver->onCheck = [this] {
      for (int word = 26; word <= 32; ++word) driver->selection[word] = 1;
    };
  }
};

TEST_F(ConfirmPage, SummaryOfEachEditionGroupInBothModes) {
  struct Case {
    const char* from;
    const char* to;
    std::vector<const char*> forms;
  } cases[] = {
      {"2005-04-01",
       "2006-03-31",
       {"・十六(一) c0", "・十六(二) c1", "・十六(五) c2", "・十六(六) "}},
      {"2006-04-01",
       "2007-03-31",
       {"・十六(一) c0", "・十六(二) c1", "・十六(五) c2", "・十六(六) ", "・十六(七) "}},
      {"2007-04-01",
       "2008-03-31",
       {"・十六(一) c0", "・十六(二) c1", "・十六(四) c3", "・十六(六) c4", "・十六(七) ",
        "・十六(八) "}},
  };
  for (const Case& c : cases) {
    for (int mode : {1, 2}) {
      SCOPED_TRACE(std::string(c.to) + " mode " + std::to_string(mode));
      Build(mode, c.from, c.to);
      sheet->ClientCodeText = "0001";
      sheet->ClientNameText = "株式会社テスト";
      sheet->BusinessYearText = "平成19年04月01日～平成20年03月31日";
      sheet->CalcDateText = "平成20年03月31日";
      sheet->ChosenForms.fill(1);
      sheet->OutputCaseCaptions = {"c0", "c1", "c2", "c3", "c4"};
      sheet->PrintSubtotals = 1;
      sheet->PrintSmallAssetRemarks = 1;
      sheet->ExportPath = "/out/a,b.xml";
      std::string expected =
          "[顧問先]\r\nコード\t：0001\r\n名称\t：株式会社テスト\r\n"
          "事業年度\t：平成19年04月01日～平成20年03月31日\r\n計算日\t：平成20年03月31日\r\n\r\n"
          "[出力帳票の設定]\r\n";
      for (const char* form : c.forms) expected += std::string(form) + "\r\n";
      expected += "・小計を出力する\r\n・少額資産の備考を出力する\r\n";
      if (mode == 1) expected += "\r\n[ファイル]\r\n/out/a,b.xml";
      EXPECT_EQ(sheet->PageConfirm.BuildSummaryText(), expected);
    }
  }
}

TEST_F(ConfirmPage, ShowsTheSummaryWithBackAndFinish) {
  Reach(1);
  ASSERT_EQ(sheet->GetActivePage(), &sheet->PageConfirm);
  EXPECT_EQ(sheet->GetWizardButtons(), PSWIZB_BACK | PSWIZB_FINISH);
  const std::string shown = sheet->PageConfirm.GetDlgItemText(CPageConfirm::IDC_SUMMARY);
  EXPECT_NE(shown.find("・十六(一) 全資産の明細\r\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("計算日\t：平成20年03月31日\r\n"), std::string::npos) << shown;
  EXPECT_TRUE(shown.ends_with("\r\n[ファイル]\r\n/out/a.xml")) << shown;
  sheet->PressBack();
  EXPECT_EQ(sheet->GetActivePage(), &sheet->PageFile);
  EXPECT_EQ(sheet->GetWizardButtons(), PSWIZB_BACK | PSWIZB_NEXT);
}

const char* const kNotesQuestionText =
    "次の内容を確認し、続行する場合は[OK]をクリックしてください。\n\n";

TEST_F(ConfirmPage, FinishInEachOutcome) {
  struct Case {
    const char* name;
    int mode;
    int check;          // the check's answer
    bool lines;         // the check finds lines on every form
    int notesAnswer;    // the answer to the notes box
    int exported;       // the export's answer
    const char* error;  // the driver's text
    std::vector<std::string> texts;
    bool finished;
    int exportResult;
    int folderSyncError = 0;         // the driver's, after a file written
    const char* linkPath = nullptr;  // the caller's path when not the usual one
    const char* leftBehind = nullptr;  // the earlier file the driver left (EIO), if any
  };
  const std::string noData =
      "・十六(一)は、データが存在しないためエクスポートされません。\n"
      "・十六(二)は、データが存在しないためエクスポートされません。\n"
      "・十六(四)は、データが存在しないためエクスポートされません。\n"
      "・十六(六)は、データが存在しないためエクスポートされません。\n"
      "・十六(七)は、データが存在しないためエクスポートされません。\n"
      "・十六(八)は、データが存在しないためエクスポートされません。\n";
  const Case cases[] = {
      {"nothing to export",
       1,
       0,
       false,
       IDOK,
       1,
       "",
       {"エクスポートするデータが存在しません。\nエクスポートを実行することができませんでした。"},
       false,
       0},
      {"nothing to import",
       2,
       0,
       false,
       IDOK,
       1,
       "",
       {"インポートするデータが存在しません。\nインポートを実行することができませんでした。"},
       false,
       0},
      {"notes declined", 1, 1, false, IDCANCEL, 1, "", {kNotesQuestionText + noData}, false, 0},
      {"notes accepted",
       1,
       1,
       false,
       IDOK,
       1,
       "",
       {kNotesQuestionText + noData, "エクスポートは正常に完了しました。"},
       true,
       1},
      {"exported by hand",
       1,
       1,
       true,
       IDOK,
       1,
       "",
       {"エクスポートは正常に完了しました。"},
       true,
       1},
      {"exported for a caller", 2, 1, true, IDOK, 1, "", {}, true, 1},
      {"export failed", 1, 1, true, IDOK, 0, "書けません。", {"書けません。"}, false, 2},
      {"export failed without a text",
       2,
       1,
       true,
       IDOK,
       0,
       "",
       {"ファイルの書き込みに失敗しました。"},
       false,
       2},
      // The file is written, but may not survive a power cut: the box says so below.
      {"exported by hand to a folder that was not synced",
       1,
       1,
       true,
       IDOK,
       1,
       "",
       {"エクスポートは正常に完了しました。\n\n"
        "ただし、保存先フォルダーの同期に失敗したため、停電などの際にファイルが失われるおそれがあり"
        "ます。\n/out/a.xml\nInput/output error"},
       true,
       1,
       EIO},
      {"exported for a caller to a folder that was not synced", 2, 1, true, IDOK, 1, "", {},
       true, 1, EIO},
      // The file is written, but its earlier file is left beside it: the box names it below;
      // for a caller, the program's end does (QuenbyApp).
      {"exported by hand over an earlier file that could not be removed",
       1,
       1,
       true,
       IDOK,
       1,
       "",
       {"エクスポートは正常に完了しました。\n\n"
        "ただし、元のファイルを削除できなかったため、次の隠しファイルが残っています。手動で削除して"
        "ください。\n/out/.a.xml.Ab12Cd34\nInput/output error"},
       true,
       1,
       0,
       nullptr,
       "/out/.a.xml.Ab12Cd34"},
      {"exported for a caller over an earlier file that could not be removed", 2, 1, true, IDOK,
       1, "", {}, true, 1, 0, nullptr, "/tmp/.linked.xml.Ab12Cd34"},
      // The driver's reason for an empty path names no file and means nothing to the user.
      {"the caller named no file",
       2,
       1,
       true,
       IDOK,
       0,
       "ファイルの書き込みに失敗しました。\n\nIs a directory",
       {"ファイルの書き込みに失敗しました。\n呼び出し元のプログラムからファイル名が渡されていま"
        "せん。"},
       false,
       2,
       0,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reach(c.mode);
    ASSERT_EQ(sheet->GetActivePage(), &sheet->PageConfirm);
    RecordingWaitCursor cursor;
    SetWaitCursor(&cursor);
    driver->calls.clear();
    driver->checkAnswer = c.check;
    if (c.lines) LinesOnEveryForm();
    driver->exportAnswer = c.exported;
    driver->error = c.error;
    driver->folderSyncError = c.folderSyncError;
    driver->leftBehind = {};
    if (c.leftBehind != nullptr) driver->leftBehind = {"/out/a.xml", c.leftBehind, EIO};
    if (c.linkPath != nullptr) sheet->ExportPath = c.linkPath;
    boxes.answers.push_back(c.notesAnswer);
    sheet->PressFinish();
    SetWaitCursor(nullptr);
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(sheet->IsEnded(), c.finished);
    EXPECT_EQ(sheet->ExportResult, c.exportResult);
    // What the box said is not said again as the program ends.
    EXPECT_EQ(sheet->LeftBehindShown,
              c.leftBehind != nullptr && !c.texts.empty() ? c.leftBehind : "");
    EXPECT_EQ(LogEntries(), 1u) << "every press past the access log writes an entry";
    EXPECT_EQ(driver->calls.front(), "SetDataSource(data)");
    EXPECT_EQ(cursor.depth, 0);
    EXPECT_EQ(cursor.begins, c.check == 0 || c.notesAnswer == IDCANCEL ? 1 : 2);
    if (!c.texts.empty() && c.texts.back().rfind("エクスポートは正常に完了しました。", 0) == 0) {
      EXPECT_EQ(boxes.boxes.back().caption, "連結納税のベルモfrom減価償却のベルモ");
      EXPECT_EQ(boxes.boxes.back().type, MB_OK | MB_ICONINFORMATION);
    } else if (!c.texts.empty()) {
      EXPECT_EQ(boxes.boxes.back().caption, kApplicationTitle);
    }
    if (c.exportResult != 0) {
      const std::string path = c.linkPath != nullptr ? c.linkPath
                               : c.mode == 1         ? "/out/a.xml"
                                                     : "/tmp/linked.xml";
      EXPECT_EQ(driver->calls.back(), "MakeTagData(" + path + ")");
    }
    boxes.boxes.clear();
  }
}

TEST_F(ConfirmPage, AFailedAccessLogKeepsThePageAndChecksNothing) {
  Reach(1);
  LinesOnEveryForm();
  driver->checkAnswer = 1;
  driver->calls.clear();
  sheet->GetClientData()->GetDB()->SetDBInfo("ELSEWHERE", "DB", "data1");
  sheet->PressFinish();
  EXPECT_EQ(Texts(),
            std::vector<std::string>{"アクセスログの書き込みに失敗したため、処理を継続できませ"
                                     "ん。\nデータベース接続を確認してください。"});
  EXPECT_FALSE(sheet->IsEnded());
  EXPECT_TRUE(driver->calls.empty());

  // A right withheld by the data manager: the session's own box.
  boxes.boxes.clear();
  sheet->GetClientData()->GetDB()->SetDBInfo("(local)", "DB", "data1");
  ASSERT_TRUE(Catalog::SetAccessRight(set->set_.Server(), 1, OsUserName(), 0));
  sheet->PressFinish();
  EXPECT_EQ(Texts(), std::vector<std::string>{
                         "データに対するアクセス権限がないため、処理を実施できません。"});
  EXPECT_FALSE(sheet->IsEnded());
  EXPECT_EQ(LogEntries(), 0u);
}

TEST_F(ConfirmPage, AnExceptionShowsItsBoxEndsTheCursorAndKeepsThePage) {
  Reach(1);
  RecordingWaitCursor cursor;
  SetWaitCursor(&cursor);
  driver->checkAnswer = 1;
  LinesOnEveryForm();
  driver->onExport = [this] { sheet->Throw("壊れています。"); };
  sheet->PressFinish();
  SetWaitCursor(nullptr);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.find("壊れています。"), std::string::npos);
  EXPECT_EQ(cursor.depth, 0);
  EXPECT_EQ(cursor.begins, 2);
  EXPECT_FALSE(sheet->IsEnded());
  EXPECT_EQ(sheet->ExportResult, 0);
}

TEST_F(ConfirmPage, AFailedWriteKeepsThePageUntilThePathIsMended) {
  realDriver = true;
  Reach(1);
  const std::filesystem::path home = set->set_.Server().parent_path();
  sheet->ExportPath = (home / "missing" / "a.xml").string();
  sheet->PressFinish();
  // The notes on the forms without data come first, answered OK.
  ASSERT_FALSE(boxes.boxes.empty());
  EXPECT_FALSE(boxes.boxes.back().text.empty());
  EXPECT_EQ(boxes.boxes.back().text.rfind(kNotesQuestionText, 0), std::string::npos);
  EXPECT_EQ(boxes.boxes.back().caption, kApplicationTitle);
  EXPECT_FALSE(sheet->IsEnded());
  EXPECT_EQ(sheet->ExportResult, 2);
  EXPECT_FALSE(std::filesystem::exists(home / "missing"));

  // Back to the file page for another path, and Finish again.
  sheet->PressBack();
  sheet->ExportPath = (home / "a.xml").string();
  sheet->PressNext();
  sheet->PressFinish();
  EXPECT_EQ(Texts().back(), "エクスポートは正常に完了しました。");
  EXPECT_TRUE(sheet->IsEnded());
  EXPECT_EQ(sheet->ExportResult, 1);
  EXPECT_TRUE(std::filesystem::exists(home / "a.xml"));
  EXPECT_EQ(LogEntries(), 2u);
}

// Finish refuses an export file that is an input of the run, by hand or on the link line,
// whatever name leads to it: a box says why and names the file, nothing is written (not even
// the access log) and the page stays; the registry is such an input too.
TEST_F(ConfirmPage, AFileOverAnInputIsRefusedWithABoxAndThePageStays) {
  realDriver = true;
  for (int mode : {1, 2}) {
    boxes.boxes.clear();
    Reach(mode);
    const std::filesystem::path server = set->set_.Server();
    const std::filesystem::path dataSet = set->set_.File();
    const std::filesystem::path link = server.parent_path() / "link.xml";
    std::filesystem::remove(link);
    std::filesystem::create_symlink(dataSet, link);
    const std::string bytes = FileBytes(dataSet);
    const std::filesystem::path registry = server.parent_path() / "registry" / "user.reg";
    std::filesystem::create_directories(registry.parent_path());
    if (!std::filesystem::exists(registry)) std::ofstream(registry) << "; the user's registry\n";
    const std::string registryBytes = FileBytes(registry);
    for (const std::filesystem::path& target :
         {dataSet, server / "catalog.sqlite", link, server / "data" / "new.xml", registry}) {
      SCOPED_TRACE(std::to_string(mode) + " " + target.string());
      boxes.boxes.clear();
      sheet->ExportPath = target.string();
      sheet->PressFinish();
      ASSERT_EQ(boxes.boxes.size(), 1u);
      EXPECT_EQ(boxes.boxes[0].text.rfind("指定されたファイルは", 0), 0u) << boxes.boxes[0].text;
      EXPECT_NE(boxes.boxes[0].text.find(target.string()), std::string::npos);
      EXPECT_FALSE(sheet->IsEnded());
      EXPECT_EQ(sheet->GetActivePage(), &sheet->PageConfirm);
      EXPECT_EQ(LogEntries(), 0u);
    }
    EXPECT_TRUE(FileBytes(dataSet) == bytes);
    EXPECT_EQ(FileBytes(registry), registryBytes);
    EXPECT_FALSE(std::filesystem::exists(server / "data" / "new.xml"));
  }
}

// A deferred asset retired in place in the year cannot go on its form: the box of the program's
// error names the asset, so that the user knows which record to mend.
TEST_F(ConfirmPage, TheDataStatusErrorBoxNamesTheAsset) {
  realDriver = true;
  moreData = [](ScheduleDataSet& s) {
    s.Kind("B0", "繰延資産", 0, 4);
    s.Asset("0002", "B0", 3, 60, "2007-04-01", 600000,
            "YuushiUmn, YuushiJyokyakuGengou, YuushiJyokyakuYY, YuushiJyokyakuMM,"
            " YuushiJyokyakuDD, YuushiKeisanhouhou",
            "1, 4, 20, 1, 31, 2");
  };
  Reach(1);
  if (boxes.boxes.empty()) sheet->PressFinish();
  ASSERT_FALSE(boxes.boxes.empty());
  EXPECT_NE(boxes.boxes.back().text.find("DATA STATUS ERROR [DEFAULT] 資産コード 0002-00"),
            std::string::npos)
      << boxes.boxes.back().text;
  EXPECT_FALSE(sheet->IsEnded());
}

TEST_F(ConfirmPage, SheetAndDriverShareTheEditionYear) {
  Build(1, "1988-04-01", "1989-01-07");  // a year that ends in Showa
  CJVTagExport real;
  real.SetDataSource(sheet->GetClientData());
  for (int kind : {1, 2}) {
    EXPECT_EQ(sheet->GetHeiseiNendo(kind), real.GetHeiseiNendo(kind)) << kind;
  }
  EXPECT_EQ(sheet->GetHeiseiNendo(1), -1);
  // The year's last day typed as a Heisei date passes the date check; the edition refuses.
  Jouken().CheckDlgButton(CPageJouken::IDC_1601, 1);
  Jouken().SetDlgItemText(CPageJouken::IDC_YEAR, "01");
  Jouken().SetDlgItemText(CPageJouken::IDC_MONTH, "01");
  Jouken().SetDlgItemText(CPageJouken::IDC_DAY, "07");
  sheet->PressNext();
  EXPECT_EQ(Texts(), std::vector<std::string>{
                         "平成19年4月1日以後終了事業年度分の帳票データを選択してください。"});
}

}  // namespace
