/*
 * Gives the program its access to one data set on a server. The server and database names, set by
 * SetDBInfo or OpenDataByName, together with the owner's name and password from the registry, lead
 * to server and access objects. Through these the data set is tested, locked, its catalogue entry
 * read and its encryption key fetched. CreateDataSource then opens the data source with that key,
 * and CreateSession makes the session that row reads and log writes use. Column reads by name
 * share one value buffer, m_Value, which each read overwrites; failures are raised as CJVException
 * through Throw, inside Traced wrappers named after the method.
 */
#include "data/store/JVDB.h"

#include <cstdio>
#include <cstdlib>

#include "data/base/JVRegist.h"
#include "data/base/ProgramTitle.h"
#include "data/era/JVYMDCalc.h"
#include "data/store/ColumnAt.h"
#include "data/store/MissingColumn.h"
#include "data/store/StoredValueFault.h"
#include "platform/datamanager/DataList.h"
#include "platform/datastore/LastError.h"
#include "platform/ui/MaskMode.h"
#include "platform/ui/MessageBox.h"

namespace {

// The widest text GetColumn gives back, in CP932 bytes.
constexpr int kTextBufferBytes = 255;

// A date of the data manager as the era-date record: a null or invalid date gives -1 for
// each part, which reads back as the yyyymmdd -1.
WarekiYMD DateToWareki(const COleDateTime& date) {
  // The parts are printed as yyyymmdd and parsed back into one integer, from which SetWareki fills
  // the era fields.
  char text[64];
  std::snprintf(text, sizeof text, "%04d%02d%02d", date.GetYear(), date.GetMonth(), date.GetDay());
  WarekiYMD w;
  w.YMD = std::atoi(text);
  CJVYMDCalc::SetWareki(&w);
  return w;
}

// A message box captioned with the program title, with an OK button and the exclamation icon.
void ShowExclamation(const std::string& text) {
  std::string title;
  GetProgramTitle(title);
  ShowMessageBox(text, title, MB_OK | MB_ICONEXCLAMATION);
}

// The data manager's last error code. It is empty when no error-info object can be made, and the
// empty code matches none of the codes compared with it.
std::string LastCode() {
  CVellErrorInfo* info = nullptr;
  std::string code;
  if (VellCreateErrorInfo(&info) && info != nullptr) code = info->GetLastErrorCode();
  ReleaseBaseClassInstance(info);
  return code;
}

}  // namespace

CJVDB::CJVDB(const std::string& dataKind, const std::string& programCode)
    : m_DataKind(dataKind), m_ProgramCode(programCode) {}

// The session goes before the data source that made it; the lock, the security object and the auth
// check are released after them.
CJVDB::~CJVDB() {
  ReleaseBaseClassInstance(m_Session);
  ReleaseDataSource();
  ReleaseLock();
  ReleaseBaseClassInstance(m_Security);
  ReleaseBaseClassInstance(m_AuthCheck);
}

void CJVDB::SetProductCodes(const std::string& dataKind, const std::string& programCode) {
  m_DataKind = dataKind;
  m_ProgramCode = programCode;
}

// The names are stored as the caller gives them; only the owner credentials are loaded, from the
// registry key that _fnRoadDBInfo names.
void CJVDB::SetDBInfo(const std::string& server, const std::string& database,
                      const std::string& dataName) {
  Traced("SetDBInfo()", [&] {
    m_ServerName = server;
    m_DatabaseName = database;
    m_DataName = dataName;
    _fnRoadDBInfo();
  });
}

void CJVDB::_fnRoadDBInfo() {
  Traced("_fnRoadDBInfo()", [&] {
    // This registry key is fixed rather than taken from the product codes that OpenDataByName
    // uses, and the password comes through GetPassword instead of a named value.
    CJVRegist regist("MORVA", "Vi13", 1);
    regist.GetValue("Data", &m_OwnerName, "OwnerName");
    regist.GetPassword(&m_OwnerPassword);
  });
}

