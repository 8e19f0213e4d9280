#pragma once
// The print-job API of the form library. One CPCCust runs one print job at a time: settings,
// StartPcust, the puts and blocks, EndPcust. Texts are UTF-8; a byte that is not UTF-8 is
// taken as "？", except in the data file of print type 3, where a put whose name or text
// CP932 cannot hold answers 5. Every job call answers a status: 1 success, 3 aborted, 5 data
// file not written, 11 bad StartPcust parameters, 13 out of order, 14 or 15 a bad
// definition, 20 a block that does not fit, 100 an internal failure, others from the print
// layer (104: no page was printed, so no PDF was written). A job keeps its first failure.
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#ifndef VELLPRN_BASIC_TYPES_DEFINED
#define VELLPRN_BASIC_TYPES_DEFINED
using COLORREF = std::uint32_t;  // 0x00BBGGRR
struct RECT {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};
// A named colour of a palette.
struct VELL_PRN_COLOR_PALETTE_TYPE {
  std::string name;
  COLORREF color = 0;
};
#endif

enum VellPrntPdfPageMode : int;
enum VellPrntPdfOutlineMode : int;
class CPCCustFile;
class CPCCustForm;
class CPCValControl;
class CPrnDoc;
class CPrnPage;
class CPrnPos;
class CPrnSize;

#define VELLFORM_API __attribute__((visibility("default")))

class VELLFORM_API CPCCust {
 public:
  CPCCust();
  ~CPCCust();
  CPCCust(const CPCCust&) = delete;
  CPCCust& operator=(const CPCCust&) = delete;

  // The job.
  int StartPcust(const char* definition, const char* documentName, int printType, int startPage,
                 int endPage, int firstPageNumber, const char* paperOverride, int paperServer,
                 int documentValue, const RECT* documentRect);
  int EndPcust(int* printedPages);

  // Structure.
  int StartBlock(const char* blockName);
  int EndBlock();
  int StartLevel(int level);
  int EndLevel();
  int StartRecord();
  int EndRecord();
  int NextForm();
  int BreakPage(int more);

  // Values.
  int PutData(const char* name, const char* value);
  int PutData(const char* name, short value);
  int PutData(const char* name, int value);
  int PutData(const char* name, long value);
  int PutData(const char* name, float value);
  int PutData(const char* name, double value);
  int PutFileMember(const char* name, const char* value, int index);
  int PutFileMember(const char* name, short value, int index);
  int PutFileMember(const char* name, int value, int index);
  int PutFileMember(const char* name, long value, int index);
  int PutFileMember(const char* name, float value, int index);
  int PutFileMember(const char* name, double value, int index);
  int PutJuncMember(const char* name, const char* value);
  int PutJuncMember(const char* name, short value);
  int PutJuncMember(const char* name, int value);
  int PutJuncMember(const char* name, long value);
  int PutJuncMember(const char* name, float value);
  int PutJuncMember(const char* name, double value);
  void ClearFileMember(const char* name, int index);
  void DeleteFileMember(const char* name);

  // Abort.
  int Abort();
  int IsAbort() const;
  void SetAbortFlg(int flag);

  // Pages.
  // A page of the job, the forms' own pages too: it numbers the pages, never chooses a form.
  void AddExpendPage() { ++expandedPage_; }
  // A page of `form` printed: the file members it shows are on paper.
  void AddOutPage(const CPCCustForm& form);
  int AddPageNum();
  int SetPageNum(int, int) { return 1; }
  int CheckPageOut() const;
  int FirstPageCheck() const;
  int GetExtendPageNum() const { return expandedPage_; }
  int GetPrintOutPageNum() const { return printedPages_; }
  int GetPrintType() const { return duplex_; }

  // Access for the library's own classes.
  const std::vector<std::unique_ptr<CPCCustForm>>& GetFormArray() const { return forms_; }
  const std::vector<std::unique_ptr<CPCCustForm>>& GetForms() const { return forms_; }
  // Inserts a form in format-id order; false when its id is listed already.
  bool InsertForm(std::unique_ptr<CPCCustForm> form);
  CPrnDoc* GetPrnDoc() const { return doc_.get(); }
  CPrnPage* GetPrnPage() const;
  CPCValControl* GetValControl() const { return store_.get(); }
  CPCCustForm* GetCurrentForm() const { return current_; }
  int GetCustFileLine() const;
  const CPCCustFile* GetReader() const { return reader_.get(); }
  const char* GetPaperName() const { return paperOverride_.c_str(); }
  void SetUserInfArray(const std::vector<std::string>& lines) { userInf_ = lines; }
  // The definition's /USERINF lines; the caller's list stays as it was when they cannot be read.
  void GetUseInf(std::vector<std::string>* lines);
  void _formset();
  int GetJobResult() const { return result_; }
  bool IsStarted() const { return started_; }
  bool IsPrintingRemainingFix() const { return printingFix_; }

  // The definition file a read opens without a job (the tools' check of a definition).
  void SetDefinitionPath(const std::string& path) { path_ = path; }
  const std::string& GetDefinitionPath() const { return path_; }
  // The reader's part of a definition read: open, the three sections, the measuring object,
  // every form's body in list order. The first status other than 1 ends it.
  int _read();

