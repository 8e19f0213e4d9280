/*
 * Holds the state behind the data list of client data sets: the working client and
 * business-database filters, the filters saved per list key in a map shared by the whole run, and
 * the data set finally opened. The list calls LoadFilter, SaveFilter and RemoveFilter with its
 * key, NotifyFilterEvent when the user searches, and EnterEvent on confirm. EnterEvent connects to
 * the list's server and database. OpenStep then checks access, takes the lock, asks for a password
 * and shows the status before storing the key, the connection names and the lock for the caller.
 * Dialogs and the server come from replaceable factories.
 */
#include "app/select/DJV9010.h"

#include <memory>

#include "app/select/DJV0030.h"
#include "app/select/DJV0100.h"
#include "app/wizard/DataSetMessages.h"
#include "data/base/OutsideObject.h"
#include "data/base/ProgramTitle.h"
#include "data/store/DataListColumns.h"
#include "platform/datastore/LastError.h"
#include "platform/ui/FuncBar.h"
#include "platform/ui/MessageBox.h"

std::map<std::string, SavedFilter>& FilterMap() {
  // A function-local static, so every instance reads and writes the same saved filters for the
  // rest of the run.
  static std::map<std::string, SavedFilter> map;
  return map;
}

CDJV9010::CDJV9010()
    : statusDialogFactory([] { return new CDJV0030(); }),
      filterDialogFactory([] { return new CDJV0100(); }) {
  // Only the client conditions are reset here; filter_.Db is not touched.
  GetDefaultFilter(filter_.Client);
}

void CDJV9010::SetFixedFilter(const std::string& filter) {
  filter_.Client.FixedFilter = filter;
  filter_.Client.FilterString = filter;
  // The fixed filter also becomes the starting list condition; if both substrings occur, the later
  // check leaves HojinKojin at 2.
  if (filter.find("HojinKojinKubun = 1") != std::string::npos) filter_.Client.HojinKojin = 1;
  if (filter.find("HojinKojinKubun = 2") != std::string::npos) filter_.Client.HojinKojin = 2;
}

DataListSetup CDJV9010::OnInitDialog() const {
  DataListSetup setup;
  setup.caption = "開く";
  setup.dataKind = kDataKind;
  setup.program = kProgram;
  // F1 is offered only in help mode 1, the default.
  if (helpMode_ == 1) setup.keys.push_back({VK_F1, "ヘルプ", DataListKey::kHelp});
  setup.keys.push_back({VK_F3, "参照", DataListKey::kReference});
  setup.keys.push_back({VK_F4, "表示切替", DataListKey::kSortSwitch});
  setup.keys.push_back({VK_F5, "検索", DataListKey::kFilter});
  setup.keys.push_back({VK_RETURN, "確定", DataListKey::kEnter});
  setup.keys.push_back({VK_ESCAPE, "ｷｬﾝｾﾙ", DataListKey::kCancel});
  setup.columns.resize(kDataListColumnCount);
  MakeDataListColumns(setup.columns.data());
  setup.sort = "KomonsakiCode,JigyonendoTo DESC";
  // Only open mode 0 gets a list name; any other mode gets an empty one.
  setup.listName = openMode_ == 0 ? "OpenDialog" : "";
  setup.filter.SetFilterString(filter_.Client.FilterString);
  return setup;
}

void CDJV9010::LoadFilter(const std::string& key) {
  auto found = FilterMap().find(key);
  // An unknown key leaves the working filter as it is.
  if (found == FilterMap().end()) return;
  filter_ = found->second.filter;
  // Without an attached list only the working filter is restored.
  if (list_ == nullptr) return;
  CTraxDTMDataListFilter& listFilter = list_->GetListFilter();
  listFilter.SetFilterString(filter_.Client.FilterString);
  if (found->second.codeFilter) {
    listFilter.SetCodeFilterList(found->second.codes);
  } else {
    listFilter.ClearCodeFilterList();
  }
}

void CDJV9010::SaveFilter(const std::string& key) {
  // operator[] creates the entry on the first save and overwrites it afterwards.
  SavedFilter& saved = FilterMap()[key];
  saved.filter = filter_;
  // The codes are kept only while the list narrows by code, so a later load otherwise clears the
  // code list.
  saved.codeFilter = list_ != nullptr && list_->GetListFilter().IsCodeFilter();
  saved.codes =
      saved.codeFilter ? list_->GetListFilter().GetCodeFilterList() : std::vector<std::string>();
}

void CDJV9010::RemoveFilter(const std::string& key) { FilterMap().erase(key); }

int CDJV9010::NotifyFilterEvent(CTraxDTMDataListFilter& filter) {
  if (!filterDialogFactory) return 0;
  // The dialog gets the list's current server, database and data name through the client
  // conditions.
  if (list_ != nullptr) {
    list_->GetConnect(&filter_.Client.ServerName, &filter_.Client.DatabaseName,
                      &filter_.Client.DataName);
  }
  std::unique_ptr<IFilterDialog> dialog(filterDialogFactory());
  if (!dialog) return 0;
  dialog->SetClientFilter(filter_.Client);
  dialog->SetKibFilter(filter_.Db);
  dialog->SetDorvoInstalled(dorvoInstalled_);
  dialog->SetHelpMode(0);
  // On cancel neither the working filter nor the list's filter changes.
  if (dialog->DoModal() != IDOK) return 0;
  filter_.Client = dialog->GetClientFilter();
  filter_.Db = dialog->GetKibFilter();
  filter.SetFilterString(dialog->GetFilterString());
  // Each search replaces the codes: none asked for means no narrowing by code.
  if (dialog->IsCodeFilter() == 1) {
    filter.SetCodeFilterList(dialog->GetCodeFilterList());
  } else {
    filter.ClearCodeFilterList();
  }
  return 1;
}

