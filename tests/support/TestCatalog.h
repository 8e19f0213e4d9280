#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/DataManager.h"
#include "platform/datastore/DataStore.h"
#include "support/TestHome.h"

// A fresh home whose local server has an empty catalogue; answers the server folder.
inline std::filesystem::path FreshTestServer() {
  std::filesystem::path server = FreshTestHome() / "server";
  Catalog::Create(server);
  return server;
}

// A corporation's data set with a business year from 2007-04-01 to 2008-03-31.
inline CatalogDataSet TestDataSet(long key = 1, const std::string& database = "DB",
                                  const std::string& dataName = "data1") {
  CatalogDataSet d;
  d.DatabaseName = database;
  d.DataName = dataName;
  d.DataKey = key;
  d.KomonsakiCode = "C001";
  d.KomonsakiName = "株式会社テスト";
  d.KomonsakiNameFurigana = "ｶﾌﾞｼｷｶﾞｲｼｬﾃｽﾄ";
  d.JigyonendoFrom = "2007-04-01";
  d.JigyonendoTo = "2008-03-31";
  d.HojinKojinKubun = 1;
  d.KojinBangou = "123456789012";
  d.HoujinBangou = "1234567890123";
  d.MailAddress = "info@example.jp";
  d.PdfPassword = "pdf-secret";
  d.Yago = "屋号";
  d.YagoFurigana = "ﾔｺﾞｳ";
  d.DataUpdateDate = "2012-04-01 13:05:00";
  return d;
}

// Runs SQL on a SQLite file (a data set's or the catalogue); true on success.
inline bool ExecSql(const std::filesystem::path& file, const std::string& sql) {
  std::shared_ptr<sqlite3> db = OpenSqliteFile(file.string(), false);
  return db && sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// True when the local server's data set can be locked now: nothing holds it.
inline bool IsDataSetFree(long key, const std::string& database = "DB") {
  CTraxDTMServer* server = nullptr;
  if (TraxDTMCreateInstance(2, &server) != 1) return false;
  server->Initialize("MORVA", "Vi13");
  server->Connect("(local)", 1);
  CTraxDTMAccess* access = nullptr;
  server->GetDTAccessByName(database, &access, 0);
  CTraxDTMLock* lock = nullptr;
  const bool free = access != nullptr && access->Lock(key, &lock, 0) == 1;
  if (lock) lock->Release();
  if (access) access->Release();
  server->Release();
  return free;
}
