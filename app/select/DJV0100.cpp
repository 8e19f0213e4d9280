/*
 * A search-filter dialog with a client page and a database page inside one frame, switched by a
 * tab. It holds the client filter client_, the database filter db_, and current_, the chosen
 * business database. SetInitData picks current_ from the fetched list, tries several sources in
 * turn, and pushes both filters into the pages. NotifyOkEvent runs CheckInputData, reads the pages
 * back, builds the filter string and the code list, and then remembers the chosen database in the
 * registry. F3 opens the list of business databases, and F9 resets the filters after confirmation.
 */
#include "app/select/DJV0100.h"

#include "app/select/DJV0104.h"
#include "app/templates/SelectDialogTemplates.h"
#include "data/base/JVRegist.h"
#include "data/era/JVYMDCalc.h"
#include "data/store/DorvoLogin.h"
#include "data/store/DorvoMDB.h"
#include "data/store/JVDB.h"
#include "platform/ui/MessageBox.h"

namespace {

// Product codes used for the registry and the database access.
constexpr char kDataKind[] = "MORVA";
constexpr char kProgram[] = "Vi13";
constexpr char kDataKey[] = "Data";
constexpr char kDefSelectKib[] = "DefSelectKibDatabase";
// How the registry names the default business database.
constexpr char kDefaultInRegistry[] = "#default";
constexpr char kNoneChosen[] = "未選択";
// The database page's name edit; it holds the focus for F3.
constexpr int kKibName = CDJV0102::kNameEdit;
// Captions of the three spare-item groups on the database page.
constexpr int kGroupCaptions[] = {1022, 1023, 1024};

// The yyyymmdd of an era date as typed, 0 when its year, month or day is blank or the date
// does not exist. A blank year is checked here: the era's year 0 would give a date of the
// year before the era's first.
int Seireki(int era, int year, int month, int day) {
  if (year == 0 || month == 0 || day == 0) return 0;
  CJVYMDCalc calc;
  WarekiYMD ymd{0, era, year, month, day};
  // SetSeireki's result is returned as the yyyymmdd date.
  return calc.SetSeireki(&ymd, 0);
}

// True only when all three parts are blank.
bool AllZero(int year, int month, int day) { return year == 0 && month == 0 && day == 0; }

}  // namespace

CDJV0100::CDJV0100() : CJVComDialog(SelectDialogTemplate(222)) {
  // The default filter is set before the pages are built on this dialog.
  GetDefaultFilter(client_);
  clientPage_ = std::make_unique<CDJV0101>(*this);
  databasePage_ = std::make_unique<CDJV0102>(*this);
}

CDJV0100::~CDJV0100() = default;

// Any CJVException from the body is shown to the user and turned into 0.
template <class Body>
int CDJV0100::Handled(const char* method, Body&& body) {
  try {
    return Traced(method, std::forward<Body>(body));
  } catch (CJVException& e) {
    e.ShowMessage();
    return 0;
  }
}

int CDJV0100::OnInitDialog() {
  return Traced("OnInitDialog()", [&] {
    CJVComDialog::OnInitDialog();
    const int fullMove = GetSystemDisableFullMoveMode();
    const int enterTab = GetSystemEnterTabEmulateMode();
    // The frame only marks where the pages go.
    Model().Show(kFrame, false);
    for (CFilterPage* page : {static_cast<CFilterPage*>(clientPage_.get()),
                              static_cast<CFilterPage*>(databasePage_.get())}) {
      AddChildDialog(page, kFrame);
      page->OnInitDialog();
    }
    // The dialog and both pages get the same system settings.
    for (CKdDialog* dialog :
         {static_cast<CKdDialog*>(this), static_cast<CKdDialog*>(clientPage_.get()),
          static_cast<CKdDialog*>(databasePage_.get())}) {
      dialog->DisableFullMoveMode(fullMove);
      dialog->SetEnterTabEmulate(enterTab);
    }
    // The tab items must exist before ShowTabPage sets a selection.
    Model().SetItems(kTab, {"検索", "高度な検索"});
    SetEditStyle();
    SetInitData();
    // false shows the client page even though the selection may already be 0.
    ShowTabPage(0, false);
    SetFunction();
    SetDisplayMessage();
    // As the window first shows: the client page, with the focus on its first radio.
    clientPage_->GotoDlgCtrl(1161);
    return 1;
  });
}