void CDJV9010::Warn(const std::string& text) const {
  std::string title;
  GetProgramTitle(title);
  ShowMessageBox(text, title, MB_OK | MB_ICONEXCLAMATION);
}

int CDJV9010::EnterEvent() {
  std::string server, database;
  if (list_ != nullptr) list_->GetConnect(&server, &database);
  COutsideObject<CTraxDTMServer> dtmServer;
  COutsideObject<CTraxDTMAccess> access;
  bool connected = false;
  // The chain stops at its first failing step. connected is set inside it, so a failure after
  // connecting still disconnects. Every failure in this chain shows the same warning about the
  // connection target.
  if (serverFactory && serverFactory(2, dtmServer.ReleaseInterface()) && dtmServer &&
      dtmServer->Initialize(kDataKind, kProgram) == 1 &&
      (connected = dtmServer->Connect(server, 1) == 1) &&
      dtmServer->GetDTAccessByName(database, access.ReleaseInterface(), 0) == 1) {
    // The access object is released and the server disconnected whatever OpenStep answers; a lock
    // it took lives on in lock_.
    int answer = OpenStep(access.Get(), server, database);
    ReleaseBaseClassInstance(access);
    dtmServer->Disconnect();
    return answer;
  }
  if (connected) dtmServer->Disconnect();
  Warn("接続先が選択されていません。");
  return 0;
}

int CDJV9010::OpenStep(CTraxDTMAccess* access, const std::string& server,
                       const std::string& database) {
  long key = 0;
  if (list_ == nullptr || list_->GetSelectedDataKey(&key) != 1) {
    Warn("データが選択されていません。");
    return 0;
  }
  // Stored before the checks, so GetDataKey reports the chosen key even when opening stops.
  dataKey_ = key;
  if (access->CheckAccess(key, 0) != 1) {
    COutsideObject<CVellErrorInfo> error;
    VellCreateErrorInfo(error.ReleaseInterface());
    std::string code = error ? error->GetLastErrorCode() : std::string();
    // The four known codes get a fixed message. Another code shows the error object's own text,
    // and without an error object nothing is shown.
    static const std::map<std::string, std::string> messages = {
        {"ESD310",
         "データにアクセスできません。\n(ベルモDorvoのログイン状況、アクセス権限を確認して"
         "ください。)"},
        {"ESD350", "データにアクセスできません。\n(ベルモDorvoのログイン状況を確認してください。)"},
        {"ESD360",
         "データにアクセスできません。\n(異なるプロダクトコードでベルモDorvoにログインしてい"
         "ます。データを作成した時のプロダクトコードで、ベルモDorvoにログインしているか確認"
         "してください。)"},
        {"ESD040", "データにアクセスできません。(削除された可能性があります。)"},
    };
    auto found = messages.find(code);
    if (found != messages.end()) {
      Warn(found->second);
    } else if (error) {
      InfoMessageBox(error->GetMessageText().c_str(), MB_OK);
    }
    // The list is redrawn after a failed access check, and again below after a failed lock.
    list_->RedrawDataList(0);
    return 0;
  }
  CTraxDTMLock* lock = nullptr;
  if (access->Lock(key, &lock, 0) != 1) {
    std::string code = GetLastErrorCode();
    // Both in-use codes name the data set's file when one is found; any other lock failure is
    // reported as possible deletion.
    if (code == kErrInUse || code == kErrInUseOther) {
      // Named by its file, so that the user can tell which data set another run holds.
      std::string dataName;
      access->GetDataName(&dataName);
      const std::string file = ShownDataSetFile(server, dataName);
      Warn("選択したデータは現在使用中です。" + (file.empty() ? std::string() : "\n" + file));
    } else {
      Warn("データにアクセスできません。（削除された可能性があります。）");
    }
    // Each failure after the lock releases it, since only a complete open hands it over to lock_.
    ReleaseBaseClassInstance(lock);
    list_->RedrawDataList(0);
    return 0;
  }
  int item = list_->GetItemByDataKey(key);
  // A password is asked only for a row locked by one; with no confirmation set, such a row cannot
  // be opened.
  if (list_->IsLockedPassword(item) == 1 &&
      (passwordConfirm_ == nullptr || passwordConfirm_->DoModal(server, database, key) != IDOK)) {
    ReleaseBaseClassInstance(lock);
    return 0;
  }
  if (openMode_ == 0) {
    int flag = 0;
    DataListItem status;
    // The status is shown only in open mode 0. It also needs the database to report status flags
    // and the data set to be taken out, read-only, at a completion other than 0 or carrying a
    // text. A missing factory or a cancel stops the opening.
    if (access->GetDataStatusFlag(&flag, 0) == 1 && flag == 1 &&
        access->GetDataStatus(key, &status, 0) == 1 &&
        (status.TakenOut != 0 || status.ReadOnly != 0 || status.CompletionStatus != 0 ||
         !status.Text.empty())) {
      std::unique_ptr<IDataStatusDialog> dialog(statusDialogFactory ? statusDialogFactory()
                                                                    : nullptr);
      if (dialog) dialog->SetStatusData(status);
      if (!dialog || dialog->DoModal() != IDOK) {
        ReleaseBaseClassInstance(lock);
        return 0;
      }
    }
  }
  // From here the caller owns the lock; the connection names are read back from the list.
  lock_ = lock;
  list_->GetConnect(&server_, &database_, &dataName_);
  return 1;
}
