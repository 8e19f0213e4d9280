/*
 * Holds the data-list rows and answers the program's IDataList requests. Read queries the chosen
 * database, or all of them, with the setup's filter and sort. Order then builds the display order.
 * The selection is carried across re-reads and re-sorts by the row's data key.
 */
#include "platform/ui/DataListModel.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <optional>

#include "platform/datamanager/DataManager.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/datamanager/UnusableFiles.h"
#include "platform/datastore/LastError.h"

namespace {

// The value of a row that a column's field names, for the column's converter.
const void* FieldValue(const DataListRow& row, const std::string& field) {
  // An unknown field name gives nullptr, which the converter then receives.
  if (field == "JigyonendoFrom") return &row.JigyonendoFrom;
  if (field == "JigyonendoTo") return &row.JigyonendoTo;
  if (field == "DataUpdateDate") return &row.DataUpdateDate;
  if (field == "HojinKojinKubun") return &row.HojinKojinKubun;
  if (field == "CompletionFlag") return &row.CompletionFlag;
  return nullptr;
}

std::string FieldText(const DataListRow& row, const std::string& field) {
  // A column without a converter shows only these two fields; any other field shows as empty.
  if (field == "KomonsakiCode") return row.KomonsakiCode;
  if (field == "XoEN16_KomonsakiName") return row.KomonsakiName;
  return {};
}

// The server's catalogue that cannot be used and why, as a line of its own; empty when it can
// (the program's words say only that the list could not be read).
std::string UnusableCatalogueLine(const std::string& server) {
  const std::optional<std::filesystem::path> folder = ResolveServerFolder(server);
  const std::string unusable = folder ? UnusableCatalogue(*folder) : std::string();
  return unusable.empty() ? std::string() : "\n" + unusable;
}

}  // namespace

DataListModel::DataListModel(DataListSetup setup) : setup_(std::move(setup)) {
  TraxDTMQueryDatabases(setup_.server, setup_.dataKind, setup_.program, &databases_);
  auto found = std::find(databases_.begin(), databases_.end(), setup_.database);
  // Entry 0 is all databases, so a database's entry is its index plus one. With databases A and B,
  // a setup database of B gives 2; a database not in the list gives 0.
  chosen_ = found == databases_.end() ? 0 : static_cast<int>(found - databases_.begin()) + 1;
}

std::vector<std::string> DataListModel::DatabaseEntries() const {
  std::vector<std::string> entries{kAllDatabases};
  entries.insert(entries.end(), databases_.begin(), databases_.end());
  return entries;
}

std::string DataListModel::ChosenDatabase() const {
  return chosen_ == 0 ? std::string() : databases_[chosen_ - 1];
}

void DataListModel::ChooseEntry(int entry) {
  if (entry >= 0 && entry <= static_cast<int>(databases_.size())) chosen_ = entry;
}

bool DataListModel::Read(std::string* why) {
  rows_.clear();
  order_.clear();
  selected_ = -1;
  // Each read starts with no rows and no selection, so a failed read leaves the list empty.
  conditionRefused_ = false;
  DataListQuery query;
  query.ServerName = setup_.server;
  query.DatabaseName = ChosenDatabase();
  query.AllDatabases = chosen_ == 0;
  query.DataKind = setup_.dataKind;
  query.ProgramCode = setup_.program;
  query.Condition = setup_.filter.GetFilterString();
  query.OrderBy = setup_.sort;
  if (setup_.filter.IsCodeFilter()) query.Codes = &setup_.filter.GetCodeFilterList();
  // Without databases the query is not run, and the failure is reported as a connection failure.
  if (databases_.empty() || TraxDTMQueryDataList(query, &rows_) != 1) {
    // Only this error code from the query marks the filter condition as refused. The message then
    // says the list's condition could not be read, instead of blaming the connection.
    conditionRefused_ = !databases_.empty() && GetLastErrorCode() == "ESA001";
    if (why) {
      *why = conditionRefused_ ? "データの一覧の条件を読み込めませんでした。"
                               : "データの一覧を読み込めませんでした。\n(サーバー、またはデータベー"
                                 "スに接続できません。)" +
                                     UnusableCatalogueLine(setup_.server);
    }
    rows_.clear();
    return false;
  }
  Order();
  return true;
}

