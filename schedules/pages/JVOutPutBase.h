#pragma once
#include <cstdint>
#include <vector>

#include "calc/ShougakuSisanCalc.h"
#include "calc/SisanCalc.h"
#include "data/assets/ShougakuSisanData.h"
#include "data/base/ComObject.h"

class CJVData;
struct LineData;

// The calculation base the page-data objects of all forms share: it reaches the client's data,
// holds an asset calculator and a small-amount calculator set up for the calculation date of
// the schedule settings, makes items one by one, and sums the small-amount assets that the
// remark of Schedules 16(1) and 16(2) reports.
//
// Its own line array belongs to a generic build of lines that this program never runs; the
// array stays empty, and only the shared operations on it are here.
class CJVOutPutBase : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutBase)
  CJVOutPutBase() = default;
  ~CJVOutPutBase() override;
  CJVOutPutBase(const CJVOutPutBase&) = delete;
  CJVOutPutBase& operator=(const CJVOutPutBase&) = delete;

  void SetDataSource(CJVData* data) { m_pData = data; }
  CJVData* GetDataSource() const { return m_pData; }
  CSisanCalc* GetSisanCalc() { return &m_SisanCalc; }

  // Set-up before a build, and the work after the lines.
  virtual void SetKeisanSitenbi() = 0;
  virtual void CalcShougakuGoukei() = 0;

  // A line of the own array; an index past the last throws "指定のインデックスが不正です。".
  LineData* GetLineDataPtr(int index) const;
  int GetLineDataCount() const { return static_cast<int>(m_LineData.size()); }
  // Releases what a line holds and zero-fills it; releases every own line.
  void ClearData(LineData* line);
  void ClearData();
  void SetOutputMode(int mode) { m_OutputMode = mode; }
  int GetOutputMode() const { return m_OutputMode; }

 protected:
  CJVData* m_pData = nullptr;
  std::vector<LineData*> m_LineData;
  CSisanCalc m_SisanCalc;
  CShougakuSisanCalc m_ShougakuCalc;
  // Only the cost and the year's expense are summed; every other field stays 0.
  ShougakuSisanData m_ShougakuGoukei;
  int m_OutputMode = 0;
};

// The calculation base of this program (build mode 4).
class CJVOutPutBaseB60 : public CJVOutPutBase {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutBaseB60)
  CJVOutPutBaseB60();

  // Both calculators for the period and the calculation date of the client's settings.
  void SetKeisanSitenbi() override;
  // The cost and the year's expense of the small-amount assets acquired in the period before
  // 2006-04-01; zero without any.
  void CalcShougakuGoukei() override;
  // SetKeisanSitenbi, then CalcShougakuGoukei.
  void ReCalc();
  const ShougakuSisanData& GetShougakuGoukeiData() const { return m_ShougakuGoukei; }
  // Stores an item on a line under its code (replacing one there), a zero not kept as an
  // empty text.
  void MakePRItemB160X(LineData* line, int32_t code, int32_t type, const void* value, int keepZero);

  // Small-amount assets acquired from this date on are not summed.
  static constexpr int kShougakuGoukeiEndYMD = 20060401;

 private:
  void MakePRItem(LineData* line, int32_t code, int32_t type, const void* value);
};