// A null pointer skips that name, so a caller may ask for only some of them.
void CJVDB::GetDBInfo(std::string* server, std::string* database, std::string* dataName) const {
  if (server) *server = m_ServerName;
  if (database) *database = m_DatabaseName;
  if (dataName) *dataName = m_DataName;
}

// The object takes over the lock, which ReleaseLock or the destructor releases. Handing over the
// lock already held keeps it.
void CJVDB::SetAccessObject(CTraxDTMLock* lock) {
  // A lock handed over replaces one still held, which would otherwise never end.
  if (m_Lock != lock) ReleaseLock();
  m_Lock = lock;
}

void CJVDB::ReleaseLock() { ReleaseBaseClassInstance(m_Lock); }

int CJVDB::OpenDataByName(const std::string& server, const std::string& database) {
  // Empty names answer 0 before anything is changed.
  if (server.empty() || database.empty()) return 0;
  CTraxDTMServer* dtm = nullptr;
  CTraxDTMAccess* access = nullptr;
  int result = 0;
  try {
    m_ServerName.clear();
    m_DatabaseName.clear();
    m_DataName.clear();
    // The names stay set even when the test below fails; the data name is set only on success, by
    // GetDataName.
    m_ServerName = server;
    m_DatabaseName = database;
    {
      CJVRegist regist(m_DataKind, m_ProgramCode, 1);
      regist.GetValue("Data", &m_OwnerName, "OwnerName");
      regist.GetValue("Data", &m_OwnerPassword, "OwnerPassWord");
    }
    // Each step must succeed before the next one runs; the first failure leaves result at 0.
    if (TraxDTMCreateInstance(2, &dtm) && dtm != nullptr &&
        dtm->Initialize(m_DataKind, m_ProgramCode) == 1 && dtm->Connect(m_ServerName, 1) == 1 &&
        dtm->GetDTAccessByName(m_DatabaseName, &access, 0) == 1 && access != nullptr) {
      access->GetDataName(&m_DataName);
      result = 1;
    }
  } catch (CJVException&) {
    // Testing a data set answers yes or no; the reason is not the caller's concern.
    result = 0;
  }
  // Both objects are released on every path; ReleaseSever also disconnects the server.
  ReleaseBaseClassInstance(access);
  ReleaseSever(dtm);
  return result;
}

int CJVDB::CreateServer(CTraxDTMServer** server) {
  return Traced("CreateServer()", [&] {
    // Any server the pointer still holds is disconnected and released first, so a caller may pass
    // the same pointer again.
    ReleaseSever(*server);
    if (TraxDTMCreateInstance(2, server) && *server != nullptr &&
        (*server)->Initialize(m_DataKind, m_ProgramCode) == 1 &&
        (*server)->Connect(m_ServerName, 1) == 1) {
      return 1;
    }
    // On failure the caller is left nothing to release.
    ReleaseSever(*server);
    return 0;
  });
}

// Disconnects before releasing; a null server is left alone.
void CJVDB::ReleaseSever(CTraxDTMServer*& server) {
  if (server == nullptr) return;
  server->Disconnect();
  ReleaseBaseClassInstance(server);
}

// On success the caller owns both the server and the access object. On failure the server is gone
// and *access is null.
int CJVDB::GetDTAccess(CTraxDTMServer** server, CTraxDTMAccess** access) {
  *access = nullptr;
  if (CreateServer(server) && (*server)->GetDTAccessByName(m_DatabaseName, access, 0) == 1) {
    return 1;
  }
  ReleaseSever(*server);
  *access = nullptr;
  return 0;
}

