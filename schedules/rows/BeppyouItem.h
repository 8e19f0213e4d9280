#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

#include "data/era/WarekiYMD.h"
#include "schedules/rows/RowLayout.h"
#include "schedules/rows/RowTexts.h"

struct SisanData;
struct IkkatuGoukeiData;
struct ShougakuSisanData;
struct SisanSyuruiData;

// One row of a schedule: a detail row (one source record), a total row (subtotal, method
// total or grand total) or a blank row that pads a page. Every row begins with the same head;
// its printable fields follow the form's layout table.
struct BeppyouItem {
  enum Kind : int32_t { kFresh = 0, kMeisai = 1, kGoukei = 2, kSpace = 4 };

  int32_t ItemKubun = kFresh;
  int32_t KaiPageFlag = 0;         // on a total row: a page break follows it
  int32_t TanitsuFlag = 0;         // on a kind subtotal: it covers a single detail row
  const void* MotoData = nullptr;  // the source record; null on total and blank rows
  // The recalculated copy of a fixed asset (asset forms), shared with the other rows and
  // builders that took the same asset under the same calculator set-up. Never written by a
  // builder.
  std::shared_ptr<SisanData> Sisan;
  // The row's own copy of a lump-sum year row (recalculated) or of a small-amount asset (as
  // loaded), on the detail rows of those forms.
  std::shared_ptr<IkkatuGoukeiData> Ikkatu;
  std::shared_ptr<ShougakuSisanData> Shougaku;
  // On a total row: the key it is held under in its list's total map, and what it totals.
  std::string GoukeiKey;
  enum GoukeiRole : int32_t { kNoGoukei = 0, kHouhouGoukei = 1, kSyuruiGoukei = 2, kSougoukei = 3 };
  int32_t GoukeiSyubetu = kNoGoukei;
  // H19 asset forms: the method group (method × 10, plus 1 for an acquisition before
  // 2007-04-01), kept from the copy.
  int32_t ShinkyuKubunCode = 0;
  // Detail rows of the fixed-asset forms: the fields of the record that the sort and total
  // keys are made of, read from it once. A list of a hundred thousand rows is walked for its
  // keys several times, and its records lie far apart in memory.
  struct KeyFieldSet {
    int32_t ShoukyakuHouhou = 0;
    int32_t SyutokuYMD = 0;
    const SisanSyuruiData* SisanSyurui = nullptr;
  };
  KeyFieldSet KeyFields;

  // The fields, in memory of the builder's (see RowArena) or of the heap.
  const RowLayout* Layout = nullptr;
  RowTexts Texts;  // UTF-8, within the field's CP932 width
  std::pmr::vector<double> Amounts;
  std::pmr::vector<int32_t> Ints;
  std::pmr::vector<WarekiYMD> Dates;

  explicit BeppyouItem(const RowLayout& layout,
                       std::pmr::memory_resource* memory = std::pmr::get_default_resource())
      : BeppyouItem(layout, Unshaped{}, memory) {
    Shape();
  }

  // A row whose fields are not made yet: a candidate of the selection, most of which never
  // reach a list. Shape makes them before the row is filled.
  struct Unshaped {};
  BeppyouItem(const RowLayout& layout, Unshaped,
              std::pmr::memory_resource* memory = std::pmr::get_default_resource())
      : Layout(&layout), Texts(memory), Amounts(memory), Ints(memory), Dates(memory) {}

  // Makes the fields of the layout (empty, 0 and no date) unless they are made.
  void Shape() {
    if (m_Shaped) return;
    m_Shaped = true;
    Texts.Shape(Layout->Count(FieldType::Text));
    Amounts.resize(Layout->Count(FieldType::Double));
    Ints.resize(Layout->Count(FieldType::Int));
    Dates.resize(Layout->Count(FieldType::Date));
  }

  // Adds the summed amounts of a row into this total row.
  void AddGoukeiKingaku(const BeppyouItem& row) {
    for (int slot : Layout->SummedAmounts()) Amounts[slot] += row.Amounts[slot];
  }

  // Rows are made by the hundred thousand: they come from blocks of a pool (see BlockPool)
  // instead of one allocation each.
  static void* operator new(std::size_t size);
  static void operator delete(void* row, std::size_t size);

 private:
  bool m_Shaped = false;
};
