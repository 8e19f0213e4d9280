/*
 * Sorts the caller's list of business databases and shows it as rows of name and last save time,
 * from which the user confirms one. SortKibDBList reorders the vector in place before each fill.
 * ListUpdate then ties each row to its element by address, so NotifyOkEvent can copy the chosen
 * element back into the selection. A double-click reaches the same confirmation by pressing Enter.
 */
#include "app/select/DJV0104.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "app/templates/SelectDialogTemplates.h"
#include "platform/text/Cp932.h"
#include "platform/ui/MessageBox.h"

namespace {

// An invalid or null time shows as an empty column; a valid one prints as year/month/day
// hour:minute:second, each field zero-padded.
std::string SavedText(const COleDateTime& time) {
  if (time.GetStatus() != COleDateTime::valid) return "";
  char text[32];
  std::snprintf(text, sizeof(text), "%04d/%02d/%02d %02d:%02d:%02d", time.GetYear(),
                time.GetMonth(), time.GetDay(), time.GetHour(), time.GetMinute(), time.GetSecond());
  return text;
}

}  // namespace

void SortKibDBList(std::vector<CTraxCMDKibDBInfo>& list) {
  // The names compare as their CP932 bytes, unsigned, as the server product orders them.
  std::vector<std::string> keys;
  keys.reserve(list.size());
  for (const CTraxCMDKibDBInfo& info : list) keys.push_back(Utf8ToCp932(info.KibName));
  // Sorting indices instead of elements converts each name to CP932 only once, and stable_sort
  // keeps equal names in their old order.
  std::vector<size_t> order(list.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  std::vector<CTraxCMDKibDBInfo> sorted;
  sorted.reserve(list.size());
  for (size_t at : order) sorted.push_back(std::move(list[at]));
  list = std::move(sorted);
  // Each rotate moves the default entry at i to the front and shifts the entries before it back by
  // one, leaving later places untouched: [a, D1, b, D2] becomes [D1, a, b, D2] and then [D2, D1,
  // a, b]. An entry already at place 0 stays there.
  for (size_t i = 1; i < list.size(); ++i) {
    if (list[i].KibName == kDefaultKibDatabase) {
      std::rotate(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i),
                  list.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
  }
}

CDJV0104::CDJV0104() : CJVComDialog(SelectDialogTemplate(140)) {
  listCtrl_.SubclassDlgItem(kList, *this);
}

// The columns must exist and message 001 must be registered before SetInitData fills the rows and
// before NotifyOkEvent can show that message.
int CDJV0104::OnInitDialog() {
  return Traced("OnInitDialog()", [&] {
    CJVComDialog::OnInitDialog();
    DisableFullMoveMode(0);
    SetEnterTabEmulate(0);
    SetFunction();
    SetEditStyle();
    SetDisplayMessage();
    SetInitData();
    return 1;
  });
}

void CDJV0104::SetFunction() {
  Traced("SetFunction()", [&] {
    SetFuncStyle(1);
    SetFuncBtn(VK_RETURN, "確定", 0);
    SetFuncBtn(VK_ESCAPE, "ｷｬﾝｾﾙ", 0);
    SetFuncAutoArrange(1);
  });
}

void CDJV0104::SetEditStyle() {
  listCtrl_.InsertColumn(0, "データベース名称", LVCFMT_LEFT, 228);
  listCtrl_.InsertColumn(1, "最終保存年月日", LVCFMT_CENTER, 140);
}

void CDJV0104::SetDisplayMessage() {
  Traced("SetDisplayMessage()",
         [&] { AddMessage("001", "データが選択されていません。", MB_ICONINFORMATION); });
}

void CDJV0104::SetInitData() {
  Traced("SetInitData()", [&] { ListUpdate(); });
}

void CDJV0104::ListUpdate() {
  Traced("_ListUpdate()", [&] {
    // Sorted again on each fill, so the caller's vector is left in this order.
    if (list_ != nullptr) SortKibDBList(*list_);
    if (listCtrl_.GetItemCount() > 0) listCtrl_.DeleteAllItems();
    listCtrl_.SetRedraw(false);
    // Stays 0 when no name matches the current selection, so the first row is then selected; with
    // equal names the last match wins.
    int chosen = 0;
    const int count = list_ != nullptr ? static_cast<int>(list_->size()) : 0;
    for (int i = 0; i < count; ++i) {
      CTraxCMDKibDBInfo& info = (*list_)[i];
      const int row = listCtrl_.InsertItem(i, info.KibName);
      listCtrl_.SetItemText(row, 1, SavedText(info.SaveDate));
      // The row keeps the address of its element, so the vector must not be resized or reordered
      // while the dialog runs.
      listCtrl_.SetItemData(row, reinterpret_cast<std::intptr_t>(&info));
      if (info.KibName == selected_.KibName) chosen = row;
    }
    // An empty list has no row to select.
    if (count > 0) {
      listCtrl_.SetItemState(chosen, LVIS_SELECTED | LVIS_FOCUSED);
      listCtrl_.EnsureVisible(chosen);
    }
    listCtrl_.SetRedraw(true);
  });
}

int CDJV0104::NotifyOkEvent() {
  return Traced("NotifyOkEvent()", [&] {
    const int row = listCtrl_.GetSelectedRow();
    // With no valid selected row it shows message 001 and returns 0 without touching the
    // selection.
    if (row < 0 || row >= listCtrl_.GetItemCount()) {
      DisplayMessage("001");
      return 0;
    }
    selected_ = *reinterpret_cast<const CTraxCMDKibDBInfo*>(listCtrl_.GetItemData(row));
    return 1;
  });
}

void CDJV0104::OnControlEvent(int id, ControlEvent event) {
  CJVComDialog::OnControlEvent(id, event);
  // A double-click confirms the row, as Enter does.
  if (id == kList && event == ControlEvent::kDblClk) PressKey(VK_RETURN, kList, false);
}
