#pragma once
// A page of an A4 sheet with a line of text in IPAMincho, enough to make a PDF embed a font;
// the document that prints it takes it.
#include <string>

#include "platform/print/CPrnPage.h"
#include "platform/print/CPrnStringElement.h"

inline CPrnPage* TextPage(const std::string& text) {
  auto* page = new CPrnPage();
  page->SelectPaperByName("A4Y");
  CPrnStringElement s;
  s.PutString(text);
  s.PutFontFaceName("ＭＳ 明朝");
  s.PutPoint(CPrnLength(500));
  s.PutPos(CPrnPos(2000, 2000));
  page->AddElement(s);
  return page;
}
