/*
 * Answers the master-database calls from the local server's catalogue. Each call opens the
 * catalogue afresh and reads KibDatabase or KibDataHeader rows into the record structs. A search
 * then filters those records in memory by the condition kinds. ReadRecords serves both the search
 * and the full listing. KibDataMatches combines the date and text tests applied to each record.
 */
#include "platform/datamanager/CMDatabase.h"

#include <optional>

#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/IsoDate.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/datamanager/SqliteStatement.h"

namespace {

// Returns nullptr when no local server folder resolves, and when Catalog::Open finds no catalogue
// file there.
std::shared_ptr<sqlite3> OpenMaster() {
  std::optional<std::filesystem::path> folder = ResolveServerFolder("(local)");
  return folder ? Catalog::Open(*folder) : nullptr;
}

bool KibExists(const std::shared_ptr<sqlite3>& db, const std::string& kibKey) {
  SqliteStatement s(db, "SELECT 1 FROM KibDatabase WHERE KibKey = ?");
  return s.BindText(kibKey, false).Next();
}

bool ReadRecords(const std::shared_ptr<sqlite3>& db, const std::string& kibKey,
                 std::vector<CTraxCMDKibDataHeader>* list) {
  // An unknown key fails the call rather than giving an empty list, so a missing business database
  // differs from one without records.
  if (!KibExists(db, kibKey)) return false;
  SqliteStatement s(db,
                    "SELECT DataId, JigyoushaCode, JigyoushaName, HojinKojinKubun, "
                    "KanyoKaishiDate, KanyoShuuryouDate, Yobi1, Yobi2, Yobi3, Bikou, "
                    "JigyoushaNameFurigana, DeleteFlag, TantoushaName, UpdateDate "
                    "FROM KibDataHeader WHERE KibKey = ? ORDER BY DataId");
  s.BindText(kibKey, false);
  while (s.Next()) {
    CTraxCMDKibDataHeader r;
    r.DataId = s.Text(0);
    r.JigyoushaCode = s.Text(1);
    r.JigyoushaName = s.Text(2);
    r.HojinKojinKubun = static_cast<int>(s.Int(3));
    r.KanyoKaishiDate = ParseIsoDateTime(s.Text(4));
    r.KanyoShuuryouDate = ParseIsoDateTime(s.Text(5));
    r.Yobi1 = s.Text(6);
    r.Yobi2 = s.Text(7);
    r.Yobi3 = s.Text(8);
    r.Bikou = s.Text(9);
    r.JigyoushaNameFurigana = s.Text(10);
    r.DeleteFlag = static_cast<int>(s.Int(11));
    r.TantoushaName = s.Text(12);
    r.UpdateDate = ParseIsoDateTime(s.Text(13));
    // A record whose numbers are not numbers is not read as 0: the search fails.
    if (!s.Fault().empty()) return false;
    list->push_back(std::move(r));
  }
  return true;
}

// Folds a date into year*10000 + month*100 + day. Numeric order then matches calendar order, and
// the time of day plays no part in the comparisons.
long DayOf(const COleDateTime& date) {
  return static_cast<long>(date.GetYear()) * 10000 + date.GetMonth() * 100 + date.GetDay();
}

bool DateMatches(int kind, const COleDateTime& value, const COleDateTime& condition) {
  // Kind 1 matches only a date that was not entered. Kinds 2 to 4 need both dates valid. Kind 0
  // and any unknown kind match every record.
  bool entered = value.GetStatus() == COleDateTime::valid;
  switch (kind) {
    case 1:
      return !entered;
    case 2:
    case 3:
    case 4: {
      if (!entered || condition.GetStatus() != COleDateTime::valid) return false;
      long a = DayOf(value), b = DayOf(condition);
      return kind == 2 ? a == b : (kind == 3 ? a >= b : a <= b);
    }
    default:
      return true;
  }
}

bool TextMatches(int kind, const std::string& value, const std::string& condition) {
  switch (kind) {
    case 1:
      return value.empty();
    case 2:
      // With an empty condition, kinds 2 and 3 match every value. Kind 4 matches none, because
      // find of an empty string returns 0.
      return value.compare(0, condition.size(), condition) == 0;
    case 3:
      return value.find(condition) != std::string::npos;
    case 4:
      return value.find(condition) == std::string::npos;
    default:
      return true;
  }
}

}  // namespace

