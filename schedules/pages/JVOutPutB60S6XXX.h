#pragma once
#include <span>

#include "schedules/pages/JVOutPut.h"

class CJVBeppyou;
class CJVData;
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
  void CheckListIndex(const BeppyouItem& row, const LineBuilder& lines) const;

  CJVData* m_pData = nullptr;
};
