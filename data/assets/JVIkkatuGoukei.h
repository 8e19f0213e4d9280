#pragma once
#include <memory>
#include <vector>

#include "calc/ShougakuSisanCalc.h"
#include "data/assets/IkkatuGoukeiData.h"
#include "data/base/ComObject.h"
#include "data/era/WarekiYMD.h"

class CJVDB;
class CJVKanyosaki;
class CJVIkkatuMeisai;
class CJVYMDCalc;
struct KanyosakiData;

// The year rows of the lump-sum assets, in two groups by method (1 and 2): read from the
// store, ordered latest year first, each group ending in a placeholder row for the years
// not stored; CalcData works out a row's totals, limit, charge and carry-forwards from the
// lump-sum assets. Never written back.
class CJVIkkatuGoukei : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVIkkatuGoukei)

  CJVIkkatuGoukei() = default;
  ~CJVIkkatuGoukei() override;
  CJVIkkatuGoukei(const CJVIkkatuGoukei&) = delete;
  CJVIkkatuGoukei& operator=(const CJVIkkatuGoukei&) = delete;

  void SetDataSource(CJVDB* db) { m_pDB = db; }
  void SetKanyosaki(CJVKanyosaki* kanyosaki) { m_pKanyosaki = kanyosaki; }
  void SetIkkatuMeisai(CJVIkkatuMeisai* meisai) { m_pIkkatuMeisai = meisai; }
  // The data set's date calculator, whose period counts the months of a row.
  void SetYMDCalc(CJVYMDCalc* calc) { m_pYMDCalc = calc; }
  // The calculation date: the latest acquisition counted and the end of an individual's
  // months. Not set (all zero) until the schedule builder sets it.
  void SetCalcDate(const WarekiYMD* date) { m_CalcDate = *date; }

  // Replaces both groups by the client's stored rows, sorted, each followed by its
  // placeholder; the first row of each group takes the client's business year.
  void Read();
  // The group's row count less one (the placeholder's index after Read).
  int GetLastIndex(int group) const;
  // The row, or null past the end; a negative index throws std::invalid_argument.
  IkkatuGoukeiData* GetDataPtrFromIndex(int group, int index) const;
  // Computes the row's amounts: the acquisition totals when acquisitionFlag is 1, the
  // months when monthsFlag is 1, then limit, charge and carry-forwards. A year range (from
  // and to both given) counts the months and assets of that range. A row whose year fails
  // NendoCheck is left as it is.
  void CalcData(int group, IkkatuGoukeiData* row, int acquisitionFlag, int monthsFlag,
                const WarekiYMD* from, const WarekiYMD* to);
  // The acquisition costs (kind 1: after business use) of the group's lump-sum assets that
  // count for the business year: with a range, those acquired in it and not after the
  // calculation date; without, those outside every stored year row of the group.
  double GetSyutokukakakuGoukei(int group, const WarekiYMD* from, const WarekiYMD* to, int kind);
  // 0 when the row's year can be computed; 14 without both dates or with them reversed,
  // 15 when it spans more than a year, 9 for a stored row other than the group's first whose
  // year begins after the client's business year begins.
  int NendoCheck(const IkkatuGoukeiData* row) const;
  // Latest year first, rows of one year in the reverse of their read order, placeholders last.
  void DataSort(int group);
  void ClearData();

 private:
  using Group = std::vector<std::unique_ptr<IkkatuGoukeiData>>;
  Group& GroupOf(int group);
  const Group& GroupOf(int group) const;
  const KanyosakiData& Client() const;
  void _fnAjustTouki();

  CJVDB* m_pDB = nullptr;
  Group m_Group1;
  Group m_Group2;
  CJVKanyosaki* m_pKanyosaki = nullptr;
  CJVIkkatuMeisai* m_pIkkatuMeisai = nullptr;
  CJVYMDCalc* m_pYMDCalc = nullptr;
  WarekiYMD m_CalcDate;
  CShougakuSisanCalc m_Rounding;  // asked for the rounding flag of the client's kind
};
