#include "tools/quenby-sample/SampleHome.h"

#include <stdlib.h>

#include <cstdio>
#include <set>
#include <vector>

#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/files/OpenFailures.h"
#include "platform/sys/QuenbyHome.h"
#include "platform/sys/SystemInfo.h"
#include "platform/text/ShownPath.h"
#include "tools/quenby-sample/DataSetWriter.h"
#include "tools/quenby-sample/SampleClients.h"
#include "tools/quenby-sample/SampleRegistry.h"
#include "tools/quenby-sample/SampleStop.h"
#include "tools/quenby-sample/StagedHome.h"

namespace {

// $QUENBY_HOME names another folder while the object lives.
class ScopedHome {
 public:
  explicit ScopedHome(const std::filesystem::path& folder) : before_(QuenbyHome()) {
    setenv("QUENBY_HOME", folder.c_str(), 1);
  }
  ~ScopedHome() { setenv("QUENBY_HOME", before_.c_str(), 1); }
  ScopedHome(const ScopedHome&) = delete;
  ScopedHome& operator=(const ScopedHome&) = delete;

 private:
  std::filesystem::path before_;
};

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

// "cannot add <what> to the catalogue <path>: <reason>", the reason a file that could not be
// opened (a data set's, the catalogue's own), or else what keeps the catalogue from being
// written.
std::string CatalogueFailure(const std::string& what, const std::filesystem::path& server) {
  std::string reason = TakeOpenFailuresText();
  if (const int error = LikelyWriteError(CatalogPath(server)); reason.empty() && error != 0) {
    reason = GetSystemErrorText(error);
  }
  return "cannot add " + what + " to the catalogue " + ShownPath(CatalogPath(server).string()) +
         (reason.empty() ? std::string() : ": " + reason);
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
    throw std::runtime_error(CatalogueFailure("the business database", server));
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

bool CreateSampleHome(long largeAssets,
                      const std::function<bool(const std::vector<std::string>&)>& say) {
  // The registry keeps the home's folders by the name the home is given.
  const std::filesystem::path home = QuenbyHome();
  const std::filesystem::path server = *ResolveServerFolder("(local)");
  // A home that cannot be looked into is the build's to report, with the system's reason.
  std::error_code ec;
  if (std::filesystem::exists(server, ec)) {
    throw HomeInUse(home.string() + " already holds a server (" + server.string() + ")");
  }
  StagedHome staged(home);
  {
    // The registry of a new home is written where the home is being built.
    const ScopedHome building(staged.HomeFolder());
    WriteSampleRegistry(staged.HomeFolder(), home);
  }
  const std::filesystem::path& folder = staged.ServerFolder();
  if (!Catalog::Create(folder) || !Catalog::SetLoginState(folder, 1)) {
    const std::filesystem::path catalogue = CatalogPath(folder);
    const int error = LikelyWriteError(catalogue);
    throw std::runtime_error("cannot create the catalogue " + ShownPath(catalogue.string()) +
                             (error != 0 ? ": " + GetSystemErrorText(error) : std::string()));
  }
  std::vector<ClientSpec> clients = {SampleHoujin(), SampleKojin(), SampleHoujinH24(),
                                    SampleHoujinH18()};
  if (largeAssets > 0) clients.push_back(SampleLarge());
  std::vector<std::string> names;
  for (const ClientSpec& client : clients) {
    ThrowIfStopped();
    const std::filesystem::path file = Catalog::AddDataSet(folder, CatalogRow(client));
    if (file.empty()) {
      throw std::runtime_error(CatalogueFailure(client.databaseName, folder));
    }
    AssetGenerator more;
    if (client.databaseName == "SAMPLE_LARGE") {
      more = [large = LargeAssets(largeAssets)](AssetSpec& next) {
        ThrowIfStopped();
        return large(next);
      };
    }
    WriteDataSet(file, client, more);
    names.push_back(client.databaseName);
  }
  AddBusinessDatabase(folder, clients);
  ThrowIfStopped();
  // What the run says comes before the home takes its place: a run whose words are lost
  // leaves no home.
  if (!say(names)) return false;
  staged.Commit();
  return true;
}
