#pragma once
#include <string>

#include "data/codes/JVCodeData.h"
#include "data/codes/SisanSyuruiData.h"

// The asset kinds of the client (table JvSisanSyurui), kept sorted by code as text ("00" <
// "90" < "A0"); codes of 2 to 4 characters, held in upper case by the editing operations.
// Besides reading and writing the data set, the table loads itself from and saves itself as
// the default kinds of the registry, and keeps per kind the values entered for its assets.
class CJVSisanSyurui : public CJVCodeTable<SisanSyuruiData> {
 public:
  QUENBY_RUNTIME_CLASS(CJVSisanSyurui)
  CJVSisanSyurui();

  // Stable sort by code in CP932 byte order; equal codes keep their order.
  void SortGaibuCode() override;
  // Appends every row of the client, then sorts; the code length becomes that of the last
  // code read.
  void Read(CTraxWndProcessingMsg* progress) override;
  // Replaces the client's rows by the records in one transaction.
  void Write(CTraxWndProcessingMsg* progress) override;
  void CopyData(CTraxWndProcessingMsg* progress) override { Write(progress); }
  // The code is taken in upper case. A new record at the end (not sorted in); 0 when the
  // code exists.
  int Insert(const std::string& code, const std::string& name) override;
  // Both codes in upper case; 0 when the old code is missing or the new one is another
  // record's. The record keeps its internal code and its place.
  int Update(const std::string& oldCode, const std::string& newCode,
             const std::string& name) override;
  // The code in upper case; 0 when no record has it.
  int Delete(const std::string& code) override;

  // Adds the default kinds of the registry for corporations (kind 1) or individuals (any
  // other kind); a code the table holds keeps its record and name, its other fields are
  // overwritten. When the registry's table cannot be read it is rebuilt from the built-in
  // rows and the exception goes on.
  void RoadDefault(int kind);
  // Saves the table, in array order, as the registry's default kinds of that client kind.
  void SetDefault(int kind);

  // The value lists of a kind (list 0 to 5, which the caller keeps to). Values lose their
  // trailing white space; an empty value, an unknown kind or a value the list holds add
  // nothing.
  void AddListValue(const std::string& value, int list, const std::string& kindCode);
  // As AddListValue, but the value goes to the head of the list.
  void InsertListValue(const std::string& value, int list, const std::string& kindCode);
  int IsExistListValue(const std::string& value, int list, const std::string& kindCode) const;

 private:
  // Trims the value; the kind whose list k lacks it, or null when nothing is to be added.
  SisanSyuruiData* ListTarget(std::string* value, int list, const std::string& kindCode);
};
