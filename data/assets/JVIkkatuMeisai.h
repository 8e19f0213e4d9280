#pragma once
#include <string>

#include "calc/ShougakuSisanCalc.h"
#include "data/assets/IkkatuMeisaiData.h"
#include "data/codes/JVCodeData.h"

class CJVKanyosaki;
class CJVYMDCalc;
class CJVHonsiten;
class CJVBumon;
struct KanyosakiData;

// The lump-sum depreciable assets of the client, in the store's order. Reading links each
// asset to its office and department and works out its business-use ratio and the cost
// after it; KasanJyouken tells whether an asset counts for the client's business year.
class CJVIkkatuMeisai : public CJVCodeTable<IkkatuMeisaiData> {
 public:
  QUENBY_RUNTIME_CLASS(CJVIkkatuMeisai)

  CJVIkkatuMeisai();
  ~CJVIkkatuMeisai() override;

  // The client settings (client kind, rounding kind, business year, establishment date),
  // the data set's date calculator (its period must be set) and the two code masters.
  void SetKanyosaki(CJVKanyosaki* kanyosaki) { m_pKanyosaki = kanyosaki; }
  void SetYMDCalc(CJVYMDCalc* calc) { m_pYMDCalc = calc; }
  void SetHonsiten(CJVHonsiten* honsiten) { m_pHonsiten = honsiten; }
  void SetBumon(CJVBumon* bumon) { m_pBumon = bumon; }

  void ClearData() override;
  // Ascending Code, compared byte by byte; equal codes keep their order.
  void SortGaibuCode() override;
  // Name is not used: the records of this table have none.
  int Insert(const std::string& code, const std::string& name) override;
  // The shared update, except that the name stays as it was.
  int Update(const std::string& oldCode, const std::string& newCode,
             const std::string& name) override;
  void Read(CTraxWndProcessingMsg* progress) override;
  // Replaces the client's rows in one transaction: a failure leaves them as they were.
  void Write(CTraxWndProcessingMsg* progress) override;
  void CopyData(CTraxWndProcessingMsg* progress) override;
  void AddCDLengthLeft(int oldLength, int newLength) override;
  void AddCDLengthRight(int oldLength, int newLength) override;
  void AddCDLengthMid(int oldLength, int newLength, int position) override;

  // 1 when the asset counts for the business year: its acquisition date (completed here by
  // the date calculator) is not after the year's end and not before the establishment date.
  int KasanJyouken(IkkatuMeisaiData* data) const;
  // The business-use percentage of an individual's asset and its text; a corporation's
  // ratio texts are emptied.
  void CalcJigyouSenyouWariai(IkkatuMeisaiData* data) const;
  // The cost after the business-use share, rounded by the client's rounding kind.
  void CalcSyutokukakaku(IkkatuMeisaiData* data) const;

 private:
  const KanyosakiData& Client() const;
  void SyncSisanCodes();

  CJVKanyosaki* m_pKanyosaki = nullptr;
  CJVYMDCalc* m_pYMDCalc = nullptr;
  CJVHonsiten* m_pHonsiten = nullptr;
  CJVBumon* m_pBumon = nullptr;
  CShougakuSisanCalc m_Rounding;  // asked for the rounding flag of the client's kind
};
