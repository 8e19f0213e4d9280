#pragma once
// The check every tool that prints makes before its first write: the fonts of the face table
// are installed and their files load (platform/print/PrnFonts.h). A print would otherwise
// fail at its first text, or draw the text of a font file that does not load as nothing.
#include <cstdio>
#include <string>

#include "platform/files/OpenFailures.h"
#include "platform/print/PrnFonts.h"

// Refuses a print whose fonts cannot be used, on standard error as the tool, with the font
// file and the reason; 1 then, else 0. A font configuration that could not be opened is
// named as the cause of it.
inline int RefuseUnusableFonts(const char* tool) {
  const std::string problem = PrnFaceTableProblem();
  if (problem.empty()) return 0;
  const std::string unopened = TakeOpenFailuresText();
  const std::string cause = unopened.empty() ? std::string() : "cannot open " + unopened + ", so ";
  std::fprintf(stderr, "%s: %s%s; nothing is written\n", tool, cause.c_str(), problem.c_str());
  return 1;
}
