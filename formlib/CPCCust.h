#pragma once
#include <memory>
#include <string>
#include <vector>

#include "formlib/CPCCustForm.h"
#include "formlib/CPCValControl.h"
#include "platform/print/CPrnPen.h"

class CPCCustFile;

// The print job as the definition reader sees it: the form list that the reader fills, the
// value store that conditions test, the user lines, the palette and colour mode, the sample
// switch, and the read of a definition (without a print document). The calls that drive a
// print come with the print jobs.
class CPCCust {
 public:
  CPCCust();
  ~CPCCust();
  CPCCust(const CPCCust&) = delete;
  CPCCust& operator=(const CPCCust&) = delete;

  // The definition file the next read opens (UTF-8 path, used as given).
  void SetDefinitionPath(const std::string& path) { path_ = path; }
  const std::string& GetDefinitionPath() const { return path_; }

  // The reader's part of a definition read: open, the three sections, the measuring object,
  // every form's body in list order. The first status other than 1 ends it.
  int _read();
  // The reader's line counter: the line that the last read reached; 0 without a reader.
  int GetCustFileLine() const;
  const CPCCustFile* GetReader() const { return reader_.get(); }

  // The form list, ordered by format id. Inserting a form whose id is listed fails.
  bool InsertForm(std::unique_ptr<CPCCustForm> form);
  const std::vector<std::unique_ptr<CPCCustForm>>& GetForms() const { return forms_; }

  CPCValControl* GetValControl() { return store_.get(); }

  void SetUserInfArray(const std::vector<std::string>& lines) { userInf_ = lines; }
  // The /USERINF lines: at once when a read made a reader, otherwise read from the definition
  // with a reader of its own; unchanged lines when that fails.
  void GetUseInf(std::vector<std::string>* lines);

  void EnableColorMode(int on);
  int IsEnableColorMode() const { return colorMode_; }
  bool IsColorModeSet() const { return colorModeSet_; }
  // Merges the colours (emptying the palette first when emptyFirst is not 0), replacing
  // entries of the same name.
  int PutColorPalette(const std::vector<VELL_PRN_COLOR_PALETTE_TYPE>& colours, int emptyFirst);
  // Adds one colour when add is 1; an entry of that name is replaced only when overwrite is 1.
  int PutColorPalette(const std::string& name, COLORREF colour, int overwrite, int add);
  int GetColorPalette(std::vector<VELL_PRN_COLOR_PALETTE_TYPE>& target, int emptyFirst) const;
  // The colour of the name, 0 when the palette has none. 1.
  int GetColorPalette(const std::string& name, COLORREF& colour) const;

  void EnableSamplePrint(int on) { samplePrint_ = on; }
  int IsEnableSamplePrint() const { return samplePrint_; }

 private:
  std::string path_;
  std::vector<std::unique_ptr<CPCCustForm>> forms_;
  std::unique_ptr<CPCCustFile> reader_;
  std::unique_ptr<CPCValControl> store_;
  std::vector<std::string> userInf_;
  std::vector<VELL_PRN_COLOR_PALETTE_TYPE> palette_;
  int colorMode_ = 0;
  bool colorModeSet_ = false;
  int samplePrint_ = 0;
};