// Answers 1 with the new lock in m_Lock, or 0 after telling the user the data is in use; any other
// failure raises. The server and access objects used to take the lock are released either way,
// while the lock itself stays.
int CJVDB::LockCheck(long dataKey) {
  CTraxDTMServer* server = nullptr;
  CTraxDTMAccess* access = nullptr;
  auto release = [&] {
    ReleaseBaseClassInstance(access);
    ReleaseSever(server);
  };
  return Traced("LockCheck()", [&] {
    try {
      if (!TraxDTMCreateInstance(2, &server) || server == nullptr ||
          server->Initialize(m_DataKind, m_ProgramCode) != 1) {
        Throw("LPTRAXDTM_SERVER [Initialize()] ERROR");
      }
      if (server->Connect(m_ServerName, 1) != 1) Throw("LPTRAXDTM_SERVER [Connect()] ERROR");
      if (server->GetDTAccessByName(m_DatabaseName, &access, 0) != 1 || access == nullptr) {
        Throw("LPTRAXDTM_SERVER [GetDTAccessByName()] ERROR");
      }
      int result = 1;
      // The previous lock goes before the new one is taken, so at most one lock is held.
      ReleaseLock();
      if (!access->Lock(dataKey, &m_Lock, 0)) {
        // Cleared because a failed Lock may have written to it.
        m_Lock = nullptr;
        std::string code = LastCode();
        // Only the two in-use codes mean busy data; any other code raises.
        if (code != kErrInUse && code != kErrInUseOther) Throw("DATALOCK ERROR");
        ShowExclamation("選択したデータは現在使用中です。");
        result = 0;
      }
      release();
      return result;
    } catch (CJVException&) {
      release();
      throw;
    }
  });
}

void CJVDB::ReadData() {
  CTraxDTMServer* server = nullptr;
  CTraxDTMAccess* access = nullptr;
  CTraxDBARowset* record = nullptr;
  auto release = [&] {
    ReleaseBaseClassInstance(record);
    ReleaseBaseClassInstance(access);
    ReleaseSever(server);
  };
  // Set to false first, so every exit that is not a full read leaves it false.
  m_ReadDataOk = false;
  try {
    // The answers of Initialize and Connect are not checked here; a server that failed them shows
    // up as a failed GetDTAccessByName.
    if (TraxDTMCreateInstance(2, &server) && server != nullptr) {
      server->Initialize(m_DataKind, m_ProgramCode);
      server->Connect(m_ServerName, 1);
    }
    if (server == nullptr || server->GetDTAccessByName(m_DatabaseName, &access, 0) == 0 ||
        access == nullptr) {
      Throw("LPTRAXDTM_SERVER [GetDTAccessByName()] ERROR");
    }
    access->GetDataInformation(m_DataKey, &record, 0);
    if (record != nullptr) {
      // NULL gives the empty text; any other value is cut to the field's width in CP932 bytes.
      auto text = [&](const char* column, std::string& field, int width) {
        std::string value;
        int isNull = 0;
        record->GetString(column, &value, &isNull);
        field = isNull ? std::string() : Cp932Cut(value, width);
      };
      // The business year's start and end and the client's kind are what every figure of
      // the data set rests on: a value that is missing or is not one (a date that is no day,
      // a kind other than corporation or individual) refuses the data set, naming it.
      auto date = [&](const char* column, WarekiYMD& field) {
        COleDateTime value;
        value.SetStatus(COleDateTime::invalid);
        int isNull = 0;
        // The read's answer goes to RefuseStoredValue before the NULL flag is checked.
        RefuseStoredValue(*record, record->GetDate(column, &value, &isNull));
        if (isNull) RefuseRowValue(*record, column, "NULL", "the date is missing");
        field = DateToWareki(value);
      };
      text("KomonsakiCode", m_Info.KomonsakiCode, KomonsakiInfo::kKomonsakiCode);
      text("XoENEA_KomonsakiNameFurigana", m_Info.KomonsakiNameFurigana,
           KomonsakiInfo::kKomonsakiNameFurigana);
      text("XoEN16_KomonsakiName", m_Info.KomonsakiName, KomonsakiInfo::kKomonsakiName);
      date("JigyonendoFrom", m_Info.JigyonendoFrom);
      date("JigyonendoTo", m_Info.JigyonendoTo);
      long kind = 0;
      int isNull = 0;
      RefuseStoredValue(*record, record->GetLong("HojinKojinKubun", &kind, &isNull));
      // E.g. a stored kind of 3 is refused with the text "3", so only 1 and 2 reach m_Info.
      if (isNull || (kind != 1 && kind != 2)) {
        RefuseRowValue(*record, "HojinKojinKubun", isNull ? "NULL" : std::to_string(kind),
                       "not 1 (corporation) or 2 (individual)");
      }
      m_Info.HojinKojinKubun = kind;
      text("XoENEA_KojinBangou", m_Info.KojinBangou, KomonsakiInfo::kKojinBangou);
      text("XoENEA_HoujinBangou", m_Info.HoujinBangou, KomonsakiInfo::kHoujinBangou);
      text("XoENEA_MailAddress", m_Info.MailAddress, KomonsakiInfo::kMailAddress);
      text("XoENEA_PdfPassword", m_Info.PdfPassword, KomonsakiInfo::kPdfPassword);
      text("XoENEA_YagoFurigana", m_Info.YagoFurigana, KomonsakiInfo::kYagoFurigana);
      text("XoENEA_Yago", m_Info.Yago, KomonsakiInfo::kYago);
    }
    // Security from an earlier read is released before this one is fetched.
    ReleaseBaseClassInstance(m_Security);
    access->GetSecurity(m_DataKey, &m_Security, 0);
    // Masked until the data set says otherwise.
    SetPrintMaskMode(1);
    // Only a security object that reports no masking clears the print and view masks. Without one,
    // the view mask keeps whatever it already held.
    if (m_Security != nullptr && m_Security->IsMasking() == 0) {
      SetPrintMaskMode(0);
      SetViewMaskMode(0);
    }
    // A data set with no catalogue record still gets its security and masks set, but counts as not
    // read.
    m_ReadDataOk = record != nullptr;
  } catch (CJVException& e) {
    AddExceptionTrace(e, "ReadData()");
    // A catalogue entry that holds a value the read refuses is no error of the program: the
    // load stops with it, so that whoever reports the load names the catalogue as damaged.
    if (!e.GetDamagedFile().empty()) {
      // Released here because the release at the end is not reached on a rethrow.
      release();
      throw;
    }
    // Any other error is shown and not passed on; m_ReadDataOk stays false and the release below
    // runs.
    e.ShowMessage();
  }
  release();
}

