/*
 * Tests for the common dialog base, covering five behaviours. A message code registered twice
 * throws. Function keys are kept only when the bar accepts them. An attribute change needs a
 * registered key. Messages are shown with the registry's program title as caption. The two move
 * modes come from the registry, with fallbacks. A RecordingBar stands in for the function bar: it
 * returns whatever answers a test sets and logs each call. ComDialog wires one such bar into every
 * dialog built here. Tests that read the registry call FreshTestHome before writing values, and
 * each loop case does the same.
 */
#include "app/base/JVComDialog.h"

#include <gtest/gtest.h>

#include "platform/registry/TraxRegKey.h"
#include "platform/ui/MessageBox.h"
#include "support/TestHome.h"
#include "support/Thrown.h"

namespace {

// A bar that answers what the test says and records what it was asked.
class RecordingBar : public IKdFuncBar {
 public:
  void SetFuncStyle(int) override {}
  // Returns setAnswer so a test can make the bar refuse (0) or accept (1) a key; the key code is
  // logged either way.
  int SetFuncBtn(int key, const std::string&, int) override {
    calls.push_back("SetFuncBtn " + std::to_string(key));
    return setAnswer;
  }
  void SetFuncAutoArrange(int) override {}
  int ChangeAttribute(int key, int attribute) override {
    calls.push_back("ChangeAttribute " + std::to_string(key) + " " + std::to_string(attribute));
    return changeAnswer;
  }
  void ShowWindow(bool) override {}
  void ChangeViewIcon(int) override {}

  // Both answers start at 1, so the bar accepts unless a test sets 0.
  int setAnswer = 1;
  int changeAnswer = 1;
  std::vector<std::string> calls;
};

class ComDialog : public CJVComDialog {
 public:
  // The base is built first from an empty DialogTemplate; the bar member is built before the body
  // runs, so the pointer handed over is to a live object that lasts as long as the dialog.
  ComDialog() : CJVComDialog(DialogTemplate{}) { UseFuncBar(&bar); }
  RecordingBar bar;
};

std::string Message(const CJVException& e) { return e.GetMessage(); }

// Writes ProgramTitle at the root ("" subkey) of the MORVA/Vi13 key; an ASSERT failing here
// returns only from this helper, not from the calling test.
void WriteProgramTitle(const std::string& title) {
  TraxRegKey* registry = nullptr;
  ASSERT_EQ(TraxRegKeyCreateInstance(1, &registry), 1);
  ASSERT_EQ(registry->Initialize(0, "MORVA", "Vi13", 1), 1);
  ASSERT_EQ(registry->SetValue("", title, "ProgramTitle"), 1);
  registry->Release();
}

TEST(JVComDialog, AMessageCodeRegisteredTwiceIsTheProgramsFault) {
  ComDialog dialog;
  dialog.AddMessage("001", "データが選択されていません。", 64);
  // The duplicate throws, the trace names one class and method, and the first registration's text
  // stays in the table.
  const CJVException e = Thrown([&] { dialog.AddMessage("001", "別の文", 48); });
  EXPECT_EQ(Message(e), "処理メッセージが重複しています。");
  ASSERT_EQ(e.GetTraceCount(), 1);
  EXPECT_EQ(e.GetTraceAt(0).className, "CJVComDialog");
  EXPECT_EQ(e.GetTraceAt(0).method, "AddMessage()");
  EXPECT_EQ(dialog.MessageTable().at("001").Text, "データが選択されていません。");
}

TEST(JVComDialog, ChangeAttributeNeedsARegisteredKeyUnlessTheBarRefuses) {
  struct Case {
    const char* name;
    bool registered;
    int barAnswer;
    int result;  // -1: throws
    // -1 means the table entry is not checked.
    int attribute;
  } cases[] = {
      {"a registered key takes the attribute", true, 1, 1, 0},
      {"a key never registered throws", false, 1, -1, -1},
      {"the bar refusing gives 0 quietly", false, 0, 0, -1},
      {"the bar refusing leaves a registered key as it was", true, 0, 0, 1},
  };
  for (const Case& c : cases) {
    ComDialog dialog;
    if (c.registered) {
      // A key registered through the dialog enters the table with attribute 1, which the
      // bar-refusing case expects to survive.
      ASSERT_EQ(dialog.SetFuncBtn(VK_F3, "参照", 0), 1);
    }
    dialog.bar.changeAnswer = c.barAnswer;
    // The third case shows the order: an unregistered key with a refusing bar returns 0 without
    // throwing, so the registration check only matters once the bar accepts.
    if (c.result == -1) {
      const CJVException e = Thrown([&] { dialog.ChangeAttribute(VK_F3, 0); });
      EXPECT_EQ(Message(e), "ファンクションキーが未登録です。") << c.name;
      EXPECT_EQ(e.GetTraceAt(0).method, "ChangeAttribute()") << c.name;
    } else {
      EXPECT_EQ(dialog.ChangeAttribute(VK_F3, 0), c.result) << c.name;
    }
    if (c.attribute >= 0) {
      EXPECT_EQ(dialog.FuncBtnTable().at(VK_F3).Attribute, c.attribute) << c.name;
    }
  }
}

// A refused key leaves the table empty; setting an accepted key twice replaces its label rather
// than adding a second entry.
TEST(JVComDialog, SetFuncBtnKeepsOnlyWhatTheBarTook) {
  ComDialog dialog;
  dialog.bar.setAnswer = 0;
  EXPECT_EQ(dialog.SetFuncBtn(VK_F9, "初期値", 0), 0);
  EXPECT_TRUE(dialog.FuncBtnTable().empty());
  dialog.bar.setAnswer = 1;
  EXPECT_EQ(dialog.SetFuncBtn(VK_F9, "初期値", 0), 1);
  EXPECT_EQ(dialog.SetFuncBtn(VK_F9, "リセット", 0), 1);
  EXPECT_EQ(dialog.FuncBtnTable().at(VK_F9).Label, "リセット");
  EXPECT_EQ(dialog.FuncBtnTable().at(VK_F9).Attribute, 1);
}

TEST(JVComDialog, DisplayMessageShowsTheRegisteredTextOrTheProgramError) {
  FreshTestHome();
  WriteProgramTitle("減価償却のベルモ");
  ComDialog dialog;
  dialog.AddMessage("001", "データが選択されていません。", MB_ICONINFORMATION);
  // Boxes shown while this object lives are recorded and answer IDOK.
  ScopedRecordingMessageBoxes boxes;
  EXPECT_EQ(dialog.DisplayMessage("001"), IDOK);
  // An unregistered code shows the generic program-error text with plain MB_OK, under the same
  // registry caption.
  EXPECT_EQ(dialog.DisplayMessage("002"), IDOK);
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[0].text, "データが選択されていません。");
  EXPECT_EQ(boxes.boxes[0].caption, "減価償却のベルモ");
  EXPECT_EQ(boxes.boxes[0].type, 64u);
  EXPECT_EQ(boxes.boxes[1].text, "プログラムのエラーが発生しました。");
  EXPECT_EQ(boxes.boxes[1].caption, "減価償却のベルモ");
  EXPECT_EQ(boxes.boxes[1].type, MB_OK);
}

