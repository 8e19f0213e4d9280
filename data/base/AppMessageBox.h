#pragma once
#include <string>

#include "platform/ui/MessageBox.h"

// The application title (string resource 57344), the caption of the framework's boxes and of
// the wizard sheet.
inline constexpr int IDS_APPLICATION_TITLE = 57344;
inline constexpr char kApplicationTitle[] = "連結納税のベルモ[個社処理用]from減価償却のベルモ";

// The framework's message box, shown by the wizard pages: the application title as caption;
// an OK or OK/Cancel box without an icon gets the exclamation icon. Answers the button.
int AfxMessageBox(const std::string& text, unsigned type = MB_OK);

// The program's own message box: the program title as caption.
int ProgramMessageBox(const std::string& text, unsigned type);
