/*
 * Settings are read and written through two objects the constructor creates, a registry store and
 * a key object, and each failure becomes a CJVException that gains the name of every method it
 * passes on the way out. A read of a value that is not there gives 0 or an empty string instead of
 * failing. A built-in table of fourteen rows, each turned into sixteen named values, is written as
 * numbered row keys under one of two table keys chosen by kind. Those writes are held in a batch
 * and committed together.
 */
#include "data/base/JVRegist.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/files/WriteFailures.h"
#include "platform/registry/RegistryStore.h"
#include "platform/registry/TraxRegKey.h"
#include "platform/text/ShownPath.h"

namespace {

// The area every CJVRegist opens, whatever it was given.
constexpr char kDataKind[] = "MORVA";
constexpr char kProgram[] = "Vi13";

// Deleter for std::unique_ptr that hands the object back through Release instead of delete.
struct ReleaseRegistry {
  void operator()(TraxRegKey* object) const {
    if (object != nullptr) object->Release();
  }
};

// For method "GetValue", key "K" and name "N" this gives "[GetValue(KeyName = K)(ValueName = N)]
// ERROR".
std::string NameMessage(const char* method, const std::string& key, const std::string& name) {
  return std::string("[") + method + "(KeyName = " + key + ")(ValueName = " + name + ")] ERROR";
}

// A write's message: the store answers only success or failure, and keeps the file it could
// not write with the system's reason (the last one kept is this write's).
std::string WriteMessage(const std::string& key, const std::string& name) {
  std::string message = NameMessage("SetValue", key, name);
  const std::vector<WriteFailure> failures = TakeWriteFailures();
  // Only the last failure taken is named; with none, the message is the plain name message.
  if (!failures.empty()) {
    message += "\n" + ShownPath(failures.back().path.string()) + ": " + failures.back().reason;
  }
  return message;
}

std::string RowKey(const std::string& table, int row) {
  char suffix[16];
  // Row 7 of table "T" gives "T\#0007"; rows up to 9999 keep four digits and fit the buffer.
  std::snprintf(suffix, sizeof(suffix), "\\#%04d", row);
  return table + suffix;
}

// Ratios are fixed-width texts with two decimals, one for 100 and one for 0.
const std::string kRatio100 = "000100.00";
const std::string kRatio0 = "000000.00";

// Ratios 'A' charge the whole cost to sales and administration; 'Z' (kinds that are not
// depreciated) charge nothing anywhere.
DefaultSisanSyuruiRow Row(const char* code, const char* name, int bunrui, int syoukyakuKubun,
                          int houhouHoujin, int houhouKojin, int jokyakuHoujin, int jokyakuKojin,
                          int zanzon, int gendo, int sinkoku, char ratios, int seibutu) {
  // Each Num pairs with the Den after it. With 'A', every Den is 100 and only HanbaikanrihiNum is
  // 100, so the other two pairs are 0/100. With 'Z', all six are 0.
  const std::string& all = ratios == 'A' ? kRatio100 : kRatio0;
  DefaultSisanSyuruiRow row;
  row.code = code;
  row.name = name;
  row.sisanBunruiKubun = bunrui;
  row.syoukyakuKubun = syoukyakuKubun;
  row.syoukyakuHouhouHoujin = houhouHoujin;
  row.syoukyakuHouhouKojin = houhouKojin;
  row.jokyakuHouhouHoujin = jokyakuHoujin;
  row.jokyakuHouhouKojin = jokyakuKojin;
  row.zanzonWariai = zanzon;
  row.gendoWariai = gendo;
  row.sinkokuSyurui = sinkoku;
  row.hanbaikanrihiNum = all;
  row.hanbaikanrihiDen = all;
  row.seizougenkaNum = kRatio0;
  row.seizougenkaDen = all;
  row.eigyougaihiyouNum = kRatio0;
  row.eigyougaihiyouDen = all;
  row.seibutuKubun = seibutu;
  return row;
}

}  // namespace

