/*
 * Holds the page data the export reads. GetDataSize() drops every form through m_Forms and builds
 * them again, then runs the rebuilt hook. The table getters map a tag table to its form's output
 * in order to count lines. GetBaseData fills the header record and keeps a copy in m_Header.
 */
#include "export/JVTagExportData.h"

#include "data/JVData.h"
#include "data/base/JVRegist.h"
#include "data/base/ProgramTitle.h"
#include "data/client/JVKanyosaki.h"
#include "export/OutputGuard.h"
#include "platform/sys/SystemInfo.h"
#include "platform/text/Format.h"
#include "schedules/pages/LineData.h"

namespace {

// The tag table that reads each form of the set's order first; its second list follows.
constexpr int kFirstTableOfForm[CJVOutPutSet::kForms] = {0,  1,  2,  4,  6,  7,  8, 10,
                                                         11, 13, 14, 15, 16, 18, 19};

// Scans from the last form down to the first whose first table is at most table: table 3 gives
// form 2, and table 5 gives form 3.
int FormOfTable(int table) {
  for (int form = CJVOutPutSet::kForms - 1; form >= 0; --form) {
    if (table >= kFirstTableOfForm[form]) return form;
  }
  return -1;
}

// Tables of forms with a second list; their lines also count when only Line2Kubun is set.
bool IsTwoListTable(int table) {
  return table == 2 || table == 3 || table == 8 || table == 9 || table == 16 || table == 17;
}

}  // namespace

CJVTagExportData::CJVTagExportData() : m_pTable(std::make_unique<CJVTagExportTable>()) {}

// A CJVException from the delete is shown, not passed on.
CJVTagExportData::~CJVTagExportData() { DeleteData(); }

void CJVTagExportData::SetDataSource(CJVData* data) {
  m_pData = data;
  m_Forms.SetDataSource(data);
}

void CJVTagExportData::GetDataSize() {
  Traced("GetDataSize()", [&] {
    DeleteData();
    CreateData();
    // The hook runs only after a complete rebuild, not when a step throws.
    if (m_RebuiltHook) m_RebuiltHook();
  });
}

void CJVTagExportData::CreateData() {
  Traced("CreateData()", [&] { m_Forms.CreateData(); });
}

void CJVTagExportData::DeleteData() {
  try {
    m_Forms.DeleteData();
  } catch (CJVException& e) {
    AddExceptionTrace(e, "DeleteData()");
    e.ShowMessage();
  }
}

const CJVOutPutB60S6XXX* CJVTagExportData::GetOutPutOfTable(int table) const {
  // An out-of-range table gives null, which GetDataSize turns into 0.
  if (table < 0 || table >= CJVTagExportTable::kTableCount) return nullptr;
  return m_Forms.GetOutPut(FormOfTable(table));
}

const CJVOutPut::LineArray* CJVTagExportData::Lines(int form) const {
  const CJVOutPutB60S6XXX* output = m_Forms.GetOutPut(form);
  return output != nullptr ? &output->GetLineDataArray() : nullptr;
}

int CJVTagExportData::GetDataSize(int table) const {
  const CJVOutPutB60S6XXX* output = GetOutPutOfTable(table);
  if (output == nullptr) return 0;
  const CJVOutPut::LineArray& lines = output->GetLineDataArray();
  const bool twoLists = IsTwoListTable(table);
  // One non-blank line makes the whole array count: ten lines with one filled gives 10, all blank
  // gives 0.
  for (const LineData* line : lines) {
    if (line->LineKubun != LineData::kSpace || (twoLists && line->Line2Kubun != LineData::kSpace)) {
      return static_cast<int>(lines.size());
    }
  }
  return 0;
}

TagHeaderRecord CJVTagExportData::GetBaseData() {
  return Traced("GetBaseData()", [&] {
    if (m_pData == nullptr) Throw("CJVDATA NULL POINTER ERROR");
    TagHeaderRecord header;
    header.GyoumuPrefix = "KQXX";
    header.Version = "1";
    // A function id of 0 throws, so SetFunctionId must come before this.
    if (m_FunctionId == 0) Throw("FUNCTION ID ERROR");
    header.FunctionId = StrFormat("%d", m_FunctionId);
    // The version of the running program is read from its own executable.
    header.ConnectedProgramVer = GetFileProductVersion("/proc/self/exe");
    GetProgramTitle(header.ProgramName);
    // Without a program folder there is no program file to ask.
    if (const std::filesystem::path program = SourceProgramFile(); !program.empty()) {
      header.ProgramVer = GetFileProductVersion(program);
    }
    const KanyosakiData& client = *m_pData->GetKanyosaki()->GetData();
    header.KomonsakiName = client.KomonsakiName;
    header.JigyouNendoFrom = StrFormat("%ld", static_cast<long>(client.JigyonendoFrom.YMD));
    header.JigyouNendoTo = StrFormat("%ld", static_cast<long>(client.JigyonendoTo.YMD));
    // A copy is kept in m_Header as well as returned.
    m_Header = header;
    return header;
  });
}
