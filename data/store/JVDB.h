#pragma once
#include <memory>
#include <string>

#include "data/base/ComObject.h"
#include "data/base/OutsideObject.h"
#include "data/client/KomonsakiInfo.h"
#include "data/era/WarekiYMD.h"
#include "platform/datamanager/DataManager.h"
#include "platform/datastore/DataStore.h"
#include "platform/text/Cp932.h"

// The program's handle on one data set in the data manager: names, client key, the data
// lock, the client information, the data source and session through which the tables are
// read, typed column reads and writes, the access log and the security answers.
class CJVDB : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVDB)

  // Column types of GetColumn.
  enum ColumnType { kByte = 0, kShort = 1, kLong = 2, kDouble = 3, kText = 4, kDate = 5 };

  CJVDB(const std::string& dataKind, const std::string& programCode);
  ~CJVDB() override;
  CJVDB(const CJVDB&) = delete;
  CJVDB& operator=(const CJVDB&) = delete;

  void SetProductCodes(const std::string& dataKind, const std::string& programCode);
  void SetDBInfo(const std::string& server, const std::string& database,
                 const std::string& dataName);
  void GetDBInfo(std::string* server, std::string* database, std::string* dataName) const;
  void SetDataKey(long key) { m_DataKey = key; }
  long GetDataKey() const { return m_DataKey; }

  void SetAccessObject(CTraxDTMLock* lock);
  CTraxDTMLock* GetAccessObject() const { return m_Lock; }
  void ReleaseLock();

  const KomonsakiInfo& GetKomonsakiInfo() const { return m_Info; }
  // Copies the client information into a client settings record with fields of the same
  // names; the record's client name is 52 bytes long.
  template <class Record>
  void CopyKomonsakiInfo(Record* record) const;

  int OpenDataByName(const std::string& server, const std::string& database);
  int CreateServer(CTraxDTMServer** server);
  void ReleaseSever(CTraxDTMServer*& server);
  int GetDTAccess(CTraxDTMServer** server, CTraxDTMAccess** access);

  // 1 when this object now holds the data set's lock; 0 after the "in use" box.
  int LockCheck(long dataKey);
  // Reads the client information; an error is shown and the block keeps what was read. A value
  // of the catalogue's entry that the read refuses is not shown but passed on, the catalogue
  // its damaged file: the catalogue must be mended, and the caller says so.
  void ReadData();
  // Whether the last ReadData read the client information; a failed read has shown its box.
  bool ReadDataSucceeded() const { return m_ReadDataOk; }
  void CreateDataSource();
  CTraxDBAEncryptionKey GetEncryptionKey();
  int CreateSession();
  CTraxDBASession* GetSession();
  void ReleaseSession();
  void ReleaseDataSource();

  int CreateAuthCheck();
  void ReleaseAuthCheck();
  long GetAuthSecurityData(long dataKey, long* value);
  int IsSecureDatabase();
  int GetSecureDatabaseProperty(CTraxDTMSecureDatabaseProperty* property);

  // A pointer into the value buffer (valid until the next call), or null after a shown
  // error: types 0 byte, 1 short, 2 long, 3 double, 4 text, 5 WarekiYMD.
  const void* GetColumn(CTraxDBARowset* rowset, const std::string& name, int type);
  // Convenience readers over GetColumn for the table readers.
  unsigned char GetByte(CTraxDBARowset* rowset, const std::string& name);
  short GetShort(CTraxDBARowset* rowset, const std::string& name);
  long GetLong(CTraxDBARowset* rowset, const std::string& name);
  double GetDouble(CTraxDBARowset* rowset, const std::string& name);
  // A yen amount the engine computes with, refused past what it holds (ColumnAt.h).
  double GetAmount(CTraxDBARowset* rowset, const std::string& name);
  std::string GetText(CTraxDBARowset* rowset, const std::string& name);
  WarekiYMD GetDate(CTraxDBARowset* rowset, const std::string& name);

  static int SetColumnString(CTraxDBARowset* rowset, const std::string& name,
                             const std::string& value);
  static int SetColumnByte(CTraxDBARowset* rowset, const std::string& name, unsigned char value);
  static int SetColumnLong(CTraxDBARowset* rowset, const std::string& name, long value);
  static int SetColumnDouble(CTraxDBARowset* rowset, const std::string& name, double value);

  int WriteLog(CTraxDTMAccess* access, const std::string& text1, const std::string& text2,
               long number);
  static int FormatBusinessYearText(CTraxDBARowset* record, std::string* text);

 private:
  void _fnRoadDBInfo();

  std::string m_DataKind;
  std::string m_ProgramCode;
  std::string m_ServerName;
  std::string m_DatabaseName;
  std::string m_DataName;
  std::string m_OwnerName;
  std::string m_OwnerPassword;
  long m_DataKey = 0;
  CTraxDTMLock* m_Lock = nullptr;
  KomonsakiInfo m_Info;
  bool m_ReadDataOk = false;
  CTraxDBADataSource* m_DataSource = nullptr;
  CTraxDBASession* m_Session = nullptr;
  CTraxDTMSecurity* m_Security = nullptr;
  CTraxDTMAuthCheck* m_AuthCheck = nullptr;

  struct ValueBuffer {
    unsigned char byteValue = 0;
    short shortValue = 0;
    long longValue = 0;
    double doubleValue = 0.0;
    std::string text;
    WarekiYMD date;
  } m_Value;
};

template <class Record>
void CJVDB::CopyKomonsakiInfo(Record* record) const {
  record->KomonsakiCode = m_Info.KomonsakiCode;
  record->KomonsakiNameFurigana = m_Info.KomonsakiNameFurigana;
  record->KomonsakiName = Cp932Cut(m_Info.KomonsakiName, 52);
  record->JigyonendoFrom = m_Info.JigyonendoFrom;
  record->JigyonendoTo = m_Info.JigyonendoTo;
  record->HojinKojinKubun = m_Info.HojinKojinKubun;
  record->KojinBangou = m_Info.KojinBangou;
  record->HoujinBangou = m_Info.HoujinBangou;
  record->MailAddress = m_Info.MailAddress;
  record->PdfPassword = m_Info.PdfPassword;
  record->YagoFurigana = m_Info.YagoFurigana;
  record->Yago = m_Info.Yago;
}
