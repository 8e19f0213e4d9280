/*
 * Helpers for the print-job tests. WriteForms builds a definition with a FILEINF section that
 * numbers the forms and one PAGEINF section per form, then writes it with WriteDefinition into a
 * numbered fresh folder. PageTexts, FindText and JoinedTexts read the string elements of a printed
 * page.
 */
#include "JobFiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>

#include "DefinitionFiles.h"
#include "platform/print/CPrnStringElement.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

fs::path FreshFolder() {
  static std::atomic<int> counter{0};
  const fs::path folder = FreshTestHome() / ("job" + std::to_string(counter++));
  fs::create_directories(folder);
  return folder;
}

fs::path WriteForms(const std::vector<std::pair<std::string, std::string>>& forms) {
  std::string text =
      "/MACROINF\n/END\n/USERINF\n/END\n/FILEINF\nFILECNT=" + std::to_string(forms.size()) + "\n";
  for (size_t i = 0; i < forms.size(); ++i) {
    text += std::to_string(i + 1) + "=" + forms[i].first + "\n";
  }
  text += "/END\n";
  // Each body must end with "\n" because "/END" is appended directly; forms {{"A","x\n"}} give
  // "...FILECNT=1\n1=A\n/END\n/PAGEINF A\nx\n/END\n".
  for (const auto& [name, body] : forms) text += "/PAGEINF " + name + "\n" + body + "/END\n";
  const fs::path path = FreshFolder() / "forms.TPT";
  WriteDefinition(path, text);
  return path;
}

fs::path FormFixtures() { return fs::path(QUENBY_FIXTURES) / "formlib"; }

int StartJob(CPCCust& job, const fs::path& definition, int printType, const char* paper) {
  return job.StartPcust(definition.c_str(), "", printType, 1, -1, 1, paper, -99, 0, nullptr);
}

std::vector<PageText> PageTexts(const CPrnPage& page) {
  std::vector<PageText> texts;
  for (const auto& element : page.GetElements()) {
    // Elements that are not strings are skipped.
    const auto* s = dynamic_cast<const CPrnStringElement*>(element.get());
    if (s == nullptr) continue;
    texts.push_back({s->GetString(), s->GetPos().GetX(), s->GetPos().GetY()});
  }
  return texts;
}

PageText FindText(const CPrnPage& page, const std::string& text) {
  for (const PageText& t : PageTexts(page)) {
    if (t.text == text) return t;
  }
  // ADD_FAILURE does not stop the test, so the caller goes on with an empty text at 0,0.
  ADD_FAILURE() << "no text " << text << " on the page: " << JoinedTexts(page);
  return {};
}

std::string JoinedTexts(const CPrnPage& page) {
  std::string joined;
  for (const PageText& t : PageTexts(page)) joined += t.text + "|";
  return joined;
}

std::string ReadFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty string.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
