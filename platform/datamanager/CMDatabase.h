#pragma once
#include <string>
#include <vector>

#include "platform/date/OleDateTime.h"

// The server product's master database: its business databases (事業者データベース) and
// their business records, kept in the local server's catalogue.

// One business database. The key is what the server product's services are asked by; the
// name is what the user sees.
struct CTraxCMDKibDBInfo {
  std::string KibKey;
  std::string KibName;
  int KibNumber = 0;
  COleDateTime CreateDate;
  COleDateTime SaveDate;  // when the database was last saved
};

// One business record (a business operator) of a business database. The second text, the
// operator's code, is the client code of the data manager's data sets.
struct CTraxCMDKibDataHeader {
  std::string DataId;
  std::string JigyoushaCode;
  std::string JigyoushaName;
  int HojinKojinKubun = 0;
  COleDateTime KanyoKaishiDate;  // start of the involvement; null when not entered
  COleDateTime KanyoShuuryouDate;
  std::string Yobi1;  // reserved items 1 to 3
  std::string Yobi2;
  std::string Yobi3;
  std::string Bikou;  // remarks
  std::string JigyoushaNameFurigana;
  int DeleteFlag = 0;  // 1: marked deleted
  std::string TantoushaName;
  COleDateTime UpdateDate;
};

// The captions of a business database's three reserved items.
struct CTraxCMDKibItemHeader {
  std::string Yobi1Caption;
  std::string Yobi2Caption;
  std::string Yobi3Caption;
};

// Conditions of a business-record search, in the order of the server product's record. The
// involvement dates: 0 all, 1 not entered, 2 on the date, 3 on or after, 4 on or before.
// The texts (reserved items, remarks): 0 all, 1 not entered, 2 starts with, 3 contains,
// 4 does not contain. The fields the search does not read are kept for the record's sake.
struct FilterDbConditions {
  FilterDbConditions() {
    KanyoKaishiDate.SetStatus(COleDateTime::null);
    KanyoShuuryouDate.SetStatus(COleDateTime::null);
    Reserved6.SetStatus(COleDateTime::null);
  }
  int Reserved1 = 0;
  int Reserved2 = -1;
  int KanyoKaishiKubun = 0;
  COleDateTime KanyoKaishiDate;
  int KanyoShuuryouKubun = 0;
  COleDateTime KanyoShuuryouDate;
  int Reserved3 = 0;
  std::string Reserved4;
  int Yobi1Kubun = 0;
  std::string Yobi1Text;
  int Yobi2Kubun = 0;
  std::string Yobi2Text;
  int Yobi3Kubun = 0;
  std::string Yobi3Text;
  int BikouKubun = 0;
  std::string BikouText;
  int Reserved5 = 0;
  COleDateTime Reserved6;
};

// The master-database object (instance 16). Every call answers nonzero on success and 0
// when the server product or the business database cannot be reached.
class CTraxCMDatabase {
 public:
  virtual ~CTraxCMDatabase() = default;
  virtual void Release() { delete this; }
  // The records of the business database that meet the conditions: those in use into
  // found, those marked deleted into deleted. Both lists are emptied first.
  virtual int SearchKibData(const std::string& kibKey, FilterDbConditions conditions,
                            std::vector<CTraxCMDKibDataHeader>* found,
                            std::vector<CTraxCMDKibDataHeader>* deleted, int reserved);
  // Every business database, by key.
  virtual int GetKibDBList(std::vector<CTraxCMDKibDBInfo>* list, int reserved);
  virtual int GetKibDataHeader(const std::string& kibKey, CTraxCMDKibItemHeader* header,
                               int reserved);
  // Every record of the business database, by data id.
  virtual int GetKibDBInfo(const std::string& kibKey, std::vector<CTraxCMDKibDataHeader>* list,
                           int reserved);
};

// Makes the master-database object (instance 16); nonzero on success.
int TraxCMDCreateInstance(int instanceId, CTraxCMDatabase** database);

// Whether a record meets the conditions (what SearchKibData applies to each record).
bool KibDataMatches(const CTraxCMDKibDataHeader& record, const FilterDbConditions& conditions);