const std::vector<DefaultSisanSyuruiRow>& BuiltInSisanSyurui() {
  // Built once on the first call; the order fixes the row numbers, "00" becoming row 1 and "D0"
  // row 14.
  static const std::vector<DefaultSisanSyuruiRow> kRows = {
      Row("00", "建物", 1, 1, 2, 2, 1, 2, 10, 5, 0, 'A', 0),
      Row("10", "建物附属設備", 1, 1, 1, 2, 1, 2, 10, 5, 1, 'A', 0),
      Row("20", "構築物", 1, 1, 1, 2, 1, 2, 10, 5, 1, 'A', 0),
      Row("30", "船舶", 1, 1, 1, 2, 1, 2, 10, 5, 3, 'A', 0),
      Row("40", "航空機", 1, 1, 1, 2, 1, 2, 10, 5, 4, 'A', 0),
      Row("50", "車両運搬具", 1, 1, 1, 2, 1, 2, 10, 5, 0, 'A', 0),
      Row("60", "工具", 1, 1, 1, 2, 1, 2, 10, 5, 6, 'A', 0),
      Row("70", "器具備品", 1, 1, 1, 2, 1, 2, 10, 5, 6, 'A', 0),
      Row("80", "機械装置", 1, 1, 1, 2, 1, 2, 10, 5, 2, 'A', 0),
      Row("90", "生物", 1, 1, 2, 2, 1, 1, 10, 10, 0, 'A', 1),
      Row("A0", "無形固定資産", 2, 1, 2, 2, 1, 2, 0, 0, 0, 'A', 0),
      Row("B0", "繰延資産", 4, 1, 3, 3, 1, 2, 0, 0, 0, 'A', 0),
      Row("C0", "土地", 1, 2, 0, 0, 0, 0, 0, 0, 0, 'Z', 0),
      Row("D0", "非償却資産", 1, 2, 0, 0, 0, 0, 0, 0, 0, 'Z', 0),
  };
  return kRows;
}

const std::vector<std::string>& SisanSyuruiValueNames() {
  // Index i names the value at position i of SisanSyuruiRowValues, so both lists must keep the
  // same order and the same length of sixteen.
  static const std::vector<std::string> kNames = {
      "Code",
      "Name",
      "SisanBunruiKubun",
      "SyoukyakuKubun\t",
      "SyoukyakuHouhou",
      "JokyakuHouhou",
      "ZanzonWariai",
      "GendoWariai",
      "SinkokuSyurui",
      "HanbaikanrihiNum",
      "HanbaikanrihiDen",
      "SeizougenkaNum",
      "SeizougenkaDen",
      "EigyougaihiyouNum",
      "EigyougaihiyouDen",
      "SeibutuKubun",
  };
  return kNames;
}

std::vector<SisanSyuruiValue> SisanSyuruiRowValues(const DefaultSisanSyuruiRow& row, int kind) {
  // Kind 1 picks the Houjin method columns; every other kind picks the Kojin ones.
  bool houjin = kind == 1;
  const std::vector<std::string>& names = SisanSyuruiValueNames();
  // Text values carry number 0, and number values carry empty text.
  auto text = [&](size_t i, const std::string& value) {
    return SisanSyuruiValue{names[i], true, value, 0};
  };
  auto number = [&](size_t i, int value) { return SisanSyuruiValue{names[i], false, "", value}; };
  return {
      text(0, row.code),
      text(1, row.name),
      number(2, row.sisanBunruiKubun),
      number(3, row.syoukyakuKubun),
      number(4, houjin ? row.syoukyakuHouhouHoujin : row.syoukyakuHouhouKojin),
      number(5, houjin ? row.jokyakuHouhouHoujin : row.jokyakuHouhouKojin),
      number(6, row.zanzonWariai),
      number(7, row.gendoWariai),
      number(8, row.sinkokuSyurui),
      text(9, row.hanbaikanrihiNum),
      text(10, row.hanbaikanrihiDen),
      text(11, row.seizougenkaNum),
      text(12, row.seizougenkaDen),
      text(13, row.eigyougaihiyouNum),
      text(14, row.eigyougaihiyouDen),
      number(15, row.seibutuKubun),
  };
}

