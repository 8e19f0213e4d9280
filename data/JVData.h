/*
 * Holds one owning pointer per part of the loaded client and hands each out as a plain pointer, so
 * this object is the single owner of everything it reaches. Every getter returns the member's
 * current pointer as it is. That pointer is null while the part has not been created or after it
 * has been released, and no caller may delete it. The parts are only declared here, so the header
 * needs none of their definitions. Copying is deleted so that no two instances can own the same
 * parts.
 */
#pragma once
#include <memory>

#include "data/base/ComObject.h"

// Declarations are enough here because each member below is a unique_ptr, which needs the complete
// type only where an object is made or destroyed.
class CJVDB;
class CJVKanyosaki;
class CJVHonsiten;
class CJVBumon;
class CJVGensonGroup;
class CJVTiiki;
class CJVSisanSyurui;
class CJVIkkatuMeisai;
class CJVIkkatuGoukei;
class CJVSisan;
class CJVRireki;
class CJVYMDCalc;
class CJVHoujinzei;
class CJVShougakuSisan;
class CSisanCopyStore;
class CJVBeppyou1601;
class CJVBeppyou1602;
class CJVBeppyou1605;
class CJVBeppyou1606;
class CJVBeppyou1601H18;
class CJVBeppyou1602H18;
class CJVBeppyou1605H18;
class CJVBeppyou1606H18;
class CJVBeppyou1607H18;
class CJVBeppyou1601H19;
class CJVBeppyou1602H19;
class CJVBeppyou1604H19;
class CJVBeppyou1606H19;
class CJVBeppyou1607H19;
class CJVBeppyou1608H19;

