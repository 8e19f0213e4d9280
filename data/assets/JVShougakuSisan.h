#pragma once
#include <string>

#include "data/assets/ShougakuSisanData.h"
#include "data/codes/JVCodeData.h"

class CJVHonsiten;
class CJVBumon;
class CJVSisanSyurui;
class CJVTiiki;

// The small-amount depreciable assets of the client, sorted by code. Reading links each
// asset to its office, department, asset kind and declaration regions (a link that is not
// found stays null) and applies the stored conventions of the tax-base ratio and the
// reasons of increase and decrease.
class CJVShougakuSisan : public CJVCodeTable<ShougakuSisanData> {
 public:
  QUENBY_RUNTIME_CLASS(CJVShougakuSisan)

  CJVShougakuSisan();
  ~CJVShougakuSisan() override;

  // The tables the reader links to; a table not set links nothing.
  void SetHonsiten(CJVHonsiten* honsiten) { m_pHonsiten = honsiten; }
  void SetBumon(CJVBumon* bumon) { m_pBumon = bumon; }
  void SetSisanSyurui(CJVSisanSyurui* sisanSyurui) { m_pSisanSyurui = sisanSyurui; }
  void SetTiiki(CJVTiiki* tiiki) { m_pTiiki = tiiki; }

  void ClearData() override;
  // Ascending Code, compared byte by byte; equal codes keep their order.
  void SortGaibuCode() override;
  int Insert(const std::string& code, const std::string& name) override;
  void Read(CTraxWndProcessingMsg* progress) override;
  // Replaces the client's rows in one transaction: a failure leaves them as they were.
  void Write(CTraxWndProcessingMsg* progress) override;
  void AddCDLengthLeft(int oldLength, int newLength) override;
  void AddCDLengthRight(int oldLength, int newLength) override;
  void AddCDLengthMid(int oldLength, int newLength, int position) override;

  // narabijyun 1 by code, 2 newest acquisition first (then by code); byKind is not used.
  void DataSort(int narabijyun, int byKind);
  // Kind 1 by code, kind 2 by acquisition date (newest first) then code; stable.
  void _fnSort(int kind);

 private:
  CJVHonsiten* m_pHonsiten = nullptr;
  CJVBumon* m_pBumon = nullptr;
  CJVSisanSyurui* m_pSisanSyurui = nullptr;
  CJVTiiki* m_pTiiki = nullptr;
};
