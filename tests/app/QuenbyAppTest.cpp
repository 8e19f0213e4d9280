/*
 * Tests how the application's start reports its outcome to the caller over the link and which
 * message boxes it shows. AppRun swaps the link for a recording channel and the export driver for
 * a fake, and a scripted window host plays the wizard sheet while message boxes are recorded. The
 * cases show what a linked run with function id 2 sends: "ENABLE 0", then "POST" with the caller's
 * message, the function id and the result (0 exported, 1 cancelled, 2 failed), then "FOREGROUND"
 * and "ENABLE 1". A start that fails before the wizard sends no "ENABLE 0", and other function ids
 * send only the two ENABLE lines.
 */
#include "app/QuenbyApp.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/LeftBehindBox.h"
#include "app/wizard/JvHjPropSheet.h"
#include "platform/files/LeftBehind.h"
#include "platform/registry/RegistryStore.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowHost.h"
#include "support/TestHome.h"
#include "wizard/FakeTagExportDriver.h"

namespace {

using Lines = std::vector<std::string>;

// An application whose caller link and export driver record, and whose wizard is played by a
// script.
struct AppRun {
  explicit AppRun(const std::string& line) : app(line) {
    FreshTestHome();
    // Notes each window a channel is made for and keeps a pointer to that channel's recorded
    // lines, so Sent can read them after the run.
    app.MakeChannel = [this](int32_t window) {
      windows.push_back(window);
      auto channel = std::make_unique<RecordingCallerChannel>();
      recorded = &channel->lines;
      return channel;
    };
    app.MakeDriver = [] { return std::make_unique<FakeTagExportDriver>(); };
  }
  // Empty when no channel was made, as in a run started by hand.
  Lines Sent() const { return recorded != nullptr ? *recorded : Lines{}; }