void CJVDB::CreateDataSource() {
  Traced("CreateDataSource()", [&] {
    // A data source already open is closed first, together with its session.
    ReleaseDataSource();
    TraxDBACreateInstance(1, &m_DataSource);
    CTraxDBAEncryptionKey key = GetEncryptionKey();
    // The data source opens with the owner credentials read from the registry and the key the data
    // set gives.
    if (m_DataSource == nullptr ||
        m_DataSource->Open(m_ServerName, m_DataName, m_OwnerName, m_OwnerPassword, key) != 1) {
      ReleaseDataSource();
      // A failed open leaves no data source behind.
      Throw("LPTRAXDBA_DATASOURCE OPEN ERROR");
    }
  });
}

CTraxDBAEncryptionKey CJVDB::GetEncryptionKey() {
  // Uses a server connection of its own, released before the key is returned.
  return Traced("GetEncryptionKey()", [&] {
    CTraxDTMServer* server = nullptr;
    CTraxDTMAccess* access = nullptr;
    if (TraxDTMCreateInstance(2, &server) && server != nullptr) {
      server->Initialize(m_DataKind, m_ProgramCode);
      server->Connect(m_ServerName, 1);
    }
    if (server == nullptr || server->GetDTAccessByName(m_DatabaseName, &access, 0) == 0 ||
        access == nullptr) {
      ReleaseSever(server);
      Throw("LPTRAXDTM_SERVER [GetDTAccessByName()] ERROR");
    }
    CTraxDBAEncryptionKey key;
    access->GetEncryptionKey(&key);
    ReleaseBaseClassInstance(access);
    ReleaseSever(server);
    return key;
  });
}

int CJVDB::CreateSession() {
  return Traced("CreateSession()", [&] {
    // CreateDataSource must have run first.
    if (m_DataSource == nullptr) Throw("LPTRAXDBA_DATASOURCE NULL POINTER ERROR");
    ReleaseBaseClassInstance(m_Session);
    // A failed session also closes the data source, so the next attempt starts again from
    // CreateDataSource.
    if (m_DataSource->CreateSession(&m_Session) != 1 || m_Session == nullptr) {
      m_Session = nullptr;
      ReleaseDataSource();
      Throw("LPTRAXDBA_SESSION CREATE ERROR");
    }
    return 1;
  });
}

