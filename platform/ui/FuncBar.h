#pragma once
#include <functional>
#include <string>
#include <vector>

// Windows virtual-key codes of the keys a function-key bar holds, and of the moves.
constexpr int VK_RETURN = 0x0D;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_TAB = 0x09;
constexpr int VK_UP = 0x26;
constexpr int VK_DOWN = 0x28;
constexpr int VK_F1 = 0x70;
constexpr int VK_F2 = 0x71;
constexpr int VK_F3 = 0x72;
constexpr int VK_F4 = 0x73;
constexpr int VK_F5 = 0x74;
constexpr int VK_F6 = 0x75;
constexpr int VK_F7 = 0x76;
constexpr int VK_F8 = 0x77;
constexpr int VK_F9 = 0x78;
constexpr int VK_F10 = 0x79;
constexpr int VK_F11 = 0x7A;
constexpr int VK_F12 = 0x7B;

// Whether the key can sit on a bar: F1 to F12, Enter and Esc.
bool IsFuncBarKey(int key);
// The name of the key on its button and in the window's object names: "F3", "Enter", "Esc".
std::string FuncKeyName(int key);

// One key on the bar.
struct FuncKey {
  int key = 0;
  std::string label;
  int flag = 0;
  int attribute = 1;  // 1 usable, 0 not
};

// The operations of a dialog's function-key bar.
class IKdFuncBar {
 public:
  virtual ~IKdFuncBar() = default;
  virtual void SetFuncStyle(int style) = 0;
  // 1 when the key was put on the bar (or its entry replaced), 0 for a key a bar cannot hold.
  virtual int SetFuncBtn(int key, const std::string& label, int flag) = 0;
  virtual void SetFuncAutoArrange(int arrange) = 0;
  // 1 when the key is on the bar and took the attribute, 0 when it is not on the bar.
  virtual int ChangeAttribute(int key, int attribute) = 0;
  virtual void ShowWindow(bool visible) = 0;
  // 1 shows on the Enter key's button that Enter confirms; 0 takes the cue away.
  virtual void ChangeViewIcon(int show) = 0;
};

// The bar's state, which the window draws. Style 1 puts the key above its label, style 2
// shows both on one line. Arranged automatically, only the keys put on the bar show, side by
// side in the order they were put; otherwise every key has its fixed place, F1 to F12 in
// groups of four, then Enter and Esc.
class CKdFuncBar : public IKdFuncBar {
 public:
  void SetFuncStyle(int style) override;
  int SetFuncBtn(int key, const std::string& label, int flag) override;
  void SetFuncAutoArrange(int arrange) override;
  int ChangeAttribute(int key, int attribute) override;
  void ShowWindow(bool visible) override;
  void ChangeViewIcon(int show) override;

  const std::vector<FuncKey>& Keys() const { return keys_; }
  const FuncKey* Find(int key) const;
  int Style() const { return style_; }
  bool AutoArrange() const { return autoArrange_; }
  bool IsVisible() const { return visible_; }
  bool ViewIcon() const { return viewIcon_; }

  // Told after every change.
  std::function<void()> changed;

 private:
  void Changed() {
    if (changed) changed();
  }
  std::vector<FuncKey> keys_;
  int style_ = 1;
  bool autoArrange_ = false;
  bool visible_ = true;
  bool viewIcon_ = false;
};
