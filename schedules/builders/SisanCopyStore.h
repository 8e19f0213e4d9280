#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "data/assets/SisanData.h"
#include "data/era/WarekiYMD.h"

class CSisanCalc;
struct SisanData;
struct SisanRecord;

// The recalculated copies of the fixed assets that the schedule builders share. Every
// builder takes the assets it lists as copies recalculated twice under its calculator's
// set-up; the three editions of a form and the two lists of the deferred-asset forms take
// identical copies under identical set-ups, so one copy per asset and set-up serves them all.
// Rows hold their copy by shared ownership, so a row built under an earlier set-up stays
// valid after the store has moved on. A copy is never written after its two runs. Where the
// runs would leave the record as loaded, the "copy" is the loaded record itself, not owned:
// it lives as long as the data set, like the row's pointer to its source record.
//
// For tests the store can hand out private copies instead: a fresh copy per row, run once
// here and once more by the builder's own recalculation pass, as the builders did before the
// store existed.
class CSisanCopyStore {
 public:
  // What a copy's figures depend on besides the record: the calculation date, the interim
  // and settlement kinds and the four dates of the business period.
  struct SetUp {
    int KeisanSiteibi = 0;
    int CyukanCalcKubun = 0;
    int CalcKessannKubun = 0;
    WarekiYMD JigyonendoFrom;
    WarekiYMD JigyonendoTo;
    WarekiYMD SeturituYMD;
    WarekiYMD CyuukannYMD;
    bool operator==(const SetUp&) const = default;
  };

  // The copy of the record at the index of the fixed-asset table, recalculated by the
  // calculator under the set-up. A set-up other than the store's drops every entry first.
  // The second run is left out when the first changed no field: it could change nothing,
  // and the record itself is handed out.
  std::shared_ptr<SisanData> Take(std::size_t index, const SisanRecord* source, CSisanCalc& calc,
                                  const SetUp& setUp);

  void SetPrivateCopies(bool privateCopies);
  bool IsPrivateCopies() const { return m_Private; }
  // Drops every entry (rows keep the copies they hold).
  void Clear();
  std::size_t Size() const;

 private:
  struct Entry {
    const SisanRecord* Source = nullptr;
    std::shared_ptr<SisanData> Copy;
  };
  bool m_Private = false;
  bool m_HasSetUp = false;
  SetUp m_SetUp;
  std::vector<Entry> m_Entries;  // by index of the fixed-asset table
  SisanData m_Scratch;           // the first run of a copy, before it is kept
};
