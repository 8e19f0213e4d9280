#pragma once
#include <string>
#include <vector>

#include "data/base/TMessageInfo.h"
#include "platform/datamanager/CMDatabase.h"

// The server product's numbered messages, its login check, and the business-database calls
// of its master database. Constructed for each use; construction shows nothing.
class CDorvoMDB {
 public:
  CDorvoMDB();
  virtual ~CDorvoMDB();
  CDorvoMDB(const CDorvoMDB&) = delete;
  CDorvoMDB& operator=(const CDorvoMDB&) = delete;

  // Shows the catalogue's message of the code, captioned with the program title, and
  // answers the box's answer; a code not in the catalogue shows nothing and answers 2. The
  // owner window is accepted for the caller's sake: boxes belong to the active window.
  virtual int ShowMessage(const std::string& code, const void* owner = nullptr);

  // 1 when the server product is logged in; otherwise 0 after message "008" (not logged
  // in) or "011" (logged in with the previous login information).
  int CheckLogin();

  // The business-database calls answer the master database's answer, 0 on failure; they
  // run under the wait cursor and never pass an error on.
  int SearchKibData(const std::string& kibKey, FilterDbConditions conditions,
                    std::vector<CTraxCMDKibDataHeader>* found,
                    std::vector<CTraxCMDKibDataHeader>* second, int reserved = 0);
  int GetKibDBList(std::vector<CTraxCMDKibDBInfo>* list, int reserved = 0);
  int GetKibDataHeader(const std::string& kibKey, CTraxCMDKibItemHeader* header, int reserved = 0);
  int GetKibDBInfo(const std::string& kibKey, std::vector<CTraxCMDKibDataHeader>* list,
                   int reserved = 0);

  const std::vector<CTMessageInfo>& Messages() const { return m_Messages; }

 private:
  void InitMessages();

  std::vector<CTMessageInfo> m_Messages;
};