bool KibDataMatches(const CTraxCMDKibDataHeader& r, const FilterDbConditions& c) {
  // All six tests must hold, and evaluation stops at the first that fails.
  return DateMatches(c.KanyoKaishiKubun, r.KanyoKaishiDate, c.KanyoKaishiDate) &&
         DateMatches(c.KanyoShuuryouKubun, r.KanyoShuuryouDate, c.KanyoShuuryouDate) &&
         TextMatches(c.Yobi1Kubun, r.Yobi1, c.Yobi1Text) &&
         TextMatches(c.Yobi2Kubun, r.Yobi2, c.Yobi2Text) &&
         TextMatches(c.Yobi3Kubun, r.Yobi3, c.Yobi3Text) &&
         TextMatches(c.BikouKubun, r.Bikou, c.BikouText);
}

int CTraxCMDatabase::SearchKibData(const std::string& kibKey, FilterDbConditions conditions,
                                   std::vector<CTraxCMDKibDataHeader>* found,
                                   std::vector<CTraxCMDKibDataHeader>* deleted, int) {
  // Both lists are required. They are cleared before the read, so a failed read leaves them empty.
  if (found == nullptr || deleted == nullptr) return 0;
  found->clear();
  deleted->clear();
  std::vector<CTraxCMDKibDataHeader> records;
  if (!ReadRecords(OpenMaster(), kibKey, &records)) return 0;
  for (CTraxCMDKibDataHeader& r : records) {
    if (!KibDataMatches(r, conditions)) continue;
    (r.DeleteFlag ? deleted : found)->push_back(std::move(r));
  }
  return 1;
}

int CTraxCMDatabase::GetKibDBList(std::vector<CTraxCMDKibDBInfo>* list, int) {
  if (list == nullptr) return 0;
  std::shared_ptr<sqlite3> db = OpenMaster();
  if (!db) return 0;
  SqliteStatement s(db,
                    "SELECT KibKey, KibName, KibNumber, CreateDate, SaveDate FROM KibDatabase "
                    "ORDER BY KibKey");
  // When the statement cannot be prepared, list is left as it was; it is cleared only once the
  // query is ready.
  if (!s.ok()) return 0;
  list->clear();
  while (s.Next()) {
    CTraxCMDKibDBInfo info;
    info.KibKey = s.Text(0);
    info.KibName = s.Text(1);
    info.KibNumber = static_cast<int>(s.Int(2));
    info.CreateDate = ParseIsoDateTime(s.Text(3));
    info.SaveDate = ParseIsoDateTime(s.Text(4));
    // A faulty row ends the call with 0, keeping the entries already appended.
    if (!s.Fault().empty()) return 0;
    list->push_back(std::move(info));
  }
  return 1;
}

int CTraxCMDatabase::GetKibDataHeader(const std::string& kibKey, CTraxCMDKibItemHeader* header,
                                      int) {
  if (header == nullptr) return 0;
  SqliteStatement s(OpenMaster(),
                    "SELECT Yobi1Caption, Yobi2Caption, Yobi3Caption FROM KibDatabase WHERE "
                    "KibKey = ?");
  // With no row for the key, the call returns 0 and header is not written.
  if (!s.BindText(kibKey, false).Next()) return 0;
  header->Yobi1Caption = s.Text(0);
  header->Yobi2Caption = s.Text(1);
  header->Yobi3Caption = s.Text(2);
  return 1;
}

int CTraxCMDatabase::GetKibDBInfo(const std::string& kibKey,
                                  std::vector<CTraxCMDKibDataHeader>* list, int) {
  if (list == nullptr) return 0;
  list->clear();
  return ReadRecords(OpenMaster(), kibKey, list) ? 1 : 0;
}

int TraxCMDCreateInstance(int instanceId, CTraxCMDatabase** database) {
  // Only instance 16 is made. The caller owns the object and frees it through Release.
  if (database == nullptr || instanceId != 16) return 0;
  *database = new CTraxCMDatabase();
  return 1;
}
