/*
 * Fills the filter dialog's business-database tab and moves FilterDbConditions between the record
 * and its controls. On clicks and focus changes the rules run: DateRule opens a date's fields for
 * date kinds, TextRule opens a text field for its group's later places, and EnterRule picks the
 * control where Enter confirms. KibOnlyRule, while its box is checked, resets and locks every
 * group. The name field is read-only; the browse button hands the choice to the host dialog.
 */
#include "app/select/DJV0102.h"

#include "app/templates/SelectDialogTemplates.h"
#include "data/base/OleDateConvert.h"
#include "platform/ui/FuncBar.h"

namespace {

// The era list's entry for an era name: the list offers "", 昭和 and 平成.
int GetGengouIndex(const std::string& era) {
  if (era == "昭和") return 1;
  if (era == "平成") return 2;
  return 0;
}

// Kinds 2 to 4 carry a date; 0 and 1 leave the date fields closed and unread.
bool IsDateKind(int kind) { return kind >= 2 && kind <= 4; }

// Controls where Enter may confirm rather than move on, in the order they are tried.
constexpr int kEnterControls[] = {1030, 1180, 1034, 1029, 1181, 1182, 1038};

}  // namespace

const RadioGroup CDJV0102::kKaishi{{1161, 1162, 1013, 1014, 1163}};
const RadioGroup CDJV0102::kShuuryou{{1168, 1169, 1018, 1019, 1170}};
// Each group pairs with the edit of the same index in texts_ and kTextEdits; places 2 to 4 open
// that edit.
const RadioGroup CDJV0102::kTexts[4] = {{{1171, 1031, 1172, 1173, 1035}},
                                        {{1174, 1032, 1175, 1176, 1036}},
                                        {{1177, 1033, 1178, 1179, 1037}},
                                        {{1180, 1034, 1181, 1182, 1038}}};

CDJV0102::CDJV0102(IFilterPageHost& host) : CFilterPage(SelectDialogTemplate(137), host) {
  start.Subclass(*this, 1339, 1071, 1072, 1073);
  end.Subclass(*this, 1144, 1004, 1075, 1076);
  name_.SubclassDlgItem(kNameEdit, *this);
  for (int i = 0; i < 4; ++i) texts_[i].SubclassDlgItem(kTextEdits[i], *this);
}

void CDJV0102::SetEditStyle() {
  Traced("SetEditStyle()", [&] {
    name_.SetReadOnly(true);
    // The button sits beside the name field, which cannot be typed into; a click opens the host's
    // database list through NotifyClickedEvent.
    browse_.Create("参照", "ＭＳ ゴシック", 12, *this, kBrowse, kNameEdit, 3, 50);
    constexpr int kEmptyShowaHeisei = kEraFlagEmpty | kEraFlagShowa | kEraFlagHeisei;
    start.SetDateEdit(kEmptyShowaHeisei);
    end.SetDateEdit(kEmptyShowaHeisei);
    for (CKdLimitEdit& text : texts_) {
      text.LimitText(100);
      text.InitEdit(kEditAnyText, 45);
      text.SetEditMode(1, 0);
    }
  });
}

void CDJV0102::SetInitData() {
  Traced("SetInitData()", [&] { KibOnlyRule(); });
}

void CDJV0102::DateRule(const DateFields& date, int clicked) {
  if (date.group.Holds(clicked)) date.group.Check(*this, date.group.PlaceOf(clicked));
  const bool open = IsDateKind(date.group.Checked(*this));
  for (CKdControl* control : std::initializer_list<CKdControl*>{
           &date.fields.era, &date.fields.year, &date.fields.month, &date.fields.day}) {
    control->EnableWindow(open);
  }
}

void CDJV0102::TextRule(int group, int clicked) {
  const RadioGroup& radios = kTexts[group];
  if (radios.Holds(clicked)) radios.Check(*this, radios.PlaceOf(clicked));
  Model().Enable(kTextEdits[group], radios.Checked(*this) >= 2);
}

void CDJV0102::EnterRule() {
  // Every listed control is cleared first, then only one gets the setting: the first checked of
  // 1030, 1180 and 1034, else 1029.
  for (int id : kEnterControls) DisableEnterTabEmulate(id, 0);
  int confirming = 1029;
  for (int id : {1030, 1180, 1034}) {
    if (IsDlgButtonChecked(id) != 0) {
      confirming = id;
      break;
    }
  }
  DisableEnterTabEmulate(confirming, 1);
  const int focus = Model().Focus();
  // The view icon shows while the focus is on a checked kKibOnly box or on 1180, 1034 or 1029.
  const bool confirms = (focus == kKibOnly && IsDlgButtonChecked(kKibOnly) != 0) || focus == 1180 ||
                        focus == 1034 || focus == 1029;
  Host().ChangeViewIcon(confirms ? 1 : 0);
}

void CDJV0102::KibOnlyRule() {
  const bool kibOnly = IsDlgButtonChecked(kKibOnly) != 0;
  // Checking the box resets every group to place 0 and empties the era lists, dates and texts
  // before the rules run. The rules then close all dependent fields.
  if (kibOnly) {
    for (const RadioGroup* group :
         {&kKaishi, &kShuuryou, &kTexts[0], &kTexts[1], &kTexts[2], &kTexts[3]}) {
      group->Check(*this, 0);
    }
    Model().SetSelection(1339, 0);
    Model().SetSelection(1144, 0);
    for (int id : {1071, 1072, 1073, 1004, 1075, 1076}) SetDlgItemText(id, "");
    for (CKdLimitEdit& text : texts_) text.SetWindowText("");
  }
  DateRule(Start(), 0);
  DateRule(End(), 0);
  for (int group = 0; group < 4; ++group) TextRule(group, 0);
  EnterRule();
  for (const RadioGroup* group :
       {&kKaishi, &kShuuryou, &kTexts[0], &kTexts[1], &kTexts[2], &kTexts[3]}) {
    // Radios stay disabled while the box is checked; unchecking it enables them but keeps the
    // reset values.
    EnableAll(group->ids, !kibOnly);
  }
}

