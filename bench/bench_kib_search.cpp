// The business-database search of the filter dialog on a business database of 20,000
// records, the data list narrowed by the 5,000 codes it finds, and the business-database
// list dialog's sort of 1,000 databases.
#include "ListBenchHome.h"
#include "app/select/DJV0100.h"
#include "app/select/DJV0104.h"

namespace {

constexpr int kRecords = 20000;

// Every fourth record meets all the conditions of Search(); its code is a client's.
std::string KibRecords() {
  std::string sql =
      "INSERT INTO KibDatabase (KibKey, KibName, KibNumber, SaveDate) VALUES ('KIB1', "
      "'DATABASE(既定)', 1, '2013-05-24 16:20:00');";
  for (int i = 0; i < kRecords; ++i) {
    const bool hit = i % 4 == 0;
    char id[16];
    std::snprintf(id, sizeof id, "%06d", i);
    const std::string code = hit ? Code(i / 4) : "K" + std::string(id);
    sql +=
        "INSERT INTO KibDataHeader (KibKey, DataId, JigyoushaCode, JigyoushaName, "
        "KanyoKaishiDate, KanyoShuuryouDate, Yobi1, Yobi2, Yobi3, Bikou, DeleteFlag) VALUES "
        "('KIB1', '" +
        std::string(id) + "', '" + code + "', '事業者" + id + "', '" +
        (hit ? "2005-04-01" : "1995-04-01") + "', '2020-03-31', '" + (hit ? "A" : "X") + id +
        "', '営業B課', '東京', '" + (hit ? "該当する" : "なし") + "', 0);";
  }
  return sql;
}

ListBenchHome& Home() {
  static ListBenchHome home(KibRecords());
  return home;
}

FilterDbConditions Search() {
  FilterDbConditions c;
  c.KanyoKaishiKubun = 3;  // on or after
  c.KanyoKaishiDate.SetDate(2000, 1, 1);
  c.KanyoShuuryouKubun = 4;  // on or before
  c.KanyoShuuryouDate.SetDate(2030, 12, 31);
  c.Yobi1Kubun = 2;
  c.Yobi1Text = "A";
  c.Yobi2Kubun = 3;
  c.Yobi2Text = "B";
  c.Yobi3Kubun = 4;
  c.Yobi3Text = "大阪";
  c.BikouKubun = 3;
  c.BikouText = "該当";
  return c;
}

// The filter dialog set up as the data list opens it, on the business database.
struct SearchDialog {
  SearchDialog() {
    Home();
    FilterClientConditions client = Conditions();
    client.KibDBInfo.KibKey = "KIB1";
    dialog.SetClientFilter(client);
    dialog.SetKibFilter(Search());
    dialog.SetDorvoInstalled(1);
    dialog.OnInitDialog();
  }
  CDJV0100 dialog;
};

void BM_MakeKibCodeList(benchmark::State& state) {
  SearchDialog search;
  for (auto _ : state) {
    if (search.dialog.MakeKibCodeList() != 1) {
      state.SkipWithError("the search failed");
      return;
    }
  }
  state.counters["codes"] = static_cast<double>(search.dialog.GetCodeFilterList().size());
}

void BM_NarrowedList(benchmark::State& state) {
  SearchDialog search;
  search.dialog.MakeKibCodeList();
  CTraxDTMDataListFilter filter(BuildFilterCondition(Conditions()));
  filter.SetCodeFilterList(search.dialog.GetCodeFilterList());
  RunList(state, filter);
}

void BM_SortKibDBList(benchmark::State& state) {
  std::vector<CTraxCMDKibDBInfo> databases;
  for (int i = 0; i < 1000; ++i) {
    CTraxCMDKibDBInfo info;
    info.KibKey = "KIB" + std::to_string(i);
    info.KibName =
        i % 100 == 0 ? "DATABASE(既定)" : "事業者データベース" + std::to_string(i * 7919 % 1000);
    databases.push_back(info);
  }
  for (auto _ : state) {
    std::vector<CTraxCMDKibDBInfo> list = databases;
    SortKibDBList(list);
    benchmark::DoNotOptimize(list.data());
  }
}

BENCHMARK(BM_MakeKibCodeList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NarrowedList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SortKibDBList)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
