#pragma once
#include <array>
#include <string>
#include <utility>

#include "data/base/ComObject.h"
#include "data/regions/IraiEntries.h"
#include "data/store/FieldColumns.h"

class CJVDB;
class CTraxDBARowset;

// The columns both forms of the tax accountant's power of attorney for one region share:
// reference number and submission, tax office, the accountant and the office, the client,
// three tax-item rows (of type Row), further lines and office-use fields. The forms differ in
// the input flags on the accountant's name and office phone, which each form binds itself,
// and in the blocks the new form adds at the end.
template <class Row>
class CJvZeimuShoushoForm : public CComObject, public IraiEntries {
 public:
  void SetDB(CJVDB* db) { m_pDB = db; }
  CJVDB* GetDB() const { return m_pDB; }
  // Reads the data columns of the row the row set stands on (the caller moves it).
  int Read(CTraxDBARowset* rows);
  // Adds the record as one row of the form's table for the region. The client's phone
  // columns take the print values, every other column its field.
  int Write(const std::string& code, const std::string& internalCode);
  // The data columns in table order, bound to the fields; the phone columns of the client
  // bound to the print values when writing.
  FieldColumns DataColumns(bool forWrite = false);

  std::string XoENEA_SeiriBangou;
  std::string TeisyutuGengou = "4";
  std::string TeisyutuYY, TeisyutuMM, TeisyutuDD;
  std::string Zeimusyo;
  std::string XoENEA_Meishou;
  std::string XoENEA_JimusyoMeishou;
  std::string XoENEA_JimusyoAddress;
  std::string XoENEA_JimusyoTel1, XoENEA_JimusyoTel2, XoENEA_JimusyoTel3;
  std::string XoENEA_JimusyoRenraku;
  std::string XoENEA_JimusyoRenTel1, XoENEA_JimusyoRenTel2, XoENEA_JimusyoRenTel3;
  std::string XoENEA_Zeirishikai;
  std::string XoENEA_Shibumei;
  std::string XoENEA_TourokuBangou;
  int ZeimuZeirishi = 0;
  int ZeimuZeirishihoujin = 0;
  std::string ZeimuGengou = "4";
  std::string ZeimuYY, ZeimuMM, ZeimuDD;
  std::array<Row, 3> ZeiNen;
  std::string Sonota1, Sonota2, Sonota3, Sonota4, Sonota5, Sonota6;
  std::string JimuBumon, JimuGyousyu, JimuYobi, JimuTabumon, JimuKattko;

 protected:
  explicit CJvZeimuShoushoForm(std::string table) : m_Table(std::move(table)) {}
  // The columns from XoENEA_Meishou to XoENEA_JimusyoTel3, with the form's input flags.
  virtual void BindOfficeColumns(FieldColumns& c) = 0;
  // The columns the form has after the office-use fields; none by default.
  virtual void BindFurtherColumns(FieldColumns&) {}

 private:
  CJVDB* m_pDB = nullptr;
  std::string m_Table;
};