// The session stays owned by this object; the caller does not release it.
CTraxDBASession* CJVDB::GetSession() {
  return Traced("StartTransaction()", [&] {
    if (m_Session == nullptr) Throw("LPTRAXDBA_SESSION NULL POINTER ERROR");
    return m_Session;
  });
}

// Releases only the session and leaves the data source open for a new one; raises when there is no
// data source.
void CJVDB::ReleaseSession() {
  Traced("ReleaseDataSource()", [&] {
    if (m_DataSource == nullptr) Throw("LPTRAXDBA_DATASOURCE NULL POINTER ERROR");
    ReleaseBaseClassInstance(m_Session);
  });
}

void CJVDB::ReleaseDataSource() {
  if (m_DataSource == nullptr) return;
  // A session outlives no data source.
  ReleaseBaseClassInstance(m_Session);
  // Closed before it is released.
  m_DataSource->Close();
  ReleaseBaseClassInstance(m_DataSource);
}

int CJVDB::CreateAuthCheck() {
  return Traced("CreateAuthCheck()", [&] {
    // A check already made is replaced.
    ReleaseAuthCheck();
    if (!TraxDTMCreateAuthCheck(11, &m_AuthCheck) || m_AuthCheck == nullptr ||
        m_AuthCheck->Initialize(m_DataKind, m_ProgramCode, m_ServerName, m_DatabaseName) != 1) {
      ReleaseAuthCheck();
      Throw("データ認証チェッククラスの生成に失敗しました。");
    }
    return 1;
  });
}

void CJVDB::ReleaseAuthCheck() { ReleaseBaseClassInstance(m_AuthCheck); }

long CJVDB::GetAuthSecurityData(long dataKey, long* value) {
  return Traced("GetAuthSecurityData()", [&] {
    // A check of its own for this one question; one kept by IsSecureDatabase stays.
    CTraxDTMAuthCheck* kept = m_AuthCheck;
    m_AuthCheck = nullptr;
    try {
      CreateAuthCheck();
    } catch (CJVException&) {
      // A failed creation puts the kept check back before the error goes on.
      m_AuthCheck = kept;
      throw;
    }
    long answer = m_AuthCheck->GetSecurityData(dataKey, value, 0);
    // This question's check is released and the kept one restored, null or not.
    ReleaseAuthCheck();
    m_AuthCheck = kept;
    return answer;
  });
}

int CJVDB::IsSecureDatabase() {
  // Without all three names there is nothing to check, so the answer is 0.
  if (m_ServerName.empty() || m_DatabaseName.empty() || m_DataName.empty()) return 0;
  try {
    return Traced("IsSecureDatabase()", [&] {
      // Made once and kept for later calls, until the destructor releases it.
      if (m_AuthCheck == nullptr) CreateAuthCheck();
      long value = 0;
      m_AuthCheck->IsSecureDatabase(&value, 0);
      return static_cast<int>(value);
    });
  } catch (CJVException&) {
    // A database whose check cannot be made is not known to be a secured one.
    return 0;
  }
}

int CJVDB::GetSecureDatabaseProperty(CTraxDTMSecureDatabaseProperty* property) {
  CTraxDTMSecureProperty* object = nullptr;
  int result = 0;
  // Answers 1 only when creation, Initialize and GetProperty all succeed; the object is released
  // either way.
  if (TraxDTMCreateSecureProperty(16, &object) && object != nullptr &&
      object->Initialize(m_DataKind, m_ProgramCode, m_ServerName, m_DatabaseName) &&
      object->GetProperty(property, 0)) {
    result = 1;
  }
  ReleaseBaseClassInstance(object);
  return result;
}

