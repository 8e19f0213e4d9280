/*
 * Tests for the date controls: an era combo plus year, month and day edits, linked through
 * CKdDateControl. DateFixture builds a dialog with four controls, subclasses each by id and links
 * them with three era flags. It also records every era handed to eraChanged. Select mimics a user
 * pick by setting the model selection and raising the selection-change event, so tests follow the
 * same event path the UI does.
 */
#include "app/base/JVKdDateControls.h"

#include <gtest/gtest.h>

#include "platform/ui/Dialog.h"

namespace {

DialogTemplate DateTemplate() {
  DialogTemplate dialog;
  dialog.controls = {{1339, ControlKind::kEraCombo},
                     {1071, ControlKind::kEdit},
                     {1072, ControlKind::kEdit},
                     {1073, ControlKind::kEdit}};
  return dialog;
}

struct DateFixture {
  DateFixture() {
    era.SubclassDlgItem(1339, dialog);
    year.SubclassDlgItem(1071, dialog);
    month.SubclassDlgItem(1072, dialog);
    day.SubclassDlgItem(1073, dialog);
    // The three flags give the combo the entries checked by ThreeErasAndTheirEntries: empty, then
    // two eras.
    date.SetDateEdit(era, year, month, day, kEraFlagEmpty | kEraFlagShowa | kEraFlagHeisei);
    // Only era changes raised after this assignment reach passed.
    era.eraChanged = [this](int e) { passed.push_back(e); };
  }
  // The user picks the entry of the era.
  void Select(int e) {
    // Era values are not indices: Eras() maps index to era, so era 3 sits at index 1. If no entry
    // matches, the selection is left as it was, but the event is still raised.
    for (size_t i = 0; i < era.Eras().size(); ++i) {
      if (era.Eras()[i] == e) dialog.Model().SetSelection(1339, static_cast<int>(i));
    }
    dialog.RaiseControlEvent(1339, ControlEvent::kSelChange);
  }

  CDialog dialog{DateTemplate()};
  CJVKdEraCombo era;
  CJVKdYearEdit year;
  CJVKdMonthEdit month;
  CJVKdDayEdit day;
  CKdDateControl date;
  std::vector<int> passed;
};

// One rule covers typed text, GetNumber and the kill-focus reformat. Leading digits are read, so
// "5x" gives 5. One digit is padded to two ("7" becomes "07"). Zero or no digits show blank, while
// negatives and three digits show as read.
TEST(JVKdDateEdit, TextsNumbersAndTheLostFocusFollowOneRule) {
  struct Case {
    std::string text;
    std::string shown;
    int number;
  } cases[] = {
      {"7", "07", 7},   {"0", "", 0},     {"", "", 0},     {"abc", "", 0},  {"123", "123", 123},
      {"-3", "-3", -3}, {"12", "12", 12}, {"07", "07", 7}, {"5x", "05", 5},
  };
  for (const Case& c : cases) {
    DateFixture f;
    f.month.SetText(c.text);
    EXPECT_EQ(f.month.GetWindowText(), c.shown) << c.text;
    EXPECT_EQ(f.month.GetNumber(), c.number) << c.text;
    // Typed as it stands, then re-formatted when the edit loses the focus.
    f.dialog.Model().SetText(1071, c.text);
    f.dialog.RaiseControlEvent(1071, ControlEvent::kKillFocus);
    EXPECT_EQ(f.year.GetWindowText(), c.shown) << c.text;
  }
  DateFixture f;
  // SetNumber uses the same rule: 0 shows blank and 5 shows "05".
  for (auto [n, shown] : {std::pair{0, ""}, {5, "05"}, {12, "12"}}) {
    f.day.SetNumber(n);
    EXPECT_EQ(f.day.GetWindowText(), shown) << n;
  }
}

TEST(JVKdEraCombo, ThreeErasAndTheirEntries) {
  DateFixture f;
  EXPECT_EQ(f.dialog.Model().Items(1339), (std::vector<std::string>{"", "昭和", "平成"}));
  f.era.SetEraMode(3);
  EXPECT_EQ(f.dialog.Model().Selection(1339), 1);
  EXPECT_EQ(f.era.GetEraMode(), 3);
  EXPECT_EQ(f.era.StoredEra(), 3);
}

// eraChanged fires only when the picked era differs from the last stored one, and SetEraMode
// stores without firing. So after SetEraMode(4), picking 3 twice passes only 3.
TEST(JVKdEraCombo, EveryChangeOfEraIsPassedOnAndNoOther) {
  struct Case {
    const char* name;
    int setEra;
    std::vector<int> selections;
    std::vector<int> passed;
  } cases[] = {
      {"4, 3, then 4 again passes both changes", 4, {3, 4}, {3, 4}},
      {"SetEraMode(3), then 4 passes", 3, {4}, {4}},
      {"the stored era again passes nothing", 4, {4}, {}},
      {"a repeated era passes once", 4, {3, 3}, {3}},
  };
  for (const Case& c : cases) {
    DateFixture f;
    f.era.SetEraMode(c.setEra);
    for (int e : c.selections) f.Select(e);
    EXPECT_EQ(f.passed, c.passed) << c.name;
  }
}

// Moving between real eras keeps the year text. Picking the empty entry (era 0) clears the linked
// year and month, yet the year edit keeps its two-byte digits-only limit.
TEST(JVKdEraCombo, AnEmptyEraEmptiesTheLinkedEdits) {
  DateFixture f;
  f.era.SetEraMode(4);
  f.year.SetNumber(25);
  f.month.SetNumber(4);
  f.Select(3);
  EXPECT_EQ(f.year.GetWindowText(), "25");
  f.Select(0);
  EXPECT_EQ(f.year.GetWindowText(), "");
  EXPECT_EQ(f.month.GetWindowText(), "");
  EXPECT_EQ(f.dialog.Model().State(1071).limitBytes, 2);
  EXPECT_EQ(f.dialog.Model().State(1071).editKind, kEditDigits);
}

}  // namespace
