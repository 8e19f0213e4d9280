#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "formlib/job/CPCCust.h"
#include "platform/print/CPrnPos.h"

// Definitions and outputs of the print-job tests.

// A definition of forms 1, 2, ... with the given names and bodies, written as the format
// stores it into a fresh folder; the path of the file.
std::filesystem::path WriteForms(const std::vector<std::pair<std::string, std::string>>& forms);
// The folder of the library's fixtures (spread.TPT, sample.bmp).
std::filesystem::path FormFixtures();
// A fresh folder for a test's output.
std::filesystem::path FreshFolder();

// StartPcust with the defaults of a plain job: no paper override, the whole page range.
int StartJob(CPCCust& job, const std::filesystem::path& definition, int printType,
             const char* paper = "");

// The texts of a page's string elements with their positions (0.01 mm).
struct PageText {
  std::string text;
  int x = 0;
  int y = 0;
};
std::vector<PageText> PageTexts(const CPrnPage& page);
// The first text of the page that equals `text`; fails the test when there is none.
PageText FindText(const CPrnPage& page, const std::string& text);
// Every text of the page joined by "|".
std::string JoinedTexts(const CPrnPage& page);

std::string ReadFileBytes(const std::filesystem::path& path);
