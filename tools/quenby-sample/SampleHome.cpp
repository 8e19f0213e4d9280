#include "tools/quenby-sample/SampleHome.h"

#include <cstdio>
#include <set>
#include <vector>

#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/sys/QuenbyHome.h"
#include "tools/quenby-sample/DataSetWriter.h"
#include "tools/quenby-sample/SampleClients.h"
#include "tools/quenby-sample/SampleRegistry.h"

namespace {

std::string IsoDate(const Ymd& d) {
  char text[16];
  std::snprintf(text, sizeof(text), "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

CatalogDataSet CatalogRow(const ClientSpec& c) {
  CatalogDataSet d;
  d.DatabaseName = c.databaseName;
  d.DataName = c.databaseName;
  d.DataKey = c.dataKey;
  d.KomonsakiCode = c.code;
  d.KomonsakiName = c.name;
  d.KomonsakiNameFurigana = c.furigana;
  d.JigyonendoFrom = IsoDate(c.yearFrom);
  d.JigyonendoTo = IsoDate(c.yearTo);
  d.HojinKojinKubun = c.kind;
  d.MailAddress = c.mailAddress;
  d.Yago = c.yago;
  d.YagoFurigana = c.yagoFurigana;
  d.CompletionFlag = 0;
  d.DataUpdateDate = c.updated;
  return d;
}

// The server product's default business database, with one business record per client (not
// per business year).
void AddBusinessDatabase(const std::filesystem::path& server,
                         const std::vector<ClientSpec>& clients) {
  CatalogKibDatabase database;
  database.KibKey = "KIB0001";
  database.Name = "DATABASE(既定)";
  database.Number = 1;
  database.CreateDate = "2007-04-02 09:00:00";
  database.SaveDate = "2013-05-24 16:20:00";
  if (!Catalog::AddKibDatabase(server, database)) {
    throw std::runtime_error("cannot add the business database to the catalogue");
  }
  std::set<std::string> added;
  for (const ClientSpec& c : clients) {
    if (!added.insert(c.code).second) continue;
    CatalogKibData data;
    data.DataId = c.code;
    data.JigyoushaCode = c.code;
    data.JigyoushaName = c.kind == 1 ? c.name : c.yago;
    data.JigyoushaNameFurigana = c.kind == 1 ? c.furigana : c.yagoFurigana;
    data.HojinKojinKubun = c.kind;
    data.KanyoKaishiDate = IsoDate(c.yearFrom);
    data.TantoushaName = "高橋　誠";
    data.UpdateDate = c.updated;
    if (!Catalog::AddKibData(server, database.KibKey, data)) {
      throw std::runtime_error("cannot add the business record of " + c.code);
    }
  }
}

}  // namespace

void CreateSampleHome(long largeAssets, const std::function<void(const std::string&)>& created) {
  const std::filesystem::path home = QuenbyHome();
  const std::filesystem::path server = *ResolveServerFolder("(local)");
  std::error_code ec;
  if (std::filesystem::exists(server, ec) || ec) {
    throw HomeInUse(home.string() + " already holds a server (" + server.string() +
                    "); it is left as it is");
  }
  if (!CreatePrivateFolder(home)) throw std::runtime_error("cannot create " + home.string());
  WriteSampleRegistry(home);
  if (!Catalog::Create(server) || !Catalog::SetLoginState(server, 1)) {
    throw std::runtime_error("cannot create the catalogue in " + server.string());
  }

  std::vector<ClientSpec> clients = {SampleHoujin(), SampleKojin(), SampleHoujinH24(),
                                    SampleHoujinH18()};
  if (largeAssets > 0) clients.push_back(SampleLarge());
  for (const ClientSpec& client : clients) {
    const std::filesystem::path file = Catalog::AddDataSet(server, CatalogRow(client));
    if (file.empty()) {
      throw std::runtime_error("cannot add " + client.databaseName + " to the catalogue");
    }
    const bool large = client.databaseName == "SAMPLE_LARGE";
    WriteDataSet(file, client, large ? LargeAssets(largeAssets) : AssetGenerator());
    created(client.databaseName);
  }
  AddBusinessDatabase(server, clients);
}