CJVRegist::CJVRegist(const std::string& dataKind, const std::string& program, int flag)
    : dataKind_(dataKind), program_(program) {
  try {
    // Each step throws on failure. The catch below releases whichever objects were made, since a
    // destructor does not run for an object whose constructor throws.
    if (!TraxRegKeyCreateInstance(1, &registry_) || registry_ == nullptr) {
      throw MakeException("[CreateInstance()] ERROR");
    }
    if (!registry_->Initialize(0, kDataKind, kProgram, flag)) {
      throw MakeException("[Initialize()] ERROR");
    }
    if (!VellRegKeyCreateInstance(2, &key_) || key_ == nullptr) {
      throw MakeException("[CreateInstance()] ERROR");
    }
    key_->SetOption(0);
  } catch (CJVException& e) {
    ReleaseObjects();
    AddExceptionTrace(e, "CJVRegist()");
    // Rethrows the same exception, now with this constructor in its trace.
    throw;
  }
}

CJVRegist::~CJVRegist() { ReleaseObjects(); }

void CJVRegist::ReleaseObjects() {
  if (registry_ != nullptr) registry_->Release();
  // Nulling each pointer makes a repeated call release nothing twice.
  registry_ = nullptr;
  if (key_ != nullptr) key_->Release();
  key_ = nullptr;
}

void CJVRegist::GetValue(const std::string& key, int* value, const std::string& name) {
  try {
    // A missing value is not an error: it reads as 0, and the store is not asked for it.
    if (IsExistValue(key, name) == 0) {
      *value = 0;
      return;
    }
    // Only a failed read of a value that exists throws.
    if (!registry_->GetValue(key, value, name))
      throw MakeException(NameMessage("GetValue", key, name));
  } catch (CJVException& e) {
    AddExceptionTrace(e, "GetValue()");
    throw;
  }
}

void CJVRegist::GetValue(const std::string& key, std::string* value, const std::string& name) {
  try {
    if (IsExistValue(key, name) == 0) {
      *value = "";
      return;
    }
    if (!registry_->GetValue(key, value, name))
      throw MakeException(NameMessage("GetValue", key, name));
  } catch (CJVException& e) {
    AddExceptionTrace(e, "GetValue()");
    throw;
  }
}

void CJVRegist::SetValue(const std::string& key, const std::string& value,
                         const std::string& name) {
  try {
    if (!registry_->SetValue(key, value, name)) throw MakeException(WriteMessage(key, name));
  } catch (CJVException& e) {
    AddExceptionTrace(e, "SetValue()");
    throw;
  }
}

void CJVRegist::SetValue(const std::string& key, int value, const std::string& name) {
  try {
    if (!registry_->SetValue(key, value, name)) throw MakeException(WriteMessage(key, name));
  } catch (CJVException& e) {
    AddExceptionTrace(e, "SetValue()");
    throw;
  }
}

int CJVRegist::IsExistValue(const std::string& key, const std::string& name) {
  // Any store answer other than 1 counts as absent.
  return _CheckCreateValue(key, name) == 1 ? 1 : 0;
}

void CJVRegist::GetPassword(std::string* password) {
  try {
    if (!registry_->GetPassword(password)) throw MakeException("[GetPassword] ERROR");
  } catch (CJVException& e) {
    AddExceptionTrace(e, "GetPassword()");
    throw;
  }
}

int CJVRegist::IsDorvoInstall() {
  try {
    TraxRegKey* created = nullptr;
    int answer = TraxRegKeyCreateInstance(1, &created);
    // The unique_ptr releases the object on every return and throw below.
    std::unique_ptr<TraxRegKey, ReleaseRegistry> zest(created);
    if (!answer || zest == nullptr) throw MakeException("[ZestCreateInstance()] ERROR");
    if (!zest->Initialize(0, "ZEST", "Zest", 1)) throw MakeException("[ZestInitialize()] ERROR");
    // Failures to create or initialize throw, but a missing, unreadable or empty value answers 0;
    // only a non-empty value answers 1.
    if (zest->IsExistValue("", "NookProductCode") != 1) return 0;
    std::string code;
    if (!zest->GetValue("", &code, "NookProductCode")) return 0;
    return code.empty() ? 0 : 1;
  } catch (CJVException& e) {
    AddExceptionTrace(e, "IsDorvoInstall()");
    throw;
  }
}