// Shared with the sample dialogs. F3 is given attribute 0 after the buttons are auto-arranged.
void CDJV0100::SetFunctionKeys(CJVComDialog& dialog) {
  dialog.SetFuncStyle(1);
  dialog.SetFuncBtn(VK_F3, "参照", 0);
  dialog.SetFuncBtn(VK_F9, "初期値", 0);
  dialog.SetFuncBtn(VK_F12, "漢字", 0);
  dialog.SetFuncBtn(VK_RETURN, "確定", 0);
  dialog.SetFuncBtn(VK_ESCAPE, "ｷｬﾝｾﾙ", 0);
  dialog.SetFuncAutoArrange(1);
  dialog.ChangeAttribute(VK_F3, 0);
}

void CDJV0100::SetFunction() {
  Traced("SetFunction()", [&] { SetFunctionKeys(*this); });
}

void CDJV0100::SetDisplayMessage() {
  Traced("SetDisplayMessage()", [&] {
    constexpr unsigned kExclamation = MB_ICONEXCLAMATION;
    constexpr unsigned kInformation = MB_ICONINFORMATION;
    AddMessage("001", "事業年度末日（開始日）が正しく入力されていません。", kExclamation);
    AddMessage("002", "事業年度末日（終了日）が正しく入力されていません。", kExclamation);
    AddMessage("003", "事業年度末日（終了日）が、事業年度末日（開始日）を越えて入力されています。",
               kExclamation);
    AddMessage("004", "日付を正しく設定してください。", kInformation);
    AddMessage("005",
               "現在、当機能を利用することができません。\n"
               "(ベルモDorvoのインストール状況を確認してください。)",
               kExclamation);
    AddMessage("006",
               "現在、当機能を利用することができません。\n"
               "(ベルモDorvoのログイン状況を確認してください。)",
               kExclamation);
    AddMessage("008",
               "選択した事業者データベースに事業者情報が存在しません。\n"
               "※存在している場合は、アクセス権限を確認してください。",
               kExclamation);
    AddMessage("009",
               "現在、当機能を利用することができません。\n"
               "(インターネットの接続状況、サービス時間等を確認してください。)",
               kExclamation);
    AddMessage("010",
               "現在、ベルモDorvoに前回のログイン情報でログインしているため、"
               "当機能を利用することができません。",
               kExclamation);
    AddMessage("011", "事業者データベースの接続先が選択されていません。", kInformation);
    AddMessage("012", "データの取得に失敗しました。\nもう一度処理をやり直してください。",
               kExclamation);
    AddMessage("013", "フィルタ情報を初期状態に変更します。よろしいですか？",
               MB_ICONINFORMATION | MB_OKCANCEL);
  });
}

int CDJV0100::Refuse(const char* code) {
  DisplayMessage(code);
  return 0;
}

// by 0 matches on the key, any other value on the name. The first match is copied into current_.
// On a miss current_ is left unchanged and 0 is returned.
int CDJV0100::SelectKibDatabase(const std::string& text, int by) {
  for (const CTraxCMDKibDBInfo& info : kibList_) {
    if ((by == 0 ? info.KibKey : info.KibName) == text) {
      current_ = info;
      return 1;
    }
  }
  return 0;
}

