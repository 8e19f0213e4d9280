// The default asset kinds of the registry: loading them into the table and saving the table
// as them.
#include <array>
#include <string>
#include <vector>

#include "data/base/JVRegist.h"
#include "data/codes/JVSisanSyurui.h"
#include "platform/registry/RegistryStore.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"

namespace {

// The registry area every user of the defaults opens.
constexpr char kDataKind[] = "MORVA";
constexpr char kProgram[] = "Vi13";

const char* TableKey(int kind) { return kind == 1 ? kSisanSyuruiHoujinKey : kSisanSyuruiKojinKey; }

std::string RowKey(const std::string& table, int row) { return table + StrFormat("\\#%04d", row); }

// The record field each value of a registry row fills, in the order of
// SisanSyuruiValueNames(): a text or a number field.
struct RegistryField {
  std::string SisanSyuruiData::*text;
  int SisanSyuruiData::*number;
};
const std::array<RegistryField, 16> kRegistryFields = {{
    {&SisanSyuruiData::Code, nullptr},
    {&SisanSyuruiData::Name, nullptr},
    {nullptr, &SisanSyuruiData::BunriuKubun},
    {nullptr, &SisanSyuruiData::Shoukyakukubun},
    {nullptr, &SisanSyuruiData::ShoukyakuHouhou},
    {nullptr, &SisanSyuruiData::JhokyakuHouhou},
    {nullptr, &SisanSyuruiData::ZanzonWariai},
    {nullptr, &SisanSyuruiData::KanouGendogaku},
    {nullptr, &SisanSyuruiData::ShoukyakuSisanSyurui},
    {&SisanSyuruiData::HanbaikanrihiBunsi, nullptr},
    {&SisanSyuruiData::HanbaikanrihiBunbo, nullptr},
    {&SisanSyuruiData::SeizougenkaBunsi, nullptr},
    {&SisanSyuruiData::SeizougenkaBunbo, nullptr},
    {&SisanSyuruiData::EigyougaihiyouBunsi, nullptr},
    {&SisanSyuruiData::EigyougaihiyouBunbo, nullptr},
    {nullptr, &SisanSyuruiData::SeibutuKubun},
}};

// Reads one row of a default table into the table: the code and name make (or find) the
// record, the other values fill its fields; a missing value reads as 0 or the empty text.
void ReadDefaultRow(CJVRegist& regist, const std::string& rowKey, CJVSisanSyurui& table) {
  const std::vector<std::string>& names = SisanSyuruiValueNames();
  std::string code;
  std::string name;
  regist.GetValue(rowKey, &code, names[0]);
  regist.GetValue(rowKey, &name, names[1]);
  // A code the table holds keeps its record and name. The lookup takes the code as read, so
  // a code held only in another letter case fails here.
  table.Insert(code, name);
  SisanSyuruiData* record = table.GetData(code);
  for (size_t i = 2; i < kRegistryFields.size(); ++i) {
    const RegistryField& field = kRegistryFields[i];
    if (field.text != nullptr) {
      std::string text;
      regist.GetValue(rowKey, &text, names[i]);
      record->*field.text = Cp932Cut(text, SisanSyuruiData::kRatioBytes);
    } else {
      int number = 0;
      regist.GetValue(rowKey, &number, names[i]);
      record->*field.number = number;
    }
  }
}

}  // namespace

void CJVSisanSyurui::RoadDefault(int kind) {
  try {
    CJVRegist regist(kDataKind, kProgram, 0);
    const std::string table = TableKey(kind);
    int rows = 0;
    int digit = 0;
    regist.GetValue(table, &rows, "Number");
    regist.GetValue(table, &digit, "Digit");
    SetCodeLength(digit);
    for (int row = 1; row <= rows; ++row) ReadDefaultRow(regist, RowKey(table, row), *this);
    SortGaibuCode();
  } catch (CJVException& e) {
    AddExceptionTrace(e, "RoadDefault()");
    // A table that cannot be read is rebuilt from the built-in rows, so the next read works.
    // The repair fills the table that was read: the corporations' for kind 1, else the
    // individuals'.
    try {
      CJVRegist repair(kDataKind, kProgram, 1);
      repair.DeleteSisanSyurui(kind);
      repair.OriginalDefault(kind == 1 ? 1 : 2);
    } catch (CJVException& repairError) {
      AddExceptionTrace(repairError, "RoadDefault()");
      throw;
    }
    throw;
  }
}

void CJVSisanSyurui::SetDefault(int kind) {
  Traced("SetDefault()", [&] {
    if (GetDataCount() == 0) Throw("NOT EXIST SISANDATA");
    CJVRegist regist(kDataKind, kProgram, 0);
    const std::string table = TableKey(kind);
    const std::vector<std::string>& names = SisanSyuruiValueNames();
    // Hundreds of values: the registry file is rewritten once, at the end.
    RegistryWriteBatch batch;
    regist.DeleteSisanSyurui(kind);
    for (int i = 0; i < GetDataCount(); ++i) {
      const SisanSyuruiData& record = *GetDataFromIndex(i);
      const std::string rowKey = RowKey(table, i + 1);
      for (size_t v = 0; v < kRegistryFields.size(); ++v) {
        const RegistryField& field = kRegistryFields[v];
        if (field.text != nullptr) {
          regist.SetValue(rowKey, record.*field.text, names[v]);
        } else {
          regist.SetValue(rowKey, record.*field.number, names[v]);
        }
      }
    }
    regist.SetValue(table, GetDataCount(), "Number");
    regist.SetValue(table, GetCodeLength(), "Digit");
    if (!batch.Commit()) {
      Throw(StrFormat("[SetValue(KeyName = %s)(ValueName = %s)] ERROR", table.c_str(), "Digit"));
    }
  });
}
