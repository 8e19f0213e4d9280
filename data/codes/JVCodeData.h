#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/base/ComObject.h"
#include "data/base/JVUty.h"
#include "data/codes/CodeRecord.h"

class CJVDB;
class CTraxWndProcessingMsg;
class CProgressCtrl;
class CTraxDBARowset;

// The base of every client table held in memory: the records in table order, found by
// external code, internal code or index, the length rules of the external codes, the next
// internal code and the row count in the data store. The tables own their records.
class CJVCodeData : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVCodeData)

  CJVCodeData(std::string tableName, int fixedLength, int lowerBound, int upperBound);
  ~CJVCodeData() override;
  CJVCodeData(const CJVCodeData&) = delete;
  CJVCodeData& operator=(const CJVCodeData&) = delete;

  void SetDB(CJVDB* db) { m_pDB = db; }
  CJVDB* GetDB() const { return m_pDB; }
  const std::string& GetTableName() const { return m_TableName; }

  virtual void ClearData();
  virtual void SortGaibuCode();
  virtual void RemakeMapTable();
  virtual int GetCodeLength() const { return m_CodeLength; }
  virtual void SetCodeLength(int length);
  virtual int GetFixedLength() const { return m_FixedLength; }
  int GetLowerBound() const { return m_Lower; }
  int GetUpperBound() const { return m_Upper; }
  virtual int IsExist(const std::string& code) const;
  virtual int IsExistFromNaibuCode(const std::string& naibuCode) const;
  virtual int Insert(const std::string& code, const std::string& name) = 0;
  // The shared update: renames a record's code and name. Refuses (0) an old code that no
  // record has and a new code that another record already has (the same text).
  virtual int Update(const std::string& oldCode, const std::string& newCode,
                     const std::string& name);
  // The shared delete: removes the first record of the code; 0 when no record has it.
  virtual int Delete(const std::string& code);
  virtual int ChangeCDLength(int oldLength, int newLength, int kind, int position);
  virtual void Read(CTraxWndProcessingMsg* progress) = 0;
  virtual void Write(CTraxWndProcessingMsg* progress) = 0;
  virtual void Reset() {}
  virtual void CopyData(CTraxWndProcessingMsg*) {}
  virtual void InitStruct(CodeRecord* record);
  virtual void AddCDLengthLeft(int oldLength, int newLength);
  virtual void AddCDLengthRight(int oldLength, int newLength);
  virtual void AddCDLengthMid(int oldLength, int newLength, int position);

  int GetDataCount() const { return static_cast<int>(m_Records.size()); }
  long GetDataCountDB();
  CodeRecord* GetDataPtr(const std::string& code) const;
  CodeRecord* GetDataPtrFromNaibuCD(const std::string& naibuCode) const;
  // The record of the internal code, or null: one lookup where IsExistFromNaibuCode and
  // GetDataPtrFromNaibuCD take two.
  CodeRecord* FindFromNaibuCD(const std::string& naibuCode) const;
  // An index at or past the end raises "INDEX ERROR[ ARRAY SIZE OVER ]"; a negative one
  // throws std::invalid_argument.
  CodeRecord* GetDataPtrFromIndex(int index) const;
  std::string AddNaibuCD() const;

  // The numeric value of a code as the sort reads it: a signed decimal from its start,
  // leading blanks skipped, 0 without digits.
  static long long CodeValue(const std::string& code);

 protected:
  // The read and write patterns the tables share.
  CProgressCtrl* BeginProgress(CTraxWndProcessingMsg* progress, const std::string& message);
  static void StepProgress(CProgressCtrl* bar);
  // After a read: the code length from the last code read (the lower bound when the read
  // added no row to a table that held records), then the maps.
  void FinishRead(const std::string& lastCodeRead, bool readAny);
  // A code read from the store (trailing white space removed) that is longer than the
  // longest code length stops the read with the code-length error: held cut, it would merge
  // with every code that starts with the same bytes.
  void CheckReadCode(const std::string& code) const;
  // Appends a record the table then owns.
  void AppendRecord(std::unique_ptr<CodeRecord> record);
  // Removes and frees the record of the code ("NOT EXIST DELETE DATA ERROR" when no record
  // has it); the maps are rebuilt.
  void RemoveRecord(const std::string& code);
  // Runs the table's delete statement for the client and adds one row per record in array
  // order ("DataCounter" from 0, "Q7DataKey"); fillRow sets each row's own columns. The
  // caller holds the transaction (see WriteTransaction).
  void WriteRows(const std::string& deleteSql, const std::string& selectSql,
                 const std::string& deleteError, CTraxWndProcessingMsg* progress,
                 const std::string& message,
                 const std::function<void(CTraxDBARowset*, const CodeRecord*)>& fillRow);

  std::vector<std::unique_ptr<CodeRecord>>& Records() { return m_Records; }
  const std::vector<std::unique_ptr<CodeRecord>>& Records() const { return m_Records; }
  void SetCodeLengthRaw(int length) { m_CodeLength = length; }
  std::string ZeroPad(int count) const;

  CJVDB* m_pDB = nullptr;
  CJVUty m_Uty;

 private:
  void Widen(int oldLength, int newLength, int where, int position);
  [[noreturn]] void ThrowCodeLength(int length) const;

  int m_CodeLength = 0;
  int m_FixedLength;
  int m_Lower;
  int m_Upper;
  std::unordered_map<std::string, CodeRecord*> m_CodeMap;
  std::unordered_map<std::string, CodeRecord*> m_NaibuMap;
  std::vector<std::unique_ptr<CodeRecord>> m_Records;
  std::string m_TableName;
};

// A table of records of one type: typed access to the records.
template <class Record>
class CJVCodeTable : public CJVCodeData {
 public:
  using CJVCodeData::CJVCodeData;
  Record* GetData(const std::string& code) const { return static_cast<Record*>(GetDataPtr(code)); }
  Record* GetDataFromNaibuCD(const std::string& naibuCode) const {
    return static_cast<Record*>(GetDataPtrFromNaibuCD(naibuCode));
  }
  Record* GetDataFromIndex(int index) const {
    return static_cast<Record*>(GetDataPtrFromIndex(index));
  }
};