void CDJV0100::SetInitData() {
  Traced("SetInitData()", [&] {
    kibList_.clear();
    // If the list cannot be fetched, current_ is emptied and no match is tried.
    const bool fetched = CDorvoMDB().GetKibDBList(&kibList_) != 0;
    bool found = false;
    if (!fetched) {
      current_ = CTraxCMDKibDBInfo();
    } else {
      current_ = client_.KibDBInfo;
      // The fallbacks run in order: the client filter's saved key, the secured database's own
      // choice, the name remembered in the registry, and finally the default name.
      found = SelectKibDatabase(current_.KibKey, 0) == 1;
      if (!found) {
        // A secured database names its own business database.
        CJVDB db(kDataKind, kProgram);
        db.SetProductCodes(kDataKind, kProgram);
        db.SetDBInfo(client_.ServerName, client_.DatabaseName, client_.DataName);
        CTraxDTMSecureDatabaseProperty property;
        if (db.IsSecureDatabase() == 1 && db.GetSecureDatabaseProperty(&property) == 1 &&
            property.Type == 2) {
          // An empty property database means the default one by name; otherwise the property is
          // matched by key.
          found = property.Database.empty() ? SelectKibDatabase(kDefaultKibDatabase, 1) == 1
                                            : SelectKibDatabase(property.Database, 0) == 1;
        }
      }
      if (!found) {
        std::string remembered;
        CJVRegist(kDataKind, kProgram, 1).GetValue(kDataKey, &remembered, kDefSelectKib);
        // The registry's marker is turned into the default name before matching.
        if (remembered == kDefaultInRegistry) remembered = kDefaultKibDatabase;
        found = !remembered.empty() && SelectKibDatabase(remembered, 1) == 1;
      }
      if (!found) found = SelectKibDatabase(kDefaultKibDatabase, 1) == 1;
    }
    ShowKibName();
    // client_ is updated only on a match, or with the empty current_ when nothing was fetched.
    if (found || !fetched) client_.KibDBInfo = current_;
    SetFilterToControls();
    SetKibDataCustomSetting();
    clientPage_->SetInitData();
    databasePage_->SetInitData();
  });
}

void CDJV0100::ShowKibName() {
  // An empty name shows "未選択".
  databasePage_->SetDlgItemText(kKibName,
                                current_.KibName.empty() ? kNoneChosen : current_.KibName);
}

void CDJV0100::SetFilterToControls() {
  clientPage_->SetFilterToControls(client_);
  // Only KibOnly == 1 checks the box.
  databasePage_->CheckDlgButton(CDJV0102::kKibOnly, client_.KibOnly == 1 ? 1 : 0);
  databasePage_->SetFilterToControls(db_);
}

void CDJV0100::GetFilterFromControls() {
  clientPage_->GetFilterFromControls(client_);
  client_.KibOnly = databasePage_->IsDlgButtonChecked(CDJV0102::kKibOnly);
  databasePage_->GetFilterFromControls(db_);
}

void CDJV0100::SetKibDataCustomSetting() {
  Traced("_SetKibDataCustomSetting()", [&] {
    const char* captions[] = {"予備1指定", "予備2指定", "予備3指定"};
    for (int i = 0; i < 3; ++i) databasePage_->SetDlgItemText(kGroupCaptions[i], captions[i]);
    CTraxCMDKibItemHeader header;
    // The default captions stay unless the login state is 1 and the header is read. Each non-empty
    // caption X then becomes X + "指定".
    if (GetDorvoLoginState() != 1 || CDorvoMDB().GetKibDataHeader(current_.KibKey, &header) != 1) {
      return;
    }
    const std::string* named[] = {&header.Yobi1Caption, &header.Yobi2Caption, &header.Yobi3Caption};
    for (int i = 0; i < 3; ++i) {
      if (!named[i]->empty()) databasePage_->SetDlgItemText(kGroupCaptions[i], *named[i] + "指定");
    }
  });
}

void CDJV0100::OpenKibDBList() {
  // The checks run in order: Dorvo installed, login state 0 or 2 refused, then the list fetch.
  // Each failure shows its own message.
  if (dorvo_ == 0) {
    DisplayMessage("005");
    return;
  }
  switch (GetDorvoLoginState()) {
    case 0:
      DisplayMessage("006");
      return;
    case 2:
      DisplayMessage("010");
      return;
    default:
      break;
  }
  kibList_.clear();
  if (CDorvoMDB().GetKibDBList(&kibList_) == 0) {
    DisplayMessage("009");
    return;
  }
  CDJV0104 list;
  list.SetSelectData(current_);
  list.SetListData(&kibList_);
  // Anything but IDOK leaves current_ and the page unchanged.
  if (list.DoModal() != IDOK) return;
  current_ = list.GetSelectData();
  databasePage_->SetDlgItemText(kKibName, current_.KibName);
  SetKibDataCustomSetting();
}

