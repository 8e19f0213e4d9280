#pragma once
#include <fstream>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "formlib/definition/CPCMacro.h"
#include "formlib/text/DefinitionText.h"
#include "formlib/values/CPCModeBranch.h"
#include "platform/print/CPrnLength.h"
#include "platform/print/CPrnPos.h"

class CPCCust;
class CPCCustForm;
class CPCCustWindow;
class CPCFieldChar;
class CPCFixedField;
class CPCNest;
class CPCStringFixedField;
struct PCGrid;

// Reads one form-definition file for one job: the file is CP932 at its edge (every line of an
// encoded file Base64-decoded first) and each line is UTF-8 from then on. It delivers the
// significant lines (comments and comment blocks skipped, macro calls expanded), reads the
// sections /MACROINF, /USERINF and /FILEINF, indexes the form bodies and reads each body on
// request into the job's forms. Every operation answers 1, or 14 or 15 for a malformed
// definition; the line counter then tells the line reached.
class CPCCustFile {
 public:
  CPCCustFile(const std::string& path, CPCCust* owner, int samplePrint);
  ~CPCCustFile();
  CPCCustFile(const CPCCustFile&) = delete;
  CPCCustFile& operator=(const CPCCustFile&) = delete;

  int _open();
  int _readMacroInf();
  int _readUserInf();
  int _readFileInf(bool colourModeSet);
  int _readForm(CPCCustForm* form);
  // The next significant line: 1, or 14 at the end of the file or at a line that cannot be
  // decoded.
  int _getLine(std::string& line);

  int GetLine() const { return lineCount_; }
  bool IsEncoded() const { return encoded_; }
  const std::vector<CPCMacro>& GetMacros() const { return macros_; }

  // The path a definition path is read from and whether that file is encoded.
  static std::string ResolvePath(const std::string& path, bool* encoded);

  // Position of a point given by x, y, a unit and an anchor: the point itself, or with unit 7
  // a cell of the grid (column x, row y) and the point of the cell that the anchor names,
  // in 0.01 mm.
  static CPrnPos PointOf(int x, int y, int unit, int anchor, const PCGrid* grid);

 private:
  enum class Read { kLine, kEnd, kBad };
  Read ReadLine(std::string& line, bool expandMacros);
  Read ReadRaw(std::string& line);

  // Conditional lists.
  int _readModeBranch(const std::string& endWord, CPCModeBranch& branch,
                      std::vector<std::string>& trueSet, std::vector<std::string>& falseSet);
  int _readIfBlock(const std::string& endWord, CPCModeBranch& branch,
                   std::vector<std::string>& trueSet, std::vector<std::string>& falseSet);
  int CollectToEnd(const std::string& endWord, std::vector<std::string>& set);
  int CollectSection(std::vector<std::string>& set);
  int _readModeBranchFromLines(const std::vector<std::string>& lines, CPCModeBranch& branch,
                               std::vector<std::string>& trueSet,
                               std::vector<std::string>& falseSet);
  // Reads an "$IF" block of collected lines from `at`; on success `at` is the line after its
  // "$ENDIF".
  int _readIfBlockFromLines(const std::vector<std::string>& lines, size_t& at,
                            CPCModeBranch& branch, std::vector<std::string>& trueSet,
                            std::vector<std::string>& falseSet);
  // Stores the condition of an "$IF", "$AND" or "$OR" line: 1; 14 for one whose unquoted
  // right side is no number; 0 for another line.
  static int ApplyConditionLine(const std::string& line, ConditionWord word,
                                CPCModeBranch& branch);

  // Form bodies.
  int _readPageInf();
  int _readFixWindow();
  int _readBlock(unsigned kind, const std::string& name);
  int _readLevel();
  int ApplyBlockLines(CPCCustWindow* window, const std::vector<std::string>& lines);
  int _setBlockAttributes(CPCCustWindow* window, const std::vector<std::string>& lines, int set);
  int ReadFigure(const std::string& opener, std::unique_ptr<CPCFixedField>& figure,
                 bool* afterLines);
  int ReadFieldGroup(CPCCustWindow* window, std::vector<std::unique_ptr<CPCFieldChar>>* before,
                     std::vector<std::unique_ptr<CPCFieldChar>>* after);
  int _makeSampleField();
  COLORREF ColourOf(const std::string& value) const;
  // The context of the items of the current window.
  struct DefinitionContext Context() const;

  // Fields.
  int _readField(CPCCustWindow* window, const std::string& name,
                 std::unique_ptr<CPCFieldChar>& field, bool* afterLines);
  int _setFieldAttributes(CPCCustWindow* window, CPCFieldChar* field,
                          const std::vector<std::string>& lines, int set, bool* afterLines);
  int ApplyMarkLines(CPCCustWindow* window, CPCFieldChar* field,
                     const std::vector<std::string>& lines, int set, int state);

  int declaredForms_ = 0;
  int lineCount_ = 0;
  std::string path_;
  CPCCust* owner_;
  // The definition: the file itself, or a copy in memory of one that cannot seek (a pipe, as
  // <(...) gives), since each form's body is read again from where the first pass found it.
  std::unique_ptr<std::istream> file_;
  CPCCustForm* form_ = nullptr;
  CPCCustWindow* window_ = nullptr;
  CPCNest* nest_ = nullptr;
  std::vector<CPCMacro> macros_;
  int currentMacro_ = -1;
  size_t macroLine_ = 0;
  int samplePrint_ = 0;
  bool encoded_ = false;
  bool inComment_ = false;
  bool opened_ = false;
  unsigned long long filePos_ = 0;  // bytes of the file read so far
};
