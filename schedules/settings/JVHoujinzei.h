#pragma once
#include <array>
#include <memory>
#include <string>

#include "data/base/ComObject.h"
#include "data/base/JVUty.h"
#include "schedules/settings/BepInfoBlock.h"
#include "schedules/settings/JVBepInfo.h"

class CJVDB;
class CJVKanyosaki;
class CJVIkkatuGoukei;

// The schedule settings of one client: the shared record and one settings block per form and
// edition, read once from the client's row of JvHoujinzei during the load; afterwards only
// the wizard's conditions page changes them, always through CalcJyouken, so the option rows
// follow the output cases and the shared switch. Nothing is written back to the store.
class CJVHoujinzei : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVHoujinzei)

  CJVHoujinzei();
  ~CJVHoujinzei() override;

  void SetDB(CJVDB* db) { m_pDB = db; }
  void SetKanyosaki(CJVKanyosaki* kanyosaki) { m_pKanyosaki = kanyosaki; }
  void SetIkkatuGoukei(CJVIkkatuGoukei* goukei) { m_pIkkatuGoukei = goukei; }
  CJVIkkatuGoukei* GetIkkatuGoukei() const { return m_pIkkatuGoukei; }

  // Fills the shared record and the fifteen blocks from the client's row; a data set without
  // the row reads as zeros. A select that cannot be opened or a failing read ends the load
  // with "[JvHoujinzei] READ ERROR".
  void Read();
  // Whether the last Read found the client's row; without it every setting is its default,
  // which the tools say.
  bool HasStoredRow() const { return m_StoredRow; }

  // The block of a form code, the shared record for 900000, null for a code that names no
  // form; 160000 throws "BEPPYOU_KUBUN ERROR[ BK_16XXALL ]".
  void* GetDataPtr(int code);
  // Typed companions: null when the code names no block of that kind (160000 throws).
  BepInfoBlock* GetBlock(int code);
  BepInfoBlockA* GetBlockA(int code);
  BepInfoBlockB* GetBlockB(int code);
  HoujinzeiJyouken* GetJyouken() { return &m_Jyouken; }
  const HoujinzeiJyouken* GetJyouken() const { return &m_Jyouken; }
  // The settings object of a form code; null for a code that names no form.
  CJVBepInfo* GetBepInfo(int code);

  // Caption of the conditions page to output case 1..5; 0 for any other text.
  static int GetOutputCaseNo(const std::string& caption);

  // Copies the shared subtotal switch into the ten A and B blocks and recomputes every
  // block's option rows.
  void CalcJyouken();
  // Replaces the shared record, then recomputes as above.
  void CalcJyouken(HoujinzeiJyouken jyouken);

  // The default caption from the business-year end: "平%s・四・一以後終了事業年度分".
  std::string _GetNendoString();

 private:
  CJVDB* m_pDB = nullptr;
  CJVUty m_Uty;
  HoujinzeiJyouken m_Jyouken;
  bool m_StoredRow = false;
  std::array<std::unique_ptr<CJVBepInfo>, 15> m_BepInfo;  // in kBeppyouKubunOrder
  std::string m_TableName = "JVHoujinzei";
  CJVKanyosaki* m_pKanyosaki = nullptr;
  CJVIkkatuGoukei* m_pIkkatuGoukei = nullptr;
};
