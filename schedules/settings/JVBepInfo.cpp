/*
 * Gives the settings blocks of the three form families their defaults, copies the option rows of a
 * block's output case from its form's option table, and makes the settings object for a schedule
 * code. SetDefault marks the block read before it calls SetOutputCaseOptions, because RowsOfCase
 * gives no rows to a block that is not marked read.
 */
#include "schedules/settings/JVBepInfo.h"

#include "schedules/settings/JVBepInfoForms.h"

namespace {

// The caption of a block that was never read.
constexpr const char* kDefaultNendoString = "平十二・四・一以後終了事業年度分";

// The table's rows for the block's output case; null when the block was never read or
// defaulted, or its case names no list.
const OptionCase* RowsOfCase(const BepInfoBlock& block, const OptionTable& table) {
  // Cases 1 to 5 map to table entries 0 to 4, so OutputCase 3 reads table[2]; any other case
  // yields empty option rows.
  if (block.ReadFlag != 1 || block.OutputCase < 1 || block.OutputCase > 5) return nullptr;
  return &table[block.OutputCase - 1];
}

}  // namespace

void CJVBepInfoA::SetDefault() {
  m_Data.OutputCase = 1;
  m_Data.OutputSisanSyurui = 1;
  m_Data.ReadFlag = 1;
  m_Data.NendoString = kDefaultNendoString;
  SetOutputCaseOptions();
}

void CJVBepInfoA::SetOutputCaseOptions() {
  const OptionCase* rows = RowsOfCase(m_Data, *m_Table);
  // With no rows both option rows become all zeros, so options left from an earlier case are not
  // kept.
  m_Data.OptionA = rows ? rows->OptionA : OptionRow{};
  m_Data.OptionB = rows ? rows->OptionB : OptionRow{};
  // The detail lists show the kind subtotals exactly when the shared switch asks for them.
  if (m_Data.OutputCase != 1 && m_Data.OptionA[3] == 1) {
    m_Data.OptionA[5] = m_Data.OutputSisanSyurui == 1 ? 1 : 0;
  }
}

void CJVBepInfoB::SetDefault() {
  // Families B and C default to case 2, a detail list, while family A defaults to the summary case
  // 1.
  m_Data.OutputCase = 2;
  m_Data.OutputSisanSyurui = 1;
  m_Data.ReadFlag = 1;
  m_Data.NendoString = kDefaultNendoString;
  SetOutputCaseOptions();
}

void CJVBepInfoB::SetOutputCaseOptions() {
  const OptionCase* rows = RowsOfCase(m_Data, *m_Table);
  for (int list = 0; list < 2; ++list) {
    // Both lists of a family B form get the same pair of rows from the case.
    m_Data.OptionA[list] = rows ? rows->OptionA : OptionRow{};
    m_Data.OptionB[list] = rows ? rows->OptionB : OptionRow{};
  }
}

void CJVBepInfoC::SetDefault() {
  m_Data.OutputCase = 2;
  m_Data.ReadFlag = 1;
  m_Data.NendoString = kDefaultNendoString;
  SetOutputCaseOptions();
}

// Only the fifteen form codes make an object; any other code, BK_JYOUKEN and BK_16XXALL among
// them, gives null, which callers must check.
std::unique_ptr<CJVBepInfo> MakeBepInfo(int code) {
  switch (code) {
    case BK_1601:
      return std::make_unique<CJVBepInfo1601>();
    case BK_1602:
      return std::make_unique<CJVBepInfo1602>();
    case BK_1605:
      return std::make_unique<CJVBepInfo1605>();
    case BK_1606:
      return std::make_unique<CJVBepInfo1606>();
    case BK_1601H18:
      return std::make_unique<CJVBepInfo1601H18>();
    case BK_1602H18:
      return std::make_unique<CJVBepInfo1602H18>();
    case BK_1605H18:
      return std::make_unique<CJVBepInfo1605H18>();
    case BK_1606H18:
      return std::make_unique<CJVBepInfo1606H18>();
    case BK_1607H18:
      return std::make_unique<CJVBepInfo1607H18>();
    case BK_1601H19:
      return std::make_unique<CJVBepInfo1601H19>();
    case BK_1602H19:
      return std::make_unique<CJVBepInfo1602H19>();
    case BK_1604H19:
      return std::make_unique<CJVBepInfo1604H19>();
    case BK_1606H19:
      return std::make_unique<CJVBepInfo1606H19>();
    case BK_1607H19:
      return std::make_unique<CJVBepInfo1607H19>();
    case BK_1608H19:
      return std::make_unique<CJVBepInfo1608H19>();
    default:
      return nullptr;
  }
}
