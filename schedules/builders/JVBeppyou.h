#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/base/ComObject.h"
#include "data/base/JVUty.h"
#include "platform/sys/RowArena.h"
#include "schedules/rows/BeppyouItem.h"

class CJVData;

// The base of the Schedule 16 builders. A builder turns the records of the client into the
// ordered rows of one form and edition: it selects the records that belong on the form, takes
// a recalculated copy of each, sorts them, adds subtotal and total rows and pads the rows
// with blank rows so that every page holds a fixed number of rows. The page data reads the
// lists after ReCalcData; they stay valid until the builder runs again.
//
// Detail and blank rows belong to their list; total rows belong to the total map of their
// list and appear in the list as well. Each step of the build makes a new list by appending,
// in the order that inserting and removing rows in place would give.
class CJVBeppyou : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyou)
  using ItemList = std::vector<BeppyouItem*>;

  CJVBeppyou();
  ~CJVBeppyou() override;
  CJVBeppyou(const CJVBeppyou&) = delete;
  CJVBeppyou& operator=(const CJVBeppyou&) = delete;

  void SetOwner(CJVData* owner) { m_pOwner = owner; }
  CJVData* GetOwner() const { return m_pOwner; }

  // The build. A build that fails clears its lists before the exception leaves, so no
  // half-built rows are read.
  virtual void ReCalcData();
  virtual int MeisaihyouUsedCheck(BeppyouItem* row, int list) = 0;
  virtual void SetKeisanSiteibi() = 0;
  // The larger of the two lists' row counts over the rows of a page.
  virtual int GetPageCount();
  virtual const ItemList& GetMeisaiArray(int list) const;
  virtual void ClearData() = 0;
  virtual void DataCopy() = 0;
  virtual int DataCopyCheck(const void* source) = 0;
  virtual void DeleteItem(int index, int list);
  virtual void ReCalcItem() = 0;
  virtual void MakeMeisaihyouData();
  virtual void MakeGoukeiHyouData();
  virtual void AddMeisaihyou(BeppyouItem* row, int list) = 0;
  virtual void SortMeisaihyou(int list) = 0;
  virtual void MakeGoukeiMap(int list) = 0;
  virtual void InsertMeisaiGoukei(int list) = 0;
  virtual void AjustMeisaihyou(int list) = 0;
  virtual void AjustGoukeihyou(int list) = 0;
  // The categories of the selection, judged on the row's recalculated copy.
  virtual int GetSonotaKubunUmu(BeppyouItem* row) = 0;
  virtual int GetTokubetuUmu(BeppyouItem* row) = 0;
  virtual int GetCyutoSisanUmu(BeppyouItem* row) = 0;
  virtual int GetJyokyakuUmu(BeppyouItem* row) = 0;
  virtual int GetOutPutCase() = 0;
  virtual void InsertSpace(int count, int position, int list) = 0;
  virtual void AddSpace(int count, int list) = 0;

  // The form's schedule code (160109 ...).
  virtual int GetBeppyouKubun() const = 0;
  // The rows of one page: 5, 6 in the lump-sum forms, 15 in the small-amount forms.
  virtual int GetPageRows() const { return 5; }
  int GetListCount() const { return m_ListCount; }
  // False for a form whose rows are not built yet.
  virtual bool IsBuilt() const { return true; }
  // What names the source record of a detail row ("" on total and blank rows): the code of
  // a fixed or small-amount asset, "<group>:<year start>" of a lump-sum year row.
  virtual std::string GetSourceText(const BeppyouItem& row) const;

 protected:
  // A new row of the form's layout, held by list i until ClearData or its removal.
  BeppyouItem* NewItem(int list, const RowLayout& layout);
  // The same for a candidate row that only its source and copy are set on before the
  // selection: its fields are made when the selection keeps it.
  BeppyouItem* NewCandidate(int list, const RowLayout& layout);
  // The total row of the key in map i, made (zero, kind 2) when absent.
  BeppyouItem* GoukeiItem(int list, const std::string& key, const RowLayout& layout);
  // The total row of the key, or null.
  BeppyouItem* FindGoukei(int list, const std::string& key) const;
  // Frees the rows of list i and its total map.
  void ClearList(int list);
  // Frees the rows of list i of one kind; the list must no longer hold them.
  void FreeRows(int list, int itemKubun);
  // The walk over the fresh rows: kept rows are filled, the others freed.
  void SelectRows(int list);
  // The detail build and the summary build, which differ only in their last step.
  void BuildLists(bool summary);

  CJVUty m_Uty;
  CJVData* m_pOwner = nullptr;
  // The memory of the rows' fields; it outlives the rows below. The detail rows (made as
  // candidates of the selection) have theirs apart: a summary drops them once its totals are
  // made, and their memory then serves the next builder.
  RowArena m_Arena;
  RowArena m_DetailArena;
  ItemList m_List[2];
  std::unordered_map<std::string, std::unique_ptr<BeppyouItem>> m_GoukeiMap[2];
  int m_ListCount = 1;

 private:
  // Whether a row's fields are in the detail rows' memory.
  bool InDetailArena(const BeppyouItem& row) const;
  // Gives the detail rows' memory up once no row uses it.
  void ReleaseDetailArena(std::size_t freedDetailRows);

  // The detail, fresh and blank rows of each list.
  std::vector<std::unique_ptr<BeppyouItem>> m_Owned[2];
  std::size_t m_DetailRows = 0;  // rows of m_Owned made as candidates
};
