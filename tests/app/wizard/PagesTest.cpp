/*
 * Tests the wizard's page order and its file page. WizardFixture builds a fresh home and a sheet
 * in the given mode, and ClientWizard is reused for the by-hand run. FilePageFixture goes on to
 * the file page with a recorded save dialog, and the export folder is kept in the registry store.
 * The free helpers for the initial file name and for the folder of a path are checked on their
 * own.
 */
#include <gtest/gtest.h>

#include "ClientWizard.h"
#include "FakeTagExportDriver.h"
#include "app/wizard/JvHjPropSheet.h"
#include "data/base/JVRegist.h"
#include "platform/registry/RegistryStore.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SaveFileDialog.h"
#include "support/TestHome.h"

namespace {

struct WizardFixture : ::testing::Test {
  void Build(int mode) {
    // Each Build starts from a fresh home, so the loop in the intro test carries no state from one
    // mode to the next.
    FreshTestHome();
    sheet = std::make_unique<CJvHjPropSheet>(std::make_unique<FakeTagExportDriver>());
    // Only mode 2 is given a linked path.
    sheet->SetupPages(mode, mode == 2 ? "/tmp/linked.xml" : "", 2);
    sheet->Start();
  }
  std::unique_ptr<CJvHjPropSheet> sheet;
};

TEST_F(WizardFixture, IntroShowsTheExportTextByHandAndTheImportTextWhenLinked) {
  for (int mode : {1, 2}) {
    Build(mode);
    const ControlModel& intro = sheet->PageIntro.Model();
    EXPECT_EQ(intro.IsVisible(CPageIntro::IDC_EXPORT_TEXT), mode == 1) << mode;
    EXPECT_EQ(intro.IsVisible(CPageIntro::IDC_IMPORT_TEXT), mode == 2) << mode;
    // The intro page offers Next only; the client page adds Back.
    EXPECT_EQ(sheet->GetWizardButtons(), PSWIZB_NEXT);
    sheet->PressNext();
    EXPECT_EQ(sheet->GetActivePage(), &sheet->PageKomonsaki);
    EXPECT_EQ(sheet->GetWizardButtons(), PSWIZB_BACK | PSWIZB_NEXT);
  }
}

using ByHand = ClientWizard;

TEST_F(ByHand, PagesLeadThroughTheFilePageToAConfirmPageThatCanFinish) {
  Build(1);
  // ClientWizard's Build already reaches PageJouken.
  ASSERT_EQ(sheet->GetActivePage(), &sheet->PageJouken);
  sheet->PressNext();
  ASSERT_EQ(sheet->GetActivePage(), &sheet->PageFile);
  EXPECT_TRUE(sheet->PageFile.Model().State(CPageFile::IDC_FILE_PATH).zeroMargins);
  EXPECT_EQ(sheet->GetWizardButtons(), PSWIZB_BACK | PSWIZB_NEXT);
  // A typed path is enough for Next to pass the file page without the dialog.
  sheet->PageFile.SetDlgItemText(CPageFile::IDC_FILE_PATH, "/tmp/x.xml");
  sheet->PressNext();
  ASSERT_EQ(sheet->GetActivePage(), &sheet->PageConfirm);
  EXPECT_EQ(sheet->GetWizardButtons(), PSWIZB_BACK | PSWIZB_FINISH);
  // Cancelling from the confirm page ends with IDCANCEL and shows no box.
  sheet->PressCancel();
  EXPECT_EQ(sheet->Result(), IDCANCEL);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST(ExportFileInitialName, DropsTheCharactersAFileNameCannotHold) {
  // Slash, colon, backslash, comma, semicolon, asterisk, question mark, angle brackets and bar are
  // dropped, and the code goes in front of the cleaned name.
  EXPECT_EQ(ExportFileInitialName("", "A/B:C社"), "ABC社");
  EXPECT_EQ(ExportFileInitialName("0012", "\\,;*?<>|ソ表|商事"), "0012ソ表商事");
  EXPECT_EQ(ExportFileInitialName("", ""), "");
}

TEST(FolderOfPath, TakesThePartBeforeTheLastSlash) {
  EXPECT_EQ(FolderOfPath("/home/u/out/a.xml"), "/home/u/out");
  // A path with no slash, or with only the leading one, gives an empty folder.
  EXPECT_EQ(FolderOfPath("/a.xml"), "");
  EXPECT_EQ(FolderOfPath("a.xml"), "");
}

struct FilePageFixture : ClientWizard {
  FilePageFixture() {
    // The client page hands the chosen client's texts on.
    code = "001";
    name = "A/B:C社";
    Build(1);
    // Set after Build, so this is the folder the dialog starts in.
    sheet->ExportFolderPath = "/srv/start";
    sheet->PressNext();
  }
  CPageFile& Page() { return sheet->PageFile; }
  std::string Edit() { return Page().GetDlgItemText(CPageFile::IDC_FILE_PATH); }
  std::string StoredFolder() {
    std::string folder;
    CJVRegist("MORVA", "Vi13", 1).GetValue("Environment", &folder, "ExportFolder");
    return folder;
  }
  RecordingSaveFileDialog dialog;
};

TEST_F(FilePageFixture, NextWithoutAFileAsksThenOpensTheDialogAndStays) {
  dialog.answers.push_back(std::string("/srv/out/001ABC社.xml"));
  // -1 keeps the page, even though the dialog returned a file.
  EXPECT_EQ(Page().OnWizardNext(), -1);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "エクスポートするファイルを指定してください。");
  EXPECT_EQ(boxes.boxes[0].caption, "連結納税のベルモ[個社処理用]from減価償却のベルモ");
  EXPECT_EQ(boxes.boxes[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
  ASSERT_EQ(dialog.requests.size(), 1u);
  const SaveFileRequest& request = dialog.requests[0];
  EXPECT_EQ(request.defaultExtension, "xml");
  EXPECT_EQ(request.filter, "エクスポート ファイル(*.xml)|*.xml|All Files (*.*)|*.*||");
  EXPECT_TRUE(request.overwritePrompt);
  // ExportFileInitialName("001", "A/B:C社") gives "001ABC社".
  EXPECT_EQ(request.initialName, "001ABC社");
  EXPECT_EQ(request.initialFolder, "/srv/start");
  // The choice is taken, yet the page stays until Next is pressed again.
  EXPECT_EQ(Edit(), "/srv/out/001ABC社.xml");
  EXPECT_EQ(sheet->ExportPath, "/srv/out/001ABC社.xml");
  EXPECT_EQ(sheet->ExportFolderPath, "/srv/out");
  // The chosen folder is written to the registry store at once.
  EXPECT_EQ(StoredFolder(), "/srv/out");
  sheet->PressNext();
  EXPECT_EQ(sheet->GetActivePage(), &sheet->PageConfirm);
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(FilePageFixture, CancelInTheDialogKeepsTheEarlierChoice) {
  dialog.answers.push_back(std::string("/srv/one/a.xml"));
  // nullopt answers as a cancelled dialog.
  dialog.answers.push_back(std::nullopt);
  Page().OnCommand(CPageFile::IDC_FILE_BUTTON);
  Page().OnCommand(CPageFile::IDC_FILE_BUTTON);
  EXPECT_EQ(dialog.requests.size(), 2u);
  // The second dialog starts in the folder of the first choice.
  EXPECT_EQ(dialog.requests[1].initialFolder, "/srv/one");
  EXPECT_EQ(Edit(), "/srv/one/a.xml");
  EXPECT_EQ(sheet->ExportPath, "/srv/one/a.xml");
  EXPECT_EQ(sheet->ExportFolderPath, "/srv/one");
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(FilePageFixture, TheChosenFolderIsWhereTheNextRunStarts) {
  dialog.answers.push_back(std::string("/srv/next/b.xml"));
  Page().OnCommand(CPageFile::IDC_FILE_BUTTON);
  CJvHjPropSheet nextRun(std::make_unique<FakeTagExportDriver>());
  nextRun.SetupPages(1, "", 1);
  // A new sheet reads the stored folder during SetupPages.
  EXPECT_EQ(nextRun.ExportFolderPath, "/srv/next");
}

TEST_F(FilePageFixture, AFailedFolderWriteShowsTheBoxAndKeepsThePath) {
  dialog.answers.push_back(std::string("/srv/fail/c.xml"));
  {
    // The fault lasts for this one command only.
    ScopedRegistryFaultForTesting fault;
    Page().OnCommand(CPageFile::IDC_FILE_BUTTON);
  }
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.find("CJvHjPropSheet::SaveExportFolder()"), std::string::npos);
  EXPECT_EQ(Edit(), "/srv/fail/c.xml");
  EXPECT_EQ(sheet->ExportPath, "/srv/fail/c.xml");
  EXPECT_EQ(sheet->GetActivePage(), &Page());
  // The failed write stores nothing, yet the path is kept on both the page and the sheet.
  EXPECT_EQ(StoredFolder(), "");
}

}  // namespace
