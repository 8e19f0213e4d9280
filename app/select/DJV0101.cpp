/*
 * Fills the filter dialog's client tab and moves FilterClientConditions between the record and its
 * controls. SetEditStyle prepares the lists and edits. SetInitData and each click then run the
 * enable rules, which read the checked radios and turn the dependent fields on or off.
 * SetFilterToControls corrects values the page cannot show in the record itself, and
 * GetFilterFromControls stores empty text or base dates for parts the chosen kind leaves disabled.
 */
#include "app/select/DJV0101.h"

#include "app/templates/SelectDialogTemplates.h"
#include "platform/datamanager/DataStatusInfo.h"

namespace {

constexpr int kItemList = 1012;
constexpr int kCodeEdit = 1065;
constexpr int kNameEdit = 1066;
constexpr int kCommentEdit = 1004;
constexpr int kCarryingOut = 1145;
constexpr int kCompletion = 1151;
constexpr int kReadOnly = 1152;
constexpr int kStartEra = 1339;
constexpr int kEndEra = 1143;

// The date fields each year-end kind enables: the start's era, year, month and day, then
// the end's.
constexpr int kDateFields[] = {1339, 1071, 1072, 1073, 1143, 1075, 1076, 1077};
// Rows are indexed by the checked year-end radio's place and columns follow kDateFields. For
// example, place 3 (月指定) enables the start's era, year and month, while the day and the whole end
// stay off.
constexpr bool kDateEnabled[5][8] = {
    {false, false, false, false, false, false, false, false},  // すべて
    {true, true, true, true, true, true, true, true},          // 期間指定
    {true, true, true, true, false, false, false, false},      // 日付指定
    {true, true, true, false, false, false, false, false},     // 月指定
    {false, false, false, false, false, false, false, false},  // 最新事業年度
};

// A code the group cannot show counts as its first radio.
int PlaceOrFirst(int code, const RadioGroup& group) {
  // For example, kKomonsaki has four radios, so a stored code of 4 or -1 yields place 0.
  return code >= 0 && code < static_cast<int>(group.ids.size()) ? code : 0;
}

}  // namespace

const RadioGroup CDJV0101::kKomonsaki{{1161, 1162, 1163, 1013}};
const RadioGroup CDJV0101::kNendo{{1164, 1165, 1166, 1167, 1171}};
const RadioGroup CDJV0101::kHojinKojin{{1168, 1169, 1170}};
const RadioGroup CDJV0101::kComment{{1001, 1002, 1003, 1028, 1029}};

CDJV0101::CDJV0101(IFilterPageHost& host) : CFilterPage(SelectDialogTemplate(136), host) {
  start.Subclass(*this, kStartEra, 1071, 1072, 1073);
  end.Subclass(*this, kEndEra, 1075, 1076, 1077);
  code_.SubclassDlgItem(kCodeEdit, *this);
  name_.SubclassDlgItem(kNameEdit, *this);
  comment_.SubclassDlgItem(kCommentEdit, *this);
}

void CDJV0101::SetEditStyle() {
  Traced("SetEditStyle()", [&] {
    // Entry 0 shows the code field and entry 1 the name field; ItemRule and the record's
    // KomonsakiItem use the same indices.
    Model().SetItems(kItemList, {"顧問先コード", "顧問先名"});
    code_.LimitText(10);
    code_.InitEdit(kEditCode, 45);
    code_.SetEditMode(2, 0);
    name_.LimitText(52);
    name_.InitEdit(kEditAnyText, 45);
    name_.SetEditMode(1, 0);
    start.SetDateEdit(kEraFlagHeisei);
    end.SetDateEdit(kEraFlagHeisei);
    // A list of one kind of client offers only that kind.
    const std::string& fixed = Host().FixedFilter();
    // The fixed filter of the list decides it: kind 1 leaves only the second corporation radio
    // (1169) usable, kind 2 only the third (1170).
    if (fixed.find("HojinKojinKubun = 1") != std::string::npos) {
      EnableAll({1168, 1170}, false);
    } else if (fixed.find("HojinKojinKubun = 2") != std::string::npos) {
      EnableAll({1168, 1169}, false);
    }
    comment_.LimitText(255);
    comment_.InitEdit(kEditAnyText, 45);
    comment_.SetEditMode(1, 0);
    Model().SetItems(kCarryingOut, {"すべて", "オン", "オフ"});
    // Status entries follow "すべて", so the list's index is CompletionKubun plus one and "すべて"
    // stands for -1.
    std::vector<std::string> statuses = {"すべて"};
    std::vector<DataStatusInfo> infos;
    TraxDTMGetDataStatusInfo(&infos);
    for (const DataStatusInfo& info : infos) {
      statuses.push_back(info.Name.empty() ? "未設定" : info.Name);
    }
    Model().SetItems(kCompletion, std::move(statuses));
    Model().SetItems(kReadOnly, {"すべて", "オン", "オフ"});
  });
}

void CDJV0101::SetInitData() {
  Traced("SetInitData()", [&] {
    // A clicked id of 0 changes no radio, so each rule only sets enable states from what is
    // already checked.
    ItemRule();
    KomonsakiRule(0);
    NendoRule(0);
    CommentRule(0);
  });
}

void CDJV0101::ItemRule() {
  const bool name = Model().Selection(kItemList) == 1;
  Model().Show(kCodeEdit, !name);
  Model().Show(kNameEdit, name);
}

void CDJV0101::KomonsakiRule(int clicked) {
  if (kKomonsaki.Holds(clicked)) kKomonsaki.Check(*this, kKomonsaki.PlaceOf(clicked));
  // Place 0 (1161) means all clients, so the item choice and both search fields are disabled.
  const bool all = IsDlgButtonChecked(1161) != 0;
  EnableAll({kItemList, kCodeEdit, kNameEdit}, !all);
}

