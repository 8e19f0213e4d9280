// The real programs as separate processes: quenby-pilot drives the wizard, quenby-caller
// plays the calling program over its socket.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "E2eRun.h"
#include "platform/datamanager/Catalog.h"
#include "platform/text/Cp932.h"

namespace {

// The intro's heading of a run started by hand; a linked run shows kImportHeading instead, and
// each test checks that the other one is absent.
constexpr char kExportHeading[] = "エクスポートは次の手順で行われます。";
constexpr char kImportHeading[] = "インポートは次の手順で行われます。";

// By hand, with no caller, the cancel scenario ends with status 0, and boxes.txt stays empty
// because no box is shown on the way out.
TEST_F(E2eRun, PilotCancelsTheWizardStartedByHand) {
  const Result result = Run(QUENBY_PILOT_PROGRAM, "QUENBY_PILOT=cancel");
  EXPECT_EQ(result.status, 0) << Errors();
  const std::string intro = Shot("intro");
  EXPECT_NE(intro.find(kExportHeading), std::string::npos) << intro;
  EXPECT_EQ(intro.find(kImportHeading), std::string::npos);
  EXPECT_EQ(ReadFile(root / "shots" / "boxes.txt"), "");
}

// The caller's transcript here is ENABLE 0 when the wizard disables it, POST 200 2 1 for the
// cancel, FOREGROUND, ENABLE 1 once it is given back, then the exit line. The path holds a comma,
// the character that separates the fields of --line below.
TEST_F(E2eRun, CallerHearsTheCancelOfALinkedRun) {
  const std::string path = (root / "a,b.xml").string();
  const Result result =
      Run(Caller(QUENBY_PILOT_PROGRAM, "--path " + Quote(path)), "QUENBY_PILOT=cancel");
  EXPECT_EQ(result.status, 0) << Errors();
  EXPECT_EQ(result.out, "ENABLE 0\nPOST 200 2 1\nFOREGROUND\nENABLE 1\nexit 0\n") << Errors();
  const std::string intro = Shot("intro");
  EXPECT_NE(intro.find(kImportHeading), std::string::npos) << intro;
  EXPECT_EQ(intro.find(kExportHeading), std::string::npos);
}

// A caller of another function is disabled and enabled again, with no POST and no FOREGROUND
// between.
TEST_F(E2eRun, CallerOfAnotherFunctionIsEnabledAgainWithoutAMessage) {
  const Result result = Run(Caller(QUENBY_PILOT_PROGRAM, "--function 1"), "QUENBY_PILOT=cancel");
  EXPECT_EQ(result.out, "ENABLE 0\nENABLE 1\nexit 0\n") << Errors();
}

// A handle that nobody listens on gets no line at all; only the exit line is printed, with status
// 0.
TEST_F(E2eRun, HandleOfNoListenerCostsNothing) {
  const Result result =
      Run(Caller(QUENBY_PILOT_PROGRAM, "--line 999999,200,2,x.xml"), "QUENBY_PILOT=cancel");
  EXPECT_EQ(result.out, "exit 0\n") << Errors();
}

// With all three variables unset, Qt has no platform to start on: the caller is never disabled,
// hears POST 200 2 2, and the program ends with 2.
TEST_F(E2eRun, ProgramWithoutADisplayTellsTheCallerAndEndsWithTwo) {
  const Result result =
      Run(Caller(QUENBY_PROGRAM, ""), "-u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_EQ(result.out, "POST 200 2 2\nFOREGROUND\nENABLE 1\nexit 2\n") << Errors();
  EXPECT_NE(Errors().find("no display"), std::string::npos);
}

// An X display with no server behind it and a platform name that Qt does not know both give the
// same transcript and note as a missing display.
TEST_F(E2eRun, DisplayThatCannotBeOpenedIsNoDisplay) {
  for (const char* environment : {"-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:987",
                                  "QT_QPA_PLATFORM=nonsense"}) {
    SCOPED_TRACE(environment);
    const Result result = Run(Caller(QUENBY_PROGRAM, ""), environment);
    EXPECT_EQ(result.out, "POST 200 2 2\nFOREGROUND\nENABLE 1\nexit 2\n") << Errors();
    EXPECT_NE(Errors().find("no display"), std::string::npos) << Errors();
  }
}

// A linked wizard ended from outside, once it has disabled its caller: the caller hears the
// end of a failed run, and the program ends by the signal.
TEST_F(E2eRun, WizardEndedBySignalEnablesTheCaller) {
  // The script writes its own PID and then execs the program, so the PID in the file is the
  // program's own, the process that the signal must reach.
  const std::filesystem::path pid = root / "quenby.pid";
  const std::filesystem::path program = root / "quenby-with-pid";
  std::ofstream(program) << "#!/bin/sh\necho $$ > " << Quote(pid.string()) << "\nexec "
                         << QUENBY_PROGRAM << " \"$@\"\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  const struct {
    int signal;
    const char* exit;
  } cases[] = {{SIGTERM, "exit 143\n"}, {SIGHUP, "exit 129\n"}, {SIGINT, "exit 130\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signal);
    // Removed so that each case reads only the PID that its own run wrote.
    std::filesystem::remove(pid);
    // The offscreen platform needs no display; the run folder and home are the test's own, and
    // standard error goes to the file err.
    const std::string line = "env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" +
                             Quote((root / "run").string()) +
                             " QUENBY_HOME=" + Quote((root / "home").string()) + " " +
                             Caller(Quote(program.string()), "") + " 2>" +
                             Quote((root / "err").string());
    // The output is read line by line while the run goes on, so the signal can be sent as soon as
    // ENABLE 0 shows that the caller was disabled.
    FILE* pipe = popen(line.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (fgets(buffer, sizeof(buffer), pipe) != nullptr) {
      out += buffer;
      if (std::string(buffer) == "ENABLE 0\n") {
        // Sent only at ENABLE 0, which comes once per run, so each case signals the program
        // exactly once.
        kill(std::stoi(ReadFile(pid)), c.signal);
      }
    }
    // pclose waits for the caller to end, so out holds its whole transcript, exit line included.
    pclose(pipe);
    EXPECT_EQ(out, std::string("ENABLE 0\nPOST 200 2 2\nFOREGROUND\nENABLE 1\n") + c.exit)
        << Errors();
  }
}

// The pilot's throw scenario makes an exception escape an event handler; the caller still hears
// POST 200 2 2 and ENABLE 1, and 134 is 128 plus SIGABRT's 6.
TEST_F(E2eRun, ExceptionThatEscapesAnEventEnablesTheCaller) {
  const Result result = Run(Caller(QUENBY_PILOT_PROGRAM, ""), "QUENBY_PILOT=throw");
  EXPECT_EQ(result.out, "ENABLE 0\nPOST 200 2 2\nFOREGROUND\nENABLE 1\nexit 134\n") << Errors();
  EXPECT_NE(Errors().find("an exception from a window's event"), std::string::npos) << Errors();
}

// The caller's socket folder is made writable by everyone before the run; the caller then refuses
// to use it, prints nothing on standard output, and ends with 1.
TEST_F(E2eRun, CallerRefusesAFolderOthersCanWrite) {
  std::filesystem::create_directories(root / "run" / "quenby");
  chmod((root / "run" / "quenby").c_str(), 0777);
  const Result result = Run(Caller(QUENBY_PROGRAM, ""));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(Errors().find("refusing"), std::string::npos);
}

// The sample home is made first, because the choose-client scenario needs its data set
// SAMPLE_HOUJIN.
TEST_F(E2eRun, PilotChoosesTheSampleCorporationAndLeavesItUnlocked) {
  const std::string home = (root / "home").string();
  ASSERT_EQ(Run(Quote(Tool("quenby-sample")) + " --home " + Quote(home) + " >/dev/null").status, 0);
  const Result result = Run(QUENBY_PILOT_PROGRAM, "QUENBY_PILOT=choose-client");
  EXPECT_EQ(result.status, 0) << Errors();
  const std::string list = Shot("list");
  for (const char* text : {"開く", "参照", "表示切替", "検索", "確定", "ｷｬﾝｾﾙ",
                           "（すべてのデータベース）", "1001\t株式会社さくら精機"}) {
    EXPECT_NE(list.find(text), std::string::npos) << text << "\n" << list;
  }
  // 個人 must not appear anywhere in the list: only corporations are listed.
  EXPECT_EQ(list.find("個人"), std::string::npos) << "only corporations are listed";
  const std::string client = Shot("client");
  for (const char* text : {"1001", "株式会社さくら精機", "平成19年04月01日～平成20年03月31日"}) {
    EXPECT_NE(client.find(text), std::string::npos) << text << "\n" << client;
  }
  EXPECT_EQ(ReadFile(root / "shots" / "boxes.txt"), "");
  // The lock went with the load: another process takes it at once.
  EXPECT_EQ(Run(Quote(Tool("quenby-dump")) + " --home " + Quote(home) +
                " SAMPLE_HOUJIN --hold 0.1 >/dev/null")
                .status,
            0)
      << Errors();
}

TEST_F(E2eRun, PilotNarrowsTheListThroughTheFilterDialog) {
  const std::string home = (root / "home").string();
  ASSERT_EQ(Run(Quote(Tool("quenby-sample")) + " --home " + Quote(home) + " >/dev/null").status, 0);
  const Result result = Run(QUENBY_PILOT_PROGRAM, "QUENBY_PILOT=filter");
  EXPECT_EQ(result.status, 0) << Errors();
  const struct {
    const char* shot;
    std::vector<std::string> texts;
  } shots[] = {
      {"filter-client", {"検索（フィルタ）", "顧問先指定", "事業年度末日指定", "法人個人区分指定"}},
      {"filter-db", {"事業者データベース名：", "DATABASE(既定)"}},
      {"kib-list", {"事業者データベース一覧", "DATABASE(既定)", "2013/05/24 16:20:00"}},
      {"list-all", {"1001\t株式会社さくら精機"}},
  };
  for (const auto& shot : shots) {
    const std::string text = Shot(shot.shot);
    for (const std::string& expected : shot.texts) {
      EXPECT_NE(text.find(expected), std::string::npos) << shot.shot << ": " << expected << "\n"
                                                        << text;
    }
  }
  // The list-none shot is taken after a filter that matches no business record, so client 1001
  // must be gone from it.
  EXPECT_EQ(Shot("list-none").find("1001"), std::string::npos) << "no business record matches";
  EXPECT_NE(ReadFile(root / "shots" / "boxes.txt")
                .find("フィルタ情報を初期状態に変更します。よろしいですか？"),
            std::string::npos);
}

TEST_F(E2eRun, PilotMeetsADataSetInUse) {
  const std::string home = (root / "home").string();
  ASSERT_EQ(Run(Quote(Tool("quenby-sample")) + " --home " + Quote(home) + " >/dev/null").status, 0);
  // The dump holds the data set for 30 seconds in the background; the 2-second sleep lets it take
  // the lock first. kill $! then ends the dump, and the pilot's status is kept as the run's own.
  const Result result =
      Run("sh -c " + Quote(Quote(Tool("quenby-dump")) + " --home " + Quote(home) +
                           " SAMPLE_HOUJIN --hold 30 >/dev/null & sleep 2; " +
                           QUENBY_PILOT_PROGRAM + "; status=$?; kill $!; exit $status"),
          "QUENBY_PILOT=choose-client");
  EXPECT_EQ(result.status, 0) << Errors();
  EXPECT_NE(ReadFile(root / "shots" / "boxes.txt").find("選択したデータは現在使用中です。"),
            std::string::npos);
  const std::string client = Shot("client");
  // The load was refused, so the client page never shows the company.
  EXPECT_EQ(client.find("株式会社さくら精機"), std::string::npos) << client;
}

// The sample home, the finish scenario run to its end: by hand when the caller is empty,
// else through quenby-caller.
struct FinishRun : E2eRun {
  FinishRun() {
    home = (root / "home").string();
    EXPECT_EQ(Run(Quote(Tool("quenby-sample")) + " --home " + Quote(home) + " >/dev/null").status,
              0);
  }
  // The save dialog keeps its history in the user's configuration: a folder of the run's own.
  std::string Environment(const std::string& more) {
    // The extra variables come first; the configuration folder is appended to each run.
    return more + " XDG_CONFIG_HOME=" + Quote((root / "config").string());
  }
  std::string Boxes() { return ReadFile(root / "shots" / "boxes.txt"); }
  std::string home;
};

// The box of a successful export, which is shown only in a run by hand.
constexpr char kExported[] = "エクスポートは正常に完了しました。";

TEST_F(FinishRun, ByHandWritesTheFileNamedInTheSaveDialog) {
  const std::string out = (root / "out.xml").string();
  const Result result =
      Run(QUENBY_PILOT_PROGRAM, Environment("QUENBY_PILOT=finish QUENBY_PILOT_OUT=" + Quote(out)));
  ASSERT_EQ(result.status, 0) << Errors();
  const std::string bytes = ReadFile(out);
  // A find from position 0 that returns 0 means the file begins with this Shift_JIS declaration
  // and its CR LF.
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n", 0), 0u);
  // Every LF must follow a CR; the at > 0 test also rejects an LF at the very first byte.
  for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1)) {
    ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r') << "a line without CR LF at byte " << at;
  }
  bool cp932 = false;
  const std::string text = Cp932ToUtf8(bytes, &cp932);
  EXPECT_TRUE(cp932);
  EXPECT_NE(text.find("<HJK160119"), std::string::npos);
  EXPECT_NE(Boxes().find(kExported), std::string::npos) << Boxes();
  // The export must leave its start message in the server's access log.
  bool logged = false;
  for (const CatalogLogEntry& entry : Catalog::ReadAccessLog(root / "home" / "server")) {
    logged =
        logged || (entry.Text1 == "連動データの作成" &&
                   entry.Text2 == "連結納税のベルモ[個社処理用]データのエクスポート処理を開始");
  }
  EXPECT_TRUE(logged);
  const std::string confirm = Shot("confirm");
  for (const char* part :
       {"[顧問先]", "[出力帳票の設定]", "・十六(一) ", "[ファイル]", "out.xml"}) {
    EXPECT_NE(confirm.find(part), std::string::npos) << part << "\n" << confirm;
  }
  for (const char* shot : {"intro", "client", "conditions", "file"}) {
    EXPECT_FALSE(Shot(shot).empty()) << shot;
  }
}

// In a linked run the caller's path replaces the save dialog. The file page stays empty, the
// confirm page has no [ファイル] section, and no success box is shown.
TEST_F(FinishRun, LinkedWritesTheCallersPathAndReportsZero) {
  std::filesystem::create_directories(root / "to");
  const std::string path = (root / "to" / "a,b.xml").string();
  const Result result = Run(Caller(QUENBY_PILOT_PROGRAM, "--path " + Quote(path)),
                            Environment("QUENBY_PILOT=finish"));
  EXPECT_EQ(result.out, "ENABLE 0\nPOST 200 2 0\nFOREGROUND\nENABLE 1\nexit 0\n") << Errors();
  EXPECT_TRUE(std::filesystem::exists(path));
  const std::string confirm = Shot("confirm");
  EXPECT_NE(confirm.find("[出力帳票の設定]"), std::string::npos) << confirm;
  EXPECT_EQ(confirm.find("[ファイル]"), std::string::npos) << confirm;
  EXPECT_EQ(Boxes().find(kExported), std::string::npos) << Boxes();
  EXPECT_TRUE(Shot("file").empty());
}

// A file-size limit below the export file: the write fails with its reason in the box, and the
// wizard stays open, so the pilot's Finish fails and the run ends by its Cancel.
TEST_F(FinishRun, LinkedWriteBeyondTheFileSizeLimitSaysSoInTheBox) {
  std::filesystem::create_directories(root / "to");
  const std::string path = (root / "to" / "out.xml").string();
  // exec keeps the file-size limit on the caller and on the wizard it starts, so the export's
  // write runs into it.
  const Result result =
      Run("bash -c " + Quote("ulimit -f 150; exec " +
                             Caller(QUENBY_PILOT_PROGRAM, "--path " + Quote(path))),
          Environment("QUENBY_PILOT=finish"));
  EXPECT_EQ(result.out, "ENABLE 0\nPOST 200 2 1\nFOREGROUND\nENABLE 1\nexit 1\n") << Errors();
  EXPECT_NE(Boxes().find("ファイルの書き込みに失敗しました。\\n" + path + "\\nFile too large"),
            std::string::npos)
      << Boxes();
  // The folder must stay empty: no partial file or side file is left after the failed write.
  EXPECT_TRUE(std::filesystem::is_empty(root / "to"));
}

// Memory that runs out while the file is written: the box says so and names the file, the
// wizard keeps its confirm page (the pilot's Finish then ends by its Cancel), and nothing is
// left beside the target.
TEST_F(FinishRun, LinkedFinishOutOfMemorySaysSoInTheBox) {
  std::filesystem::create_directories(root / "to");
  const std::string path = (root / "to" / "out.xml").string();
  // The pilot's out-of-memory switch makes memory run out while the file is written; the expected
  // transcript is a cancel, since the wizard keeps its page.
  const Result result = Run(Caller(QUENBY_PILOT_PROGRAM, "--path " + Quote(path)),
                            Environment("QUENBY_PILOT=finish QUENBY_PILOT_OUT_OF_MEMORY=1"));
  EXPECT_EQ(result.out, "ENABLE 0\nPOST 200 2 1\nFOREGROUND\nENABLE 1\nexit 1\n") << Errors();
  EXPECT_NE(Boxes().find("メモリが不足したため、ファイルの書き込みに失敗しました。\\n" + path +
                         "\\nCannot allocate memory"),
            std::string::npos)
      << Boxes();
  EXPECT_TRUE(std::filesystem::is_empty(root / "to"));
}

// A path with a line break and an escape character is shown with both written visibly: one
// line, no control character in the box.
TEST_F(FinishRun, ControlCharactersOfThePathAreShownEscaped) {
  const std::string folder = (root / "missing").string();
  // The missing folder makes the write fail, so the box quotes the path with its line break and
  // escape character.
  const Result result = Run(Caller(QUENBY_PILOT_PROGRAM, "--path " + Quote(folder + "/a\nb\x1b.xml")),
                            Environment("QUENBY_PILOT=finish"));
  EXPECT_EQ(result.out, "ENABLE 0\nPOST 200 2 1\nFOREGROUND\nENABLE 1\nexit 1\n") << Errors();
  // The box's own backslashes are doubled in the record of the boxes.
  EXPECT_NE(Boxes().find("ファイルの書き込みに失敗しました。\\n" + folder +
                         "/a\\\\nb\\\\x1b.xml\\nNo such file or directory"),
            std::string::npos)
      << Boxes();
  // No raw escape byte may reach the record of the boxes.
  EXPECT_EQ(Boxes().find('\x1b'), std::string::npos) << Boxes();
}

}  // namespace
