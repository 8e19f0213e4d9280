#pragma once
#include <string>
#include <vector>

#include "data/base/ComObject.h"

class RegistryWriteBatch;
class TraxRegKey;
class VellRegKey;

// The keys of the default asset-kind tables of corporations and of individuals. Each row of a
// table is the subkey "#0001", "#0002", ... with the values named in kSisanSyuruiValueNames;
// the table key holds "Number" (rows) and "Digit" (digits of a row code).
inline constexpr char kSisanSyuruiHoujinKey[] = "Environment\\SisanSyurui\\Houjin";
inline constexpr char kSisanSyuruiKojinKey[] = "Environment\\SisanSyurui\\Kojin";

// One built-in asset kind. The depreciation and disposal methods differ between the
// corporations' table and the individuals' table; the rest is the same in both.
struct DefaultSisanSyuruiRow {
  std::string code;
  std::string name;
  int sisanBunruiKubun = 0;
  int syoukyakuKubun = 0;
  int syoukyakuHouhouHoujin = 0;
  int syoukyakuHouhouKojin = 0;
  int jokyakuHouhouHoujin = 0;
  int jokyakuHouhouKojin = 0;
  int zanzonWariai = 0;
  int gendoWariai = 0;
  int sinkokuSyurui = 0;
  std::string hanbaikanrihiNum;
  std::string hanbaikanrihiDen;
  std::string seizougenkaNum;
  std::string seizougenkaDen;
  std::string eigyougaihiyouNum;
  std::string eigyougaihiyouDen;
  int seibutuKubun = 0;
};

// The built-in rows, #0001 first.
const std::vector<DefaultSisanSyuruiRow>& BuiltInSisanSyurui();

// One value of a row as the registry holds it: a text or a number.
struct SisanSyuruiValue {
  std::string name;
  bool isText = false;
  std::string text;
  int number = 0;
};

// The names of a row's values in table order. The fourth, "SyoukyakuKubun\t", ends in a TAB:
// that is its name in every table already written, so it must stay.
const std::vector<std::string>& SisanSyuruiValueNames();

// The values of a built-in row in table order, with the methods of the corporations' table
// (kind 1) or, for any other kind, of the individuals' table.
std::vector<SisanSyuruiValue> SisanSyuruiRowValues(const DefaultSisanSyuruiRow& row, int kind);

// The program's settings in the registry. Whatever data kind and program it is given, it
// opens the area "MORVA" "Vi13"; the flag picks the root written (0 machine, 1 user).
// Every failure throws CJVException with the method's trace entry added.
class CJVRegist : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVRegist)

  CJVRegist(const std::string& dataKind, const std::string& program, int flag);
  ~CJVRegist() override;
  CJVRegist(const CJVRegist&) = delete;
  CJVRegist& operator=(const CJVRegist&) = delete;

  const std::string& GetDataKind() const { return dataKind_; }
  const std::string& GetProgram() const { return program_; }

  // A missing value reads as 0 or as the empty text.
  void GetValue(const std::string& key, int* value, const std::string& name);
  void GetValue(const std::string& key, std::string* value, const std::string& name);
  void SetValue(const std::string& key, const std::string& value, const std::string& name);
  void SetValue(const std::string& key, int value, const std::string& name);
  // 1 when the value exists, else 0.
  int IsExistValue(const std::string& key, const std::string& name);
  void GetPassword(std::string* password);
  // 1 when the companion product has left a non-empty product code in its own area.
  int IsDorvoInstall();
  // Removes the rows #0001 to #9999 of the corporations' table (kind 1) or of the
  // individuals' table (any other kind) and sets its "Number" to 0.
  void DeleteSisanSyurui(int kind);
  // Fills the individuals' table (kind 2) or the corporations' table (kind 1) with the
  // built-in rows, keeping every value already there, then sets "Number" and "Digit".
  // Any other kind writes nothing.
  void OriginalDefault(int kind);

  // The registry's answer whether the value exists (1 when it does).
  int _CheckCreateValue(const std::string& key, const std::string& name);
  // Writes the default when the value does not exist; an existing value stays.
  void _CheckCreateValue(const std::string& key, const std::string& defaultValue,
                         const std::string& name);
  void _CheckCreateValue(const std::string& key, int defaultValue, const std::string& name);

 private:
  void ReleaseObjects();
  void CommitWrites(RegistryWriteBatch& batch, const std::string& key, const std::string& name);

  std::string dataKind_;
  std::string program_;
  TraxRegKey* registry_ = nullptr;
  VellRegKey* key_ = nullptr;
};