void DataListModel::Order() {
  order_.resize(rows_.size());
  std::iota(order_.begin(), order_.end(), 0);
  if (sortColumn_ < 0) return;
  const stColumnInfo& column = setup_.columns[sortColumn_];
  DataListSortParam param{sortColumn_, sortAscending_ ? 1 : 0};
  std::vector<std::string> texts(rows_.size());
  // Texts are made once per row before sorting, so converters run once per row rather than once
  // per comparison.
  for (size_t i = 0; i < rows_.size(); ++i) texts[i] = TextOf(rows_[i], sortColumn_);
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
    // A column comparer gets the direction in param and must apply it itself. Otherwise texts
    // compare by bytes, reversed when descending. stable_sort keeps read order among equal texts.
    if (column.comparer) return column.comparer(texts[a], texts[b], param) < 0;
    return sortAscending_ ? texts[a] < texts[b] : texts[b] < texts[a];
  });
}

std::string DataListModel::CellText(int row, int column) const { return TextOf(Row(row), column); }

std::string DataListModel::TextOf(const DataListRow& row, int column) const {
  const stColumnInfo& info = setup_.columns[column];
  if (info.converter == nullptr) return FieldText(row, info.field);
  std::string text;
  info.converter(FieldValue(row, info.field), &text);
  return text;
}

void DataListModel::SortByColumn(int column) {
  if (column < 0 || column >= static_cast<int>(setup_.columns.size())) return;
  // Choosing the sorted column again flips the direction; a different column starts ascending.
  sortAscending_ = column == sortColumn_ ? !sortAscending_ : true;
  sortColumn_ = column;
  long key = 0;
  // The key is taken before reordering and looked up after it, so the selection stays on the same
  // data set.
  bool had = GetSelectedDataKey(&key) == 1;
  Order();
  selected_ = had ? GetItemByDataKey(key) : -1;
}

void DataListModel::ResetSort() {
  sortColumn_ = -1;
  sortAscending_ = true;
  long key = 0;
  bool had = GetSelectedDataKey(&key) == 1;
  Order();
  selected_ = had ? GetItemByDataKey(key) : -1;
}

void DataListModel::GetConnect(std::string* server, std::string* database) {
  *server = setup_.server;
  // A valid selection gives its row's database. Otherwise the result is the chosen database, or,
  // when all are chosen, the first one (empty when there are none).
  if (selected_ >= 0 && selected_ < RowCount()) {
    *database = Row(selected_).DatabaseName;
  } else {
    *database =
        chosen_ == 0 ? (databases_.empty() ? std::string() : databases_[0]) : ChosenDatabase();
  }
}

void DataListModel::GetConnect(std::string* server, std::string* database, std::string* dataName) {
  GetConnect(server, database);
  // Cleared first, so any failed step below leaves the data name empty.
  dataName->clear();
  CTraxDTMServer* dtm = nullptr;
  if (TraxDTMCreateInstance(2, &dtm) != 1) return;
  CTraxDTMAccess* access = nullptr;
  if (dtm->Initialize(setup_.dataKind, setup_.program) == 1 && dtm->Connect(*server, 1) == 1 &&
      dtm->GetDTAccessByName(*database, &access, 0) == 1) {
    access->GetDataName(dataName);
    access->Release();
  }
  // Disconnect and Release run whether or not the steps above succeeded.
  dtm->Disconnect();
  dtm->Release();
}

int DataListModel::GetSelectedDataKey(long* key) {
  if (selected_ < 0 || selected_ >= RowCount()) return 0;
  *key = Row(selected_).DataKey;
  return 1;
}

int DataListModel::GetItemByDataKey(long key) {
  for (int row = 0; row < RowCount(); ++row) {
    if (Row(row).DataKey == key) return row;
  }
  return -1;
}

int DataListModel::IsLockedPassword(int item) {
  return item >= 0 && item < RowCount() && Row(item).PasswordLocked != 0 ? 1 : 0;
}

void DataListModel::RedrawDataList(int keepSelection) {
  long key = 0;
  // Read clears the selection, so it comes back only when asked for and when the key is still
  // among the new rows.
  bool had = keepSelection != 0 && GetSelectedDataKey(&key) == 1;
  Read(nullptr);
  if (had) selected_ = GetItemByDataKey(key);
}
