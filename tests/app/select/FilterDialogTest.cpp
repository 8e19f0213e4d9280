/*
 * Tests the filter dialog CDJV0100 with its client page CDJV0101 and business-database page
 * CDJV0102. Each test runs on a FilterHome that adds business databases and records to a test
 * server and reports which message codes were shown. NotifyOkEvent returns 1 when the input is
 * taken and 0 after a message. Tests then check the message, the tab and focus it leaves, the
 * filter string and the database remembered under DefSelectKibDatabase. F3 and F9 are driven by
 * NotifyFunctionEvent, and dialogs opened from F3 run through a ScriptedWindowHost.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FilterHome.h"
#include "app/select/DJV0104.h"
#include "data/base/JVRegist.h"
#include "platform/ui/WindowHost.h"

namespace {

constexpr char kDefault[] = "DATABASE(既定)";

// Reads the remembered default business database from the Data subkey of MORVA/Vi13.
std::string Remembered() {
  std::string value;
  CJVRegist("MORVA", "Vi13", 1).GetValue("Data", &value, "DefSelectKibDatabase");
  return value;
}

void Remember(const std::string& value) {
  CJVRegist("MORVA", "Vi13", 1).SetValue("Data", value, "DefSelectKibDatabase");
}

TEST(FilterDialogTest, InputChecksInTheirOrder) {
  struct Case {
    const char* name;
    std::function<void(FilterHome&)> home;  // besides a default database with one record
    std::function<void(CDJV0101&, CDJV0102&)> input;
    std::string message;  // empty: the input is taken
    // tab is the page left selected after a refusal; focus 0 means the focus is not checked.
    int tab = 0;
    int focus = 0;  // on the database page
  } cases[] = {
      {"period without ends", {}, [](CDJV0101& p, CDJV0102&) { Click(p, 1165); }, "001"},
      {"period from a day that does not exist",
       {},
       [](CDJV0101& p, CDJV0102&) {
         Click(p, 1165);
         SetDate(p, {1071, 1072, 1073}, {25, 2, 30});
       },
       "001"},
      {"period from a year alone",
       {},
       [](CDJV0101& p, CDJV0102&) {
         Click(p, 1165);
         SetDate(p, {1071, 1072, 1073}, {25, 0, 0});
       },
       "001"},
      {"period to month 13",
       {},
       [](CDJV0101& p, CDJV0102&) {
         Click(p, 1165);
         SetDate(p, {1071, 1072, 1073}, {24, 4, 1});
         SetDate(p, {1075, 1076, 1077}, {25, 13, 1});
       },
       "002"},
      {"period from after to",
       {},
       [](CDJV0101& p, CDJV0102&) {
         Click(p, 1165);
         SetDate(p, {1071, 1072, 1073}, {25, 4, 1});
         SetDate(p, {1075, 1076, 1077}, {24, 3, 31});
       },
       "003"},
      {"period to alone",
       {},
       [](CDJV0101& p, CDJV0102&) {
         Click(p, 1165);
         SetDate(p, {1075, 1076, 1077}, {25, 3, 31});
       },
       ""},
      {"date that does not exist",
       {},
       [](CDJV0101& p, CDJV0102&) {
         Click(p, 1166);
         SetDate(p, {1071, 1072, 1073}, {25, 2, 30});
       },
       "001"},
      {"month 13",
       {},
       [](CDJV0101& p, CDJV0102&) {
         Click(p, 1167);
         SetDate(p, {1071, 1072}, {25, 13});
       },
       "001"},
      {"involvement start without its day",
       {},
       [](CDJV0101&, CDJV0102& p) {
         Click(p, 1013);
         p.Model().SetSelection(1339, 2);
         SetDate(p, {1071, 1072}, {24, 4});
       },
       "004",
       1,
       1339},
      {"involvement end without its era",
       {},
       [](CDJV0101&, CDJV0102& p) {
         Click(p, 1019);
         SetDate(p, {1004, 1075, 1076}, {24, 4, 1});
       },
       "004",
       1,
       1144},
      {"everything open needs no business database",
       [](FilterHome& h) { ExecSql(h.server / "catalog.sqlite", "DELETE FROM KibDatabase"); },
       [](CDJV0101&, CDJV0102&) {}, ""},
      {"registered only without a business database",
       [](FilterHome& h) { ExecSql(h.server / "catalog.sqlite", "DELETE FROM KibDatabase"); },
       [](CDJV0101&, CDJV0102& p) { Click(p, 1030); }, "011"},
      {"a business database that went away",
       [](FilterHome& h) { h.AddKib("GONE", "消えた事業者DB"); },
       [](CDJV0101&, CDJV0102& p) { Click(p, 1030); }, "012", 0, 1040},
      {"a business database without records",
       [](FilterHome& h) { h.AddKib("EMPTY", "空の事業者DB"); },
       [](CDJV0101&, CDJV0102& p) { Click(p, 1030); }, "008"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FilterHome home;
    home.AddKib("KIB1", kDefault);
    home.AddRecord("KIB1", "1001", "");
    FilterClientConditions client = FilterHome::Reset();
    const std::string name = c.name;
    // Two cases are picked by name. "went away" points the client at GONE, whose row is deleted
    // after the dialog opens, so it exists at open but not at OK. "without records" points at
    // EMPTY.
    const bool wentAway = name.find("went away") != std::string::npos;
    if (c.home) c.home(home);
    if (wentAway) client.KibDBInfo.KibKey = "GONE";
    if (name.find("without records") != std::string::npos) client.KibDBInfo.KibKey = "EMPTY";
    CDJV0100& dialog = home.Open(client);
    if (wentAway) {
      ExecSql(home.server / "catalog.sqlite", "DELETE FROM KibDatabase WHERE KibKey = 'GONE'");
    }
    c.input(dialog.ClientPage(), dialog.DatabasePage());
    const int answer = dialog.NotifyOkEvent();
    // The answer is 1 exactly when no message is expected.
    EXPECT_EQ(answer, c.message.empty() ? 1 : 0);
    EXPECT_EQ(home.Shown(),
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    if (c.message.empty()) continue;
    EXPECT_EQ(dialog.Model().Selection(CDJV0100::kTab), c.tab);
    if (c.focus != 0) EXPECT_EQ(dialog.DatabasePage().Model().Focus(), c.focus);
    // For 012 the name edit falls back to 未選択 and the current key is cleared.
    if (c.message == "012") {
      EXPECT_EQ(dialog.DatabasePage().GetDlgItemText(1040), "未選択");
      EXPECT_TRUE(dialog.CurrentKibDatabase().KibKey.empty());
    }
  }
}

// A year left blank is no year, whatever the month and day: the era's year 0 would be the
// year before Heisei 1 and narrow the list to 1988.
TEST(FilterDialogTest, ABlankYearIsNoDate) {
  struct Case {
    const char* name;
    int kind;                      // the client page's year-end radio
    std::vector<std::string> start, end;  // year, month, day as typed
    std::string message;                  // empty: the input is taken
    std::string condition;                // part of the list's condition when taken
  } cases[] = {
      {"period from a day without its year", 1165, {"", "12", "31"}, {}, "001"},
      {"period from a month without its year", 1165, {"", "4", ""}, {"20", "3", "31"}, "001"},
      {"period to a day without its year", 1165, {"19", "4", "1"}, {"", "3", "1"}, "002"},
      {"date without its year", 1166, {"", "3", "31"}, {}, "001"},
      {"month without its year", 1167, {"", "4"}, {}, "001"},
      {"period with its years", 1165, {"19", "4", "1"}, {"20", "3", "31"}, "",
       "( JigyonendoTo >= '2007-04-01' ) AND ( JigyonendoTo <= '2008-03-31' )"},
      {"date with its year", 1166, {"20", "3", "31"}, {}, "", "( JigyonendoTo = '2008-03-31' )"},
      {"month with its year", 1167, {"19", "4"}, {}, "", "'2007-04-30'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FilterHome home;
    CDJV0100& dialog = home.Open();
    CDJV0101& page = dialog.ClientPage();
    Click(page, c.kind);
    const int startIds[] = {1071, 1072, 1073}, endIds[] = {1075, 1076, 1077};
    // SetDlgItemText writes raw strings, so blank fields can be typed, which SetDate's numbers
    // cannot express.
    for (size_t i = 0; i < c.start.size(); ++i) page.SetDlgItemText(startIds[i], c.start[i]);
    for (size_t i = 0; i < c.end.size(); ++i) page.SetDlgItemText(endIds[i], c.end[i]);
    EXPECT_EQ(dialog.NotifyOkEvent(), c.message.empty() ? 1 : 0);
    EXPECT_EQ(home.Shown(),
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    const std::string condition = dialog.GetFilterString();
    // Checked on refused and taken cases alike.
    EXPECT_EQ(condition.find("1988"), std::string::npos) << condition;
    if (!c.condition.empty()) EXPECT_NE(condition.find(c.condition), std::string::npos) << condition;
  }
}

// A refused OK leaves every typed value, radios included, as the user left it.
TEST(FilterDialogTest, RefusedInputStaysAsTyped) {
  FilterHome home;
  CDJV0100& dialog = home.Open();
  CDJV0101& page = dialog.ClientPage();
  Click(page, 1163);
  page.SetDlgItemText(1065, "10");
  Click(page, 1165);
  SetDate(page, {1071, 1072, 1073}, {25, 2, 30});
  EXPECT_EQ(dialog.NotifyOkEvent(), 0);
  EXPECT_TRUE(page.IsDlgButtonChecked(1163));
  EXPECT_EQ(page.GetDlgItemText(1065), "10");
  EXPECT_EQ(page.GetDlgItemText(1073), "30");
}

// The cases give this order of choice. The record's own key wins first. A secured data set falls
// back to the default database even when the registry names another. A registry "#default" means
// the default database, and nothing remembered also gives the default.
TEST(FilterDialogTest, ChoiceOfTheBusinessDatabase) {
  struct Case {
    const char* name;
    std::function<void(FilterHome&, FilterClientConditions&)> prepare;
    std::string shown;
  } cases[] = {
      {"the record's own",
       [](FilterHome&, FilterClientConditions& c) {
         Remember("#default");
         c.KibDBInfo.KibKey = "KIB2";
       },
       "営業部"},
      {"a secured database's default",
       [](FilterHome& h, FilterClientConditions& c) {
         Remember("営業部");
         CatalogDataSet d = TestDataSet();
         d.Secure = 1;
         ASSERT_FALSE(Catalog::AddDataSet(h.server, d).empty());
         c.ServerName = "(local)";
         c.DatabaseName = "DB";
         c.DataName = "data1";
       },
       kDefault},
      {"the registry's #default",
       [](FilterHome&, FilterClientConditions&) { Remember("#default"); }, kDefault},
      {"the registry's other database",
       [](FilterHome&, FilterClientConditions&) { Remember("営業部"); }, "営業部"},
      {"nothing", [](FilterHome&, FilterClientConditions&) {}, kDefault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FilterHome home;
    home.AddKib("KIB1", kDefault);
    home.AddKib("KIB2", "営業部");
    FilterClientConditions client = FilterHome::Reset();
    c.prepare(home, client);
    CDJV0100& dialog = home.Open(client);
    EXPECT_EQ(dialog.DatabasePage().GetDlgItemText(1040), c.shown);
    EXPECT_EQ(dialog.GetClientFilter().KibDBInfo.KibName, c.shown);
  }
}

// With no FilterHome there is no list of business databases. The preselected KIB2 is then cleared
// without any message box.
TEST(FilterDialogTest, NoListOfBusinessDatabasesChoosesNone) {
  FreshTestHome();
  ScopedRecordingMessageBoxes boxes;
  FilterClientConditions client = FilterHome::Reset();
  client.KibDBInfo.KibKey = "KIB2";
  client.KibDBInfo.KibName = "営業部";
  CDJV0100 dialog;
  dialog.SetClientFilter(client);
  dialog.OnInitDialog();
  EXPECT_EQ(dialog.DatabasePage().GetDlgItemText(1040), "未選択");
  EXPECT_EQ(dialog.GetClientFilter().KibDBInfo.KibKey, "");
  EXPECT_EQ(dialog.GetClientFilter().KibDBInfo.KibName, "");
  EXPECT_TRUE(boxes.boxes.empty());
}

// With an empty remembered value, OK on the default database stores "#default" rather than its
// name, and the next open shows the default again.
TEST(FilterDialogTest, OkRemembersTheDefaultDatabaseAsDefault) {
  FilterHome home;
  home.AddKib("KIB1", kDefault);
  Remember("");
  EXPECT_EQ(home.Open().NotifyOkEvent(), 1);
  EXPECT_EQ(Remembered(), "#default");
  EXPECT_EQ(home.Open().DatabasePage().GetDlgItemText(1040), kDefault);
}

TEST(FilterDialogTest, ResetAsksFirstAndKeepsTheBusinessDatabase) {
  FilterHome home;
  home.AddKib("KIB1", kDefault);
  home.AddKib("KIB2", "営業部");
  FilterClientConditions client = FilterHome::Reset();
  client.KomonsakiKubun = 2;
  client.KomonsakiText = "10";
  client.KibDBInfo.KibKey = "KIB2";
  CDJV0100& dialog = home.Open(client);
  Click(dialog.DatabasePage(), 1182);
  dialog.DatabasePage().SetDlgItemText(1029, "該当");

  // The queued answer is given to the next message box, here the 013 question.
  home.boxes.answers = {IDCANCEL};
  dialog.NotifyFunctionEvent(VK_F9);
  EXPECT_EQ(home.Shown(), std::vector<std::string>{"013"});
  EXPECT_TRUE(dialog.ClientPage().IsDlgButtonChecked(1163));
  EXPECT_EQ(dialog.ClientPage().GetDlgItemText(1065), "10");
  EXPECT_TRUE(dialog.DatabasePage().IsDlgButtonChecked(1182));

  // Confirming resets both pages to their defaults but keeps the chosen KIB2.
  home.boxes.answers = {IDOK};
  dialog.NotifyFunctionEvent(VK_F9);
  EXPECT_TRUE(dialog.ClientPage().IsDlgButtonChecked(1161));
  EXPECT_EQ(dialog.ClientPage().GetDlgItemText(1065), "");
  EXPECT_TRUE(dialog.ClientPage().IsDlgButtonChecked(1169)) << "法人";
  EXPECT_TRUE(dialog.DatabasePage().IsDlgButtonChecked(1180));
  EXPECT_EQ(dialog.DatabasePage().GetDlgItemText(1029), "");
  EXPECT_EQ(dialog.DatabasePage().GetDlgItemText(1040), "営業部");
  ASSERT_EQ(dialog.NotifyOkEvent(), 1);
  EXPECT_EQ(dialog.GetClientFilter().KomonsakiKubun, 0);
  EXPECT_EQ(dialog.GetClientFilter().HojinKojin, 1);
  EXPECT_EQ(dialog.GetClientFilter().KibDBInfo.KibKey, "KIB2");
  EXPECT_EQ(dialog.GetKibFilter().BikouKubun, 0);
}

TEST(FilterDialogTest, SearchOfTheBusinessDatabase) {
  struct Case {
    const char* name;
    int login;
    // Otherwise the remark kind whose radio is clicked.
    int bikouKind;  // 0: no search
    std::string text;
    int answer;
    int codeFilter;
    std::vector<std::string> codes;
    std::vector<std::string> shown;
  } cases[] = {
      {"no search", 1, 0, "", 1, 0, {}, {}},
      {"hits", 1, 3, "該当", 1, 1, {"1001", "1003"}, {}},
      {"no hits", 1, 3, "該当なし", 1, 1, {}, {}},
      {"a search that fails",
       0,
       3,
       "該当",
       0,
       0,
       {},
       {"現在、当機能を利用することができません。\n(ベルモDorvoのログイン状況を確認してください。)",
        "009"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FilterHome home(c.login);
    home.AddKib("KIB1", kDefault);
    home.AddRecord("KIB1", "1001", "該当する");
    home.AddRecord("KIB1", "1002", "");
    home.AddRecord("KIB1", "1003", "もう一つ該当");
    CDJV0100& dialog = home.Open();
    if (c.bikouKind != 0) {
      // kTexts[3].ids maps a remark kind to its radio id.
      Click(dialog.DatabasePage(), CDJV0102::kTexts[3].ids[c.bikouKind]);
      dialog.DatabasePage().SetDlgItemText(1029, c.text);
    }
    EXPECT_EQ(dialog.NotifyOkEvent(), c.answer);
    EXPECT_EQ(dialog.IsCodeFilter(), c.codeFilter);
    EXPECT_EQ(dialog.GetCodeFilterList(), c.codes);
    std::vector<std::string> shown = home.Shown();
    // The first code is replaced by the text actually shown, so its wording is compared.
    if (!shown.empty() && shown[0] == "006") shown[0] = home.boxes.boxes[0].text;
    EXPECT_EQ(shown, c.shown);
    if (c.answer == 0) EXPECT_EQ(dialog.DatabasePage().GetDlgItemText(1029), c.text);
  }
}

// Each refusal shows exactly one code and runs no list dialog; "unreachable" drops the table after
// the dialog opens.
TEST(FilterDialogTest, BusinessDatabaseListRefusals) {
  struct Case {
    const char* name;
    int installed;
    int login;
    bool broken;
    std::string message;
  } cases[] = {{"not installed", 0, 1, false, "005"},
               {"not logged in", 1, 0, false, "006"},
               {"previous login", 1, 2, false, "010"},
               {"unreachable", 1, 1, true, "009"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FilterHome home(c.login);
    home.AddKib("KIB1", kDefault);
    CDJV0100& dialog = home.Open(FilterHome::Reset(), c.installed);
    if (c.broken) ExecSql(home.server / "catalog.sqlite", "DROP TABLE KibDatabase");
    ScriptedWindowHost host;
    dialog.OpenKibDBList();
    EXPECT_EQ(home.Shown(), std::vector<std::string>{c.message});
    EXPECT_EQ(host.dialogsRun, 0);
  }
}

TEST(FilterDialogTest, F3OpensTheListOnlyFromTheNameEdit) {
  FilterHome home;
  home.AddKib("KIB1", kDefault);
  home.AddKib("KIB2", "営業部", {"担当者", "", "地域"});
  CDJV0100& dialog = home.Open();
  EXPECT_EQ(dialog.FuncBtnTable().at(VK_F3).Attribute, 0) << "F3 starts unusable";
  ScriptedWindowHost host;
  // The script picks the second row (KIB2) in the list and confirms it.
  host.dialogScripts.push_back([](CKdDialog& list) {
    auto& rows = static_cast<CDJV0104&>(list);
    rows.List().SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED);
    return rows.NotifyOkEvent() == 1 ? IDOK : IDCANCEL;
  });
  dialog.NotifyFunctionEvent(VK_F3);
  EXPECT_EQ(host.dialogsRun, 0) << "the client page is shown";
  dialog.Model().SetSelection(CDJV0100::kTab, 1);
  // Changing tab moves the focus to the name edit, but F3 becomes usable only on the set-focus
  // event that follows.
  dialog.RaiseControlEvent(CDJV0100::kTab, ControlEvent::kSelChange);
  EXPECT_EQ(dialog.DatabasePage().Model().Focus(), 1040);
  dialog.DatabasePage().RaiseControlEvent(1040, ControlEvent::kSetFocus);
  EXPECT_EQ(dialog.FuncBtnTable().at(VK_F3).Attribute, 1);
  dialog.DatabasePage().Model().SetFocus(1030);
  dialog.NotifyFunctionEvent(VK_F3);
  EXPECT_EQ(host.dialogsRun, 0) << "the focus left the name edit";
  dialog.DatabasePage().Model().SetFocus(1040);
  dialog.NotifyFunctionEvent(VK_F3);
  EXPECT_EQ(host.dialogsRun, 1);
  EXPECT_EQ(dialog.DatabasePage().GetDlgItemText(1040), "営業部");
  // The page's labels come from the chosen database's item names with 指定 added; an empty name
  // falls back to 予備2.
  EXPECT_EQ(dialog.DatabasePage().GetDlgItemText(1022), "担当者指定");
  EXPECT_EQ(dialog.DatabasePage().GetDlgItemText(1023), "予備2指定");
  EXPECT_EQ(dialog.DatabasePage().GetDlgItemText(1024), "地域指定");
  EXPECT_TRUE(home.boxes.boxes.empty());
}

TEST(FilterDialogTest, MessagesKeysAndHelp) {
  FilterHome home;
  CDJV0100& dialog = home.Open();
  std::vector<std::string> codes;
  // Codes come out ascending, and 007 is never registered.
  for (const auto& [code, message] : dialog.MessageTable()) codes.push_back(code);
  EXPECT_EQ(codes, (std::vector<std::string>{"001", "002", "003", "004", "005", "006", "008", "009",
                                             "010", "011", "012", "013"}));
  EXPECT_EQ(dialog.MessageTable().at("013").Style, MB_ICONINFORMATION | MB_OKCANCEL);
  EXPECT_EQ(dialog.MessageTable().at("004").Style, MB_ICONINFORMATION);
  std::vector<std::string> labels;
  for (const FuncKey& key : dialog.GetFuncBar().Keys()) labels.push_back(key.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"参照", "初期値", "漢字", "確定", "ｷｬﾝｾﾙ"}));
  EXPECT_EQ(dialog.NotifyHelpPreEvent(), 0);
  // The client page opens first, with the focus on its first radio and the page's own function bar
  // hidden.
  EXPECT_EQ(dialog.ClientPage().Model().Focus(), 1161);
  EXPECT_TRUE(dialog.ClientPage().IsWindowVisible());
  EXPECT_FALSE(dialog.DatabasePage().IsWindowVisible());
  EXPECT_FALSE(dialog.ClientPage().GetFuncBar().IsVisible());
  // Everything at "すべて": no text or date can be typed.
  for (int id : {1065, 1066, 1071, 1072, 1073, 1004}) {
    EXPECT_FALSE(dialog.ClientPage().Model().IsEnabled(id)) << id;
  }
  for (int id : {1071, 1072, 1073, 1004, 1075, 1076, 1026, 1029}) {
    EXPECT_FALSE(dialog.DatabasePage().Model().IsEnabled(id)) << id;
  }
}

}  // namespace
