/*
 * Exercises the two filter pages: CDJV0101 edits FilterClientConditions and CDJV0102 edits
 * FilterDbConditions, each talking to a FakeHost that records what the page passes on. The
 * round-trip helpers write a record into the controls, call SetInitData and read the controls back
 * into a fresh record. The other tests check how out-of-range codes are normalised, which controls
 * a radio click enables, how a date picks an era entry, how Enter behaves and what the host is
 * asked to do. Several tests click through a list of cases on one page, so each case starts from
 * the state the case before it left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/select/DJV0101.h"
#include "app/select/DJV0102.h"
#include "platform/ui/FuncBar.h"

namespace {

// The filter dialog as the pages see it: what they passed on is recorded.
class FakeHost : public IFilterPageHost {
 public:
  // Each page reads FixedFilter from here, so fixed must be set before OnInitDialog.
  const std::string& FixedFilter() const override { return fixed; }
  void OpenKibDBList() override { ++opened; }
  void EnableFuncKey(int key, int usable) override { keys.push_back({key, usable}); }
  // Always reports success, so the pages' function-key handling never fails in these tests.
  int FunctionEvent(int) override { return 1; }
  void ChangeViewIcon(int show) override { viewIcon = show; }
  std::string fixed;
  int opened = 0;
  std::vector<std::pair<int, int>> keys;
  // Starts at -1, so a test can tell a page that never called ChangeViewIcon from one that passed
  // 0.
  int viewIcon = -1;
};

// Reads go into a default record, so a field the page does not write shows the default rather than
// the test's input.
FilterClientConditions ResetClient() {
  FilterClientConditions c;
  GetDefaultFilter(c);
  return c;
}

COleDateTime Date(int year, int month, int day) {
  COleDateTime date;
  date.SetDate(year, month, day);
  return date;
}

// host is declared before page because page is built with a reference to it, and the constructor
// sets host.fixed before the page initialises.
struct ClientPage {
  explicit ClientPage(const std::string& fixed = "") {
    host.fixed = fixed;
    page.OnInitDialog();
  }
  // The record into the controls and back into a reset record.
  FilterClientConditions RoundTrip(FilterClientConditions c) {
    page.SetFilterToControls(c);
    page.SetInitData();
    FilterClientConditions back = ResetClient();
    page.GetFilterFromControls(back);
    return back;
  }
  FakeHost host;
  CDJV0101 page{host};
};

struct DatabasePage {
  DatabasePage() { page.OnInitDialog(); }
  FilterDbConditions RoundTrip(const FilterDbConditions& c) {
    page.SetFilterToControls(c);
    page.SetInitData();
    FilterDbConditions back;
    page.GetFilterFromControls(back);
    return back;
  }
  FakeHost host;
  CDJV0102 page{host};
};

// The records cover Komonsaki kinds 0 to 3 with items 0 and 1; kind 0 is forced to item 0 and
// empty text.
TEST(FilterPagesTest, ClientRecordRoundTripsForEveryCode) {
  ClientPage p;
  std::vector<FilterClientConditions> records;
  for (int kind = 0; kind <= 3; ++kind) {
    for (int item = 0; item <= 1; ++item) {
      FilterClientConditions c = ResetClient();
      c.KomonsakiKubun = kind;
      c.KomonsakiItem = kind == 0 ? 0 : item;
      c.KomonsakiText = kind == 0 ? "" : "A-12";
      records.push_back(c);
    }
  }
  const WarekiYMD none{0, 4, 0, 0, 0};
  const WarekiYMD from{0, 4, 24, 4, 1};
  const WarekiYMD to{0, 4, 25, 3, 31};
  const WarekiYMD month{0, 4, 24, 2, 0};
  // The date pairs are indexed by NendoKubun: kind 1 has both ends, kind 2 only a start, kind 3
  // the month form, and kinds 0 and 4 none.
  const std::pair<WarekiYMD, WarekiYMD> dates[] = {
      {none, none}, {from, to}, {from, none}, {month, none}, {none, none}};
  for (int kind = 0; kind <= 4; ++kind) {
    FilterClientConditions c = ResetClient();
    c.NendoKubun = kind;
    std::tie(c.NendoFrom, c.NendoTo) = dates[kind];
    records.push_back(c);
  }
  // The other fields are derived from the comment kind, for example kind 4 gives HojinKojin 1,
  // CarryingOutKubun 1, CompletionKubun 3 and ReadOnlyKubun 2, while kind 0 gives CompletionKubun
  // -1.
  for (int kind = 0; kind <= 4; ++kind) {
    FilterClientConditions c = ResetClient();
    c.CommentKubun = kind;
    c.CommentText = kind == 0 || kind == 3 ? "" : "要確認";
    c.HojinKojin = kind % 3;
    c.CarryingOutKubun = kind % 3;
    c.CompletionKubun = kind - 1;
    c.ReadOnlyKubun = (kind + 1) % 3;
    records.push_back(c);
  }
  for (const FilterClientConditions& c : records) {
    const FilterClientConditions back = p.RoundTrip(c);
    SCOPED_TRACE(std::to_string(c.KomonsakiKubun) + "/" + std::to_string(c.NendoKubun) + "/" +
                 std::to_string(c.CommentKubun));
    EXPECT_EQ(back.KomonsakiKubun, c.KomonsakiKubun);
    EXPECT_EQ(back.KomonsakiItem, c.KomonsakiItem);
    EXPECT_EQ(back.KomonsakiText, c.KomonsakiText);
    EXPECT_EQ(back.NendoKubun, c.NendoKubun);
    EXPECT_EQ(back.NendoFrom, c.NendoFrom);
    EXPECT_EQ(back.NendoTo, c.NendoTo);
    EXPECT_EQ(back.HojinKojin, c.HojinKojin);
    EXPECT_EQ(back.CommentKubun, c.CommentKubun);
    EXPECT_EQ(back.CommentText, c.CommentText);
    EXPECT_EQ(back.CarryingOutKubun, c.CarryingOutKubun);
    EXPECT_EQ(back.CompletionKubun, c.CompletionKubun);
    EXPECT_EQ(back.ReadOnlyKubun, c.ReadOnlyKubun);
  }
}

// SetFilterToControls also rewrites the record it is given: the unknown NendoKubun 9 and
// HojinKojin 3 come back as 0 in c itself.
TEST(FilterPagesTest, ClientValuesThePageCannotShowAreNormalised) {
  ClientPage p;
  FilterClientConditions c = ResetClient();
  c.KomonsakiKubun = 7;
  c.KomonsakiText = "X";
  c.NendoKubun = 9;
  c.HojinKojin = 3;
  c.CommentKubun = 8;
  c.CommentText = "memo";
  p.page.SetFilterToControls(c);
  EXPECT_TRUE(p.page.IsDlgButtonChecked(1161));
  EXPECT_TRUE(p.page.IsDlgButtonChecked(1164));
  EXPECT_TRUE(p.page.IsDlgButtonChecked(1168));
  EXPECT_TRUE(p.page.IsDlgButtonChecked(1001));
  EXPECT_EQ(p.page.GetDlgItemText(1004), "") << "no text for an unknown comment kind";
  EXPECT_EQ(c.NendoKubun, 0);
  EXPECT_EQ(c.HojinKojin, 0);
  // The unknown Komonsaki and comment kinds are read back as kind 0 with empty text, because the
  // page checked the first radio of those groups.
  FilterClientConditions back = p.RoundTrip(c);
  EXPECT_EQ(back.KomonsakiKubun, 0);
  EXPECT_EQ(back.KomonsakiText, "");
  EXPECT_EQ(back.CommentKubun, 0);

  FilterClientConditions item = ResetClient();
  item.KomonsakiKubun = 1;
  item.KomonsakiItem = 5;
  item.KomonsakiText = "X";
  // With kind 1, item 5 is out of range, so both the item and the text are cleared in the passed
  // record.
  p.page.SetFilterToControls(item);
  EXPECT_EQ(item.KomonsakiItem, 0);
  EXPECT_EQ(item.KomonsakiText, "");
}

TEST(FilterPagesTest, TheHiddenTextEditIsNotRead) {
  ClientPage p;
  FilterClientConditions c = ResetClient();
  c.KomonsakiKubun = 2;
  c.KomonsakiText = "1001";
  p.page.SetFilterToControls(c);
  // Switching the combo 1012 to entry 1 hides edit 1065 and shows 1066, so the text "1001" set
  // through 1065 is no longer read.
  p.page.Model().SetSelection(1012, 1);
  p.page.RaiseControlEvent(1012, ControlEvent::kSelChange);
  EXPECT_FALSE(p.page.Model().IsVisible(1065));
  EXPECT_TRUE(p.page.Model().IsVisible(1066));
  FilterClientConditions back = ResetClient();
  p.page.GetFilterFromControls(back);
  EXPECT_EQ(back.KomonsakiItem, 1);
  EXPECT_EQ(back.KomonsakiText, "");
}

TEST(FilterPagesTest, TheStatusListHoldsTheDataManagersStatusesAfterAll) {
  ClientPage p;
  EXPECT_EQ(p.page.Model().Items(1151),
            (std::vector<std::string>{"すべて", "未設定", "作成完了", "作成完了(電子変換済)",
                                      "作成完了(印刷済)"}));
  // List entry 2 reads back as CompletionKubun 1, so the stored code is the list index minus one;
  // entry 0 ("すべて") would give -1.
  p.page.Model().SetSelection(1151, 2);
  FilterClientConditions back = ResetClient();
  p.page.GetFilterFromControls(back);
  EXPECT_EQ(back.CompletionKubun, 1);
}

// The cases run in order on one page, and the state each click leaves carries into the next case.
TEST(FilterPagesTest, ClientRulesEnableByTheCheckedRadio) {
  ClientPage p;
  FilterClientConditions reset = ResetClient();
  p.page.SetFilterToControls(reset);
  struct Case {
    int click;
    std::vector<int> enabled;
    std::vector<int> disabled;
  } cases[] = {
      {1161, {}, {1012, 1065, 1066}},
      {1163, {1012, 1065, 1066}, {}},
      {1164, {}, {1339, 1071, 1072, 1073, 1143, 1075, 1076, 1077}},
      {1165, {1339, 1071, 1072, 1073, 1143, 1075, 1076, 1077}, {}},
      {1166, {1339, 1071, 1072, 1073}, {1143, 1075, 1076, 1077}},
      {1167, {1339, 1071, 1072}, {1073, 1143, 1075, 1076, 1077}},
      {1171, {}, {1339, 1071, 1072, 1073, 1143, 1075, 1076, 1077}},
      {1028, {}, {1004}},
      {1001, {}, {1004}},
      {1029, {1004}, {}},
  };
  for (const Case& c : cases) {
    p.page.Model().SetCheck(c.click, true);
    p.page.RaiseControlEvent(c.click, ControlEvent::kClicked);
    for (int id : c.enabled) EXPECT_TRUE(p.page.Model().IsEnabled(id)) << c.click << " " << id;
    for (int id : c.disabled) EXPECT_FALSE(p.page.Model().IsEnabled(id)) << c.click << " " << id;
  }
  // After 1029 is clicked, 1001 from the earlier case is no longer checked.
  EXPECT_FALSE(p.page.IsDlgButtonChecked(1001)) << "one radio of a group is checked";
}

// The fixed filter "= 1" leaves only 1169 enabled and "= 2" only 1170; 1168 is disabled in both.
TEST(FilterPagesTest, FixedCorporationsLeaveOnlyTheCorporationRadio) {
  ClientPage corporations("HojinKojinKubun = 1");
  EXPECT_FALSE(corporations.page.Model().IsEnabled(1168));
  EXPECT_TRUE(corporations.page.Model().IsEnabled(1169));
  EXPECT_FALSE(corporations.page.Model().IsEnabled(1170));
  ClientPage individuals("HojinKojinKubun = 2");
  EXPECT_FALSE(individuals.page.Model().IsEnabled(1168));
  EXPECT_FALSE(individuals.page.Model().IsEnabled(1169));
  EXPECT_TRUE(individuals.page.Model().IsEnabled(1170));
}

// The start and end kinds mirror each other (kind 0 has end kind 4), and a date is set only for
// kinds 2 and up. For example, kind 2 gives a start on 1987-03-31 and an end on 2012-12-01. The
// four text kinds rotate modulo 5, and each has text only at 2 or above.
TEST(FilterPagesTest, DatabaseRecordRoundTripsForEveryCode) {
  DatabasePage p;
  for (int kind = 0; kind <= 4; ++kind) {
    FilterDbConditions c;
    c.KanyoKaishiKubun = kind;
    c.KanyoShuuryouKubun = 4 - kind;
    if (kind >= 2) c.KanyoKaishiDate = Date(1985 + kind, 3, 31);
    if (4 - kind >= 2) c.KanyoShuuryouDate = Date(2010 + kind, 12, 1);
    c.Yobi1Kubun = kind;
    c.Yobi2Kubun = (kind + 1) % 5;
    c.Yobi3Kubun = (kind + 2) % 5;
    c.BikouKubun = (kind + 3) % 5;
    c.Yobi1Text = c.Yobi1Kubun >= 2 ? "一" : "";
    c.Yobi2Text = c.Yobi2Kubun >= 2 ? "二" : "";
    c.Yobi3Text = c.Yobi3Kubun >= 2 ? "三" : "";
    c.BikouText = c.BikouKubun >= 2 ? "備考" : "";
    const FilterDbConditions back = p.RoundTrip(c);
    SCOPED_TRACE(kind);
    EXPECT_EQ(back.KanyoKaishiKubun, c.KanyoKaishiKubun);
    EXPECT_EQ(back.KanyoShuuryouKubun, c.KanyoShuuryouKubun);
    EXPECT_EQ(back.KanyoKaishiDate, c.KanyoKaishiDate);
    EXPECT_EQ(back.KanyoShuuryouDate, c.KanyoShuuryouDate);
    EXPECT_EQ(back.Yobi1Kubun, c.Yobi1Kubun);
    EXPECT_EQ(back.Yobi2Kubun, c.Yobi2Kubun);
    EXPECT_EQ(back.Yobi3Kubun, c.Yobi3Kubun);
    EXPECT_EQ(back.BikouKubun, c.BikouKubun);
    EXPECT_EQ(back.Yobi1Text, c.Yobi1Text);
    EXPECT_EQ(back.Yobi2Text, c.Yobi2Text);
    EXPECT_EQ(back.Yobi3Text, c.Yobi3Text);
    EXPECT_EQ(back.BikouText, c.BikouText);
  }
}

TEST(FilterPagesTest, TheEraListSelectsShowaHeiseiOrTheEmptyEntry) {
  DatabasePage p;
  struct Case {
    COleDateTime date;
    int entry;
    std::string year;
  } cases[] = {
      {Date(1988, 5, 1), 1, "63"}, {Date(2012, 4, 1), 2, "24"}, {Date(1920, 1, 1), 0, "09"}};
  for (const Case& c : cases) {
    FilterDbConditions conditions;
    conditions.KanyoKaishiKubun = 2;
    conditions.KanyoKaishiDate = c.date;
    p.page.SetFilterToControls(conditions);
    EXPECT_EQ(p.page.Model().Selection(1339), c.entry) << c.year;
    EXPECT_EQ(p.page.GetDlgItemText(1071), c.year);
  }
  // Kind 3 with the default date selects the empty entry and leaves the year box blank.
  FilterDbConditions null;
  null.KanyoKaishiKubun = 3;
  p.page.SetFilterToControls(null);
  EXPECT_EQ(p.page.Model().Selection(1339), 0);
  EXPECT_EQ(p.page.GetDlgItemText(1071), "");
}

TEST(FilterPagesTest, AnIncompleteInvolvementDateNeverReachesTheRecord) {
  DatabasePage p;
  FilterDbConditions c;
  c.KanyoKaishiKubun = 2;
  c.KanyoKaishiDate = Date(2012, 4, 1);
  p.page.SetFilterToControls(c);
  // Clearing 1073 leaves the date incomplete, so the read must keep the date already in back,
  // which was copied from c.
  p.page.SetDlgItemText(1073, "");
  p.page.SetDlgItemText(1072, "09");
  FilterDbConditions back = c;
  p.page.GetFilterFromControls(back);
  EXPECT_EQ(back.KanyoKaishiDate, c.KanyoKaishiDate);
}

TEST(FilterPagesTest, DatabaseRulesEnableTheDatesAndTexts) {
  DatabasePage p;
  p.page.SetFilterToControls(FilterDbConditions());
  p.page.SetInitData();
  struct Case {
    int click;
    std::vector<int> enabled;
    std::vector<int> disabled;
  } cases[] = {
      {1162, {}, {1339, 1071, 1072, 1073}},
      {1163, {1339, 1071, 1072, 1073}, {}},
      {1013, {1339, 1071, 1072, 1073}, {}},
      {1161, {}, {1339, 1071, 1072, 1073}},
      {1019, {1144, 1004, 1075, 1076}, {}},
      {1169, {}, {1144, 1004, 1075, 1076}},
      {1172, {1026}, {}},
      {1031, {}, {1026}},
      {1176, {1027}, {}},
      {1179, {1028}, {}},
      {1038, {1029}, {}},
      {1034, {}, {1029}},
  };
  for (const Case& c : cases) {
    p.page.Model().SetCheck(c.click, true);
    p.page.RaiseControlEvent(c.click, ControlEvent::kClicked);
    for (int id : c.enabled) EXPECT_TRUE(p.page.Model().IsEnabled(id)) << c.click << " " << id;
    for (int id : c.disabled) EXPECT_FALSE(p.page.Model().IsEnabled(id)) << c.click << " " << id;
  }
}

// Starts from non-default kinds, dates and texts, so the reset caused by checking 1030 is visible
// in every group.
TEST(FilterPagesTest, RegisteredOnlySetsEveryGroupToAllAndLocksTheRadios) {
  DatabasePage p;
  FilterDbConditions c;
  c.KanyoKaishiKubun = 3;
  c.KanyoKaishiDate = COleDateTime(41000.0);
  c.KanyoShuuryouKubun = 2;
  c.KanyoShuuryouDate = COleDateTime(41100.0);
  c.Yobi1Kubun = c.Yobi2Kubun = c.Yobi3Kubun = c.BikouKubun = 3;
  c.Yobi1Text = c.Yobi2Text = c.Yobi3Text = c.BikouText = "x";
  p.page.SetFilterToControls(c);
  p.page.SetInitData();
  const std::vector<int> radios = {1161, 1162, 1163, 1013, 1014, 1168, 1169, 1170, 1018, 1019,
                                   1171, 1031, 1172, 1173, 1035, 1174, 1032, 1175, 1176, 1036,
                                   1177, 1033, 1178, 1179, 1037, 1180, 1034, 1181, 1182, 1038};
  p.page.CheckDlgButton(1030, 1);
  p.page.RaiseControlEvent(1030, ControlEvent::kClicked);
  for (int id : {1161, 1168, 1171, 1174, 1177, 1180}) EXPECT_TRUE(p.page.IsDlgButtonChecked(id));
  for (int id : {1071, 1072, 1073, 1004, 1075, 1076, 1026, 1027, 1028, 1029}) {
    EXPECT_EQ(p.page.GetDlgItemText(id), "") << id;
  }
  EXPECT_EQ(p.page.Model().Selection(1339), 0);
  EXPECT_EQ(p.page.Model().Selection(1144), 0);
  for (int id : radios) EXPECT_FALSE(p.page.Model().IsEnabled(id)) << id;
  EXPECT_EQ(p.host.viewIcon, 0);
  // Unchecking 1030 re-enables every radio, but the reset selection stays, as 1161 is still
  // checked.
  p.page.CheckDlgButton(1030, 0);
  p.page.RaiseControlEvent(1030, ControlEvent::kClicked);
  for (int id : radios) EXPECT_TRUE(p.page.Model().IsEnabled(id)) << id;
  EXPECT_TRUE(p.page.IsDlgButtonChecked(1161));
}

TEST(FilterPagesTest, EnterConfirmsOnTheFirstControlThatApplies) {
  DatabasePage p;
  p.page.SetFilterToControls(FilterDbConditions());
  p.page.SetInitData();
  p.page.SetEnterTabEmulate(1);
  // Remarks at "すべて": Enter confirms on 1180 and moves on elsewhere.
  EXPECT_EQ(p.page.PressKey(VK_RETURN, 1029, true), KeyOutcome::kMoveNext);
  // Focusing 1180 or 1029 asks the host to show the view icon, and focusing 1026 asks it to hide
  // it.
  p.page.Model().SetFocus(1180);
  p.page.RaiseControlEvent(1180, ControlEvent::kSetFocus);
  EXPECT_EQ(p.host.viewIcon, 1);
  p.page.Model().SetCheck(1182, true);
  p.page.RaiseControlEvent(1182, ControlEvent::kClicked);
  p.page.Model().SetFocus(1029);
  p.page.RaiseControlEvent(1029, ControlEvent::kSetFocus);
  EXPECT_EQ(p.host.viewIcon, 1);
  // After 1182 is clicked, Enter on 1029 no longer just moves on, unlike the first press.
  EXPECT_NE(p.page.PressKey(VK_RETURN, 1029, true), KeyOutcome::kMoveNext);
  p.page.Model().SetFocus(1026);
  p.page.RaiseControlEvent(1026, ControlEvent::kSetFocus);
  EXPECT_EQ(p.host.viewIcon, 0);
}

TEST(FilterPagesTest, TheNameEditRulesF3AndTheButtonOpensTheList) {
  DatabasePage p;
  // Focus entering 1040 enables F3 and leaving it disables it, and the host records the two calls
  // in that order.
  p.page.RaiseControlEvent(1040, ControlEvent::kSetFocus);
  p.page.RaiseControlEvent(1040, ControlEvent::kKillFocus);
  EXPECT_EQ(p.host.keys, (std::vector<std::pair<int, int>>{{VK_F3, 1}, {VK_F3, 0}}));
  // The template places button 1041 beside 1040, at x 3 and 50 units wide.
  const ControlTemplate* button = p.page.Template().Find(1041);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->beside, 1040);
  EXPECT_EQ(button->x, 3);
  EXPECT_EQ(button->cx, 50);
  // The button's command asks the host to open the database list exactly once.
  p.page.OnCommand(1041);
  EXPECT_EQ(p.host.opened, 1);
}

}  // namespace
