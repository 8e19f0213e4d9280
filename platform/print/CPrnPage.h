#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/print/CPrnPrintElement.h"

class CPrnDoc;

// One page: its paper, its scale and the copies of the elements put on it.
class CPrnPage {
 public:
  CPrnPage();
  explicit CPrnPage(CPrnDoc* doc);

  // Selects a paper by name: a named paper, "FREE" (the size given by length and width) or
  // "PROPERTY". An unknown name selects the property paper: a page never fails for want of a
  // paper. 1.
  int SelectPaperByName(const std::string& name);
  // Selects the paper by its length and width in 0.1 mm; a size of 0 gives the property
  // paper. 1.
  int SelectPaperBySize(int length, int width);
  // The offset added to the elements put on the page after it. 1.
  int SetPageOffset(const CPrnPos& offset);
  // Puts a copy of the element, moved by the page offset. 1.
  int AddElement(const CPrnPrintElement& element);
  // Scales positions and sizes across and down, in parts per 10000. 1.
  int PutScaleXY(int sx, int sy);
  int PutPaperServer(int server);

  CPrnDoc* GetDoc() const { return doc_; }
  const std::string& GetPaperName() const { return paperName_; }
  int GetPaperWidth() const { return width_; }    // 0.1 mm
  int GetPaperLength() const { return length_; }  // 0.1 mm
  int GetScaleX() const { return scaleX_; }
  int GetScaleY() const { return scaleY_; }
  int GetPaperServer() const { return paperServer_; }
  const CPrnSize& GetPageOffset() const { return offset_; }
  const std::vector<std::unique_ptr<CPrnPrintElement>>& GetElements() const { return elements_; }

 private:
  void SelectProperty();

  CPrnDoc* doc_ = nullptr;
  std::string paperName_ = "PROPERTY";
  int width_ = 0;
  int length_ = 0;
  int freeWidth_ = 0;
  int freeLength_ = 0;
  int scaleX_ = 10000;
  int scaleY_ = 10000;
  int paperServer_ = -99;
  CPrnSize offset_;
  std::vector<std::unique_ptr<CPrnPrintElement>> elements_;
};
