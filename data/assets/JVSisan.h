#pragma once
#include <string>

#include "data/assets/SisanData.h"
#include "data/codes/JVCodeData.h"

class CJVData;
class CJVHonsiten;
class CJVBumon;
class CJVGensonGroup;
class CJVTiiki;
class CJVSisanSyurui;

// The fixed assets of the loaded client (table JvSisan), sorted by their code: SisanCode
// followed by the two-digit sub-number. Each asset links to its office, department,
// impairment group, asset kind and declaration regions in the tables given by the owning
// container; the links are resolved when the table is read.
class CJVSisan : public CJVCodeTable<SisanRecord> {
 public:
  QUENBY_RUNTIME_CLASS(CJVSisan)

  CJVSisan();
  ~CJVSisan() override;

  // The owning data container; it hands over the tables the assets link to with the setters
  // below before the table is read. A table not given links nothing (every asset then lacks
  // its asset kind, which stops the read).
  void SetKanyosaki(CJVData* data) { m_pKanyosaki = data; }
  CJVData* GetKanyosaki() const { return m_pKanyosaki; }
  void SetHonsiten(CJVHonsiten* table);
  void SetBumon(CJVBumon* table);
  void SetGensonGroup(CJVGensonGroup* table);
  void SetTiiki(CJVTiiki* table);
  void SetSisanSyurui(CJVSisanSyurui* table);

  void ClearData() override;
  // By Code, compared byte by byte.
  void SortGaibuCode() override;
  // A new asset with the next internal code and the defaults of SetSisanDataDEF; 0 when the
  // code exists. It has no asset kind, so Write leaves it out until one is set.
  int Insert(const std::string& code, const std::string& name) override;
  // Appends one asset per row of the client: the links resolved, the stored values corrected
  // as the screens expect them, then sorted by code. An asset whose asset kind does not exist
  // stops the read with an exception that names its code; the assets read before it stay.
  void Read(CTraxWndProcessingMsg* progress) override;
  // Replaces the client's rows by the assets held, in one transaction. Assets marked deleted
  // take no row and no number; assets without an asset kind take a number but no row.
  void Write(CTraxWndProcessingMsg* progress) override;
  // The widenings keep Code = SisanCode + sub-number: SisanCode is widened as well.
  void AddCDLengthLeft(int oldLength, int newLength) override;
  void AddCDLengthRight(int oldLength, int newLength) override;
  void AddCDLengthMid(int oldLength, int newLength, int position) override;

  // Every field 0 or "", then acquisition era 4 (Heisei), Shoukyakukubun 1 and
  // CyutoKeisanKubun 1: a new asset.
  void SetSisanDataDEF(SisanData* data);
  // narabijyun 1 by code, 2 by acquisition date (newest first, then by code); byKind 1 first
  // by the code of the asset kind. Any other byKind sorts nothing. The date order needs the
  // yyyymmdd that the calculator fills.
  void DataSort(int narabijyun, int byKind);

  // Stable sort of kind 1 to 4: 1 Code; 2 acquisition date descending, then Code; 3 asset-kind
  // code, then Code; 4 asset-kind code, then as 2. Assets without an asset kind sort after
  // those with one under kinds 3 and 4.
  void _fnSort(int kind);
  // 1 when the asset at i must come after the asset at j under the kind, else 0.
  int _fnSortCompara(int i, int j, int kind) const;
  int _fnSortComparaCase1(int i, int j) const;
  int _fnSortComparaCase2(int i, int j) const;
  int _fnSortComparaCase3(int i, int j) const;
  int _fnSortComparaCase4(int i, int j) const;

 private:
  SisanData& DataAt(int index) const;
  // The links of a record just read, from the internal codes it holds.
  void LinkRecord(SisanData* data) const;

  CJVData* m_pKanyosaki = nullptr;
  CJVCodeData* m_pHonsiten = nullptr;
  CJVCodeData* m_pBumon = nullptr;
  CJVCodeData* m_pGensonGroup = nullptr;
  CJVCodeData* m_pTiiki = nullptr;
  CJVCodeData* m_pSisanSyurui = nullptr;
};