void CDJV0101::NendoRule(int clicked) {
  if (kNendo.Holds(clicked)) kNendo.Check(*this, kNendo.PlaceOf(clicked));
  const int kind = kNendo.Checked(*this);
  // With no radio checked the kind is negative and every date field is disabled without reading
  // the table.
  for (int i = 0; i < 8; ++i) Model().Enable(kDateFields[i], kind >= 0 && kDateEnabled[kind][i]);
}

void CDJV0101::CommentRule(int clicked) {
  if (kComment.Holds(clicked)) kComment.Check(*this, kComment.PlaceOf(clicked));
  // Places 0 (1001) and 3 (1028) disable the comment text; GetFilterFromControls stores empty text
  // for both.
  const bool none = IsDlgButtonChecked(1001) != 0 || IsDlgButtonChecked(1028) != 0;
  Model().Enable(kCommentEdit, !none);
}

void CDJV0101::OnControlEvent(int id, ControlEvent event) {
  CFilterPage::OnControlEvent(id, event);
  if (event == ControlEvent::kSelChange && id == kItemList) ItemRule();
  if (event != ControlEvent::kClicked) return;
  // A click goes to the rule of the group that holds it, which checks that radio before updating
  // the enable states.
  if (kKomonsaki.Holds(id)) KomonsakiRule(id);
  if (kNendo.Holds(id)) NendoRule(id);
  if (kComment.Holds(id)) CommentRule(id);
}

void CDJV0101::SetFilterToControls(FilterClientConditions& c) {
  kKomonsaki.Check(*this, PlaceOrFirst(c.KomonsakiKubun, kKomonsaki));
  // An item other than code or name becomes the code item with no text, so the record equals what
  // GetFilterFromControls would read back.
  if (c.KomonsakiItem != 0 && c.KomonsakiItem != 1) {
    c.KomonsakiItem = 0;
    c.KomonsakiText.clear();
  }
  Model().SetSelection(kItemList, c.KomonsakiItem);
  code_.SetWindowText(c.KomonsakiItem == 0 ? c.KomonsakiText : "");
  name_.SetWindowText(c.KomonsakiItem == 1 ? c.KomonsakiText : "");
  if (c.NendoKubun < 0 || c.NendoKubun > 4) c.NendoKubun = 0;
  kNendo.Check(*this, c.NendoKubun);
  // The era lists are put on their first entry; only year, month and day come from the record.
  Model().SetSelection(kStartEra, 0);
  start.year.SetNumber(c.NendoFrom.YY);
  start.month.SetNumber(c.NendoFrom.MM);
  start.day.SetNumber(c.NendoFrom.DD);
  Model().SetSelection(kEndEra, 0);
  end.year.SetNumber(c.NendoTo.YY);
  end.month.SetNumber(c.NendoTo.MM);
  end.day.SetNumber(c.NendoTo.DD);
  if (c.HojinKojin < 0 || c.HojinKojin > 2) c.HojinKojin = 0;
  kHojinKojin.Check(*this, c.HojinKojin);
  kComment.Check(*this, PlaceOrFirst(c.CommentKubun, kComment));
  const bool withText = c.CommentKubun >= 1 && c.CommentKubun <= 4;
  comment_.SetWindowText(withText ? c.CommentText : "");
  Model().SetSelection(kCarryingOut, c.CarryingOutKubun);
  Model().SetSelection(kCompletion, c.CompletionKubun + 1);
  Model().SetSelection(kReadOnly, c.ReadOnlyKubun);
}

void CDJV0101::GetFilterFromControls(FilterClientConditions& c) {
  if (const int kind = kKomonsaki.Checked(*this); kind >= 0) {
    c.KomonsakiKubun = kind;
    const int item = Model().Selection(kItemList);
    // With all clients checked the item becomes 0 and the text empty, whatever the hidden fields
    // still hold.
    c.KomonsakiItem = kind == 0 ? 0 : item;
    c.KomonsakiText = kind == 0 ? "" : (item == 1 ? name_ : code_).GetWindowText();
  }
  if (const int kind = kNendo.Checked(*this); kind >= 0) {
    c.NendoKubun = kind;
    // Both dates start from the same base value, so parts the kind leaves disabled carry no
    // earlier date; the era is never read.
    c.NendoFrom = WarekiYMD{0, 4, 0, 0, 0};
    c.NendoTo = WarekiYMD{0, 4, 0, 0, 0};
    // Kinds 1 to 3 read the start's year and month, and the day except for 3 (month only); only
    // kind 1 (期間指定) reads the end, mirroring kDateEnabled.
    if (kind == 1 || kind == 2 || kind == 3) {
      c.NendoFrom.YY = start.year.GetNumber();
      c.NendoFrom.MM = start.month.GetNumber();
      if (kind != 3) c.NendoFrom.DD = start.day.GetNumber();
    }
    if (kind == 1) {
      c.NendoTo.YY = end.year.GetNumber();
      c.NendoTo.MM = end.month.GetNumber();
      c.NendoTo.DD = end.day.GetNumber();
    }
  }
  if (const int kind = kHojinKojin.Checked(*this); kind >= 0) c.HojinKojin = kind;
  if (const int kind = kComment.Checked(*this); kind >= 0) {
    c.CommentKubun = kind;
    c.CommentText = kind == 0 || kind == 3 ? "" : comment_.GetWindowText();
  }
  c.CarryingOutKubun = Model().Selection(kCarryingOut);
  c.CompletionKubun = Model().Selection(kCompletion) - 1;
  c.ReadOnlyKubun = Model().Selection(kReadOnly);
}