void CDJV0102::OnControlEvent(int id, ControlEvent event) {
  CFilterPage::OnControlEvent(id, event);
  // F3 is usable only while the name field has focus.
  if (id == kNameEdit && event == ControlEvent::kSetFocus) Host().EnableFuncKey(VK_F3, 1);
  if (id == kNameEdit && event == ControlEvent::kKillFocus) Host().EnableFuncKey(VK_F3, 0);
  if (event == ControlEvent::kSetFocus) EnterRule();
  if (event != ControlEvent::kClicked) return;
  if (id == kKibOnly) KibOnlyRule();
  if (kKaishi.Holds(id)) DateRule(Start(), id);
  if (kShuuryou.Holds(id)) DateRule(End(), id);
  for (int group = 0; group < 4; ++group) {
    if (kTexts[group].Holds(id)) TextRule(group, id);
  }
  // Places 0 and 1 of the last group (1180, 1034) decide EnterRule's confirming control, so clicks
  // there rerun it.
  if (kTexts[3].Holds(id)) EnterRule();
}

int CDJV0102::NotifyFunctionEvent(int key) { return Host().FunctionEvent(key); }

int CDJV0102::NotifyClickedEvent(int id) {
  return Traced("NotifyClickedEvent()", [&] {
    if (id == kBrowse) Host().OpenKibDBList();
    return 1;
  });
}

void CDJV0102::DateToControls(const DateFields& date, int kind, const COleDateTime& value) {
  std::string era, year, month, day;
  // For a kind without a date the strings stay empty, so era entry 0 and blank fields clear any
  // earlier date.
  if (IsDateKind(kind)) OleDateToEraStrings(value, era, year, month, day);
  Model().SetSelection(date.fields.era.GetDlgCtrlID(), GetGengouIndex(era));
  date.fields.year.SetText(year);
  date.fields.month.SetText(month);
  date.fields.day.SetText(day);
}

void CDJV0102::DateFromControls(const DateFields& date, int kind, COleDateTime& value) {
  if (!IsDateKind(kind)) return;
  const int entry = Model().Selection(date.fields.era.GetDlgCtrlID());
  const std::vector<std::string>& eras = Model().Items(date.fields.era.GetDlgCtrlID());
  const std::string era = entry >= 0 && entry < static_cast<int>(eras.size()) ? eras[entry] : "";
  const std::string year = date.fields.year.GetWindowText();
  const std::string month = date.fields.month.GetWindowText();
  const std::string day = date.fields.day.GetWindowText();
  // The stored date is kept when the kind has no date or any part is empty. For example, 平成 with a
  // blank day leaves the old value.
  if (era.empty() || year.empty() || month.empty() || day.empty()) return;
  EraStringsToOleDate(value, era, year, month, day);
}

void CDJV0102::SetFilterToControls(const FilterDbConditions& c) {
  // A kind outside 0 to 4 shows place 0, but the date still follows the raw kind, so kind 7 shows
  // no date; this page does not correct the record.
  kKaishi.Check(*this, c.KanyoKaishiKubun >= 0 && c.KanyoKaishiKubun <= 4 ? c.KanyoKaishiKubun : 0);
  DateToControls(Start(), c.KanyoKaishiKubun, c.KanyoKaishiDate);
  kShuuryou.Check(
      *this, c.KanyoShuuryouKubun >= 0 && c.KanyoShuuryouKubun <= 4 ? c.KanyoShuuryouKubun : 0);
  DateToControls(End(), c.KanyoShuuryouKubun, c.KanyoShuuryouDate);
  const std::pair<int, const std::string*> texts[4] = {{c.Yobi1Kubun, &c.Yobi1Text},
                                                       {c.Yobi2Kubun, &c.Yobi2Text},
                                                       {c.Yobi3Kubun, &c.Yobi3Text},
                                                       {c.BikouKubun, &c.BikouText}};
  for (int i = 0; i < 4; ++i) {
    const int kind = texts[i].first;
    kTexts[i].Check(*this, kind >= 0 && kind <= 4 ? kind : 0);
    texts_[i].SetWindowText(*texts[i].second);
  }
}

void CDJV0102::GetFilterFromControls(FilterDbConditions& c) {
  if (const int kind = kKaishi.Checked(*this); kind >= 0) c.KanyoKaishiKubun = kind;
  // The kind is stored first, so the date is read by the newly checked kind.
  DateFromControls(Start(), c.KanyoKaishiKubun, c.KanyoKaishiDate);
  if (const int kind = kShuuryou.Checked(*this); kind >= 0) c.KanyoShuuryouKubun = kind;
  DateFromControls(End(), c.KanyoShuuryouKubun, c.KanyoShuuryouDate);
  const std::pair<int*, std::string*> texts[4] = {{&c.Yobi1Kubun, &c.Yobi1Text},
                                                  {&c.Yobi2Kubun, &c.Yobi2Text},
                                                  {&c.Yobi3Kubun, &c.Yobi3Text},
                                                  {&c.BikouKubun, &c.BikouText}};
  for (int i = 0; i < 4; ++i) {
    const int kind = kTexts[i].Checked(*this);
    // A group without a checked radio keeps its record values; places below 2 store empty text.
    if (kind < 0) continue;
    *texts[i].first = kind;
    *texts[i].second = kind >= 2 ? texts_[i].GetWindowText() : "";
  }
}
