#pragma once
#include <string>
#include <vector>

#include "data/base/ComObject.h"
#include "data/base/TextSet.h"

class CJVSisan;
class CJVIkkatuMeisai;
class CJVShougakuSisan;
class CJVSisanSyurui;

// The input history of a data set: six lists of distinct texts (asset names of the three
// kinds of assets, structures, details, units) in the order they first occur, built at the
// end of the load; it also fills the asset kinds' own lists of names, structures and details.
class CJVRireki : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVRireki)

  static constexpr int kLists = 6;

  void SetSisan(CJVSisan* table) { m_pSisan = table; }
  void SetIkkatuMeisai(CJVIkkatuMeisai* table) { m_pIkkatuMeisai = table; }
  void SetShougakuSisan(CJVShougakuSisan* table) { m_pShougakuSisan = table; }
  void SetSisanSyurui(CJVSisanSyurui* table) { m_pSisanSyurui = table; }

  // Puts a value at the head of list k (and of the kind's list k for lists 0, 1, 2 and 4).
  void AddRireki(const std::string& value, int k, const std::string& kindCode);
  void ClearRireki();
  void MakeInitData();

  const std::vector<std::string>& GetList(int k) const { return m_Lists[k]; }

 private:
  // Appends a value read from an asset to list k and to the kind's list.
  void AddHistory(const std::string& value, int k, const std::string& kindCode);

  TextSet m_Sets[kLists];
  std::vector<std::string> m_Lists[kLists];
  CJVSisan* m_pSisan = nullptr;
  CJVIkkatuMeisai* m_pIkkatuMeisai = nullptr;
  CJVShougakuSisan* m_pShougakuSisan = nullptr;
  CJVSisanSyurui* m_pSisanSyurui = nullptr;
};