void CJVRegist::DeleteSisanSyurui(int kind) {
  try {
    // Kind 1 picks the Houjin table, and any other kind picks the Kojin one.
    std::string table = kind == 1 ? kSisanSyuruiHoujinKey : kSisanSyuruiKojinKey;
    // DeleteKey works from the machine root, so it needs the full path under the product key,
    // built from the fixed area names; SetValue takes the table key alone.
    std::string path =
        std::string(kRegistryProductKey) + "\\" + kDataKind + "\\" + kProgram + "\\" + table;
    // The rows go with the new count in one rewrite; a delete of a row that is not there
    // touches nothing.
    RegistryWriteBatch batch;
    // Every row number from 1 to 9999 is tried whatever Number says, so rows left past the count
    // go too, and no DeleteKey answer stops the loop.
    for (int n = 1; n <= 9999; ++n) key_->DeleteKey("HKEY_LOCAL_MACHINE", RowKey(path, n), 1);
    SetValue(table, 0, "Number");
    // Named after the Number write, the last one held, so a failed commit reads as that SetValue
    // failing.
    CommitWrites(batch, table, "Number");
  } catch (CJVException& e) {
    AddExceptionTrace(e, "DeleteSisanSyurui()");
    throw;
  }
}

void CJVRegist::OriginalDefault(int kind) {
  try {
    // Kinds other than 1 and 2 write nothing and raise nothing.
    if (kind != 1 && kind != 2) return;
    std::string table = kind == 1 ? kSisanSyuruiHoujinKey : kSisanSyuruiKojinKey;
    const std::vector<DefaultSisanSyuruiRow>& rows = BuiltInSisanSyurui();
    // Some two hundred values: write them to the file once, not once each.
    RegistryWriteBatch batch;
    for (size_t i = 0; i < rows.size(); ++i) {
      std::string rowKey = RowKey(table, static_cast<int>(i) + 1);
      // Values already present keep their contents and only missing ones get the built-in value,
      // so a second run leaves the first result in place and rows past the fourteenth are not
      // touched.
      for (const SisanSyuruiValue& value : SisanSyuruiRowValues(rows[i], kind)) {
        if (value.isText) {
          _CheckCreateValue(rowKey, value.text, value.name);
        } else {
          _CheckCreateValue(rowKey, value.number, value.name);
        }
      }
    }
    // Number and Digit are written whatever they held, Number becoming 14 and Digit 2.
    SetValue(table, static_cast<int>(rows.size()), "Number");
    SetValue(table, 2, "Digit");
    CommitWrites(batch, table, "Digit");
  } catch (CJVException& e) {
    AddExceptionTrace(e, "OriginalDefault()");
    throw;
  }
}

// The held-back writes reach the file with the last of them; when that fails, it is that
// SetValue which failed.
void CJVRegist::CommitWrites(RegistryWriteBatch& batch, const std::string& key,
                             const std::string& name) {
  if (batch.Commit()) return;
  // Gives the exception the SetValue() entry a failing SetValue would have added; the caller's
  // catch then adds its own method.
  CJVException e = MakeException(NameMessage("SetValue", key, name));
  AddExceptionTrace(e, "SetValue()");
  throw e;
}

int CJVRegist::_CheckCreateValue(const std::string& key, const std::string& name) {
  // The store's raw answer; callers treat only 1 as present.
  return registry_->IsExistValue(key, name);
}

void CJVRegist::_CheckCreateValue(const std::string& key, const std::string& defaultValue,
                                  const std::string& name) {
  try {
    // Writes the default only when the value is absent; a value already there, even an empty one,
    // is kept.
    if (_CheckCreateValue(key, name) != 1) SetValue(key, defaultValue, name);
  } catch (CJVException& e) {
    AddExceptionTrace(e, "_CheckCreateValue()");
    throw;
  }
}

void CJVRegist::_CheckCreateValue(const std::string& key, int defaultValue,
                                  const std::string& name) {
  try {
    // The same rule holds for a number default.
    if (_CheckCreateValue(key, name) != 1) SetValue(key, defaultValue, name);
  } catch (CJVException& e) {
    AddExceptionTrace(e, "_CheckCreateValue()");
    throw;
  }
}
