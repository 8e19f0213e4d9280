#pragma once
#include <string>

// The data manager's password confirmation of one data set. The window asks for the
// password, hands each typed text to Confirm and stays until the right one or Cancel.
class CTraxDTMPWDConfirmDialog {
 public:
  // The data kind, the program, the text, the option and the parent are the caller's; the
  // catalogue keys a password by server, database and data key alone, so they are not kept.
  CTraxDTMPWDConfirmDialog(std::string dataKind, std::string program, std::string server,
                           std::string database, long dataKey, std::string text = {},
                           int option = -1, void* parent = nullptr);

  // IDOK once the right password was typed; IDCANCEL on Cancel or without a window layer.
  int DoModal();

  // Checks a typed text against the data set's password and wipes it. 1 right; 0 wrong (the
  // window says WrongText and asks again); -1 the catalogue cannot be read (ErrorText).
  int Confirm(std::string& typed);

  const std::string& Database() const { return database_; }
  static constexpr const char* kCaption = "パスワードの確認";
  static constexpr const char* kPrompt = "データのパスワードを入力してください。";
  static constexpr const char* kWrongText = "パスワードが違います。";
  static constexpr const char* kErrorText = "パスワードを確認できません。";

 private:
  std::string server_;
  std::string database_;
  long dataKey_ = 0;
};

// Shows a confirmation modally, answering IDOK or IDCANCEL.
class IPasswordConfirmWindows {
 public:
  virtual ~IPasswordConfirmWindows() = default;
  virtual int DoModal(CTraxDTMPWDConfirmDialog& dialog) = 0;
};

// The process-wide confirmation windows; without a window layer a confirmation is cancelled.
IPasswordConfirmWindows& PasswordConfirmWindows();
// Installs the windows (not owned); nullptr restores the default.
void SetPasswordConfirmWindows(IPasswordConfirmWindows* windows);
