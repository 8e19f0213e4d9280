#pragma once
#include <span>

#include "schedules/pages/JVOutPut.h"

class CJVBeppyou;
class CJVData;
class CPCCust;
struct BeppyouItem;
struct LineBuilder;
struct SisanData;

// The base of the fifteen form classes: the client's data, the release of the lines a form
// makes, and the steps every form's build shares. Each form class builds its lines from its
// schedule builder's rows in MakePrintData.
class CJVOutPutB60S6XXX : public CJVOutPut {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutB60S6XXX)
  using CJVOutPut::CJVOutPut;
  ~CJVOutPutB60S6XXX() override;

  void SetDataSource(CJVData* data) { m_pData = data; }
  CJVData* GetDataSource() const { return m_pData; }

  // Only a form class builds lines: throws "MakePrintData() ERROR".
  void MakePrintData() override;
  // Frees every line.
  void ClearPrintData() override;
  // Releases what a line holds and zero-fills it; the line itself stays.
  virtual void ClearLineData(LineData* line);
  // Puts a blank line before the first line of kind 7 that is not the first line.
  virtual void AddSpacsLineData();

  // The form's schedule code; 0 for a class that is no form.
  virtual int GetBeppyouKubun() const { return 0; }
  // The definitions the owner registers before the build.
  virtual std::span<const PRItemDef> GetFormItemDefs() const { return {}; }

  // 1 when the asset is retired on or before the calculation date of the schedule settings,
  // as the output base's asset calculator sees it.
  int _fnIsHjJyokyakubiJyokyaku(SisanData* data);

  // The print path. The caller owns the print job: it starts the job with the form's
  // definition, sets LinesPerPage, StartPage, EndPage and FormNo, has the lines built, and
  // ends the job after Printout. Printout puts the page-level values as file members and
  // every line of pages StartPage to EndPage as one block of members named by item code;
  // a block the job cannot open ends it quietly (the job's own result then tells why).
  void Printout(CPCCust* job);
  // The file members every page shares: client, business-year caption and period, and the
  // months of the period on 16(1) and 16(2) H19.
  void FixData(CPCCust* job);
  // The file members of one page: the small-amount remark and total.
  void FixPageData(CPCCust* job, int page);
  // One line of a page (l from 0) as block BL_01, and on the two-list forms as BL_02; false
  // when the block could not be opened.
  bool BlockPrint(CPCCust* job, int page, int l);
  bool BlockPrint2(CPCCust* job, int page, int l);
  // Puts one item of a line, or a text under an item code, into the open block.
  void PutData(CPCCust* job, const LineData& line, const PRItem& item);
  void PutData(CPCCust* job, int32_t code, const char* text);
  // Throws the program's exception for a job status other than 1.
  void PrintErrorCheck(int result) const;

 protected:
  // When a form recalculates the output base: not at all, before its lines or after them.
  enum class ReCalcStep { kNone, kFirst, kAfterLines };

  // The build of a form: the output base's recalculation where the form asks for it, the
  // builder's build, a line for each detail, total and blank row of list 0 and, on the
  // deferred-asset forms, list 1 merged into the same lines.
  void BuildForm(CJVBeppyou& builder, const LineBuilder& lines, ReCalcStep reCalc);
  // The client's data as the output base holds it (the builders' owner).
  CJVData& BaseData() const;

  void _fnMakeLineData(const BeppyouItem& row, const LineBuilder& lines);
  void _fnUpdateLineData(const BeppyouItem& row, int index, const LineBuilder& lines);
  void _fnUpdateSpaceLineData(int index);

 private:
  // One line as the block of the list blockNo (1 BL_01, 2 BL_02).
  bool PrintBlock(CPCCust* job, int page, int l, int blockNo);
  // The line at l of a page; a place past the last line throws.
  const LineData& PrintLine(int page, int l) const;
  // The printed items (or text-map texts) of one block of a line.
  void PutBlockItems(CPCCust* job, const LineData& line, int blockNo);
  void PutBlockTexts(CPCCust* job, const LineData& line, int blockNo);
  // A blank line of the lump-sum form before H18.
  void PutLumpSumBlank(CPCCust* job, const LineData& line, int l);

  void CheckListIndex(const BeppyouItem& row, const LineBuilder& lines) const;

  CJVData* m_pData = nullptr;
};
