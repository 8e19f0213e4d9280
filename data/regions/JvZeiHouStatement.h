#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/base/ComObject.h"
#include "data/store/JVDB.h"
#include "data/store/SessionRows.h"
#include "platform/text/Format.h"

class CTraxWndProcessingMsg;

// A tax-accountant-act statement of one region: three single-row sections and the list of
// additional-entry rows, each part in a table of its own. The list always holds an even
// number of rows, at least two, after construction, after a read and before a write, so
// the printed form shows its boxes in pairs.
template <class S1, class S2, class S3, class Row>
class CJvZeiHouStatement : public CComObject {
 public:
  CJvZeiHouStatement() { FillUp(); }
  ~CJvZeiHouStatement() override = default;
  CJvZeiHouStatement(const CJvZeiHouStatement&) = delete;
  CJvZeiHouStatement& operator=(const CJvZeiHouStatement&) = delete;

  // Hands the session to the sections and every row; rows added later get it too.
  void SetDB(CJVDB* db) {
    m_pDB = db;
    Section1.SetDB(db);
    Section2.SetDB(db);
    Section3.SetDB(db);
    for (auto& row : Rows) row->SetDB(db);
  }
  CJVDB* GetDB() const { return m_pDB; }

  // Reads sections 2 and 3 and the additional-entry rows of the region (section 1 comes
  // from the region table's scan); the rows replace those held, in ascending DataCounter.
  bool ReadTiiki(const std::string& code, const std::string& tiikiNaibuCode,
                 CTraxWndProcessingMsg* progress) {
    return Traced("Read()", [&] {
      Section2.ReadTiiki(code, tiikiNaibuCode, progress);
      Section3.ReadTiiki(code, tiikiNaibuCode, progress);
      // The ordering is part of the text before the internal code is bound, so no
      // character of the code can change the statement.
      std::string sql = StrFormat("SELECT * FROM %s WHERE Q7DataKey=%ld AND TiikiNaibuCode=?",
                                  RowTable().c_str(), m_pDB->GetDataKey());
      sql += StrFormat(" ORDER BY %s ASC", "DataCounter");
      TableRows rows(*this, m_pDB, RowTable(), sql, {tiikiNaibuCode});
      Rows.clear();
      for (; rows.HasRow(); rows.Next()) {
        Rows.push_back(NewRow());
        Rows.back()->Read(rows.Get());
      }
      FillUp();
      return true;
    });
  }

  // Adds the rows of the three sections and of every additional-entry row of the region,
  // the rows with DataCounter 0, 1, 2 ... in list order after filling the list up.
  bool WriteTiiki(const std::string& code, const std::string& tiikiNaibuCode,
                  CTraxWndProcessingMsg* progress) {
    return Traced("Write()", [&] {
      Section1.Write(code, tiikiNaibuCode, progress);
      Section2.Write(code, tiikiNaibuCode, progress);
      Section3.Write(code, tiikiNaibuCode, progress);
      FillUp();
      RegionRowAdder adder(*this, m_pDB, RowTable());
      long counter = 0;
      for (auto& row : Rows) {
        row->Write(adder.Begin(code, tiikiNaibuCode, counter++));
        adder.Store();
      }
      return true;
    });
  }

  S1 Section1;
  S2 Section2;
  S3 Section3;
  std::vector<std::unique_ptr<Row>> Rows;

 private:
  static const std::string& RowTable() {
    static const std::string table = Row().GetTableName();
    return table;
  }
  std::unique_ptr<Row> NewRow() const {
    auto row = std::make_unique<Row>();
    row->SetDB(m_pDB);
    return row;
  }
  // Two blank rows for an empty list, then one more for an odd count.
  void FillUp() {
    if (Rows.empty()) {
      Rows.push_back(NewRow());
      Rows.push_back(NewRow());
    }
    if (Rows.size() % 2 != 0) Rows.push_back(NewRow());
  }

  CJVDB* m_pDB = nullptr;
};
