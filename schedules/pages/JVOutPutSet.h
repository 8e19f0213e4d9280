#pragma once
#include <array>
#include <memory>

#include "data/base/ComObject.h"
#include "schedules/pages/JVOutPutB60S6XXX.h"
#include "schedules/pages/JVOutPutBase.h"

class CJVData;

// The page data of all fifteen Schedule 16 forms of the three editions over one calculation
// base, built in one fixed order: before H18 16(1), 16(2), 16(5), 16(6); H18 16(1), 16(2),
// 16(5), 16(6), 16(7); H19 16(1), 16(2), 16(4), 16(6), 16(7), 16(8). The 16(2) H19 lines read
// the calculation base as the 16(1) forms before it left it, so all fifteen are always built,
// in this order.
//
// Each form's lines point into its schedule builder's rows: they are read before the builders
// are built again (or the data is released).
class CJVOutPutSet : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutSet)
  static constexpr int kForms = 15;

  CJVOutPutSet() = default;
  ~CJVOutPutSet() override;
  CJVOutPutSet(const CJVOutPutSet&) = delete;
  CJVOutPutSet& operator=(const CJVOutPutSet&) = delete;

  // The client's data, handed to the calculation base as well.
  void SetDataSource(CJVData* data);
  CJVData* GetDataSource() const { return m_pData; }

  // Frees the forms of an earlier build, then builds each form: it is created and kept at
  // once, gets the data and the calculation base, registers its definitions and makes its
  // lines. A form that fails leaves those built before it, and itself, until the next build
  // or DeleteData.
  void CreateData();
  // Clears and destroys every form.
  void DeleteData();

  // The form at a place of the order (0 to 14); null before a build reached it.
  CJVOutPutB60S6XXX* GetOutPut(int index) const;
  // The form of a schedule code (160109 ...), or null.
  CJVOutPutB60S6XXX* FindOutPut(int beppyouKubun) const;
  CJVOutPutBaseB60* GetOutPutBase() { return &m_Base; }
  const CJVOutPutBaseB60* GetOutPutBase() const { return &m_Base; }

 private:
  CJVData* m_pData = nullptr;
  CJVOutPutBaseB60 m_Base;
  std::array<std::unique_ptr<CJVOutPutB60S6XXX>, kForms> m_Forms;
};
