#pragma once
#include <array>
#include <string>

#include "data/ComObject.h"
#include "data/FieldColumns.h"
#include "data/JvZeimuShousho_ZeiNen.h"

class CJVDB;
class CTraxDBARowset;

// The old form of the tax accountant's power of attorney for one region: reference number
// and submission, tax office, the accountant and the office, the client, three tax-item
// rows, further lines and office-use fields. The fields ending in Print are no columns; the
// region table's form-header fill sets them.
class CJvZeimuShousho : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeimuShousho)

  void SetDB(CJVDB* db) { m_pDB = db; }
  CJVDB* GetDB() const { return m_pDB; }
  // Reads the data columns of the row the row set stands on (the caller moves it).
  int Read(CTraxDBARowset* rows);
  // Adds the record as one row of JvZeimuShousho for the region. The client's phone columns
  // take the print values, every other column its field.
  int Write(const std::string& code, const std::string& internalCode);
  // The data columns in table order, bound to the fields; the phone columns of the client
  // bound to the print values when writing.
  FieldColumns DataColumns(bool forWrite = false);

  std::string XoENEA_SeiriBangou;
  std::string TeisyutuGengou = "4";
  std::string TeisyutuYY, TeisyutuMM, TeisyutuDD;
  std::string Zeimusyo;
  std::string XoENEA_Meishou;
  int MeishouFlag = 0;
  std::string MeishouPrint;
  std::string XoENEA_JimusyoMeishou;
  std::string XoENEA_JimusyoAddress;
  std::string XoENEA_JimusyoTel1;
  int JimusyoTel1Flag = 0;
  std::string JimusyoTel1Print;
  std::string XoENEA_JimusyoTel2;
  int JimusyoTel2Flag = 0;
  std::string JimusyoTel2Print;
  std::string XoENEA_JimusyoTel3;
  int JimusyoTel3Flag = 0;
  std::string JimusyoTel3Print;
  std::string XoENEA_JimusyoRenraku;
  std::string XoENEA_JimusyoRenTel1, XoENEA_JimusyoRenTel2, XoENEA_JimusyoRenTel3;
  std::string XoENEA_Zeirishikai;
  std::string XoENEA_Shibumei;
  std::string XoENEA_TourokuBangou;
  int ZeimuZeirishi = 0;
  int ZeimuZeirishihoujin = 0;
  std::string ZeimuGengou = "4";
  std::string ZeimuYY, ZeimuMM, ZeimuDD;
  std::string XoENEA_IraiMeishou;
  int IraiMeishouFlag = 0;
  std::string IraiMeishouPrint;
  std::string XoENEA_IraiAddress;
  int IraiAddressFlag = 0;
  std::string IraiAddressPrint;
  std::string XoENEA_IraiTel1;
  int IraiTel1Flag = 0;
  std::string IraiTel1Print;
  std::string XoENEA_IraiTel2;
  int IraiTel2Flag = 0;
  std::string IraiTel2Print;
  std::string XoENEA_IraiTel3;
  int IraiTel3Flag = 0;
  std::string IraiTel3Print;
  std::array<CJvZeimuShousho_ZeiNen, 3> ZeiNen;
  std::string Sonota1, Sonota2, Sonota3, Sonota4, Sonota5, Sonota6;
  std::string JimuBumon, JimuGyousyu, JimuYobi, JimuTabumon, JimuKattko;

 private:
  CJVDB* m_pDB = nullptr;
};