// Reads a column of the current row by name into m_Value and answers a pointer into it, valid
// until the next read on this object overwrites it. NULL gives 0, the empty text or a default
// date. An error raised while reading is shown and answers null, which the typed readers below
// turn into 0 or the empty text.
const void* CJVDB::GetColumn(CTraxDBARowset* rowset, const std::string& name, int type) {
  int answer = 1;
  const void* buffer = nullptr;
  try {
    buffer = Traced("GetColumn()", [&]() -> const void* {
      int isNull = 0;
      switch (type) {
        case kByte:
          m_Value.byteValue = 0;
          answer = rowset->GetByte(name, &m_Value.byteValue, &isNull);
          if (isNull) m_Value.byteValue = 0;
          return &m_Value.byteValue;
        case kShort:
          m_Value.shortValue = 0;
          answer = rowset->GetShort(name, &m_Value.shortValue, &isNull);
          if (isNull) m_Value.shortValue = 0;
          return &m_Value.shortValue;
        case kLong:
          m_Value.longValue = 0;
          answer = rowset->GetLong(name, &m_Value.longValue, &isNull);
          if (isNull) m_Value.longValue = 0;
          return &m_Value.longValue;
        case kDouble:
          m_Value.doubleValue = 0.0;
          answer = rowset->GetDouble(name, &m_Value.doubleValue, &isNull);
          if (isNull) m_Value.doubleValue = 0.0;
          return &m_Value.doubleValue;
        case kText: {
          // Read straight into the buffer; only a text that may be too wide is cut (a
          // UTF-8 byte never takes more than two CP932 bytes).
          std::string& text = m_Value.text;
          text.clear();
          answer = rowset->GetString(name, &text, &isNull);
          // A text-read error or NULL leaves the empty text rather than part of one.
          if ((answer == 0 && GetLastErrorCode() == kErrTextRead) || isNull) text.clear();
          // E.g. 127 bytes can grow to at most 254, within 255, and are kept as they are; 128
          // bytes could grow to 256, so they are cut to 255.
          if (text.size() * 2 > kTextBufferBytes) text = Cp932Cut(text, kTextBufferBytes);
          return &text;
        }
        case kDate: {
          m_Value.date = WarekiYMD{};
          // A read that delivers nothing leaves a date that is not valid.
          COleDateTime value;
          value.SetStatus(COleDateTime::invalid);
          answer = rowset->GetDate(name, &value, &isNull);
          // A NULL date stays WarekiYMD{}, not the -1 parts that an invalid date converts to.
          if (!isNull) m_Value.date = DateToWareki(value);
          return &m_Value.date;
        }
        default:
          Throw("DATAVALUETYPE ERROR");
      }
    });
  } catch (CJVException& e) {
    e.ShowMessage();
    return nullptr;
  }
  // A column the rows lack has no value to give: 0 or "" would be taken for the data set's.
  if (answer == 0 && rowset->ColumnOf(name) < 0) {
    Traced("GetColumn()", [&] { ThrowMissingColumn(*rowset, name); });
  }
  // Nor has a value that does not fit its column.
  if (answer == 0) Traced("GetColumn()", [&] { RefuseStoredValue(*rowset, answer); });
  return buffer;
}

// Each typed reader turns a null pointer from GetColumn into 0, or into the empty text or default
// date.
unsigned char CJVDB::GetByte(CTraxDBARowset* rowset, const std::string& name) {
  const void* value = GetColumn(rowset, name, kByte);
  return value ? *static_cast<const unsigned char*>(value) : 0;
}

short CJVDB::GetShort(CTraxDBARowset* rowset, const std::string& name) {
  const void* value = GetColumn(rowset, name, kShort);
  return value ? *static_cast<const short*>(value) : 0;
}

long CJVDB::GetLong(CTraxDBARowset* rowset, const std::string& name) {
  const void* value = GetColumn(rowset, name, kLong);
  return value ? *static_cast<const long*>(value) : 0;
}

double CJVDB::GetDouble(CTraxDBARowset* rowset, const std::string& name) {
  const void* value = GetColumn(rowset, name, kDouble);
  return value ? *static_cast<const double*>(value) : 0.0;
}