  // Settings (13: refused during a job).
  void EnableColorMode(int on);
  int IsEnableColorMode() const;
  bool IsColorModeSet() const { return colorModeSet_; }
  int PutColorPalette(const std::vector<VELL_PRN_COLOR_PALETTE_TYPE>& colours, int emptyFirst);
  int PutColorPalette(const char* name, COLORREF colour, int overwrite, int add);
  int GetColorPalette(std::vector<VELL_PRN_COLOR_PALETTE_TYPE>& target, int emptyFirst) const;
  int GetColorPalette(const char* name, COLORREF& colour) const;
  void SetBMPImageFileDir(const char* folder);
  int PutPaperSize(const char* formatName, const char* paperCode, const char* paperServer, int fit);
  int PutScale(const char* formatName, int x, int y, int value);
  int PutScaleLength(const char* formatName, int x, int y, int value);
  int PutScaleLength(const char* formatName, const CPrnSize& size, int value);
  int AdjustPos(const char* formatName, int x, int y);
  int AdjustPos(const char* formatName, const CPrnPos& position);
  void SetAdjustFormatArray(const char* formatName);
  void SetAdjustPosArray(const CPrnPos& position);
  const std::vector<std::string>& GetAdjustFormatArray() const { return adjustNames_; }
  const std::vector<std::unique_ptr<CPrnPos>>& GetAdjustPosArray() const { return adjustPos_; }
  void EnableSamplePrint(int on) { samplePrint_ = on; }
  int IsEnableSamplePrint() const { return samplePrint_; }
  void SetOutFilePath(const char* path);

  // Forwarded to the print layer.
  static void InitializePdfFile(VellPrntPdfPageMode pageMode, VellPrntPdfOutlineMode outline);
  static void UninitializePdfFile();
  static int WritePdfFile(const char* path, const std::string& title);
  static void InitializeBulkFile();
  static void UninitializeBulkFile();
  static int WriteBulkFile(const char* path);
  static int WriteBulkFile(std::ostream& out);

 private:
  struct _PAPERTYPE;
  struct _SCALETYPE;

  int _parameterset(const char* definition, const char* documentName, int printType, int startPage,
                    int endPage, int firstPageNumber, const char* paperOverride, int paperServer);
  int _custRead();
  int ReadIfNeeded();
  int _fixOut();
  // The job moves on to the form at the next position: a page counted and the walk one on.
  void StepForm();
  int EndRemainingFix();
  // Ends the NEST levels the current form still has open: 1, or the first failure.
  int CloseLevels();
  int _endPrndoc();
  void _init();
  void _setPaperSize();
  void _setAdjustPos();
  void _setSizeRate();
  int _setDocResourceInfo();
  int _makeOutDataFile();
  // Keeps a failure as the job result; answers the status.
  int Keep(int status);
  // An out-of-order call: 13, which becomes the job result unless the job failed before.
  int Refuse();
  // Runs a call, turning anything the library throws into 100, kept as the job result.
  template <class Call>
  int Guard(Call&& call);
  template <class T>
  int PutDataOf(const char* name, T value);
  template <class T>
  int PutFileMemberOf(const char* name, T value, int index);
  // Notes a file member put by the caller until a page that shows it prints.
  void Unprinted(const char* name);
  template <class T>
  int PutJuncMemberOf(const char* name, T value);
  int AfterPut(int status);

  std::unique_ptr<CPrnDoc> doc_;
  std::unique_ptr<CPCCustFile> reader_;
  std::unique_ptr<CPCValControl> store_;
  CPCCustForm* current_ = nullptr;
  std::vector<std::unique_ptr<CPCCustForm>> forms_;
  std::string path_;
  std::string documentName_;
  int printType_ = 2;
  int startPage_ = 1;
  int endPage_ = -1;
  int pageNumber_ = 1;
  int duplex_ = 1;
  std::string paperOverride_;
  int paperServer_ = -99;
  int expandedPage_ = 1;
  // The position of the job in the form list, from 1: it chooses the current form. Only the
  // job's own moves (NextForm, a FIX form's page, FIX covers, a SPREAD block that went on to
  // the next page's form) take it on; a NEST or SPREAD form's own page breaks do not, so a
  // form that runs past its first page stays current with everything it holds.
  int formStep_ = 1;
  int printedPages_ = 0;
  bool definitionRead_ = false;
  std::vector<std::string> userInf_;
  bool pageBroken_ = false;
  bool started_ = false;
  bool inBlock_ = false;
  bool inRecord_ = false;
  int result_ = 1;
  std::string outFilePath_;
  std::vector<std::string> adjustNames_;
  std::vector<std::unique_ptr<CPrnPos>> adjustPos_;
  bool blockStarted_ = false;
  std::vector<std::unique_ptr<_SCALETYPE>> scales_;
  std::vector<std::unique_ptr<_PAPERTYPE>> papers_;
  bool printingFix_ = false;
  // The file members the caller put that no page of a form showing them has printed since.
  std::vector<std::string> unprinted_;
  std::vector<VELL_PRN_COLOR_PALETTE_TYPE> palette_;
  int colorMode_ = 0;
  bool colorModeSet_ = false;
  std::string bitmapFolder_;
  int samplePrint_ = 0;
  bool holdsScale_ = false;  // this job holds a reference to the measuring object
};
