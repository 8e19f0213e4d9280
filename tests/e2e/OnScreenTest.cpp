// Every box and dialog the wizard shows is on the screen as it renders: the pilot drives the
// real program under Xvfb with the xcb platform, takes each window it meets from the X server
// and compares it with the widget's own rendering (screen.txt).
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "E2eRun.h"
#include "XServer.h"
#include "platform/datamanager/Catalog.h"

namespace {

struct OnScreenRun : E2eRun {
  void SetUp() override {
    ASSERT_TRUE(display.Start());
    home = (root / "home").string();
    ASSERT_EQ(Run(Quote(Tool("quenby-sample")) + " --home " + Quote(home) + " >/dev/null").status,
              0);
  }
  std::string Under(const std::string& environment) {
    return "QT_QPA_PLATFORM=xcb DISPLAY=" + display.Name() +
           " XDG_CONFIG_HOME=" + Quote((root / "config").string()) + " " + environment;
  }
  // The windows taken from the screen, each with how it was shown.
  std::map<std::string, std::string> Shown() {
    std::map<std::string, std::string> shown;
    std::istringstream lines(ReadFile(root / "shots" / "screen.txt"));
    std::string line;
    while (std::getline(lines, line)) {
      const size_t tab = line.find('\t');
      shown[line.substr(0, tab)] = tab == std::string::npos ? "" : line.substr(tab + 1);
    }
    return shown;
  }
  // Each named window was met, and every window met was shown as it renders.
  void ExpectShownAsRendered(const std::vector<std::string>& names) {
    const std::map<std::string, std::string> shown = Shown();
    for (const std::string& name : names) EXPECT_TRUE(shown.count(name)) << name;
    for (const auto& [name, how] : shown) EXPECT_EQ(how, "as rendered") << name;
  }

  XServer display;
  std::string home;
};

TEST_F(OnScreenRun, BoxOfADataSetInUse) {
  const Result result =
      Run("sh -c " + Quote(Quote(Tool("quenby-dump")) + " --home " + Quote(home) +
                           " SAMPLE_HOUJIN --hold 30 >/dev/null & sleep 2; " +
                           QUENBY_PILOT_PROGRAM + "; status=$?; kill $!; exit $status"),
          Under("QUENBY_PILOT=choose-client"));
  EXPECT_EQ(result.status, 0) << Errors();
  EXPECT_NE(ReadFile(root / "shots" / "boxes.txt").find("選択したデータは現在使用中です。"),
            std::string::npos);
  ExpectShownAsRendered({"list", "box-1", "client"});
}

// A wrong password keeps the dialog open with its note; the right one opens the data set.
TEST_F(OnScreenRun, PasswordDialogWithAWrongAndTheRightPassword) {
  const auto server = root / "home" / "server";
  long key = 0;
  for (const CatalogDataSet& set : Catalog::ListDataSets(server)) {
    if (set.DatabaseName == "SAMPLE_HOUJIN") key = set.DataKey;
  }
  ASSERT_TRUE(Catalog::SetDataPassword(server, key, "right"));
  const Result result = Run(QUENBY_PILOT_PROGRAM,
                            Under("QUENBY_PILOT=choose-client QUENBY_PILOT_PASSWORDS=wrong,right"));
  EXPECT_EQ(result.status, 0) << Errors();
  EXPECT_NE(Shot("client").find("株式会社さくら精機"), std::string::npos) << Shot("client");
  ExpectShownAsRendered({"list", "password-1", "password-2", "client"});
}

TEST_F(OnScreenRun, FilterDialogsAndTheirBox) {
  const Result result = Run(QUENBY_PILOT_PROGRAM, Under("QUENBY_PILOT=filter"));
  EXPECT_EQ(result.status, 0) << Errors();
  ExpectShownAsRendered({"filter-client", "filter-db", "kib-list", "box-1", "list-all"});
}

// The pages through Finish and the box of its success; a run without a failure writes
// nothing on standard error.
TEST_F(OnScreenRun, PagesAndTheBoxOfFinish) {
  const std::string out = (root / "out.xml").string();
  const Result result =
      Run(QUENBY_PILOT_PROGRAM, Under("QUENBY_PILOT=finish QUENBY_PILOT_OUT=" + Quote(out)));
  EXPECT_EQ(result.status, 0) << Errors();
  EXPECT_NE(ReadFile(root / "shots" / "boxes.txt").find("エクスポートは正常に完了しました。"),
            std::string::npos);
  ExpectShownAsRendered({"intro", "client", "conditions", "file", "confirm", "box-1"});
  EXPECT_EQ(Errors(), "");
}

// A failure of Finish: its box names the file and the reason.
TEST_F(OnScreenRun, BoxOfAFinishThatFailed) {
  const std::string path = (root / "missing" / "out.xml").string();
  const Result result =
      Run(Caller(QUENBY_PILOT_PROGRAM, "--path " + Quote(path)), Under("QUENBY_PILOT=finish"));
  EXPECT_NE(ReadFile(root / "shots" / "boxes.txt").find("No such file or directory"),
            std::string::npos)
      << result.out;
  ExpectShownAsRendered({"confirm", "box-1"});
}

}  // namespace