double CJVDB::GetAmount(CTraxDBARowset* rowset, const std::string& name) {
  // The column is found by name once here, then read through AmountAt, which holds the value to
  // kYenAmount; a missing column raises before any read.
  const int column = rowset->ColumnOf(name);
  if (column < 0) Traced("GetColumn()", [&] { ThrowMissingColumn(*rowset, name); });
  return AmountAt(rowset, column);
}

std::string CJVDB::GetText(CTraxDBARowset* rowset, const std::string& name) {
  const void* value = GetColumn(rowset, name, kText);
  return value ? *static_cast<const std::string*>(value) : std::string();
}

WarekiYMD CJVDB::GetDate(CTraxDBARowset* rowset, const std::string& name) {
  const void* value = GetColumn(rowset, name, kDate);
  return value ? *static_cast<const WarekiYMD*>(value) : WarekiYMD{};
}

// An empty text is written with the null flag, so it is stored as NULL and reads back as the empty
// text.
int CJVDB::SetColumnString(CTraxDBARowset* rowset, const std::string& name,
                           const std::string& value) {
  return rowset->SetString(name, value, value.empty() ? 1 : 0);
}

// These writers always pass a null flag of 0, so they never store NULL.
int CJVDB::SetColumnByte(CTraxDBARowset* rowset, const std::string& name, unsigned char value) {
  return rowset->SetByte(name, value, 0);
}

int CJVDB::SetColumnLong(CTraxDBARowset* rowset, const std::string& name, long value) {
  return rowset->SetLong(name, value, 0);
}

int CJVDB::SetColumnDouble(CTraxDBARowset* rowset, const std::string& name, double value) {
  return rowset->SetDouble(name, value, 0);
}

int CJVDB::WriteLog(CTraxDTMAccess* access, const std::string& text1, const std::string& text2,
                    long number) {
  return Traced("WriteLog()", [&] {
    // A data set whose key is 0 writes no log and answers 1.
    if (m_DataKey == 0) return 1;
    CTraxDTMLogWriter* writer = nullptr;
    if (access == nullptr || access->GetLogWriter(&writer, m_DataKey) != 1 || writer == nullptr) {
      Throw("LPTRAXDTM_DTACCESS [GetLogWriter()] ERROR");
    }
    // The writer formats the entry's business-year text through FormatBusinessYearText.
    writer->SetTextCallback(&CJVDB::FormatBusinessYearText);
    int result = writer->Write(text1, text2, number, m_Session);
    // Only the no-right and log-write codes show a message; any other failure answers 0 without
    // one.
    if (result == 0) {
      std::string code = LastCode();
      if (code == kErrNoRight) {
        ShowExclamation("データに対するアクセス権限がないため、処理を実施できません。");
      } else if (code == kErrLogWrite) {
        // The catalogue's file and the system's reason, where the writer knows them.
        const std::string reason = GetLastErrorReason();
        ShowExclamation(
            "アクセスログの書き込みに失敗したため、処理を継続できません。\n"
            "データベース接続を確認してください。" +
            (reason.empty() ? std::string() : "\n" + reason));
      }
    }
    // The writer is released whether or not the write succeeded.
    ReleaseBaseClassInstance(writer);
    return result;
  });
}

// Builds "<from>～<to> " followed by "法人" or "個人"; with a kind other than 1 or 2, the text ends in
// the space. Both dates go through JDateConvert, the converter the list's business-year columns
// use. It always answers 1.
int CJVDB::FormatBusinessYearText(CTraxDBARowset* record, std::string* text) {
  text->clear();
  COleDateTime from, to;
  from.SetStatus(COleDateTime::invalid);
  to.SetStatus(COleDateTime::invalid);
  int isNull = 0;
  record->GetDate("JigyonendoFrom", &from, &isNull);
  record->GetDate("JigyonendoTo", &to, &isNull);
  long kind = 0;
  record->GetLong("HojinKojinKubun", &kind, &isNull);
  std::string fromText, toText;
  JDateConvert(&from, &fromText);
  JDateConvert(&to, &toText);
  *text = fromText + "～" + toText + " ";
  if (kind == 1) *text += "法人";
  if (kind == 2) *text += "個人";
  return 1;
}