// Everything the program knows of the one client whose data set was chosen: the session,
// the client settings, every table, the input history, the period calculator, the schedule
// settings and the fifteen schedule builders. It creates, wires and frees them, and loads
// the data set in one pass that also computes every asset once.
class CJVData : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVData)

  CJVData();
  // Declared here and defined out of line because destroying a unique_ptr to a type that is only
  // declared is ill-formed; the definition must see every part's full type.
  ~CJVData() override;
  CJVData(const CJVData&) = delete;
  CJVData& operator=(const CJVData&) = delete;

  void CreateClass();
  void DeleteClass();
  // The load pass; the client page passes 1 (take the lock when none is held).
  void ReadData(int lock);

  // Returns a borrowed pointer that stays valid only while m_pDB still owns the same object, so it
  // must not be kept past the point where the parts are freed.
  CJVDB* GetDB() const { return m_pDB.get(); }
  CJVKanyosaki* GetKanyosaki() const { return m_pKanyosaki.get(); }
  CJVHonsiten* GetHonsiten() const { return m_pHonsiten.get(); }
  CJVBumon* GetBumon() const { return m_pBumon.get(); }
  CJVGensonGroup* GetGensonGroup() const { return m_pGensonGroup.get(); }
  CJVTiiki* GetTiiki() const { return m_pTiiki.get(); }
  CJVSisanSyurui* GetSisanSyurui() const { return m_pSisanSyurui.get(); }
  CJVIkkatuMeisai* GetIkkatuMeisai() const { return m_pIkkatuMeisai.get(); }
  CJVIkkatuGoukei* GetIkkatuGoukei() const { return m_pIkkatuGoukei.get(); }
  CJVSisan* GetSisan() const { return m_pSisan.get(); }
  CJVRireki* GetRireki() const { return m_pRireki.get(); }
  CJVYMDCalc* GetYMDCalc() const { return m_pYMDCalc.get(); }
  CJVHoujinzei* GetHoujinzei() const { return m_pHoujinzei.get(); }
  CJVShougakuSisan* GetShougakuSisan() const { return m_pShougakuSisan.get(); }
  // The recalculated copies of the fixed assets that the schedule builders share.
  CSisanCopyStore* GetSisanCopyStore() const { return m_pSisanCopyStore.get(); }
  CJVBeppyou1601* GetBeppyou1601() const { return m_pBeppyou1601.get(); }
  CJVBeppyou1602* GetBeppyou1602() const { return m_pBeppyou1602.get(); }
  CJVBeppyou1605* GetBeppyou1605() const { return m_pBeppyou1605.get(); }
  CJVBeppyou1606* GetBeppyou1606() const { return m_pBeppyou1606.get(); }
  CJVBeppyou1601H18* GetBeppyou1601H18() const { return m_pBeppyou1601H18.get(); }
  CJVBeppyou1602H18* GetBeppyou1602H18() const { return m_pBeppyou1602H18.get(); }
  CJVBeppyou1605H18* GetBeppyou1605H18() const { return m_pBeppyou1605H18.get(); }
  CJVBeppyou1606H18* GetBeppyou1606H18() const { return m_pBeppyou1606H18.get(); }
  CJVBeppyou1607H18* GetBeppyou1607H18() const { return m_pBeppyou1607H18.get(); }
  CJVBeppyou1601H19* GetBeppyou1601H19() const { return m_pBeppyou1601H19.get(); }
  CJVBeppyou1602H19* GetBeppyou1602H19() const { return m_pBeppyou1602H19.get(); }
  CJVBeppyou1604H19* GetBeppyou1604H19() const { return m_pBeppyou1604H19.get(); }
  CJVBeppyou1606H19* GetBeppyou1606H19() const { return m_pBeppyou1606H19.get(); }
  CJVBeppyou1607H19* GetBeppyou1607H19() const { return m_pBeppyou1607H19.get(); }
  CJVBeppyou1608H19* GetBeppyou1608H19() const { return m_pBeppyou1608H19.get(); }

 private:
  // Private, so only members and friends of the class can call these two.
  int _fnTotalDataCount();
  void CalcSisan();

  // Members are destroyed in reverse declaration order wherever the destructor leaves them to
  // default destruction: m_pShougakuSisan goes first, the schedule builders next and m_pDB last,
  // so every part freed this way is gone before the session declared ahead of it.
  std::unique_ptr<CJVDB> m_pDB;
  std::unique_ptr<CJVKanyosaki> m_pKanyosaki;
  std::unique_ptr<CJVHonsiten> m_pHonsiten;
  std::unique_ptr<CJVBumon> m_pBumon;
  std::unique_ptr<CJVGensonGroup> m_pGensonGroup;
  std::unique_ptr<CJVTiiki> m_pTiiki;
  std::unique_ptr<CJVSisanSyurui> m_pSisanSyurui;
  std::unique_ptr<CJVIkkatuMeisai> m_pIkkatuMeisai;
  std::unique_ptr<CJVIkkatuGoukei> m_pIkkatuGoukei;
  std::unique_ptr<CJVSisan> m_pSisan;
  std::unique_ptr<CJVRireki> m_pRireki;
  std::unique_ptr<CJVYMDCalc> m_pYMDCalc;
  std::unique_ptr<CJVHoujinzei> m_pHoujinzei;
  std::unique_ptr<CSisanCopyStore> m_pSisanCopyStore;
  std::unique_ptr<CJVBeppyou1601> m_pBeppyou1601;
  std::unique_ptr<CJVBeppyou1602> m_pBeppyou1602;
  std::unique_ptr<CJVBeppyou1605> m_pBeppyou1605;
  std::unique_ptr<CJVBeppyou1606> m_pBeppyou1606;
  std::unique_ptr<CJVBeppyou1601H18> m_pBeppyou1601H18;
  std::unique_ptr<CJVBeppyou1602H18> m_pBeppyou1602H18;
  std::unique_ptr<CJVBeppyou1605H18> m_pBeppyou1605H18;
  std::unique_ptr<CJVBeppyou1606H18> m_pBeppyou1606H18;
  std::unique_ptr<CJVBeppyou1607H18> m_pBeppyou1607H18;
  std::unique_ptr<CJVBeppyou1601H19> m_pBeppyou1601H19;
  std::unique_ptr<CJVBeppyou1602H19> m_pBeppyou1602H19;
  std::unique_ptr<CJVBeppyou1604H19> m_pBeppyou1604H19;
  std::unique_ptr<CJVBeppyou1606H19> m_pBeppyou1606H19;
  std::unique_ptr<CJVBeppyou1607H19> m_pBeppyou1607H19;
  std::unique_ptr<CJVBeppyou1608H19> m_pBeppyou1608H19;
  // Declared last although its getter sits among the tables, so under default destruction it is
  // freed first; moving this line changes that order.
  std::unique_ptr<CJVShougakuSisan> m_pShougakuSisan;
};
