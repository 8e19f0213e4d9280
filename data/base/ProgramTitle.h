#pragma once
#include <string>

// The program title: the text value "ProgramTitle" of the program's registry area. 1 when
// the area could be opened (a missing value leaves the title empty), else 0 with an empty
// title. Every message box of the program takes it as its caption.
int GetProgramTitle(std::string& title);

// A message box without owner window, the program title as caption, the given type with
// the information icon added; answers what the box answers.
int InfoMessageBox(const char* text, unsigned type);