// A WinInf value: missing, a number, or a text where a number belongs (unreadable).
struct WinInf {
  enum Kind { kMissing, kNumber, kText } kind;
  int number = 0;
};

// kMissing writes nothing, so the value stays absent; kText stores a string where a number is
// read.
void WriteWinInf(const char* name, const WinInf& value) {
  if (value.kind == WinInf::kMissing) return;
  TraxRegKey* registry = nullptr;
  ASSERT_EQ(TraxRegKeyCreateInstance(1, &registry), 1);
  ASSERT_EQ(registry->Initialize(0, "MORVA", "Vi13", 1), 1);
  if (value.kind == WinInf::kNumber) {
    ASSERT_EQ(registry->SetValue("WinInf", value.number, name), 1);
  } else {
    ASSERT_EQ(registry->SetValue("WinInf", std::string("abc"), name), 1);
  }
  registry->Release();
}

// Both names get the same value in each case: 1 and 2 pass through as the enter mode, with full
// move enabled. Missing and unreadable values fall back to the same result as 0, and no message
// box is shown for them.
TEST(JVComDialog, MoveModesComeFromTheRegistryWithTheirFallbacks) {
  struct Case {
    const char* name;
    WinInf value;
    int disableFullMove;
    int enterMove;
  } cases[] = {
      {"0", {WinInf::kNumber, 0}, 1, 0},     {"1", {WinInf::kNumber, 1}, 0, 1},
      {"2", {WinInf::kNumber, 2}, 0, 2},     {"missing", {WinInf::kMissing}, 1, 0},
      {"unreadable", {WinInf::kText}, 1, 0},
  };
  for (const Case& c : cases) {
    FreshTestHome();
    WriteWinInf("FullMoveMode", c.value);
    WriteWinInf("EnterMoveMode", c.value);
    // Created before the dialog, so a box raised while the constructor reads the registry would be
    // caught.
    ScopedRecordingMessageBoxes boxes;
    ComDialog dialog;
    EXPECT_EQ(dialog.GetSystemDisableFullMoveMode(), c.disableFullMove) << c.name;
    EXPECT_EQ(dialog.GetSystemEnterTabEmulateMode(), c.enterMove) << c.name;
    EXPECT_TRUE(boxes.boxes.empty()) << c.name;
  }
}

}  // namespace