  CQuenbyApp app;
  ScriptedWindowHost host;
  ScopedRecordingMessageBoxes boxes;
  std::vector<int32_t> windows;
  Lines* recorded = nullptr;
};

struct RunCase {
  const char* name;
  std::string line;
  int modalResult;   // what the wizard's run answers
  int exportResult;  // the sheet's ExportResult when it ends
  // The LinkResult expected after the run: 0 exported, 1 cancelled, 2 failed.
  int linkResult;
  Lines sent;
};

class QuenbyAppRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(QuenbyAppRunTest, TellsTheCallerTheOutcome) {
  const RunCase& c = GetParam();
  AppRun run(c.line);
  run.host.sheetScripts.push_back([&](CPropertySheet& sheet) {
    static_cast<CJvHjPropSheet&>(sheet).ExportResult = c.exportResult;
    return c.modalResult;
  });
  EXPECT_EQ(run.app.InitInstance(), 0);
  EXPECT_EQ(run.host.sheetsRun, 1);
  EXPECT_EQ(run.app.LinkResult, c.linkResult);
  EXPECT_EQ(run.Sent(), c.sent);
}

// Only Finish together with ExportResult 1 counts as exported; Finish with ExportResult 2 gives 2.
// The run started by hand still sets LinkResult 1 but sends nothing. "x" as function id reads as
// 0.
INSTANTIATE_TEST_SUITE_P(
    Runs, QuenbyAppRunTest,
    ::testing::Values(
        RunCase{"ByHandCancel", "", IDCANCEL, 0, 1, {}},
        RunCase{"LinkCancel",
                "100,200,2,/tmp/x.xml",
                IDCANCEL,
                0,
                1,
                {"ENABLE 0", "POST 200 2 1", "FOREGROUND", "ENABLE 1"}},
        RunCase{"LinkExported",
                "100,200,2,/tmp/x.xml",
                ID_WIZFINISH,
                1,
                0,
                {"ENABLE 0", "POST 200 2 0", "FOREGROUND", "ENABLE 1"}},
        RunCase{"LinkFinishWithoutExport",
                "100,200,2,/tmp/x.xml",
                ID_WIZFINISH,
                2,
                2,
                {"ENABLE 0", "POST 200 2 2", "FOREGROUND", "ENABLE 1"}},
        // A run that could not show the wizard is never reported as exported.
        RunCase{"LinkUnexpectedModalResult",
                "100,200,2,/tmp/x.xml",
                -1,
                0,
                2,
                {"ENABLE 0", "POST 200 2 2", "FOREGROUND", "ENABLE 1"}},
        // Any other function id is enabled again, without a message.
        RunCase{
            "LinkFunctionOne", "100,200,1,/tmp/x.xml", IDCANCEL, 0, 1, {"ENABLE 0", "ENABLE 1"}},
        RunCase{
            "LinkFunctionZero", "100,200,x,/tmp/x.xml", IDCANCEL, 0, 1, {"ENABLE 0", "ENABLE 1"}}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// The first field, 7, is the window the channel is made for. The sheet sees the quoted path
// without its quotes, mode 2 and four pages with template ids 129, 130, 131 and 133.
TEST(QuenbyApp, LinkRunShowsTheImportWizardWithTheCallersPath) {
  AppRun run("7,200,2,\"/tmp/a,b.xml\"");
  std::vector<int> pages;
  std::string path;
  int mode = 0;
  run.host.sheetScripts.push_back([&](CPropertySheet& sheet) {
    auto& wizard = static_cast<CJvHjPropSheet&>(sheet);
    for (int i = 0; i < sheet.GetPageCount(); ++i) pages.push_back(sheet.GetPage(i)->Template().id);
    path = wizard.ExportPath;
    mode = wizard.LaunchMode;
    return IDCANCEL;
  });
  EXPECT_EQ(run.app.InitInstance(), 0);
  EXPECT_EQ(run.windows, std::vector<int32_t>{7});
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(path, "/tmp/a,b.xml");
  EXPECT_EQ(pages, (std::vector<int>{129, 130, 131, 133}));
}

// The earlier files left beside the files the run wrote (a registry rewrite's, the export
// file's) are named in one box as the wizard ends, all but the one Finish's box named.
TEST(QuenbyApp, EarlierFilesLeftAreNamedAsTheWizardEnds) {
  AppRun run("");
  // Clears any notes left by earlier tests, so the box lists only the two notes the script adds.
  TakeLeftBehind();
  run.host.sheetScripts.push_back([&](CPropertySheet& sheet) {
    NoteLeftBehind({"/home/u/registry/user.reg", "/home/u/registry/.user.reg.Ab12Cd34", EIO});
    NoteLeftBehind({"/out/a.xml", "/out/.a.xml.Xy12Zw34", EIO});
    static_cast<CJvHjPropSheet&>(sheet).LeftBehindShown = "/out/.a.xml.Xy12Zw34";
    return ID_WIZFINISH;
  });
  EXPECT_EQ(run.app.InitInstance(), 0);
  ASSERT_EQ(run.boxes.boxes.size(), 1u);
  // Only the registry's temporary file and its error text appear; the export's temporary file is
  // left out because LeftBehindShown already named it.
  EXPECT_EQ(run.boxes.boxes[0].text, std::string(kFilesLeftText) +
                                         "\n/home/u/registry/.user.reg.Ab12Cd34\n"
                                         "Input/output error");
  EXPECT_TRUE(TakeLeftBehind().empty());
}

struct FailureCase {
  const char* name;
  std::string line;
  Lines sent;
};

class QuenbyAppFailureTest : public ::testing::TestWithParam<FailureCase> {};

// A registry fault makes InitInstance return 1 before any sheet runs and shows one stop box that
// names the settings folder and the failing function.
TEST_P(QuenbyAppFailureTest, FailingRegistryShowsTheBoxAndNoWizard) {
  const FailureCase& c = GetParam();
  AppRun run(c.line);
  ScopedRegistryFaultForTesting fault;
  EXPECT_EQ(run.app.InitInstance(), 1);
  EXPECT_EQ(run.host.sheetsRun, 0);
  ASSERT_EQ(run.boxes.boxes.size(), 1u);
  EXPECT_NE(run.boxes.boxes[0].text.find("設定の保存先フォルダー"), std::string::npos);
  EXPECT_NE(run.boxes.boxes[0].text.find("CQuenbyApp::InitInstance"), std::string::npos);
  EXPECT_EQ(run.boxes.boxes[0].type & MB_ICONMASK, MB_ICONSTOP);
  EXPECT_EQ(run.Sent(), c.sent);
}

// With no display, the caller gets the same lines as a failed registry start, again without a
// sheet.
TEST_P(QuenbyAppFailureTest, NoDisplayIsReportedAsAFailedStart) {
  const FailureCase& c = GetParam();
  AppRun run(c.line);
  run.app.ReportNoDisplay();
  EXPECT_EQ(run.host.sheetsRun, 0);
  EXPECT_EQ(run.Sent(), c.sent);
}

INSTANTIATE_TEST_SUITE_P(Failures, QuenbyAppFailureTest,
                         ::testing::Values(FailureCase{"FunctionTwo",
                                                       "100,200,2,p",
                                                       {"POST 200 2 2", "FOREGROUND", "ENABLE 1"}},
                                           FailureCase{"FunctionOne", "100,200,1,p", {"ENABLE 1"}},
                                           FailureCase{"ByHand", "", {}}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                           return info.param.name;
                         });

// The exception leaves InitInstance, yet the caller is still told the run failed (2) and is
// enabled again.
TEST(QuenbyApp, ExceptionThatEscapesTheWizardStillEnablesTheCaller) {
  AppRun run("100,200,2,p");
  run.host.sheetScripts.push_back([](CPropertySheet&) -> int {
    throw std::runtime_error("a window handler failed");
  });
  EXPECT_THROW(run.app.InitInstance(), std::runtime_error);
  EXPECT_EQ(run.Sent(), (Lines{"ENABLE 0", "POST 200 2 2", "FOREGROUND", "ENABLE 1"}));
}

// Cancel after a cut-short report still ends with result 2, and the POST line is sent once only.
TEST(QuenbyApp, RunCutShortEndsAsAFailedRunOnce) {
  AppRun run("100,200,2,p");
  run.host.sheetScripts.push_back([&](CPropertySheet&) {
    run.app.ReportCutShort();
    return IDCANCEL;
  });
  EXPECT_EQ(run.app.InitInstance(), 0);
  EXPECT_EQ(run.Sent(), (Lines{"ENABLE 0", "POST 200 2 2", "FOREGROUND", "ENABLE 1"}));
}

TEST(QuenbyApp, SheetFailureAfterTheRootsIsShownWithItsTrace) {
  AppRun run("100,200,2,p");
  // The roots bind before the fault starts; the sheet's own registry reads then fail.
  run.app.MakeDriver = [] {
    SetRegistryFaultForTesting(true);
    return std::make_unique<FakeTagExportDriver>();
  };
  EXPECT_EQ(run.app.InitInstance(), 1);
  // Switched off before the checks, so a failing ASSERT below cannot leave the fault on for later
  // tests.
  SetRegistryFaultForTesting(false);
  ASSERT_EQ(run.boxes.boxes.size(), 1u);
  EXPECT_NE(run.boxes.boxes[0].text.find("CJvHjPropSheet::CJvHjPropSheet()"), std::string::npos);
  // The sheet fails before the wizard runs, so the caller was never disabled and no "ENABLE 0"
  // precedes the failed result.
  EXPECT_EQ(run.Sent(), (Lines{"POST 200 2 2", "FOREGROUND", "ENABLE 1"}));
}

}  // namespace