void CDJV0100::ShowTabPage(int index, bool onlyIfChanged) {
  // With onlyIfChanged, selecting the tab already shown does nothing.
  if (onlyIfChanged && index == Model().Selection(kTab)) return;
  // The focus is read before switching. If it is on the tab, it stays there.
  const bool onTab = Model().Focus() == kTab;
  clientPage_->ShowWindow(index == 0);
  databasePage_->ShowWindow(index == 1);
  Model().SetSelection(kTab, index);
  if (onTab) return;
  if (index == 1) {
    databasePage_->GotoDlgCtrl(kKibName);
  } else if (index == 0) {
    // The focus goes to the checked radio, or to the third one if none is checked.
    const int radio = clientPage_->IsDlgButtonChecked(1161)   ? 1161
                      : clientPage_->IsDlgButtonChecked(1162) ? 1162
                                                              : 1163;
    clientPage_->GotoDlgCtrl(radio);
  }
}

void CDJV0100::OnControlEvent(int id, ControlEvent event) {
  CJVComDialog::OnControlEvent(id, event);
  // The base handles the event first, then the selected page is shown.
  if (id == kTab && event == ControlEvent::kSelChange) ShowTabPage(Model().Selection(kTab), false);
}

int CDJV0100::NotifyFunctionEvent(int key) {
  return Handled("NotifyFunctionEvent()", [&] {
    // F3 works only on the database tab with the focus in the name edit. Both keys return 1
    // whatever happened.
    if (key == VK_F3 && Model().Selection(kTab) == 1 &&
        databasePage_->Model().Focus() == kKibName) {
      OpenKibDBList();
    }
    if (key == VK_F9) ResetFilter();
    return 1;
  });
}

void CDJV0100::ResetFilter() {
  // Nothing is reset unless the user answers OK to "013".
  if (DisplayMessage("013") != IDOK) return;
  GetDefaultKibFilter(db_);
  GetDefaultFilter(client_);
  // The filter string restarts as the fixed filter. If both kinds appear in the fixed text, the
  // later check wins and HojinKojin becomes 2.
  client_.FilterString = client_.FixedFilter;
  if (client_.FixedFilter.find("HojinKojinKubun = 1") != std::string::npos) client_.HojinKojin = 1;
  if (client_.FixedFilter.find("HojinKojinKubun = 2") != std::string::npos) client_.HojinKojin = 2;
  SetFilterToControls();
  SetKibDataCustomSetting();
  clientPage_->SetInitData();
  databasePage_->SetInitData();
  // Shows the current tab again, so the focus is placed on it.
  ShowTabPage(Model().Selection(kTab), false);
}

