#pragma once
#include <cstdint>
#include <string>

#include "platform/ui/KdControl.h"

// Item states of a report list.
constexpr unsigned LVIS_FOCUSED = 0x0001;
constexpr unsigned LVIS_SELECTED = 0x0002;

// A report list: columns with heading, width in pixels and alignment; rows selected whole;
// an index kept as each row's item data; one selected-and-focused row.
class CKdListCtrl : public CKdControl {
 public:
  int InsertColumn(int column, const std::string& heading, int align, int width);
  // Appends a row (the index is where it goes; past the end appends) with its first cell.
  int InsertItem(int index, const std::string& text);
  void SetItemText(int row, int column, const std::string& text);
  std::string GetItemText(int row, int column) const;
  void SetItemData(int row, std::intptr_t data);
  std::intptr_t GetItemData(int row) const;
  int GetItemCount() const;
  void DeleteAllItems();
  // LVIS_SELECTED | LVIS_FOCUSED makes the row the selected one; without them it is cleared.
  void SetItemState(int row, unsigned state);
  // The selected row, or -1.
  int GetSelectedRow() const;
  void EnsureVisible(int row);
  // Off: the window does not redraw the rows until it is switched on again.
  void SetRedraw(bool redraw);
};