int CDJV0100::CheckInputData() {
  CDJV0101& page = *clientPage_;
  const int startYear = page.start.year.GetNumber();
  const int startMonth = page.start.month.GetNumber();
  const int startDay = page.start.day.GetNumber();
  const int startEra = page.start.era.GetEraMode();
  // 1 is a period with either end open, 2 a full start date, 3 a year and month checked as day 1.
  // Other values need no date.
  switch (CDJV0101::kNendo.Checked(page)) {
    case 1: {  // a period: either end may be left open, not both
      const int endYear = page.end.year.GetNumber();
      const int endMonth = page.end.month.GetNumber();
      const int endDay = page.end.day.GetNumber();
      const bool noStart = AllZero(startYear, startMonth, startDay);
      const bool noEnd = AllZero(endYear, endMonth, endDay);
      if (noStart && noEnd) return Refuse("001");
      // For example, a blank start with a valid end passes. A start that is not blank but invalid
      // fails with "001", even when the end is blank.
      const int from = noStart ? 0 : Seireki(startEra, startYear, startMonth, startDay);
      if (!noStart && from == 0) return Refuse("001");
      const int to = noEnd ? 0 : Seireki(page.end.era.GetEraMode(), endYear, endMonth, endDay);
      if (!noEnd && to == 0) return Refuse("002");
      if (!noStart && !noEnd && from > to) return Refuse("003");
      break;
    }
    case 2:
      if (Seireki(startEra, startYear, startMonth, startDay) == 0) {
        return Refuse("001");
      }
      break;
    case 3:
      if (Seireki(startEra, startYear, startMonth, 1) == 0) return Refuse("001");
      break;
    default:
      break;
  }
  CDJV0102& db = *databasePage_;
  const std::pair<const RadioGroup*, PageDate*> dates[] = {{&CDJV0102::kKaishi, &db.start},
                                                           {&CDJV0102::kShuuryou, &db.end}};
  for (const auto& [group, date] : dates) {
    const int kind = group->Checked(db);
    // Kinds 0 and 1 need no date. Others need an era and a valid date, or the database page is
    // shown with the focus on that era.
    if (kind == 0 || kind == 1) continue;
    const int era = date->era.GetEraMode();
    const int year = date->year.GetNumber();
    const int month = date->month.GetNumber();
    const int day = date->day.GetNumber();
    if (era == 0 || Seireki(era, year, month, day) == 0) {
      DisplayMessage("004");
      ShowTabPage(1, false);
      db.GotoDlgCtrl(date->era.GetDlgCtrlID());
      return 0;
    }
  }
  // When no database condition is set, the business database is not needed at all.
  bool allOpen = db.IsDlgButtonChecked(CDJV0102::kKibOnly) == 0 &&
                 CDJV0102::kKaishi.Checked(db) == 0 && CDJV0102::kShuuryou.Checked(db) == 0;
  for (const RadioGroup& group : CDJV0102::kTexts) allOpen = allOpen && group.Checked(db) == 0;
  if (allOpen) return 1;
  if (current_.KibKey.empty()) return Refuse("011");
  std::vector<CTraxCMDKibDataHeader> records;
  // If the fetch fails, the choice is cleared in current_, on the page and in the captions.
  if (CDorvoMDB().GetKibDBInfo(current_.KibKey, &records) == 0) {
    DisplayMessage("012");
    db.SetDlgItemText(kKibName, kNoneChosen);
    db.GotoDlgCtrl(kKibName);
    current_.KibKey.clear();
    current_.KibName.clear();
    SetKibDataCustomSetting();
    return 0;
  }
  // A database with no business records is refused.
  if (records.empty()) return Refuse("008");
  return 1;
}

int CDJV0100::MakeKibCodeList() {
  // codeFilter_ tells whether a code list applies. Without a needed search, the found and code
  // lists are left empty.
  const KibSearch prepared = PrepareKibSearch(db_, client_.KibOnly);
  search_ = prepared.conditions;
  found_.clear();
  codes_.clear();
  codeFilter_ = prepared.needed ? 1 : 0;
  if (!prepared.needed) return 1;
  second_.clear();
  if (CDorvoMDB().SearchKibData(current_.KibKey, search_, &found_, &second_) == 0) {
    // On a failed search the code filter is turned off before returning 0.
    codeFilter_ = 0;
    DisplayMessage("009");
    return 0;
  }
  for (const CTraxCMDKibDataHeader& record : found_) codes_.push_back(record.JigyoushaCode);
  return 1;
}

int CDJV0100::NotifyOkEvent() {
  return Handled("NotifyOkEvent()", [&] {
    // Each step must succeed in order. A failure leaves client_.KibDBInfo and the registry
    // unchanged.
    if (CheckInputData() == 0) return 0;
    GetFilterFromControls();
    client_.FilterString = BuildFilterCondition(client_);
    if (MakeKibCodeList() == 0) return 0;
    client_.KibDBInfo = current_;
    if (!current_.KibName.empty()) {
      // The default database is stored as the registry's marker. An empty name is not stored.
      const std::string stored =
          current_.KibName == kDefaultKibDatabase ? kDefaultInRegistry : current_.KibName;
      CJVRegist(kDataKind, kProgram, 1).SetValue(kDataKey, stored, kDefSelectKib);
    }
    return 1;
  });
}
